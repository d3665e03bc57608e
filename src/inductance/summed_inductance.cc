#include "inductance/summed_inductance.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "inductance/coaxial_rings.h"
#include "inductance/far_pairs.h"
#include "inductance/turn_layout.h"

namespace aircoil {

namespace {

// A double as memory holds it. Where double arithmetic is carried in a
// wider format (FLT_EVAL_METHOD 2: i386's x87 unit), a value kept in a
// register has more bits than one stored, and where the compiler keeps it
// differs between two callers. The search and summed_inductance add the
// same increments, and must get the same bits: every increment and every
// partial sum goes through memory in both.
double through_memory(double v) {
#if FLT_EVAL_METHOD != 0
  const volatile double in_memory = v;
  return in_memory;
#else
  return v;
#endif
}

bool in_domain(float d, float l, float Cu, double rho) {
  return std::isfinite(d) && d >= 0 && std::isfinite(l) && l > 0 && std::isfinite(Cu) && Cu > 0 &&
         std::isfinite(rho) && rho > 0;
}

// The winding summed one layer at a time, innermost first.
//
// Two turns' mutual inductance depends on their radii and axial distance
// alone, and every layer's turns lie on one axial grid: a layer's turns
// against another layer's are one row M(a_p, a_q, s Cu), s = 0, 1, ..., each
// element counted with the number of turn pairs s pitches apart. Rows of
// layers with the same turn count carry the same counts, so they are added
// into one row per turn count before they are weighed.
//
// A layer is first offered (offer), which evaluates its rows against every
// finished layer and within itself; its whole increment, and the increment
// of each of its turns in order, then come from those rows alone. accept()
// adds it to the finished layers. The inductance of a winding is the sum of
// the whole increments of its full layers and of the turn increments of its
// last layer, in that order: summed_inductance and summed_search both add
// it up so, and give the same bits.
class LayerStack {
 public:
  LayerStack(double d, double Cu, double rho) : d_(d), Cu_(Cu), rho_(rho) {}

  // Layer j (from 0) lies at d/2 + (j + 1/2) Cu, as tools/model_accuracy.py
  // writes it.
  double radius(std::size_t j) const { return d_ / 2 + (static_cast<double>(j) + 0.5) * Cu_; }

