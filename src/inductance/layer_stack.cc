#include "inductance/layer_stack.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "inductance/coaxial_rings.h"

namespace aircoil {

void LayerStack::offer(std::int32_t n, LayerSum sum) {
  n_ = n;
  a_ = radius(static_cast<double>(counts_.size()));
  self_ = ring_self_inductance(a_, rho_);
  far_ = 0;
  far_rules_ = sum == LayerSum::whole;
  levels_used_ = false;
  levels_summed_ = false;
  approximated_ = false;
  rows_whole_ = true;
  gathered_ = false;
  for (Group& g : groups_) {
    g.row.assign(static_cast<std::size_t>(std::max(g.n, n)), 0.0);
    g.nodes = far_rules_ ? &nodes_for(static_cast<std::int32_t>(g.row.size())) : nullptr;
    // The rules found for the layer before serve a new layer of its count.
    if (g.rules_n != n) {
      g.rules.clear();
      g.z.clear();
      g.rules_n = n;
    }
  }
  const auto q = static_cast<std::int32_t>(counts_.size());
  if (sum == LayerSum::in_full) {
    direct_.resize(counts_.size());
    for (std::int32_t p = 0; p < q; ++p) direct_[p] = p;
    blocks_.clear();
  } else if (sum == LayerSum::whole && q > 0 && run_start_[q - 1] == 0 && counts_[0] == n) {
    // Every finished layer and the new one of one count: the far field on
    // both sides, the tree's levels (inductance/far_blocks.h).
    direct_.clear();
    for (std::int32_t p = near_first(q); p < q; ++p) direct_.push_back(p);
    blocks_.clear();
    const LevelBlocks level0 = level_blocks(q, 0);
    for (std::int32_t b = level0.last; b >= level0.first; --b) {
      const std::int32_t first = b * kMinBlock;
      const int m = block_nodes(q - (first + kMinBlock - 1), kMinBlock);
      blocks_.push_back({first, kMinBlock, m, &block_rule(kMinBlock, m)});
    }
    levels_used_ = true;
  } else {
    plan_far_blocks(q, run_start_, direct_, blocks_);
  }
  offer_layers();
  if (!blocks_.empty()) offer_blocks();
  if (levels_used_) offer_levels();
  offer_within(n);
}

// The far levels from 1 on: each level's sum at its points of the new
// layer's block, made when the first new layer of that block comes, and
// interpolated at the new layer.
void LayerStack::offer_levels() {
  const auto q = static_cast<std::int32_t>(counts_.size());
  double far = 0;
  for (int level = 1; level < kMaxLevels && (kMinBlock << level) <= q; ++level) {
    const LevelBlocks b = level_blocks(q, level);
    if (b.last < b.first) break;
    if (levels_.size() <= static_cast<std::size_t>(level)) levels_.resize(level + 1);
    FarLevel& f = levels_[level];
    if (f.target != b.target || f.n != n_) fill_level(f, b);
    levels_summed_ = true;
    approximated_ = true;
    rows_whole_ = false;
    far += interpolate(*f.rule, f.values.data(), static_cast<double>(q - b.target * b.size));
  }
  far_ += far;
}

// A level's far blocks at each point of the new layers' block: each block
// by its rule in the radius, each rule's radius by the row's own Gauss rule
// where it has one, else every axial distance.
void LayerStack::fill_level(FarLevel& f, const LevelBlocks& b) {
  f.target = b.target;
  f.n = n_;
  level_a_.clear();
  level_z_.clear();
  level_w_.clear();
  for (std::int32_t block = b.last; block >= b.first; --block) {
    const std::int32_t first = block * b.size;
    const std::int32_t distance = b.target * b.size - (first + b.size - 1);
    const GaussRule& rule = block_rule(b.size, block_nodes(distance, b.size));
    Group& g = groups_[group_index_[first]];
    const int m = g.nodes != nullptr ? (*g.nodes)[static_cast<std::size_t>(distance)] : 0;
    for (std::size_t k = 0; k < rule.points.size(); ++k) {
      const double a_k = radius(first + rule.points[k]);
      if (m > 0) {
        const std::vector<double>& z = axial_points(g, m);
        for (int j = 0; j < m; ++j) {
          level_a_.push_back(a_k);
          level_z_.push_back(z[j]);
          level_w_.push_back(rule.weights[k] * g.rules[m]->weights[j]);
        }
      } else {
        for (std::size_t s = 0; s < g.row.size(); ++s) {
          level_a_.push_back(a_k);
          level_z_.push_back(static_cast<double>(s) * geometry_.pitch());
          const auto pairs = turn_pairs_at_distance(g.n, n_, static_cast<std::int64_t>(s));
          level_w_.push_back(rule.weights[k] * static_cast<double>(pairs));
        }
      }
    }
  }
  const TargetRule& targets = target_rule(b.size);
  f.rule = &targets;
  const std::size_t count = level_a_.size();
  level_m_.resize(count);
  f.values.assign(targets.points.size(), 0.0);
  for (std::size_t l = 0; l < targets.points.size(); ++l) {
    const double b_l = radius(b.target * b.size + targets.points[l]);
    coaxial_mutual_pairs(level_a_.data(), b_l, level_z_.data(), static_cast<int>(count),
                         level_m_.data());
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += level_w_[i] * level_m_[i];
    f.values[l] = sum;
  }
  evaluations_ += static_cast<std::int64_t>(count * targets.points.size());
}

// The finished layers summed one by one.
void LayerStack::offer_layers() {
  const std::size_t q = counts_.size();
  // Layers of a few turns each: every row short, none far (a rule needs
  // a longer row). One pass gathers, one evaluates, one adds: the same
  // pairs in the same order as below, with less to look at per layer.
  if (std::all_of(groups_.begin(), groups_.end(),
                  [](const Group& g) { return g.row.size() < kShortRow; })) {
    std::size_t count = 0;
    for (const std::int32_t p : direct_) count += groups_[group_index_[p]].row.size();
    short_a_.resize(count);
    short_z_.resize(count);
    std::size_t at = 0;
    for (const std::int32_t p : direct_) {
      const std::size_t length = groups_[group_index_[p]].row.size();
      const double a_p = radius(p);
      for (std::size_t s = 0; s < length; ++s, ++at) {
        short_a_[at] = a_p;
        short_z_[at] = static_cast<double>(s) * geometry_.pitch();
      }
    }
    short_m_.resize(count);
    coaxial_mutual_pairs(short_a_.data(), a_, short_z_.data(), static_cast<int>(count),
                         short_m_.data());
    evaluations_ += static_cast<std::int64_t>(count);
    // Added a run of layers of one group at a time, each element of the
    // group's row kept in a register across the run: added into the row
    // itself, each addition would wait on the one before through memory.
    // The same additions, in the same order.
    std::size_t next = 0;
    for (std::size_t i = 0; i < direct_.size();) {
      const std::size_t group = group_index_[direct_[i]];
      std::size_t end = i + 1;
      while (end < direct_.size() && group_index_[direct_[end]] == group) ++end;
      std::vector<double>& row = groups_[group].row;
      const std::size_t length = row.size();
      for (std::size_t s = 0; s < length; ++s) {
        double value = row[s];
        for (std::size_t k = next + s; k < next + (end - i) * length; k += length) {
          value += short_m_[k];
        }
        row[s] = value;
      }
      next += (end - i) * length;
      i = end;
    }
    return;
  }
  // The far pairs' points first, gathered into one list of pairs and
  // evaluated together; the near pairs' rows into their groups.
  std::size_t points = 0;
  std::size_t shorts = 0;
  gathered_ = true;
  std::size_t rows = 0;
  points_of_.assign(direct_.size(), 0);
  row_at_.resize(direct_.size());
  for (std::size_t i = 0; i < direct_.size(); ++i) {
    const std::int32_t p = direct_[i];
    Group& g = groups_[group_index_[p]];
    const int m = g.nodes != nullptr ? (*g.nodes)[q - static_cast<std::size_t>(p)] : 0;
    if (m == 0) {
      if (g.row.size() < kShortRow) {
        shorts += g.row.size();
      } else {
        row_at_[i] = rows;
        rows += g.row.size();
      }
      continue;
    }
    axial_points(g, m);
    points_of_[i] = m;
    points += static_cast<std::size_t>(m);
  }
  far_a_.resize(points);
  far_z_.resize(points);
  far_m_.resize(points);
  std::size_t at = 0;
  short_a_.resize(shorts);
  short_z_.resize(shorts);
  std::size_t short_at = 0;
  rows_.resize(rows);
  for (std::size_t i = 0; i < direct_.size(); ++i) {
    const std::int32_t p = direct_[i];
    Group& g = groups_[group_index_[p]];
    if (const int m = points_of_[i]; m > 0) {
      const double a_p = radius(p);
      const double* z = g.z[m].data();
      for (int k = 0; k < m; ++k, ++at) {
        far_a_[at] = a_p;
        far_z_[at] = z[k];
      }
      continue;
    }
    if (g.row.size() < kShortRow) {
      // Gathered too: alone, a row of a few distances would take a whole
      // vector's work, and a call's.
      const double a_p = radius(p);
      for (std::size_t s = 0; s < g.row.size(); ++s, ++short_at) {
        short_a_[short_at] = a_p;
        short_z_[short_at] = static_cast<double>(s) * geometry_.pitch();
      }
      continue;
    }
    // Kept whole, for complete_rows.
    coaxial_mutual_row_added(radius(p), a_, geometry_.pitch(), 0, static_cast<int>(g.row.size()),
                             rows_.data() + row_at_[i], g.row.data());
    evaluations_ += static_cast<std::int64_t>(g.row.size());
  }
  if (!short_a_.empty()) {
    short_m_.resize(short_a_.size());
    coaxial_mutual_pairs(short_a_.data(), a_, short_z_.data(), static_cast<int>(short_a_.size()),
                         short_m_.data());
    evaluations_ += static_cast<std::int64_t>(short_a_.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < direct_.size(); ++i) {
      Group& g = groups_[group_index_[direct_[i]]];
      if (points_of_[i] > 0 || g.row.size() >= kShortRow) continue;
      for (std::size_t s = 0; s < g.row.size(); ++s) g.row[s] += short_m_[next++];
    }
  }
  if (points > 0) {
    approximated_ = true;
    rows_whole_ = false;
    coaxial_mutual_pairs(far_a_.data(), a_, far_z_.data(), static_cast<int>(points), far_m_.data());
    evaluations_ += static_cast<std::int64_t>(points);
    // Each pair's points weighed by its rule, four pairs' sums side by
    // side in a fixed order: one sum alone would wait on each addition.
    double part[4] = {0, 0, 0, 0};
    std::size_t next = 0;
    std::size_t far_pair = 0;
    for (std::size_t i = 0; i < direct_.size(); ++i) {
      const int m = points_of_[i];
      if (m == 0) continue;
      const double* w = groups_[group_index_[direct_[i]]].rules[m]->weights.data();
      double sum = 0;
      for (int k = 0; k < m; ++k) sum += w[k] * far_m_[next + static_cast<std::size_t>(k)];
      part[far_pair++ % 4] += sum;
      next += static_cast<std::size_t>(m);
    }
    far_ = (part[0] + part[1]) + (part[2] + part[3]);
  }
}

// The blocks: each radius of a block's rule stands for its share of the
// block's layers, with every axial distance of the row (into the group's
// row) or, where far_rules_ allow and the row is long, the row's own Gauss
// rule (into far_). All the pairs are gathered and evaluated together but
// the long rows, which go whole through coaxial_mutual_row.
void LayerStack::offer_blocks() {
  approximated_ = true;
  const std::size_t q = counts_.size();
  // Each block's axial rule, 0 for every distance of its row.
  block_axial_.resize(blocks_.size());
  std::size_t count = 0;
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    const FarBlock& b = blocks_[i];
    Group& g = groups_[group_index_[b.first]];
    const auto top = static_cast<std::size_t>(b.first + b.size - 1);
    const int m = g.nodes != nullptr ? (*g.nodes)[q - top] : 0;
    block_axial_[i] = m;
    if (m > 0) {
      count += static_cast<std::size_t>(b.nodes) * axial_points(g, m).size();
    } else if (g.row.size() < kShortRow) {
      count += static_cast<std::size_t>(b.nodes) * g.row.size();
    }
  }
  short_a_.resize(count);
  short_z_.resize(count);
  std::size_t at = 0;
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    const FarBlock& b = blocks_[i];
    Group& g = groups_[group_index_[b.first]];
    const GaussRule& rule = *b.rule;
    const int m = block_axial_[i];
    for (int k = 0; k < b.nodes; ++k) {
      const double a_k = radius(b.first + rule.points[k]);
      if (m > 0) {
        for (const double z : g.z[m]) {
          short_a_[at] = a_k;
          short_z_[at++] = z;
        }
      } else if (g.row.size() < kShortRow) {
        for (std::size_t s = 0; s < g.row.size(); ++s) {
          short_a_[at] = a_k;
          short_z_[at++] = static_cast<double>(s) * geometry_.pitch();
        }
      } else {
        row_.resize(g.row.size());
        coaxial_mutual_row(a_k, a_, geometry_.pitch(), 0, static_cast<int>(row_.size()),
                           row_.data());
        evaluations_ += static_cast<std::int64_t>(row_.size());
        const double w = rule.weights[k];
        for (std::size_t s = 0; s < row_.size(); ++s) g.row[s] += w * row_[s];
      }
    }
  }
  short_m_.resize(count);
  coaxial_mutual_pairs(short_a_.data(), a_, short_z_.data(), static_cast<int>(count),
                       short_m_.data());
  evaluations_ += static_cast<std::int64_t>(count);
  double far = 0;
  std::size_t next = 0;
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    const FarBlock& b = blocks_[i];
    Group& g = groups_[group_index_[b.first]];
    const GaussRule& rule = *b.rule;
    const int m = block_axial_[i];
    if (m > 0) {
      rows_whole_ = false;
      const double* w = g.rules[m]->weights.data();
      double block = 0;
      for (int k = 0; k < b.nodes; ++k) {
        double sum = 0;
        for (int j = 0; j < m; ++j) sum += w[j] * short_m_[next++];
        block += rule.weights[k] * sum;
      }
      far += block;
    } else if (g.row.size() < kShortRow) {
      // The block's row summed apart, then added: into the group's row
      // directly, each addition would wait on the one before through
      // memory.
      double block[kShortRow] = {};
      const std::size_t length = g.row.size();
      for (int k = 0; k < b.nodes; ++k) {
        const double w = rule.weights[k];
        for (std::size_t s = 0; s < length; ++s) block[s] += w * short_m_[next++];
      }
      for (std::size_t s = 0; s < length; ++s) g.row[s] += block[s];
    }
  }
  far_ += far;
}

