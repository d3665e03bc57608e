// Independent searches of one design run side by side: one a thread where
// the build has threads, one after another where it has none (the page's
// module), with the same results and the same count of work either way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace aircoil {

// Calls task(0) to task(n - 1), task 0 on this thread and each other on a
// thread of its own, and returns when all have ended. Each runs under an
// equal share of what is left of this thread's design budget
// (search_budget.h), with this thread's floating-point environment; their
// work, and any search they refused, is charged to the budget once all
// have ended. A task must not throw. Where `on_threads` is false they all
// run on this thread, one after another: the same shares, the same
// results.
void side_by_side(std::size_t n, const std::function<void(std::size_t)>& task,
                  bool on_threads = true);

// The work (search_budget.h's count) that makes a search worth a thread of
// its own: a thread takes some tens of microseconds to start on the build
// machine, and an emulator (qemu-user) pays far more, above all for the
// first, where it leaves its single-threaded mode. 5000 turns of work is
// half a millisecond or more here (1 mH of 1 mm wire: a kind of length
// takes some 16000), and more than a small design does in a kind (0.01 mH
// at 0.05 ohm, about 1000).
inline constexpr std::int64_t kWorthAThread = 5000;

}  // namespace aircoil