  // The next layer, of n turns. With far_pairs, a finished layer far
  // enough from it (inductance/far_pairs.h) adds only to its whole increment,
  // within kFarPairBound, and turn_increment must not be called; without,
  // every pair is summed whole.
  void offer(std::int32_t n, bool far_pairs) {
    n_ = n;
    a_ = radius(counts_.size());
    self_ = ring_self_inductance(a_, rho_);
    far_ = 0;
    for (Group& g : groups_) {
      g.row.assign(static_cast<std::size_t>(std::max(g.n, n)), 0.0);
      g.nodes = far_pairs ? &nodes_for(static_cast<std::int32_t>(g.row.size())) : nullptr;
      g.rules.clear();
      g.z.clear();
    }
    // Layers of a few turns each: every row short, none far (a rule needs
    // a longer row). One pass gathers, one evaluates, one adds: the same
    // pairs in the same order as below, with less to look at per layer.
    if (std::all_of(groups_.begin(), groups_.end(),
                    [](const Group& g) { return g.row.size() < kShortRow; })) {
      short_a_.resize(counts_.size() * kShortRow);
      short_z_.resize(short_a_.size());
      std::size_t count = 0;
      for (std::size_t p = 0; p < counts_.size(); ++p) {
        const std::size_t length = groups_[group_index_[p]].row.size();
        const double a_p = radius(p);
        for (std::size_t s = 0; s < length; ++s, ++count) {
          short_a_[count] = a_p;
          short_z_[count] = static_cast<double>(s) * Cu_;
        }
      }
      short_m_.resize(count);
      coaxial_mutual_pairs(short_a_.data(), a_, short_z_.data(), static_cast<int>(count),
                           short_m_.data());
      std::size_t next = 0;
      for (std::size_t p = 0; p < counts_.size(); ++p) {
        std::vector<double>& row = groups_[group_index_[p]].row;
        for (double& value : row) value += short_m_[next++];
      }
      far_used_ = false;
      offer_within(n);
      return;
    }
    // The far pairs' points first, gathered into one list of pairs and
    // evaluated together; the near pairs' rows into their groups.
    std::size_t points = 0;
    std::size_t shorts = 0;
    points_of_.assign(counts_.size(), 0);
    for (std::size_t p = 0; p < counts_.size(); ++p) {
      Group& g = groups_[group_index_[p]];
      const int m = g.nodes != nullptr ? (*g.nodes)[counts_.size() - p] : 0;
      if (m == 0) {
        if (g.row.size() < kShortRow) shorts += g.row.size();
        continue;
      }
      if (g.rules.size() <= static_cast<std::size_t>(m)) {
        g.rules.resize(m + 1, nullptr);
        g.z.resize(m + 1);
      }
      if (g.rules[m] == nullptr) {
        g.rules[m] = &rule_for(g.n, n, m);
        g.z[m] = g.rules[m]->points;
        for (double& z : g.z[m]) z *= Cu_;
      }
      points_of_[p] = m;
      points += static_cast<std::size_t>(m);
    }
    far_a_.resize(points);
    far_z_.resize(points);
    far_m_.resize(points);
    std::size_t at = 0;
    std::vector<double> row;
    short_a_.resize(shorts);
    short_z_.resize(shorts);
    std::size_t short_at = 0;
    for (std::size_t p = 0; p < counts_.size(); ++p) {
      Group& g = groups_[group_index_[p]];
      if (const int m = points_of_[p]; m > 0) {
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
          short_z_[short_at] = static_cast<double>(s) * Cu_;
        }
        continue;
      }
      row.resize(g.row.size());
      coaxial_mutual_row(radius(p), a_, Cu_, 0, static_cast<int>(row.size()), row.data());
      for (std::size_t s = 0; s < row.size(); ++s) g.row[s] += row[s];
    }
    if (!short_a_.empty()) {
      short_m_.resize(short_a_.size());
      coaxial_mutual_pairs(short_a_.data(), a_, short_z_.data(), static_cast<int>(short_a_.size()),
                           short_m_.data());
      std::size_t next = 0;
      for (std::size_t p = 0; p < counts_.size(); ++p) {
        Group& g = groups_[group_index_[p]];
        if (points_of_[p] > 0 || g.row.size() >= kShortRow) continue;
        for (std::size_t s = 0; s < g.row.size(); ++s) g.row[s] += short_m_[next++];
      }
    }
    far_used_ = points > 0;
    if (far_used_) {
      coaxial_mutual_pairs(far_a_.data(), a_, far_z_.data(), static_cast<int>(points),
                           far_m_.data());
      // Each pair's points weighed by its rule, four pairs' sums side by
      // side in a fixed order: one sum alone would wait on each addition.
      double part[4] = {0, 0, 0, 0};
      std::size_t next = 0;
      std::size_t far_pair = 0;
      for (std::size_t p = 0; p < counts_.size(); ++p) {
        const int m = points_of_[p];
        if (m == 0) continue;
        const double* w = groups_[group_index_[p]].rules[m]->weights.data();
        double sum = 0;
        for (int k = 0; k < m; ++k) sum += w[k] * far_m_[next + static_cast<std::size_t>(k)];
        part[far_pair++ % 4] += sum;
        next += static_cast<std::size_t>(m);
      }
      far_ = (part[0] + part[1]) + (part[2] + part[3]);
    }
    offer_within(n);
  }

  // The pairs within the offered layer: s from 1, s = 0 being a turn's
  // own inductance.
  void offer_within(std::int32_t n) {
    within_.assign(static_cast<std::size_t>(n), 0.0);
    if (n > 1) coaxial_mutual_row(a_, a_, Cu_, 1, n - 1, within_.data() + 1);
    prefixes_ready_ = false;
  }

  // Whether the layer last offered had a far pair.
  bool far_used() const { return far_used_; }

  // The offered layer's whole contribution: its turns' own inductances,
  // the pairs within it and, twice, the pairs with each finished layer.
  [[gnu::noinline]] double whole_increment() const {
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

  // What turn k (from 0) of the offered layer adds to the turns before it:
  // its own inductance, and twice its mutual inductance with every earlier
  // turn, those of the finished layers and the first k of its own. Call
  // for k = 0, 1, ... in order.
  [[gnu::noinline]] double turn_increment(std::int32_t k) {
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

  void accept() {
    counts_.push_back(n_);
    const auto found =
        std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.n == n_; });
    group_index_.push_back(static_cast<std::size_t>(found - groups_.begin()));
    if (found == groups_.end()) groups_.push_back(Group{n_, {}, {}, {}, nullptr, {}, {}});
  }

