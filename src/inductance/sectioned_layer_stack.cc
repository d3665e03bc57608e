#include "inductance/sectioned_layer_stack.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "inductance/coaxial_rings.h"
#include "inductance/deep_layers.h"
#include "inductance/elementary.h"

namespace aircoil {

int SectionedLayerStack::far_points(double re, double im, std::int32_t first, std::int32_t last) {
  const std::int32_t length = last - first + 1;
  if (length < 8) return 0;
  // The row's interval mapped onto [-1, 1], the singularity onto u + i v;
  // the ellipse with foci -1 and 1 through it has the semi-major axis
  // a = (|w - 1| + |w + 1|) / 2 and rho = a + sqrt(a^2 - 1)
  // (far_pairs.cc). D = 1 of two sections of 18 turns touching (S = 18 P):
  // s = -18 against the row -17 .. 17, u = -1.059, and layers 30 pitches
  // apart, v = 1.765: a = 2.239, rho = 4.242, rho^2 = 17.99, 12 points.
  const double half = 0.5 * (last - first);
  const double u = (re - 0.5 * (first + last)) / half;
  const double v = im / half;
  const double a = (elementary::hypot(u - 1, v) + elementary::hypot(u + 1, v)) / 2;
  const double rho = a + std::sqrt(std::max(0.0, a * a - 1));
  // rho^2m >= 1e14, by products, the same on every machine.
  int m = 0;
  for (double power = 1; power < 1e14 && m <= 64; power *= rho * rho) ++m;
  const int rounded = (m + 1) / 2 * 2;
  return 2 * rounded + 2 < length ? rounded : 0;
}

const GaussRule& SectionedLayerStack::rule_for(std::int32_t c_p, std::int32_t c_q, int m) {
  thread_local std::map<std::tuple<std::int32_t, std::int32_t, int>, GaussRule> rules;
  const auto key = std::make_tuple(c_p, c_q, m);
  auto found = rules.find(key);
  if (found == rules.end()) {
    std::vector<double> weight(static_cast<std::size_t>(c_p + c_q - 1));
    for (std::size_t i = 0; i < weight.size(); ++i) {
      const auto s = static_cast<std::int64_t>(i) - (c_p - 1);
      weight[i] = static_cast<double>(turn_pairs_at(c_p, c_q, s));
    }
    found = rules.emplace(key, discrete_gauss_rule(weight, m)).first;
  }
  return found->second;
}

void SectionedLayerStack::offer(std::int32_t n, LayerSum sum) {
  n_ = n;
  c_max_ = (n + K_ - 1) / K_;
  const auto q = static_cast<std::int32_t>(counts_.size());
  a_ = geometry_.radius(static_cast<double>(q));
  self_ = ring_self_inductance(a_, rho_);
  far_ = 0;
  approximated_ = false;
  rows_whole_ = sum != LayerSum::whole;
  const double pitch = geometry_.pitch();
  const bool whole = sum == LayerSum::whole;
  const std::int32_t rows = 2 * K_ - 1;
  for (Group& g : groups_) {
    g.length = g.c + c_max_ - 1;
    g.rows.assign(whole ? 0 : static_cast<std::size_t>(rows * g.length), 0.0);
  }
  listed_ = 0;
  if (!whole) {
    list_a_.clear();
    list_z_.clear();
    list_w_.clear();
    list_to_.clear();
  }
  if (sum == LayerSum::rows) {
    // The turns' increments: the far layers in blocks still, each radius
    // with every axial distance.
    plan_blocks(q);
    const double one = 1;
    for (const std::int32_t p : direct_) {
      const double a_p = geometry_.radius(p);
      gather_rows(groups_[group_index_[static_cast<std::size_t>(p)]], p, &a_p, &one, 1);
    }
    for (const Block& b : blocks_) {
      const GaussRule& radial = *b.rule;
      block_a_.resize(radial.points.size());
      for (std::size_t k = 0; k < radial.points.size(); ++k) {
        block_a_[k] = geometry_.radius(b.first + stride_ * radial.points[k]);
      }
      gather_rows(groups_[group_index_[static_cast<std::size_t>(b.first)]], b.first,
                  block_a_.data(), radial.weights.data(), static_cast<int>(block_a_.size()));
      approximated_ = true;
    }
  } else if (whole) {
    plan_blocks(q);
    for (const std::int32_t p : direct_) {
      const double a_p = geometry_.radius(p);
      const double one = 1;
      gather_whole(groups_[group_index_[static_cast<std::size_t>(p)]], p, &a_p, &one, 1);
    }
    for (const Block& b : blocks_) {
      const GaussRule& radial = *b.rule;
      block_a_.resize(radial.points.size());
      for (std::size_t k = 0; k < radial.points.size(); ++k) {
        block_a_[k] = geometry_.radius(b.first + stride_ * radial.points[k]);
      }
      gather_whole(groups_[group_index_[static_cast<std::size_t>(b.first)]], b.nearest,
                   block_a_.data(), radial.weights.data(), static_cast<int>(block_a_.size()));
    }
  } else {
    const double one = 1;
    for (std::int32_t p = 0; p < q; ++p) {
      const double a_p = geometry_.radius(p);
      gather_rows(groups_[group_index_[static_cast<std::size_t>(p)]], p, &a_p, &one, 1);
    }
  }
  // The whole increment's pairs are the list's first listed_; the rows'
  // the whole list.
  const std::size_t listed = whole ? listed_ : list_a_.size();
  if (listed > 0) {
    if (list_m_.size() < listed) list_m_.resize(listed);
    coaxial_mutual_pairs(list_a_.data(), a_, list_z_.data(), static_cast<int>(listed),
                         list_m_.data());
    evaluations_ += static_cast<std::int64_t>(listed);
    if (whole) {
      for (std::size_t i = 0; i < listed; ++i) far_ += list_w_[i] * list_m_[i];
    } else {
      for (std::size_t i = 0; i < listed; ++i) *list_to_[i] += list_w_[i] * list_m_[i];
    }
  }
  // Within the layer: every section against every other and itself.
  const std::int32_t width = 2 * c_max_ - 1;
  within_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(width), 0.0);
  within_a_.clear();
  within_z_.clear();
  for (std::int32_t D = -(K_ - 1); D < K_; ++D) {
    for (std::int32_t s = -(c_max_ - 1); s < c_max_; ++s) {
      if (D == 0 && s == 0) continue;
      within_a_.push_back(a_);
      within_z_.push_back(std::abs(D * spacing_ + s * pitch));
    }
  }
  if (!within_a_.empty()) {
    const auto count = static_cast<int>(within_a_.size());
    within_m_.resize(within_a_.size());
    coaxial_mutual_pairs(within_a_.data(), a_, within_z_.data(), count, within_m_.data());
    evaluations_ += count;
    std::size_t i = 0;
    for (std::size_t e = 0; e < within_.size(); ++e) {
      if (e == static_cast<std::size_t>((K_ - 1) * width + c_max_ - 1)) continue;
      within_[e] = within_m_[i++];
    }
  }
  prefixes_ready_ = false;
}

