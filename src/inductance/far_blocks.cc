#include "inductance/far_blocks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace aircoil {

int block_nodes(std::int32_t distance, std::int32_t size) {
  if (size < kMinBlock || distance <= 0) return 0;
  // Only a square root and products: the count is the same on every
  // machine. D = 32 and c = 32: t = 3.06, rho = 5.90, rho^2 = 34.8, and
  // 34.8^10 > 1e14 where 34.8^9 is not: 10 radii.
  const double t = 1 + 2.0 * distance / (size - 1);
  const double rho = t + std::sqrt((t - 1) * (t + 1));
  const double rho2 = rho * rho;
  int m = 0;
  for (double reach = 1; reach < 1e14 && m < 64; reach *= rho2) ++m;
  return 2 * m < size ? m : 0;
}

const GaussRule& block_rule(std::int32_t size, int m) {
  thread_local std::map<std::pair<std::int32_t, int>, GaussRule> rules;
  const auto key = std::make_pair(size, m);
  auto found = rules.find(key);
  if (found == rules.end()) {
    found = rules.emplace(key, discrete_gauss_rule(std::vector<double>(size, 1.0), m)).first;
  }
  return found->second;
}

void plan_far_blocks(std::int32_t q, const std::vector<std::int32_t>& run_start,
                     std::vector<std::int32_t>& direct, std::vector<FarBlock>& blocks) {
  direct.clear();
  blocks.clear();
  std::int32_t top = q;  // the layers below `top` are still to place
  while (top > 0) {
    const std::int32_t distance = q - top + 1;  // from layer top - 1 to layer q
    const std::int32_t room = std::min({distance, top, top - run_start[top - 1]});
    std::int32_t size = 1;
    while (2 * size <= room) size *= 2;
    if (const int m = block_nodes(distance, size); m > 0) {
      blocks.push_back({top - size, size, m});
      top -= size;
      continue;
    }
    direct.push_back(top - 1);
    --top;
  }
  std::reverse(direct.begin(), direct.end());
}

}  // namespace aircoil