// The Gauss rule of m points for the offered layer's pairs with the
// group's layers, and its points in metres, found once an offer.
const std::vector<double>& LayerStack::axial_points(Group& g, int m) const {
  if (g.rules.size() <= static_cast<std::size_t>(m)) {
    g.rules.resize(m + 1, nullptr);
    g.z.resize(m + 1);
  }
  if (g.rules[m] == nullptr) {
    g.rules[m] = &rule_for(g.n, n_, m);
    g.z[m] = g.rules[m]->points;
    for (double& z : g.z[m]) z *= geometry_.pitch();
  }
  return g.z[m];
}

// The pairs within the offered layer: s from 1, s = 0 being a turn's
// own inductance.
void LayerStack::offer_within(std::int32_t n) {
  within_.assign(static_cast<std::size_t>(n), 0.0);
  if (n > 1) coaxial_mutual_row(a_, a_, geometry_.pitch(), 1, n - 1, within_.data() + 1);
  if (n > 1) evaluations_ += n - 1;
  prefixes_ready_ = false;
}

bool LayerStack::complete_rows() {
  if (rows_whole_) return true;
  // Every finished layer summed by itself, as below 64 layers: only the
  // far layers' rules stand in for rows. With blocks, or where the rows
  // were never gathered (every row short, and none far), offer again.
  if (!blocks_.empty() || levels_summed_ || !gathered_) return false;
  // And so they would be in rows: from 63 layers on, rows take blocks a
  // layer before the far field on both sides does.
  plan_far_blocks(static_cast<std::int32_t>(counts_.size()), run_start_, planned_direct_,
                  planned_blocks_);
  if (!planned_blocks_.empty() || planned_direct_ != direct_) return false;
  for (std::size_t i = 0; i < direct_.size(); ++i) {
    if (points_of_[i] == 0) continue;
    const std::int32_t p = direct_[i];
    const std::size_t length = groups_[group_index_[p]].row.size();
    row_at_[i] = rows_.size();
    rows_.resize(rows_.size() + length);
    coaxial_mutual_row(radius(p), a_, geometry_.pitch(), 0, static_cast<int>(length),
                       rows_.data() + row_at_[i]);
    evaluations_ += static_cast<std::int64_t>(length);
  }
  // The groups' rows added up again as offer_layers adds them with every
  // row whole: the rows in the order of the layers, then the short ones.
  for (Group& g : groups_) std::fill(g.row.begin(), g.row.end(), 0.0);
  for (std::size_t i = 0; i < direct_.size(); ++i) {
    std::vector<double>& row = groups_[group_index_[direct_[i]]].row;
    if (row.size() < kShortRow) continue;
    const double* values = rows_.data() + row_at_[i];
    for (std::size_t s = 0; s < row.size(); ++s) row[s] += values[s];
  }
  std::size_t next = 0;
  for (const std::int32_t p : direct_) {
    std::vector<double>& row = groups_[group_index_[p]].row;
    if (row.size() >= kShortRow) continue;
    for (std::size_t s = 0; s < row.size(); ++s) row[s] += short_m_[next++];
  }
  std::fill(points_of_.begin(), points_of_.end(), 0);
  far_ = 0;
  far_rules_ = false;
  approximated_ = false;
  rows_whole_ = true;
  prefixes_ready_ = false;
  return true;
}

