#include "inductance/shifted_layer_stack.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "inductance/coaxial_rings.h"
#include "inductance/deep_layers.h"

namespace aircoil {

std::int64_t ShiftedLayerStack::pairs_at(std::int32_t n_p, std::int32_t n_q, int shift,
                                         std::int64_t t) {
  // s = k - i. Shifted forward, z = (s + 1/2) P: |z| = (t + 1/2) P at
  // s = t and s = -t - 1; shifted back, z = (s - 1/2) P: at s = t + 1 and
  // s = -t.
  if (shift == 0) return turn_pairs_at_distance(n_p, n_q, t);
  if (shift > 0) return turn_pairs_at(n_p, n_q, t) + turn_pairs_at(n_p, n_q, -t - 1);
  return turn_pairs_at(n_p, n_q, t + 1) + turn_pairs_at(n_p, n_q, -t);
}

// The offered layer's shift against the group's layers.
int ShiftedLayerStack::shift_of(const Group& g) const {
  const bool offered = geometry_.shifted(static_cast<std::int32_t>(counts_.size()));
  if (offered == g.shifted) return 0;
  return offered ? 1 : -1;
}

void ShiftedLayerStack::offer(std::int32_t n, LayerSum sum) {
  n_ = n;
  const auto q = static_cast<std::int32_t>(counts_.size());
  a_ = geometry_.radius(static_cast<double>(q));
  self_ = ring_self_inductance(a_, rho_);
  far_ = 0;
  approximated_ = false;
  const double pitch = geometry_.pitch();
  const bool offered_shifted = geometry_.shifted(q);
  for (Group& g : groups_) {
    g.row.assign(static_cast<std::size_t>(std::max(g.n, n)), 0.0);
    g.nodes = sum == LayerSum::whole ? &far_points(g.row.size()) : nullptr;
    // The rules found for the layer before serve a new layer of its count
    // and parity.
    if (g.rules_n != n || g.rules_shifted != offered_shifted) {
      g.rules.clear();
      g.rules_n = n;
      g.rules_shifted = offered_shifted;
    }
  }
  // The far pairs' points gathered into one list and evaluated together,
  // as LayerStack does: alone, a rule of a few points would take a whole
  // vector's work, and a call's.
  far_a_.clear();
  far_z_.clear();
  far_w_.clear();
  short_a_.clear();
  short_z_.clear();
  short_to_.clear();
  plan_blocks(q, sum == LayerSum::whole);
  for (const std::int32_t p : direct_) {
    Group& g = groups_[group_index_[static_cast<std::size_t>(p)]];
    const std::size_t length = g.row.size();
    const int shift = shift_of(g);
    const double half = shift == 0 ? 0.0 : 0.5;
    if (const int m = g.nodes != nullptr ? (*g.nodes)[static_cast<std::size_t>(q - p)] : 0; m > 0) {
      const AxialRule& rule = axial_rule(g, m);
      far_a_.insert(far_a_.end(), static_cast<std::size_t>(m), geometry_.radius(p));
      far_z_.insert(far_z_.end(), rule.z.begin(), rule.z.end());
      far_w_.insert(far_w_.end(), rule.weights->begin(), rule.weights->end());
      continue;
    }
    if (length < kShortRow) {
      // A short row alone would take a whole vector's work, and a call's:
      // for the whole increment it joins the far pairs' list, each
      // distance weighed with its pairs; for the turns' increments a list
      // of its own, added into the group's row after.
      const double a_p = geometry_.radius(p);
      const bool whole = sum == LayerSum::whole;
      for (std::size_t t = 0; t < length; ++t) {
        (whole ? far_a_ : short_a_).push_back(a_p);
        (whole ? far_z_ : short_z_).push_back((static_cast<double>(t) + half) * pitch);
        if (whole) {
          far_w_.push_back(
              static_cast<double>(pairs_at(g.n, n, shift, static_cast<std::int64_t>(t))));
        } else {
          short_to_.push_back(&g.row[t]);
        }
      }
      continue;
    }
    row_.resize(length);
    if (shift == 0) {
      coaxial_mutual_row(geometry_.radius(p), a_, pitch, 0, static_cast<int>(length), row_.data());
    } else {
      z_.resize(length);
      for (std::size_t t = 0; t < length; ++t) z_[t] = (static_cast<double>(t) + half) * pitch;
      coaxial_mutual_at(geometry_.radius(p), a_, z_.data(), static_cast<int>(length), row_.data());
    }
    evaluations_ += static_cast<std::int64_t>(length);
    for (std::size_t t = 0; t < length; ++t) g.row[t] += row_[t];
  }
  if (!short_a_.empty()) {
    const auto count = static_cast<int>(short_a_.size());
    short_m_.resize(short_a_.size());
    coaxial_mutual_pairs(short_a_.data(), a_, short_z_.data(), count, short_m_.data());
    evaluations_ += count;
    for (std::size_t i = 0; i < short_a_.size(); ++i) *short_to_[i] += short_m_[i];
  }
  for (const ParityBlock& b : blocks_) gather_block(b);
  if (!far_a_.empty()) {
    const auto count = static_cast<int>(far_a_.size());
    far_m_.resize(far_a_.size());
    coaxial_mutual_pairs(far_a_.data(), a_, far_z_.data(), count, far_m_.data());
    evaluations_ += count;
    for (std::size_t i = 0; i < far_a_.size(); ++i) far_ += far_w_[i] * far_m_[i];
    approximated_ = true;
  }
  within_.assign(static_cast<std::size_t>(n), 0.0);
  if (n > 1) coaxial_mutual_row(a_, a_, pitch, 1, n - 1, within_.data() + 1);
  if (n > 1) evaluations_ += n - 1;
  prefixes_ready_ = false;
}

// Each parity's layers from the new one's down: a layer that starts no
// block of kMinBlock or more of its parity, with a rule (block_nodes), is
// summed by itself; else it starts the largest power of two no larger
// than twice the block's distance from the new layer (in its parity's
// steps, two layers each) and than the layers of the parity left below
// it, among the leading layers laid as layers 0 and 1 are.
void ShiftedLayerStack::plan_blocks(std::int32_t q, bool blocks) {
  direct_.clear();
  blocks_.clear();
  if (!blocks) {
    for (std::int32_t p = 0; p < q; ++p) direct_.push_back(p);
    return;
  }
  for (std::int32_t parity = 0; parity < 2 && parity < q; ++parity) {
    for (std::int32_t j = (q - 1 - parity) / 2; j >= 0;) {
      const std::int32_t p = parity + 2 * j;
      const std::int32_t distance = (q - p) / 2;
      std::int32_t size = 1;
      while (2 * size <= std::min(2 * distance, j + 1)) size *= 2;
      const int m = size >= kMinBlock && p < uniform_ ? block_nodes(distance, size) : 0;
      if (m == 0) {
        direct_.push_back(p);
        --j;
        continue;
      }
      blocks_.push_back({p - 2 * (size - 1), size, p, &block_rule(size, m)});
      j -= size;
    }
  }
  std::sort(direct_.begin(), direct_.end());
}

// A block's layers from its rule's radii, each radius with the far row's
// axial rule of the block's nearest layer, or every axial distance, into
// the far pairs' list.
void ShiftedLayerStack::gather_block(const ParityBlock& b) {
  const auto q = static_cast<std::int32_t>(counts_.size());
  Group& g = groups_[group_index_[static_cast<std::size_t>(b.first)]];
  const int shift = shift_of(g);
  const double half = shift == 0 ? 0.0 : 0.5;
  const double pitch = geometry_.pitch();
  const int m = (*g.nodes)[static_cast<std::size_t>(q - b.nearest)];
  const AxialRule* axial = m > 0 ? &axial_rule(g, m) : nullptr;
  const GaussRule& radial = *b.rule;
  for (std::size_t k = 0; k < radial.points.size(); ++k) {
    const double a_k = geometry_.radius(b.first + 2 * radial.points[k]);
    const double w_k = radial.weights[k];
    if (axial != nullptr) {
      far_a_.insert(far_a_.end(), static_cast<std::size_t>(m), a_k);
      far_z_.insert(far_z_.end(), axial->z.begin(), axial->z.end());
      for (const double w : *axial->weights) far_w_.push_back(w_k * w);
      continue;
    }
    for (std::size_t t = 0; t < g.row.size(); ++t) {
      far_a_.push_back(a_k);
      far_z_.push_back((static_cast<double>(t) + half) * pitch);
      far_w_.push_back(w_k *
                       static_cast<double>(pairs_at(g.n, n_, shift, static_cast<std::int64_t>(t))));
    }
  }
}

// The group's m-point rule against the offered layer, its points in
// metres, found once for new layers of one count and parity.
const ShiftedLayerStack::AxialRule& ShiftedLayerStack::axial_rule(Group& g, int m) {
  if (g.rules.size() <= static_cast<std::size_t>(m)) g.rules.resize(m + 1);
  AxialRule& rule = g.rules[static_cast<std::size_t>(m)];
  if (rule.weights == nullptr) {
    const int shift = shift_of(g);
    const GaussRule& found = rule_for(g.n, n_, shift, m);
    const double half = shift == 0 ? 0.0 : 0.5;
    rule.z.resize(static_cast<std::size_t>(m));
    for (int k = 0; k < m; ++k) rule.z[k] = (found.points[k] + half) * geometry_.pitch();
    rule.weights = &found.weights;
  }
  return rule;
}

// far_nodes for rows of `length` at every distance of the finished layers,
// counted in pitches, with room for the rule: more than twice its points
// among the row's nonzero weights (the half grid's last may be 0).
// Remembered for the thread: each takes a square root and logarithms.
const std::vector<int>& ShiftedLayerStack::far_points(std::size_t length) const {
  const double scale = std::min(1.0, geometry_.radial_step() / geometry_.pitch());
  thread_local std::map<std::pair<std::size_t, double>, std::vector<int>> nodes;
  std::vector<int>& by_distance = nodes[{length, scale}];
  while (by_distance.size() <= counts_.size()) {
    const auto layers = static_cast<double>(by_distance.size());
    const auto pitches = static_cast<std::int32_t>(std::floor(layers * scale));
    const int m = far_nodes(pitches, static_cast<std::int32_t>(length));
    by_distance.push_back(2 * static_cast<std::size_t>(m) + 2 < length ? m : 0);
  }
  return by_distance;
}

// The m-point rule of the pairs' weights on the whole or the half grid,
// made once for each pattern in a thread. A layer of n_p turns shifted
// back against one of n_q has the pairs of n_q shifted forward against
// n_p, the same weights (pairs_at), so the two share one rule: an
// orthocyclic winding then finds three patterns' rules, not four.
const GaussRule& ShiftedLayerStack::rule_for(std::int32_t n_p, std::int32_t n_q, int shift, int m) {
  if (shift < 0) {
    std::swap(n_p, n_q);
    shift = 1;
  }
  thread_local std::map<std::tuple<std::int32_t, std::int32_t, int, int>, GaussRule> rules;
  const auto key = std::make_tuple(n_p, n_q, shift, m);
  auto found = rules.find(key);
  if (found == rules.end()) {
    std::vector<double> weight(static_cast<std::size_t>(std::max(n_p, n_q)));
    for (std::size_t t = 0; t < weight.size(); ++t) {
      weight[t] = static_cast<double>(pairs_at(n_p, n_q, shift, static_cast<std::int64_t>(t)));
    }
    found = rules.emplace(key, discrete_gauss_rule(weight, m)).first;
  }
  return found->second;
}

double ShiftedLayerStack::whole_increment() const {
  double within = 0;
  for (std::int32_t s = 1; s < n_; ++s) within += static_cast<double>(n_ - s) * within_[s];
  double across = 0;
  for (const Group& g : groups_) {
    const int shift = shift_of(g);
    for (std::size_t t = 0; t < g.row.size(); ++t) {
      const auto count = pairs_at(g.n, n_, shift, static_cast<std::int64_t>(t));
      across += static_cast<double>(count) * g.row[t];
    }
  }
  return through_memory(static_cast<double>(n_) * self_ + 2 * within + 2 * (across + far_));
}

double ShiftedLayerStack::turn_increment(std::int32_t k) {
  if (!prefixes_ready_) {
    for (Group& g : groups_) {
      g.from_zero.assign(g.row.size() + 1, 0.0);
      for (std::size_t t = 0; t < g.row.size(); ++t) g.from_zero[t + 1] = g.from_zero[t] + g.row[t];
    }
    prefixes_ready_ = true;
  }
  within_so_far_ = k == 0 ? 0 : within_so_far_ + within_[static_cast<std::size_t>(k)];
  double across = 0;
  for (const Group& g : groups_) {
    const std::vector<double>& f = g.from_zero;
    const std::int32_t n_p = g.n;
    switch (shift_of(g)) {
      case 0:
        // Turns i <= k at distances k - min(k, n_p - 1) .. k, i > k at
        // 1 .. n_p - 1 - k.
        across += f[k + 1] - f[k - std::min(k, n_p - 1)];
        if (n_p - 1 - k >= 1) across += f[n_p - 1 - k + 1] - f[1];
        break;
      case 1:
        // z = (k - i + 1/2) P: i <= k at t = k - i, i > k at t = i - k - 1.
        across += f[k + 1] - f[k - std::min(k, n_p - 1)];
        if (n_p - 1 - k >= 1) across += f[n_p - 1 - k];
        break;
      default:
        // z = (k - i - 1/2) P: i < k at t = k - i - 1, i >= k at t = i - k.
        across += f[k] - f[k - std::min(k, n_p)];
        if (k <= n_p - 1) across += f[n_p - k];
        break;
    }
  }
  return through_memory(self_ + 2 * across + 2 * within_so_far_);
}

void ShiftedLayerStack::accept() {
  const auto p = static_cast<std::int32_t>(counts_.size());
  const bool shifted = geometry_.shifted(p);
  counts_.push_back(n_);
  const auto found = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) {
    return g.n == n_ && g.shifted == shifted;
  });
  group_index_.push_back(static_cast<std::size_t>(found - groups_.begin()));
  if (found == groups_.end()) {
    Group g;
    g.n = n_;
    g.shifted = shifted;
    groups_.push_back(std::move(g));
  }
  if (uniform_ == p && (p < 2 || group_index_[p] == group_index_[p % 2])) ++uniform_;
}