 private:
  struct Group {
    std::int32_t n;                 // the turn count of these finished layers
    std::vector<double> row;        // the sum of their rows against the offered layer
    std::vector<double> from_zero;  // from_zero[m]: row[0] + ... + row[m - 1]
    std::vector<double> from_one;   // from_one[m]: row[1] + ... + row[m]
    // For the offered layer: far_nodes by distance, and the rule for each
    // point count, once found.
    const std::vector<int>* nodes = nullptr;
    std::vector<const GaussRule*> rules;
    std::vector<std::vector<double>> z;  // each rule's points in metres
  };

  // far_nodes for rows of this length at every distance of the finished
  // layers, remembered for the thread: it takes a complex square root and
  // a logarithm, and a deep winding would ask for it once for every pair of
  // layers.
  const std::vector<int>& nodes_for(std::int32_t length) const {
    thread_local std::map<std::int32_t, std::vector<int>> nodes;
    std::vector<int>& by_distance = nodes[length];
    while (by_distance.size() <= counts_.size()) {
      by_distance.push_back(far_nodes(static_cast<std::int32_t>(by_distance.size()), length));
    }
    return by_distance;
  }

  // The Gauss rule of m points for the pairs of a layer of n_p turns with
  // one of n_q: made once for each such pattern in a thread, for every
  // winding it sums.
  static const GaussRule& rule_for(std::int32_t n_p, std::int32_t n_q, int m) {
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
  void prepare_prefixes() {
    for (Group& g : groups_) {
      const std::size_t size = g.row.size();
      g.from_zero.assign(size + 1, 0.0);
      g.from_one.assign(size, 0.0);
      for (std::size_t s = 0; s < size; ++s) g.from_zero[s + 1] = g.from_zero[s] + g.row[s];
      for (std::size_t s = 1; s < size; ++s) g.from_one[s] = g.from_one[s - 1] + g.row[s];
    }
    prefixes_ready_ = true;
  }

  double d_, Cu_, rho_;
  std::vector<std::int32_t> counts_;      // the finished layers' turns
  std::vector<std::size_t> group_index_;  // and the group of each
  std::vector<Group> groups_;
  // The offered layer.
  std::int32_t n_ = 0;
  double a_ = 0;
  double self_ = 0;
  std::vector<double> within_;  // within_[s]: M(a, a, s Cu), s >= 1
  double far_ = 0;              // the far pairs, weighted
  bool far_used_ = false;
  // The far pairs' points: the inner ring's radius, the axial distance,
  // and the mutual inductance there.
  std::vector<double> far_a_, far_z_, far_m_;
  std::vector<int> points_of_;  // each finished layer's points, 0 for a whole row
  // Rows shorter than this are evaluated together, as a list of pairs.
  static constexpr std::size_t kShortRow = 8;
  std::vector<double> short_a_, short_z_, short_m_;
  double within_so_far_ = 0;
  bool prefixes_ready_ = false;
};

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The relative margin within which a layer's whole increment, added up in
// another order than its turns' increments and with its far pairs
// approximated, might put the answer on the other side of L: far above the
// rounding of either (below 1e-14) and the far pairs' bound (1e-12), far
// below a turn's share of any winding (above 1e-9 for 32767 turns).
constexpr double kLayerMargin = 1e-11;

}  // namespace

double summed_inductance(float d, float l, float Cu, std::int32_t N, double rho) {
  if (!in_domain(d, l, Cu, rho)) return kNotANumber;
  if (N <= 0) return 0;
  const TurnLayout layout = lay_wound_turns(l, Cu, N);
  LayerStack stack(d, Cu, rho);
  double sum = 0;
  const std::size_t last = layout.layer_turns.size() - 1;
  for (std::size_t j = 0; j < last; ++j) {
    stack.offer(layout.layer_turns[j], false);
    sum = through_memory(sum + stack.whole_increment());
    stack.accept();
  }
  // The last layer offered with the turns the search gives it, so that
  // every row is the search's, to the bit: a full layer, or up to the turn
  // limit.
  const std::int32_t turns = layout.layer_turns[last];
  std::int32_t offered = turns;
  if (N <= kMaxTurns) {
    offered = std::min<std::int32_t>(wound_layer_turns(l, Cu), kMaxTurns - (N - turns));
  }
  stack.offer(offered, false);
  for (std::int32_t k = 0; k < turns; ++k) {
    sum = through_memory(sum + stack.turn_increment(k));
  }
  return sum;
}

namespace {

// The search, with far layer pairs approximated or not. `close` says
// whether, with them approximated, L lies so near the sum of N or N - 1
// turns that the approximation may have decided which turn reaches it.
SummedSearch search_layers(float d, float l, float Cu, float L, double rho, bool far_pairs,
                           bool& close) {
  SummedSearch result;
  close = false;
  // The layers as lay_wound_turns(l, Cu, kMaxTurns) gives them, each
  // offered when the search comes to it: most searches end long before the
  // limit.
  LayerStack stack(d, Cu, rho);
  const std::int32_t per_layer = wound_layer_turns(l, Cu);
  double done = 0;  // the whole increments of the layers accepted
  bool approximated = false;
  std::int32_t turns_done = 0;
  for (;;) {
    const bool last = per_layer >= kMaxTurns - turns_done;
    const std::int32_t n = last ? kMaxTurns - turns_done : per_layer;
    stack.offer(n, far_pairs && !last);
    const double whole = last ? 0.0 : stack.whole_increment();
    // Turn by turn where the answer may lie in this layer, and always in
    // the last one, whose turns end at the limit; every pair of this layer
    // then summed whole, so that its turns' increments are exact.
    if (last || (done + whole) * (1 + kLayerMargin) >= L) {
      if (stack.far_used()) stack.offer(n, false);
      double sum = done;
      for (std::int32_t k = 0; k < n; ++k) {
        const double before = sum;
        sum = through_memory(sum + stack.turn_increment(k));
        if (sum >= L || (last && k == n - 1)) {
          result.stop = sum >= L ? WindingStop::reached : WindingStop::turn_limit;
          result.N = static_cast<std::int16_t>(turns_done + k + 1);
          result.inductance = sum;
          const double off = 2 * kFarPairBound * std::abs(static_cast<double>(L));
          close = approximated && (std::abs(sum - L) <= off ||
                                   (result.stop == WindingStop::reached && L - before <= off));
          return result;
        }
      }
    }
    approximated = approximated || stack.far_used();
    done = through_memory(done + whole);
    turns_done += n;
    stack.accept();
  }
}

}  // namespace

SummedSearch summed_search(float d, float l, float Cu, float L, double rho) {
  if (!in_domain(d, l, Cu, rho)) {
    SummedSearch fault;
    fault.stop = WindingStop::fault;
    return fault;
  }
  bool close = false;
  const SummedSearch fast = search_layers(d, l, Cu, L, rho, true, close);
  if (!close) return fast;
  // The target within the far pairs' bound of a turn's sum: that turn is
  // decided by the exact sums, every pair summed whole.
  return search_layers(d, l, Cu, L, rho, false, close);
}

double spread_inductance(float d, float l, float Cu, std::int32_t N, double rho) {
  if (!in_domain(d, l, Cu, rho)) return kNotANumber;
  if (N <= 0) return 0;
  // As tools/model_accuracy.py spreads them: one layer at d/2 + Cu/2, pitch
  // l / N, turn k at (k + 1/2) l / N.
  const double a = static_cast<double>(d) / 2 + 0.5 * static_cast<double>(Cu);
  const double pitch = static_cast<double>(l) / N;
  std::vector<double> row(static_cast<std::size_t>(N), 0.0);
  if (N > 1) coaxial_mutual_row(a, a, pitch, 1, N - 1, row.data() + 1);
  double within = 0;
  for (std::int32_t s = 1; s < N; ++s) within += static_cast<double>(N - s) * row[s];
  return through_memory(static_cast<double>(N) * ring_self_inductance(a, rho) + 2 * within);
}

SummedSearch spread_search(float d, float l, float Cu, float L, double rho) {
  SummedSearch result;
  if (!in_domain(d, l, Cu, rho)) {
    result.stop = WindingStop::fault;
    return result;
  }
  // The most turns that fit side by side, as a layer of the coil as wound
  // holds them.
  const std::int32_t most = std::min<std::int32_t>(whole_turns_that_fit(l, Cu), kMaxTurns);
  if (most == 0) {
    result.stop = WindingStop::turn_limit;
    return result;
  }
  const auto at = [&](std::int32_t N) { return spread_inductance(d, l, Cu, N, rho); };
  const double top = at(most);
  if (!(top >= L)) {
    result.stop = WindingStop::turn_limit;
    result.N = static_cast<std::int16_t>(most);
    result.inductance = top;
    return result;
  }
  // Evenly spread, the inductance grows with the turn count (the tests
  // check it turn by turn): bisect for the first N that reaches L.
  std::int32_t below = 0;
  std::int32_t reaches = most;
  double reached = top;
  while (reaches - below > 1) {
    const std::int32_t middle = below + (reaches - below) / 2;
    const double value = at(middle);
    if (value >= L) {
      reaches = middle;
      reached = value;
    } else {
      below = middle;
    }
  }
  result.N = static_cast<std::int16_t>(reaches);
  result.inductance = reached;
  return result;
}

}  // namespace aircoil