// Each parity's layers (every layer, where all are laid alike) from the
// new one's down, in blocks as ShiftedLayerStack::plan_blocks makes them.
void SectionedLayerStack::plan_blocks(std::int32_t q) {
  direct_.clear();
  blocks_.clear();
  for (std::int32_t parity = 0; parity < stride_ && parity < q; ++parity) {
    for (std::int32_t j = (q - 1 - parity) / stride_; j >= 0;) {
      const std::int32_t p = parity + stride_ * j;
      const std::int32_t distance = (q - p) / stride_;
      std::int32_t size = 1;
      while (2 * size <= std::min(2 * distance, j + 1)) size *= 2;
      const int m = size >= kMinBlock && p < uniform_ ? block_nodes(distance, size) : 0;
      if (m == 0) {
        direct_.push_back(p);
        --j;
        continue;
      }
      blocks_.push_back({p - stride_ * (size - 1), p, &block_rule(size, m)});
      j -= size;
    }
  }
  std::sort(direct_.begin(), direct_.end());
}

// The pairs of a finished layer's group against the offered layer, the
// group's layer at each of `count` radii standing for the layers of a
// block with its weight, every row by its rule for the distance of the
// nearest layer, or in full, into the weighted list.
void SectionedLayerStack::gather_whole(Group& g, std::int32_t nearest, const double* radii,
                                       const double* weights, int count) {
  const auto q = static_cast<std::int32_t>(counts_.size());
  const double pitch = geometry_.pitch();
  const double base = geometry_.axial_offset(q) - geometry_.axial_offset(nearest);
  const std::int32_t low = -(g.c - 1);
  const std::int32_t rows = 2 * K_ - 1;
  const auto distance = static_cast<std::size_t>(q - nearest);
  // Only the orthocyclic layers' offsets tell the parities apart.
  Group::Points& cache = g.points[stride_ == 2 ? q % 2 : 0];
  if (cache.c != c_max_) {
    cache.by_distance.clear();
    cache.c = c_max_;
    g.rules.clear();
    g.rules_c = c_max_;
  }
  if (g.rules_c != c_max_) {
    g.rules.clear();
    g.rules_c = c_max_;
  }
  if (cache.by_distance.size() < (distance + 1) * rows) {
    cache.by_distance.resize(std::max((distance + 1) * rows, 2 * cache.by_distance.size()), -1);
  }
  // Layers of one count and offset: the pairs D sections apart lie as
  // those -D apart, mirrored (s to -s), so each D >= 1 is counted twice,
  // and the row of D = 0 is folded onto s >= 0, as the square winding's.
  const bool mirrored = base == 0 && g.c == c_max_;
  for (std::int32_t D = mirrored ? 0 : -(K_ - 1); D < K_; ++D) {
    const double start = D * spacing_ + base;
    const double pairs_of_sections = (mirrored && D > 0 ? 2 : 1) * (K_ - std::abs(D));
    int& m = cache.by_distance[distance * rows + static_cast<std::size_t>(D + K_ - 1)];
    if (mirrored && D == 0) {
      gather_folded(g, m, distance, radii, weights, count);
      continue;
    }
    if (m < 0) {
      // The layers' distance from their indices, the same for every pair
      // that far apart.
      const double apart = static_cast<double>(distance) * geometry_.radial_step() / pitch;
      m = far_points(-start / pitch, apart, low, c_max_ - 1);
    }
    if (m > 0) {
      if (g.rules.size() <= static_cast<std::size_t>(m)) g.rules.resize(m + 1, nullptr);
      if (g.rules[m] == nullptr) g.rules[m] = &rule_for(g.c, c_max_, m);
      const GaussRule& rule = *g.rules[m];
      std::size_t at = grow_list(static_cast<std::size_t>(count) * static_cast<std::size_t>(m));
      for (int r = 0; r < count; ++r) {
        for (int k = 0; k < m; ++k, ++at) {
          list_a_[at] = radii[r];
          list_z_[at] = std::abs(start + (rule.points[k] + low) * pitch);
          list_w_[at] = weights[r] * (pairs_of_sections * rule.weights[k]);
        }
      }
      approximated_ = true;
      continue;
    }
    if (count > 1) approximated_ = true;
    std::size_t at =
        grow_list(static_cast<std::size_t>(count) * static_cast<std::size_t>(c_max_ - low));
    for (int r = 0; r < count; ++r) {
      for (std::int32_t s = low; s < c_max_; ++s, ++at) {
        list_a_[at] = radii[r];
        list_z_[at] = std::abs(start + s * pitch);
        list_w_[at] =
            weights[r] * (pairs_of_sections * static_cast<double>(turn_pairs_at(g.c, c_max_, s)));
      }
    }
  }
}