void ShiftedLayerStack::wind_to(std::int32_t q, std::int32_t n_even, std::int32_t n_odd) {
  if (q < depth()) {
    counts_.resize(static_cast<std::size_t>(q));
    group_index_.resize(static_cast<std::size_t>(q));
    uniform_ = std::min(uniform_, q);
    return;
  }
  // The first two layers added find their groups, or make them; the rest
  // alternate between the two.
  for (int k = 0; k < 2 && depth() < q; ++k) {
    n_ = depth() % 2 == 0 ? n_even : n_odd;
    accept();
  }
  if (depth() == q) return;
  const bool uniform = uniform_ == depth();
  for (std::int32_t p = depth(); p < q; ++p) {
    counts_.push_back(counts_[static_cast<std::size_t>(p - 2)]);
    group_index_.push_back(group_index_[static_cast<std::size_t>(p - 2)]);
  }
  if (uniform) uniform_ = q;
}

void interpolate_shifted_increments(ShiftedLayerStack& stack, std::int32_t first, std::int32_t last,
                                    std::int32_t n_even, std::int32_t n_odd,
                                    std::vector<double>& whole) {
  const auto own = [&](std::int32_t q) {
    stack.wind_to(q, n_even, n_odd);
    stack.offer(q % 2 == 0 ? n_even : n_odd, LayerSum::whole);
    return stack.whole_increment();
  };
  whole.clear();
  if (last < first) return;
  whole.assign(static_cast<std::size_t>(last - first) + 1, 0.0);
  std::vector<double> parity;
  for (const std::int32_t start : {first, first + 1}) {
    interpolate_every(start, last, 2, own, parity);
    for (std::size_t i = 0; i < parity.size(); ++i) {
      whole[static_cast<std::size_t>(start - first) + 2 * i] = parity[i];
    }
  }
}

}  // namespace aircoil
