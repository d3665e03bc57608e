// The work a design may do: a count of the turns its summed searches add,
// the same on every machine, so that a design answers or refuses in
// bounded time whatever it is asked. A search that would need more than
// the budget does not run long: every bobbin it weighs past the budget
// counts as not reaching, and the design is refused, naming what narrows
// it (a wire, an inner diameter or a length).
//
// The count is the thread's own (a batch designs on several threads): a
// design holds a `SearchBudget::Open` while it searches and asks `spent()`
// before it ends. Outside one, the searches are not limited (the unit
// tests' brute force calls them directly).
#pragma once

#include <cstdint>

namespace aircoil {

class SearchBudget {
 public:
  // Turns summed in all. On an AMD EPYC (x86-64, SSE2) a summed turn
  // costs 0.1 to 0.4 us, more in deep windings (bench/design_bench.cc:
  // 5.8 million turns in 0.87 s for 10 mH at 1 ohm over the IEC family,
  // 1.4 million in 0.59 s for a coil of 769 layers), so this is about
  // 1 to 4 s of one core; the heaviest design of the benchmark's list sums
  // 5.8 million, an ordinary one a few thousand to a million.
  static constexpr std::int64_t kTurns = 10'000'000;

  // A fresh budget for the design about to run on this thread, for as long
  // as this lives.
  class Open {
   public:
    Open();
    ~Open();
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
  };
  // Whether another search may run: not once the turns are spent (a
  // search sums at most four times kMaxTurns, so the budget is passed by
  // at most that). A search refused marks the budget spent.
  static bool may_run();
  // The turns a search summed.
  static void spend(std::int64_t turns);
  // Whether some search was refused since `open`.
  static bool spent();
};

}  // namespace aircoil
