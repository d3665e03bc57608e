/*
 * Keeps one running count per thread, which Open sets aside and its destructor restores, so
 * budgets nest; spend only subtracts, and may_run turns an exhausted count into a refusal that
 * lasts.
 */
#include "design/search_budget.h"

#include <algorithm>
#include <utility>

namespace aircoil {

namespace {

thread_local SearchBudget::Count count;

}  // namespace

SearchBudget::Open::Open() : Open(kTurns) {}

SearchBudget::Open::Open(std::int64_t turns) : turns_(turns), saved_(std::move(count)) {
  count = Count{turns, false, {}};
}

SearchBudget::Open::~Open() { count = std::move(saved_); }

std::int64_t SearchBudget::Open::used() const { return turns_ - count.left; }

std::int64_t SearchBudget::share(std::int64_t ways) {
  // An overdrawn count shares out as 0, which may_run refuses at once.
  return std::max<std::int64_t>(count.left, 0) / std::max<std::int64_t>(ways, 1);
}

void SearchBudget::charge(std::int64_t used, bool refused) {
  count.left -= used;
  count.spent = count.spent || refused;
}

bool SearchBudget::may_run() {
  if (count.left <= 0) count.spent = true;
  return !count.spent;
}

void SearchBudget::spend(std::int64_t turns, std::int32_t layer_turns) {
  const std::int64_t n = std::max<std::int32_t>(layer_turns, 1);
  const std::int64_t layers = (turns + n - 1) / n;
  // Whole division: 1000 turns in layers of 100 make 10 layers and cost 1000 + 0, plus 100 when
  // those layers are new.
  std::int64_t work = turns + layers * layers / 1000;
  if (layers > 1 && count.rules.insert(layer_turns).second) work += n * n / 100;
  count.left -= work;
}

bool SearchBudget::spent() { return count.spent; }

}  // namespace aircoil
