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
#include <limits>
#include <set>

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

  // A thread's count: the turns left, whether a search was refused, and
  // the layers' turns whose far rules it has made. Outside a design the
  // turns are not limited.
  struct Count {
    std::int64_t left = std::numeric_limits<std::int64_t>::max();
    bool spent = false;
    std::set<std::int32_t> rules;
  };

  // A fresh budget for the design about to run on this thread, for as long
  // as this lives; or, given `turns`, one of that many for a part of a
  // design (a share, below). The count it replaces comes back when it ends.
  class Open {
   public:
    Open();
    explicit Open(std::int64_t turns);
    ~Open();
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;

    // What was spent under this budget so far (spent() tells whether a
    // search was refused).
    std::int64_t used() const;

   private:
    std::int64_t turns_;
    Count saved_;
  };

  // Searches that run side by side (on threads, or one after another where
  // the build has none) each take an equal share of what is left, `ways`
  // of them, so that they spend no more than the design had, and each
  // search's count, and so its answer, is the same however they are run.
  // A share opens with no layers' rules made: a thread has its own.
  static std::int64_t share(std::int64_t ways);
  // The work a share spent, and whether it refused a search, charged to
  // this thread's budget once the share has ended.
  static void charge(std::int64_t used, bool refused);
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
