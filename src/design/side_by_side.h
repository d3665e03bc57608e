// Independent searches of one design run side by side: one a thread where
// the build has threads, one after another where it has none (the page's
// module), with the same results and the same count of work either way.
#pragma once

#include <cstddef>
#include <functional>

namespace aircoil {

// Calls task(0) to task(n - 1), task 0 on this thread and each other on a
// thread of its own, and returns when all have ended. Each runs under an
// equal share of what is left of this thread's design budget
// (search_budget.h), with this thread's floating-point environment; their
// work, and any search they refused, is charged to the budget once all
// have ended. A task must not throw.
void side_by_side(std::size_t n, const std::function<void(std::size_t)>& task);

}  // namespace aircoil