[[gnu::noinline]] double LayerStack::whole_increment() const {
  double within = 0;
  for (std::int32_t s = 1; s < n_; ++s) within += static_cast<double>(n_ - s) * within_[s];
  double across = 0;
  for (const Group& g : groups_) {
    for (std::size_t s = 0; s < g.row.size(); ++s) {
      const auto count = turn_pairs_at_distance(g.n, n_, static_cast<std::int64_t>(s));
      across += static_cast<double>(count) * g.row[s];
    }
  }
  return through_memory(static_cast<double>(n_) * self_ + 2 * within + 2 * (across + far_));
}

[[gnu::noinline]] double LayerStack::turn_increment(std::int32_t k) {
  if (!prefixes_ready_) prepare_prefixes();
  if (k == 0) {
    within_so_far_ = 0;
  } else {
    within_so_far_ += within_[k];
  }
  double across = 0;
  for (const Group& g : groups_) {
    // Turn i of a layer of g.n turns is |i - k| pitches away: i <= k at
    // distances k - min(k, g.n - 1) .. k, i > k at 1 .. g.n - 1 - k.
    const std::int32_t low = k - std::min(k, g.n - 1);
    across += g.from_zero[k + 1] - g.from_zero[low];
    if (g.n - 1 - k >= 1) across += g.from_one[g.n - 1 - k];
  }
  return through_memory(self_ + 2 * across + 2 * within_so_far_);
}

