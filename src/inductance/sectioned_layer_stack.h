// A winding in sections summed in one pass over the sections' layers
// together, as a stack of layers (inductance/layer_stack.h): layer j of
// the stack is layer j of every section.
#pragma once

#include <cstdint>
#include <vector>

#include "inductance/far_blocks.h"
#include "inductance/far_pairs.h"
#include "inductance/layer_stack.h"
#include "inductance/winding_geometry.h"

namespace aircoil {

// A winding in sections (pies): the bobbin's length l split into K equal
// sections with gaps of G between them, each wound as a bobbin of its own
// of length l_s = (l - (K - 1) G) / K (inductance/turn_layout.h), laid as
// `geometry` lays one bobbin; section k starts k S along the axis, S =
// l_s + G. Layer j's n turns go to the
// sections in turn, turn t to section t mod K at place t / K of that
// section's layer: so N turns leave ceil(N / K) in the first N mod K
// sections and floor(N / K) in the rest, each section's layers filled
// one after the other, as the sections are wound.
//
// Turn i of section k' on layer p lies at k' S + o_p + i P, turn i' of
// section k on layer q at k S + o_q + i' P: their axial distance is
// D S + (o_q - o_p) + s P, D = k - k', s = i' - i. A layer against a
// finished one is thus 2K - 1 rows, one for each D, over s from -(c_p - 1)
// to c_q - 1 (c the turns a section holds on each), and for full layers
// each element is counted with the K - |D| pairs of sections D apart and
// the turn pairs s places apart. Rows of finished layers of one count and
// parity add into one before they are weighed, as in LayerStack.
//
// For a whole increment (LayerSum::whole) a row is summed by the Gauss
// rule of its turn pairs' weights (inductance/far_pairs.h) where the
// Bernstein ellipse through its nearest singularity allows one of a few
// points: as a function of s the row is analytic but where the distance
// D S + (o_q - o_p) + s P is +-i |a_p - a_q|, beyond the row's end for
// D != 0 (a gap G and a pitch away at least) and across it for D = 0
// (far_points). The full layers' whole increments from layer 64 on are
// interpolated, a block at a time (inductance/deep_layers.h), and the
// layer where an answer lies is summed turn by turn, its far layers in
// blocks with every axial distance (LayerSum::rows). The same interface as LayerStack, for the same
// pass (inductance/summed_inductance.cc).
class SectionedLayerStack {
 public:
  SectionedLayerStack(const WindingGeometry& geometry, double rho, std::int32_t sections,
                      double spacing)
      : geometry_(geometry),
        rho_(rho),
        K_(sections),
        spacing_(spacing),
        stride_(geometry.orthocyclic() ? 2 : 1) {}

  // The next layer, of n turns over all the sections.
  void offer(std::int32_t n, LayerSum sum);
  bool approximated() const { return approximated_; }
  bool rows_whole() const { return rows_whole_; }
  // For a full layer alone: n a multiple of the sections.
  double whole_increment() const;
  double turn_increment(std::int32_t t);
  void accept();

  // As ShiftedLayerStack::wind_to: n_even and n_odd over all the sections.
  void wind_to(std::int32_t q, std::int32_t n_even, std::int32_t n_odd);
  std::int32_t depth() const { return static_cast<std::int32_t>(counts_.size()); }

  std::int64_t evaluations() const { return evaluations_; }

  // The points of the Gauss rule for a row over s = first .. last whose
  // nearest singularity lies at s = re +- i im: the least m with rho^-2m
  // below 1e-14, rho that of the ellipse through it, rounded up to an
  // even count; 0 where the row costs no more (fewer than 8 elements, or
  // no more than 2m + 2 of them).
  static int far_points(double re, double im, std::int32_t first, std::int32_t last);

 private:
  struct Group {
    std::int32_t c = 0;  // the turns of each section on these layers
    bool shifted = false;
    // The rows against the offered layer, D = -(K - 1) .. K - 1 one after
    // the other, each over s = -(c - 1) .. c_max - 1, and their sums from
    // each row's first element.
    std::vector<double> rows;
    std::vector<double> from_first;
    std::int32_t length = 0;
    // For a whole increment: the rows' rule points by the distance of the
    // layers and D, -1 where not yet found, and each rule, for new layers
    // of points_c turns a section and that parity.
    struct Points {
      std::vector<int> by_distance;
      std::int32_t c = -1;
    };
    Points points[2];  // by the new layer's parity
    std::vector<const GaussRule*> rules;
    std::int32_t rules_c = -1;
  };
  // A block of one parity's layers (of all, where every layer is laid
  // alike): first, first + stride, ..., nearest.
  struct Block {
    std::int32_t first;
    std::int32_t nearest;
    const GaussRule* rule;  // block_rule(its size, its radii)
  };
  void plan_blocks(std::int32_t q);
  std::size_t grow_list(std::size_t more);
  void gather_rows(Group& g, std::int32_t p, const double* radii, const double* weights, int count);
  void gather_folded(Group& g, int& m, std::size_t distance, const double* radii,
                     const double* weights, int count);
  void gather_whole(Group& g, std::int32_t nearest, const double* radii, const double* weights,
                    int count);
  // The m-point rule of the turn pairs' weights of sections of c_p and
  // c_q turns, in places s from -(c_p - 1).
  static const GaussRule& rule_for(std::int32_t c_p, std::int32_t c_q, int m);

  WindingGeometry geometry_;
  double rho_;
  std::int32_t K_;
  double spacing_;
  std::int32_t stride_;               // 2 where odd layers lie otherwise than even ones
  std::vector<std::int32_t> counts_;  // the finished layers' turns of each section
  std::vector<std::size_t> group_index_;
  std::vector<Group> groups_;
  // The leading layers laid as layers 0 and 1 are: those a block may hold.
  std::int32_t uniform_ = 0;
  std::vector<std::int32_t> direct_;
  std::vector<Block> blocks_;
  std::vector<double> block_a_;
  // The offered layer.
  std::int32_t n_ = 0;
  std::int32_t c_max_ = 0;  // the turns of its first section
  double a_ = 0;
  double self_ = 0;
  // within_[(D + K - 1) (2 c_max - 1) + s + c_max - 1]: M(a, a, |D S + s P|),
  // 0 at D = s = 0.
  std::vector<double> within_;
  double far_ = 0;  // the pairs of a whole increment, weighted
  bool approximated_ = false;
  bool rows_whole_ = true;
  // The pairs to evaluate: radius, axial distance, and the weight of each
  // for a whole increment (the first listed_), or where each adds into a
  // row; and the offered layer's own.
  std::vector<double> list_a_, list_z_, list_w_, list_m_;
  std::vector<double*> list_to_;
  std::size_t listed_ = 0;
  std::vector<double> within_a_, within_z_, within_m_;
  bool prefixes_ready_ = false;
  std::int64_t evaluations_ = 0;
};

// The whole increments of the full layers first .. last, n_even turns on
// the even layers and n_odd on the odd (over all the sections), every
// layer below full, into whole[q - first], the layers left out a quiet
// not-a-number: all of them one sequence where every layer is laid
// alike, else each parity apart (inductance/shifted_layer_stack.h). The
// stack is left wound to any depth.
void interpolate_sectioned_increments(SectionedLayerStack& stack, bool alternate,
                                      std::int32_t first, std::int32_t last, std::int32_t n_even,
                                      std::int32_t n_odd, std::vector<double>& whole);

}  // namespace aircoil