// Every element of the rows of a finished layer's group, at each of
// `count` radii with its weight (a layer's own radius, weight 1, or a
// block's rule), each to be added into its row.
void SectionedLayerStack::gather_rows(Group& g, std::int32_t p, const double* radii,
                                      const double* weights, int count) {
  const auto q = static_cast<std::int32_t>(counts_.size());
  const double pitch = geometry_.pitch();
  const double base = geometry_.axial_offset(q) - geometry_.axial_offset(p);
  const std::int32_t low = -(g.c - 1);
  for (int r = 0; r < count; ++r) {
    for (std::int32_t D = -(K_ - 1); D < K_; ++D) {
      const double start = D * spacing_ + base;
      double* row = g.rows.data() + static_cast<std::size_t>((D + K_ - 1) * g.length);
      for (std::int32_t s = low; s < c_max_; ++s) {
        list_a_.push_back(radii[r]);
        list_z_.push_back(std::abs(start + s * pitch));
        list_w_.push_back(weights[r]);
        list_to_.push_back(row + (s - low));
      }
    }
  }
}

// The row of D = 0 between layers of one count c and offset, folded:
// t = |s| from 0 to c - 1, each counted with the turn pairs t apart
// either way, by the Gauss rule of those weights where it pays
// (m: its points, -1 until found).
void SectionedLayerStack::gather_folded(Group& g, int& m, std::size_t distance, const double* radii,
                                        const double* weights, int count) {
  const double pitch = geometry_.pitch();
  const std::int32_t c = g.c;
  if (m < 0) {
    const double apart = static_cast<double>(distance) * geometry_.radial_step() / pitch;
    m = far_points(0, apart, 0, c - 1);
  }
  if (m > 0) {
    thread_local std::map<std::pair<std::int32_t, int>, GaussRule> rules;
    auto found = rules.find({c, m});
    if (found == rules.end()) {
      std::vector<double> weight(static_cast<std::size_t>(c));
      for (std::int32_t t = 0; t < c; ++t) {
        weight[static_cast<std::size_t>(t)] = static_cast<double>(turn_pairs_at_distance(c, c, t));
      }
      found = rules.emplace(std::make_pair(c, m), discrete_gauss_rule(weight, m)).first;
    }
    const GaussRule& rule = found->second;
    std::size_t at = grow_list(static_cast<std::size_t>(count) * static_cast<std::size_t>(m));
    for (int r = 0; r < count; ++r) {
      for (int k = 0; k < m; ++k, ++at) {
        list_a_[at] = radii[r];
        list_z_[at] = rule.points[k] * pitch;
        list_w_[at] = weights[r] * (K_ * rule.weights[k]);
      }
    }
    approximated_ = true;
    return;
  }
  if (count > 1) approximated_ = true;
  std::size_t at = grow_list(static_cast<std::size_t>(count) * static_cast<std::size_t>(c));
  for (int r = 0; r < count; ++r) {
    for (std::int32_t t = 0; t < c; ++t, ++at) {
      list_a_[at] = radii[r];
      list_z_[at] = t * pitch;
      list_w_[at] = weights[r] * (K_ * static_cast<double>(turn_pairs_at_distance(c, c, t)));
    }
  }
}