void LayerStack::accept() {
  const std::size_t p = counts_.size();
  run_start_.push_back(p > 0 && counts_.back() == n_ ? run_start_.back()
                                                     : static_cast<std::int32_t>(p));
  counts_.push_back(n_);
  const auto found =
      std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.n == n_; });
  group_index_.push_back(static_cast<std::size_t>(found - groups_.begin()));
  if (found == groups_.end()) groups_.push_back(Group{n_, {}, {}, {}, nullptr, {}, {}, -1});
}

void LayerStack::wind_to(std::int32_t q, std::int32_t n) {
  if (q < depth()) {
    counts_.resize(static_cast<std::size_t>(q));
    group_index_.resize(static_cast<std::size_t>(q));
    run_start_.resize(static_cast<std::size_t>(q));
    return;
  }
  if (depth() == q) return;
  // The first layer added finds its group, or makes it; the rest are of
  // its group and its run.
  n_ = n;
  accept();
  const std::size_t group = group_index_.back();
  const std::int32_t run = run_start_.back();
  counts_.resize(static_cast<std::size_t>(q), n);
  group_index_.resize(static_cast<std::size_t>(q), group);
  run_start_.resize(static_cast<std::size_t>(q), run);
}

// far_nodes for rows of this length at every distance of the finished
// layers, remembered for the thread: it takes a complex square root and
// a logarithm, and a deep winding would ask for it once for every pair of
// layers. far_nodes counts the layers' distance in pitches: where the
// turns' pitch exceeds the layers' radial step, layers q - p apart are
// only (q - p) step / pitch pitches apart, rounded down so that the rule
// has at least the points it needs (a pitch of 3 Cu: layers ten apart get
// the rule of three). Layers further apart than a pitch per layer keep
// the rule of their count, which holds a nearer singularity.
const std::vector<int>& LayerStack::nodes_for(std::int32_t length) const {
  const double scale = std::min(1.0, geometry_.radial_step() / geometry_.pitch());
  thread_local std::map<std::pair<std::int32_t, double>, std::vector<int>> nodes;
  std::vector<int>& by_distance = nodes[{length, scale}];
  while (by_distance.size() <= counts_.size()) {
    const auto distance = static_cast<double>(by_distance.size());
    const auto pitches = scale == 1.0 ? static_cast<std::int32_t>(by_distance.size())
                                      : static_cast<std::int32_t>(std::floor(distance * scale));
    by_distance.push_back(far_nodes(pitches, length));
  }
  return by_distance;
}

