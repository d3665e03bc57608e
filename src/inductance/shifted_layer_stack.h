// The winding summed one layer at a time where layers' turns are shifted
// along the axis against each other: the orthocyclic winding, whose odd
// layers lie half a pitch along (inductance/winding_geometry.h).
#pragma once

#include <cstdint>
#include <vector>

#include "inductance/far_blocks.h"
#include "inductance/far_pairs.h"
#include "inductance/layer_stack.h"
#include "inductance/winding_geometry.h"

namespace aircoil {

// Turn i of layer p lies at o_p + i P, turn k of layer q at o_q + k P, so
// their axial distance is (k - i) P + (o_q - o_p). With the offsets 0 and
// P/2 of the orthocyclic winding, |z| is t P for layers of one parity and
// (t + 1/2) P for layers of the two, t = 0, 1, ...: a layer against
// another is still one row, on the whole or the half grid, each element
// counted with the turn pairs at that distance, and rows of layers with
// the same count and parity add into one before they are weighed, as in
// LayerStack. For a layer's whole increment (LayerSum::whole) a far pair's
// row is summed by its own Gauss rule (inductance/far_pairs.h), the
// layers' distance counted in pitches ((q - p) (sqrt(3)/2) rounded down;
// on the half grid the row's singularity lies half a pitch further from
// it, so the rule of the whole grid holds there too), and far layers are
// summed in blocks, each parity's apart (inductance/far_blocks.h): a
// parity's layers are of one count and shift, on a uniform grid of twice
// the radial step, and a block of them is summed from its rule's few
// radii, each radius with the axial rule of the block's nearest layer. A
// block is at most twice its distance from the new layer, in its parity's
// steps (t >= 2 and rho >= 3.7 in far_blocks.h's terms: 13 radii for 32
// layers of a parity), so that blocks begin 32 layers from the new one,
// as the square winding's do. For the turns' increments every pair is in
// full. The same interface as LayerStack, for the same pass over the
// layers (inductance/summed_inductance.cc).
class ShiftedLayerStack {
 public:
  ShiftedLayerStack(const WindingGeometry& geometry, double rho) : geometry_(geometry), rho_(rho) {}

  void offer(std::int32_t n, LayerSum sum);
  bool approximated() const { return approximated_; }
  bool rows_whole() const { return !approximated_; }
  double whole_increment() const;
  double turn_increment(std::int32_t k);
  void accept();

  // The finished layers become the first q: those beyond dropped, or
  // layers added up to q, n_even turns on the even ones and n_odd on the
  // odd, as if each had been offered and accepted (LayerStack::wind_to).
  void wind_to(std::int32_t q, std::int32_t n_even, std::int32_t n_odd);
  std::int32_t depth() const { return static_cast<std::int32_t>(counts_.size()); }

  std::int64_t evaluations() const { return evaluations_; }

  // The pairs of turn i (from 0) of a layer of n_p turns and turn k of
  // one of n_q turns whose distance is t pitches, and t + 1/2 where the
  // second lies half a pitch further along (shift +1) or back (shift -1)
  // than the first.
  static std::int64_t pairs_at(std::int32_t n_p, std::int32_t n_q, int shift, std::int64_t t);

 private:
  // A far row's rule: its points' axial distances in metres, and its
  // weights.
  struct AxialRule {
    std::vector<double> z;
    const std::vector<double>* weights = nullptr;
  };
  struct Group {
    std::int32_t n = 0;
    bool shifted = false;
    std::vector<double> row;
    // For the offered layer: the rule's points by distance, and each
    // rule, once found for new layers of rules_n turns and that parity.
    const std::vector<int>* nodes = nullptr;
    std::vector<AxialRule> rules;
    std::int32_t rules_n = -1;
    bool rules_shifted = false;
    std::vector<double> from_zero;
  };
  // A block of one parity's layers: first, first + 2, ..., nearest.
  struct ParityBlock {
    std::int32_t first;
    std::int32_t size;
    std::int32_t nearest;
    const GaussRule* rule;  // block_rule(size, its radii)
  };
  int shift_of(const Group& g) const;
  void plan_blocks(std::int32_t q, bool blocks);
  void gather_block(const ParityBlock& b);
  const AxialRule& axial_rule(Group& g, int m);
  const std::vector<int>& far_points(std::size_t length) const;
  static const GaussRule& rule_for(std::int32_t n_p, std::int32_t n_q, int shift, int m);

  WindingGeometry geometry_;
  double rho_;
  std::vector<std::int32_t> counts_;
  std::vector<std::size_t> group_index_;
  std::vector<Group> groups_;
  // The leading layers laid as layers 0 and 1 are, each parity of one
  // group: those a block may hold.
  std::int32_t uniform_ = 0;
  std::vector<std::int32_t> direct_;  // the finished layers summed one by one
  std::vector<ParityBlock> blocks_;   // and the blocks
  std::int32_t n_ = 0;
  double a_ = 0;
  double self_ = 0;
  std::vector<double> within_;
  double far_ = 0;  // the far pairs by their rules, weighted
  bool approximated_ = false;
  std::vector<double> z_, row_;
  std::vector<double> far_a_, far_z_, far_w_, far_m_;  // the far pairs' points
  // Rows shorter than this are evaluated together, as a list of pairs:
  // for a whole increment in the far pairs' list, else in their own, each
  // added to its element of a group's row.
  static constexpr std::size_t kShortRow = 8;
  std::vector<double> short_a_, short_z_, short_m_;
  std::vector<double*> short_to_;
  double within_so_far_ = 0;
  bool prefixes_ready_ = false;
  std::int64_t evaluations_ = 0;
};

// The whole increments of the full layers first .. last, n_even turns on
// the even ones and n_odd on the odd, every layer below full, into
// whole[q - first], the layers left out a quiet not-a-number
// (inductance/deep_layers.h). Each parity is interpolated apart: the
// increments of even and odd layers are two smooth sequences, which
// alternate. The stack is left wound to any depth.
void interpolate_shifted_increments(ShiftedLayerStack& stack, std::int32_t first, std::int32_t last,
                                    std::int32_t n_even, std::int32_t n_odd,
                                    std::vector<double>& whole);

}  // namespace aircoil
