#include "design/side_by_side.h"

#include <cfenv>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

#include "design/search_budget.h"

namespace aircoil {

void side_by_side(std::size_t n, const std::function<void(std::size_t)>& task, bool on_threads) {
  struct Spent {
    std::int64_t used = 0;
    bool refused = false;
  };
  std::vector<Spent> spent(n);
  const std::int64_t share = SearchBudget::share(static_cast<std::int64_t>(n));
  std::fenv_t environment;
  std::fegetenv(&environment);
  const auto run = [&](std::size_t j) {
    // The arithmetic's environment (rounding, the x87's precision) as the
    // design's own thread has it.
    std::fesetenv(&environment);
    const SearchBudget::Open budget(share);
    task(j);
    spent[j] = {budget.used(), SearchBudget::spent()};
  };
#if (defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)) || \
    defined(AIRCOIL_NO_DESIGN_THREADS)
  // The page's module has no threads; a build may do without them
  // (AIRCOIL_DESIGN_THREADS, for an emulator that hangs at one).
  on_threads = false;
#endif
  if (!on_threads) {
    for (std::size_t j = 0; j < n; ++j) run(j);
  } else {
    // A task whose thread the system will not start runs here, after task
    // 0: the same share, the same results.
    std::vector<std::thread> threads;
    std::vector<std::size_t> here{0};
    threads.reserve(n > 0 ? n - 1 : 0);
    for (std::size_t j = 1; j < n; ++j) {
      try {
        threads.emplace_back(run, j);
      } catch (const std::system_error&) {
        here.push_back(j);
      }
    }
    if (n > 0) {
      for (const std::size_t j : here) run(j);
    }
    for (std::thread& t : threads) t.join();
  }
  for (const Spent& s : spent) SearchBudget::charge(s.used, s.refused);
}

}  // namespace aircoil