// The Gauss rule of m points for the pairs of a layer of n_p turns with
// one of n_q: made once for each such pattern in a thread, for every
// winding it sums.
const GaussRule& LayerStack::rule_for(std::int32_t n_p, std::int32_t n_q, int m) {
  thread_local std::map<std::tuple<std::int32_t, std::int32_t, int>, GaussRule> rules;
  const auto key = std::make_tuple(n_p, n_q, m);
  auto found = rules.find(key);
  if (found == rules.end()) {
    std::vector<double> weight(static_cast<std::size_t>(std::max(n_p, n_q)));
    for (std::size_t s = 0; s < weight.size(); ++s) {
      weight[s] =
          static_cast<double>(turn_pairs_at_distance(n_p, n_q, static_cast<std::int64_t>(s)));
    }
    found = rules.emplace(key, discrete_gauss_rule(weight, m)).first;
  }
  return found->second;
}

// Sums from the start of each row, so that a turn's increment takes a
// few of them instead of a pass over the row. Differences of two of
// them lose nothing that matters: the terms they leave out are the
// nearest, largest ones, so the difference is not small beside them.
void LayerStack::prepare_prefixes() {
  for (Group& g : groups_) {
    const std::size_t size = g.row.size();
    g.from_zero.assign(size + 1, 0.0);
    g.from_one.assign(size, 0.0);
    for (std::size_t s = 0; s < size; ++s) g.from_zero[s + 1] = g.from_zero[s] + g.row[s];
    for (std::size_t s = 1; s < size; ++s) g.from_one[s] = g.from_one[s - 1] + g.row[s];
  }
  prefixes_ready_ = true;
}

}  // namespace aircoil
