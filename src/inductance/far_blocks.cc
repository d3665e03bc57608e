#include "inductance/far_blocks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace aircoil {

namespace {

int nodes_for_ellipse(std::int32_t distance, std::int32_t size) {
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

}  // namespace

int block_nodes(std::int32_t distance, std::int32_t size) {
  if (size < kMinBlock || distance <= 0) return 0;
  // Most blocks are as large as their distance, a power of two: those
  // remembered, by the power.
  if (distance == size && (size & (size - 1)) == 0) {
    thread_local int known[32] = {};
    int power = 0;
    while ((std::int32_t{1} << power) < size) ++power;
    if (known[power] == 0) known[power] = nodes_for_ellipse(distance, size) + 1;
    return known[power] - 1;
  }
  return nodes_for_ellipse(distance, size);
}

const GaussRule& block_rule(std::int32_t size, int m) {
  // Looked up for every block of every new layer: by the size's power of
  // two and the count first, the map only to make a rule.
  thread_local const GaussRule* known[31][65] = {};
  int power = 0;
  while ((std::int32_t{1} << power) < size) ++power;
  const GaussRule*& rule = known[power][m];
  if (rule == nullptr) {
    thread_local std::map<std::pair<std::int32_t, int>, GaussRule> rules;
    rule = &rules.emplace(std::make_pair(size, m), uniform_gauss_rule(size, m)).first->second;
  }
  return *rule;
}

void plan_far_blocks(std::int32_t q, const std::vector<std::int32_t>& run_start,
                     std::vector<std::int32_t>& direct, std::vector<FarBlock>& blocks) {
  direct.clear();
  blocks.clear();
  std::int32_t top = q;  // the layers below `top` are still to place
  while (top > 0) {
    const std::int32_t distance = q - top + 1;  // from layer top - 1 to layer q
    if (distance < kMinBlock) {
      // No block yet: none larger than its distance.
      direct.push_back(top - 1);
      --top;
      continue;
    }
    const std::int32_t room = std::min({distance, top, top - run_start[top - 1]});
    std::int32_t size = 1;
    while (2 * size <= room) size *= 2;
    if (const int m = block_nodes(distance, size); m > 0) {
      blocks.push_back({top - size, size, m, &block_rule(size, m)});
      top -= size;
      continue;
    }
    direct.push_back(top - 1);
    --top;
  }
  std::reverse(direct.begin(), direct.end());
}

std::int32_t near_first(std::int32_t q) {
  const std::int32_t block = q / kMinBlock;
  return block >= 1 ? (block - 1) * kMinBlock : 0;
}

LevelBlocks level_blocks(std::int32_t q, int level) {
  LevelBlocks b;
  b.size = kMinBlock << level;
  b.target = q / b.size;
  b.last = b.target - 2;
  b.first = std::max(0, 2 * (b.target / 2) - 2);
  return b;
}

const TargetRule& target_rule(std::int32_t size) {
  thread_local std::map<std::int32_t, TargetRule> rules;
  auto found = rules.find(size);
  if (found == rules.end()) {
    TargetRule rule;
    rule.points = block_rule(size, kTargetPoints).points;
    rule.scale = 2.0 / (size - 1);
    for (std::size_t l = 0; l < rule.points.size(); ++l) {
      double product = 1;
      for (std::size_t j = 0; j < rule.points.size(); ++j) {
        if (j != l) product *= (rule.points[l] - rule.points[j]) * rule.scale;
      }
      rule.weights.push_back(1 / product);
    }
    found = rules.emplace(size, std::move(rule)).first;
  }
  return found->second;
}

double interpolate(const TargetRule& rule, const double* values, double x) {
  // Each pass on its own, so that the distances and the quotients, which
  // do not depend on one another, go through the vector unit; the sums
  // stay in the points' order.
  const double* points = rule.points.data();
  double apart[kTargetPoints];
  for (int l = 0; l < kTargetPoints; ++l) apart[l] = (x - points[l]) * rule.scale;
  for (int l = 0; l < kTargetPoints; ++l) {
    if (apart[l] == 0) return values[l];
  }
  const double* weights = rule.weights.data();
  double w[kTargetPoints];
  for (int l = 0; l < kTargetPoints; ++l) w[l] = weights[l] / apart[l];
  double above = 0;
  double below = 0;
  for (int l = 0; l < kTargetPoints; ++l) {
    above += w[l] * values[l];
    below += w[l];
  }
  return above / below;
}

}  // namespace aircoil
