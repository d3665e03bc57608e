// The winding summed one layer at a time, innermost first: each new layer
// against the finished ones and within itself.
#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "inductance/far_blocks.h"
#include "inductance/far_pairs.h"
#include "inductance/winding_geometry.h"

namespace aircoil {

// A double as memory holds it. Where double arithmetic is carried in a
// wider format (FLT_EVAL_METHOD 2: i386's x87 unit), a value kept in a
// register has more bits than one stored, and where the compiler keeps it
// differs between two callers. The search and summed_inductance add the
// same increments, and must get the same bits: every increment and every
// partial sum goes through memory in both.
inline double through_memory(double v) {
#if FLT_EVAL_METHOD != 0
  const volatile double in_memory = v;
  return in_memory;
#else
  return v;
#endif
}

// How a new layer's pairs with the finished layers are summed.
enum class LayerSum {
  in_full,  // every pair of turns: the direct sum
  rows,     // far layers in blocks (inductance/far_blocks.h), every axial distance
  whole,    // far layers in blocks, or on both sides where every layer has the
            // new one's count, and far rows by their Gauss rules (far_pairs.h)
};

// Two turns' mutual inductance depends on their radii and axial distance
// alone, and every layer's turns lie on one axial grid: a layer's turns
// against another layer's are one row M(a_p, a_q, s Cu), s = 0, 1, ..., each
// element counted with the number of turn pairs s pitches apart. Rows of
// layers with the same turn count carry the same counts, so they are added
// into one row per turn count before they are weighed; a block of far
// layers adds its rule's rows in its layers' place.
//
// A layer is first offered (offer), which evaluates its rows against every
// finished layer and within itself; its whole increment, and the increment
// of each of its turns in order, then come from those rows alone. accept()
// adds it to the finished layers. The inductance of a winding is the sum of
// the whole increments of its full layers and of the turn increments of its
// last layer, in that order.
class LayerStack {
 public:
  // The turns where `geometry` lays them; rho is the radius of the wire's
  // copper, for each turn's own inductance.
  LayerStack(const WindingGeometry& geometry, double rho) : geometry_(geometry), rho_(rho) {}
  // The square winding on a bobbin of inner diameter d, wire pitch Cu.
  LayerStack(double d, double Cu, double rho) : LayerStack(WindingGeometry(d, Cu), rho) {}

  // Layer j's radius (inductance/winding_geometry.h); a block's rule asks
  // for radii between layers too.
  double radius(double j) const { return geometry_.radius(j); }

  // The next layer, of n turns, its pairs summed as `sum` says. After
  // LayerSum::whole, turn_increment must not be called unless rows_whole().
  void offer(std::int32_t n, LayerSum sum);

  // Whether the layer last offered took a far layer's or a block's pairs
  // from a rule (within kFarPairBound of the pairs in full), and whether
  // its rows hold every axial distance, as turn_increment needs.
  bool approximated() const { return approximated_; }
  bool rows_whole() const { return rows_whole_; }

  // The layer offered with LayerSum::whole made as if offered again with
  // LayerSum::rows, the far layers' rows evaluated in place of their
  // rules, the same bits for fewer pairs: where every finished layer was
  // summed by itself (no block of far layers), as in windings of fewer
  // than 64 layers. False, and nothing done, where a block was; true at
  // once where the rows are whole already.
  bool complete_rows();

  // The offered layer's whole contribution: its turns' own inductances,
  // the pairs within it and, twice, the pairs with each finished layer.
  double whole_increment() const;

  // What turn k (from 0) of the offered layer adds to the turns before it:
  // its own inductance, and twice its mutual inductance with every earlier
  // turn, those of the finished layers and the first k of its own. Call
  // for k = 0, 1, ... in order.
  double turn_increment(std::int32_t k);

  void accept();

  // The finished layers become the first q: those beyond dropped, or
  // layers of n turns added up to q, as if each had been offered and
  // accepted. The layer offered before is then no longer: offer the next.
  void wind_to(std::int32_t q, std::int32_t n);