// Room for `more` pairs after the listed ones, the list kept as long as
// it has been: a vector cleared and grown again would zero it each time.
std::size_t SectionedLayerStack::grow_list(std::size_t more) {
  const std::size_t at = listed_;
  listed_ += more;
  // The rows' offers leave the list's weights shorter than its radii.
  for (std::vector<double>* list : {&list_a_, &list_z_, &list_w_}) {
    if (list->size() < listed_) list->resize(std::max(listed_, 2 * list->size()));
  }
  return at;
}

double SectionedLayerStack::whole_increment() const {
  const std::int32_t c = c_max_;
  const std::int32_t width = 2 * c - 1;
  double within = 0;
  for (std::int32_t D = -(K_ - 1); D < K_; ++D) {
    const double pairs_of_sections = K_ - std::abs(D);
    for (std::int32_t s = -(c - 1); s < c; ++s) {
      const double m = within_[static_cast<std::size_t>((D + K_ - 1) * width + s + c - 1)];
      within += pairs_of_sections * static_cast<double>(turn_pairs_at(c, c, s)) * m;
    }
  }
  // The rows' pairs, where the rows were kept.
  double across = far_;
  if (rows_whole_) {
    for (const Group& g : groups_) {
      for (std::int32_t D = -(K_ - 1); D < K_; ++D) {
        const double pairs_of_sections = K_ - std::abs(D);
        const double* row = g.rows.data() + static_cast<std::size_t>((D + K_ - 1) * g.length);
        for (std::int32_t s = -(g.c - 1); s < c; ++s) {
          const auto pairs = static_cast<double>(turn_pairs_at(g.c, c, s));
          across += pairs_of_sections * pairs * row[s + g.c - 1];
        }
      }
    }
  }
  // Each unordered pair within the layer is twice in the sum over D and s.
  return through_memory(static_cast<double>(n_) * self_ + within + 2 * across);
}

