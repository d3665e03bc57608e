#include "design/search_budget.h"

#include <limits>

namespace aircoil {

namespace {

struct Count {
  std::int64_t left = std::numeric_limits<std::int64_t>::max();
  bool spent = false;
};

thread_local Count count;

}  // namespace

SearchBudget::Open::Open() { count = Count{kTurns, false}; }

SearchBudget::Open::~Open() { count = Count{}; }

bool SearchBudget::may_run() {
  if (count.left <= 0) count.spent = true;
  return !count.spent;
}

void SearchBudget::spend(std::int64_t turns) { count.left -= turns; }

bool SearchBudget::spent() { return count.spent; }

}  // namespace aircoil