  // The finished layers.
  std::int32_t depth() const { return static_cast<std::int32_t>(counts_.size()); }

  // The ring pairs evaluated by every offer so far, for the tests and the
  // benchmarks: what the blocks save.
  std::int64_t evaluations() const { return evaluations_; }

 private:
  struct Group {
    std::int32_t n;                 // the turn count of these finished layers
    std::vector<double> row;        // the sum of their rows against the offered layer
    std::vector<double> from_zero;  // from_zero[m]: row[0] + ... + row[m - 1]
    std::vector<double> from_one;   // from_one[m]: row[1] + ... + row[m]
    // For the offered layer: far_nodes by distance, and the rule for each
    // point count, once found for new layers of rules_n turns.
    const std::vector<int>* nodes = nullptr;
    std::vector<const GaussRule*> rules;
    std::vector<std::vector<double>> z;  // each rule's points in metres
    std::int32_t rules_n = -1;
  };

  // A level of the far field on both sides (inductance/far_blocks.h): its
  // blocks' sums at the points of the new layers' block `target`, made for
  // new layers of n turns.
  struct FarLevel {
    std::int32_t target = -1;
    std::int32_t n = 0;
    std::vector<double> values;
    const TargetRule* rule = nullptr;  // target_rule of the level's size
  };

  void offer_layers();
  void offer_blocks();
  void offer_levels();
  void fill_level(FarLevel& f, const LevelBlocks& b);
  void offer_within(std::int32_t n);
  const std::vector<double>& axial_points(Group& g, int m) const;
  const std::vector<int>& nodes_for(std::int32_t length) const;
  static const GaussRule& rule_for(std::int32_t n_p, std::int32_t n_q, int m);
  void prepare_prefixes();

  WindingGeometry geometry_;
  double rho_;
  std::vector<std::int32_t> counts_;      // the finished layers' turns
  std::vector<std::size_t> group_index_;  // and the group of each
  std::vector<std::int32_t> run_start_;   // the first layer of each one's run of its count
  std::vector<Group> groups_;
  // The offered layer.
  std::int32_t n_ = 0;
  double a_ = 0;
  double self_ = 0;
  std::vector<double> within_;  // within_[s]: M(a, a, s Cu), s >= 1
  double far_ = 0;              // the far pairs, weighted
  bool far_rules_ = false;      // far rows by their Gauss rules
  bool approximated_ = false;
  bool rows_whole_ = true;
  std::vector<std::int32_t> direct_;  // the finished layers summed one by one
  std::vector<FarBlock> blocks_;      // and the blocks
  std::vector<int> block_axial_;      // each block's axial rule, 0 for none
  bool levels_used_ = false;          // the far field on both sides
  bool levels_summed_ = false;        // and a level of it summed
  std::vector<FarLevel> levels_;      // by level, from 1
  std::vector<double> level_a_, level_z_, level_w_, level_m_;
  // The far pairs' points: the inner ring's radius, the axial distance,
  // and the mutual inductance there.
  std::vector<double> far_a_, far_z_, far_m_;
  std::vector<int> points_of_;  // each direct layer's points, 0 for a whole row
  // Rows shorter than this are evaluated together, as a list of pairs.
  static constexpr std::size_t kShortRow = 8;
  std::vector<double> short_a_, short_z_, short_m_;
  std::vector<double> row_;  // one row, evaluated alone
  // The offered layer's long rows against the layers summed one by one,
  // kept for complete_rows: direct layer i's from rows_[row_at_[i]], when
  // gathered_ (not every row short).
  std::vector<double> rows_;
  std::vector<std::size_t> row_at_;
  bool gathered_ = false;
  std::vector<std::int32_t> planned_direct_;  // how rows would sum them
  std::vector<FarBlock> planned_blocks_;
  double within_so_far_ = 0;
  bool prefixes_ready_ = false;
  std::int64_t evaluations_ = 0;
};

}  // namespace aircoil