double SectionedLayerStack::turn_increment(std::int32_t t) {
  if (!prefixes_ready_) {
    for (Group& g : groups_) {
      const std::int32_t rows = 2 * K_ - 1;
      g.from_first.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(g.length + 1),
                          0.0);
      for (std::int32_t r = 0; r < rows; ++r) {
        const double* row = g.rows.data() + static_cast<std::size_t>(r * g.length);
        double* from = g.from_first.data() + static_cast<std::size_t>(r * (g.length + 1));
        for (std::int32_t e = 0; e < g.length; ++e) from[e + 1] = from[e] + row[e];
      }
    }
    prefixes_ready_ = true;
  }
  const std::int32_t k = t % K_;
  const std::int32_t i = t / K_;
  // Against the finished layers: the turns of every section, D = k - k'
  // for k' = 0 .. K - 1, s = i - i' for i' = 0 .. c - 1, the elements i ..
  // i + c - 1 of each row.
  double across = 0;
  for (const Group& g : groups_) {
    for (std::int32_t D = k - K_ + 1; D <= k; ++D) {
      const double* from =
          g.from_first.data() + static_cast<std::size_t>((D + K_ - 1) * (g.length + 1));
      across += from[i + g.c] - from[i];
    }
  }
  // Within the layer: the turns before it, every section's places below
  // i, and the sections before it at place i.
  const std::int32_t width = 2 * c_max_ - 1;
  double within = 0;
  for (std::int32_t D = k - K_ + 1; D <= k; ++D) {
    const double* row =
        within_.data() + static_cast<std::size_t>((D + K_ - 1) * width + c_max_ - 1);
    for (std::int32_t s = 1; s <= i; ++s) within += row[s];
    if (D >= 1) within += row[0];
  }
  return through_memory(self_ + 2 * across + 2 * within);
}

void SectionedLayerStack::accept() {
  const auto p = static_cast<std::int32_t>(counts_.size());
  const std::int32_t c = n_ / K_;
  const bool shifted = geometry_.shifted(p);
  counts_.push_back(c);
  const auto found = std::find_if(groups_.begin(), groups_.end(),
                                  [&](const Group& g) { return g.c == c && g.shifted == shifted; });
  group_index_.push_back(static_cast<std::size_t>(found - groups_.begin()));
  if (found == groups_.end()) {
    Group g;
    g.c = c;
    g.shifted = shifted;
    groups_.push_back(std::move(g));
  }
  if (uniform_ == p && (p < 2 || group_index_[p] == group_index_[p % 2])) ++uniform_;
}

void SectionedLayerStack::wind_to(std::int32_t q, std::int32_t n_even, std::int32_t n_odd) {
  if (q < depth()) {
    counts_.resize(static_cast<std::size_t>(q));
    group_index_.resize(static_cast<std::size_t>(q));
    uniform_ = std::min(uniform_, q);
    return;
  }
  for (int k = 0; k < 2 && depth() < q; ++k) {
    n_ = depth() % 2 == 0 ? n_even : n_odd;
    accept();
  }
  const bool uniform = uniform_ == depth();
  for (std::int32_t p = depth(); p < q; ++p) {
    counts_.push_back(counts_[static_cast<std::size_t>(p - 2)]);
    group_index_.push_back(group_index_[static_cast<std::size_t>(p - 2)]);
  }
  if (uniform) uniform_ = q;
}

void interpolate_sectioned_increments(SectionedLayerStack& stack, bool alternate,
                                      std::int32_t first, std::int32_t last, std::int32_t n_even,
                                      std::int32_t n_odd, std::vector<double>& whole) {
  whole.clear();
  if (last < first) return;
  const auto own = [&](std::int32_t q) {
    stack.wind_to(q, n_even, n_odd);
    stack.offer(q % 2 == 0 ? n_even : n_odd, LayerSum::whole);
    return stack.whole_increment();
  };
  if (!alternate) {
    interpolate_every(first, last, 1, own, whole);
    return;
  }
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
