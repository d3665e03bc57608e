// The work a design may do: a count of the work its summed searches do,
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
  // The work of a summed search of N turns in layers of n, in turns: the
  // N turns themselves; the layers' pairs, (N / n)^2 / 1000; and, the first
  // time a design meets layers of n beside a second layer, the rules for
  // their far pairs, which take n^2 / 100 (inductance/layer_stack.h keeps
  // them for the thread, so the next search of the same layers has them).
  // Fitted on an AMD EPYC (x86-64, AVX2, shared) to the slowest designs
  // of bench/design_sweep.py: 0.02 to 0.2 us a turn of this, so the budget
  // is at most about 1.6 s of one core; the heaviest design of
  // bench/design_bench.cc's list takes 6 million (10 mH at 1 ohm over the
  // IEC family), an ordinary one a few thousand to a million.
  static constexpr std::int64_t kTurns = 8'000'000;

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
  // The work of a search that summed `turns` in layers of `layer_turns`.
  static void spend(std::int64_t turns, std::int32_t layer_turns);
  // Whether some search was refused since `open`.
  static bool spent();
};

}  // namespace aircoil
