#include "design/search_budget.h"

#include <algorithm>
#include <limits>
#include <set>

namespace aircoil {

namespace {

struct Count {
  std::int64_t left = std::numeric_limits<std::int64_t>::max();
  bool spent = false;
  std::set<std::int32_t> rules;  // the layers' turns whose rules were made
};

thread_local Count count;

}  // namespace

SearchBudget::Open::Open() { count = Count{kTurns, false, {}}; }

SearchBudget::Open::~Open() { count = Count{}; }

bool SearchBudget::may_run() {
  if (count.left <= 0) count.spent = true;
  return !count.spent;
}

void SearchBudget::spend(std::int64_t turns, std::int32_t layer_turns) {
  const std::int64_t n = std::max<std::int32_t>(layer_turns, 1);
  const std::int64_t layers = (turns + n - 1) / n;
  std::int64_t work = turns + layers * layers / 1000;
  if (layers > 1 && count.rules.insert(layer_turns).second) work += n * n / 100;
  count.left -= work;
}

bool SearchBudget::spent() { return count.spent; }

}  // namespace aircoil
