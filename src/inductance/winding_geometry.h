// Where a winding's turns lie, apart from how their mutual inductances are
// summed: each layer's radius, axial offset and turn count, and the turns'
// axial pitch. The square winding lays its turns side by side at pitch Cu,
// every layer from the same end of the bobbin, layer j (from 0) one Cu
// further out than the one below it, at d/2 + (j + 1/2) Cu
// (tools/model_accuracy.py writes the same). The sums
// (inductance/layer_stack.h) and the check of their domain
// (inductance/summed_domain.h) take their radii and distances from here.
//
// A winding may be laid otherwise (WindingLaying):
// - at a pitch P >= Cu: a layer holds floor((l - Cu) / P) + 1 turns, the
//   first touching one end of the bobbin;
// - with insulation of thickness T between layers: layer j at
//   d/2 + Cu/2 + j (Cu + T);
// - orthocyclic, each layer in the grooves of the one below: touching
//   circles of diameter Cu on two rows Cu/2 apart along the axis have
//   their centres (sqrt(3)/2) Cu apart across it (an equilateral triangle
//   of side Cu), so layer j lies at d/2 + Cu/2 + j (sqrt(3)/2) Cu, odd
//   layers shifted by Cu/2 along the axis, with one turn fewer where the
//   last would pass the end of the bobbin.
#pragma once

#include <cstdint>

namespace aircoil {

// How the turns are laid, in the search's metres. The defaults are the
// square winding.
struct WindingLaying {
  float pitch = 0;       // the axial distance of neighbouring turns; Cu where not above it
  float interlayer = 0;  // insulation between layers
  bool orthocyclic = false;
  // The bobbin's length split into `sections` equal ones with gaps of
  // section_gap between them, each wound as a bobbin of its own
  // (inductance/sectioned_layer_stack.h).
  std::int32_t sections = 1;
  float section_gap = 0;
  // Whether the turns lie as the square winding of touching turns lays them.
  bool square_touching(float Cu) const {
    return !(pitch > Cu) && interlayer == 0 && !orthocyclic && sections <= 1;
  }
};

// sqrt(3)/2 as the double nearest it, sqrt(3) / 2: 0.8660254037844386
// (sqrt is correctly rounded, and the halving exact).
inline constexpr double kHalfRootThree = 0.86602540378443864676;

class WindingGeometry {
 public:
  // d: the bobbin's inner diameter; Cu: the wire's pitch, in metres.
  WindingGeometry(double d, double Cu) : d_(d), Cu_(Cu), pitch_(Cu), step_(Cu) {}
  WindingGeometry(double d, double Cu, const WindingLaying& laying)
      : d_(d),
        Cu_(Cu),
        pitch_(double{laying.pitch} > Cu ? double{laying.pitch} : Cu),
        step_(laying.orthocyclic ? kHalfRootThree * Cu : Cu + double{laying.interlayer}),
        square_(laying.interlayer == 0 && !laying.orthocyclic),
        orthocyclic_(laying.orthocyclic) {}

  // Layer j's radius, to the wires' centres; j need not be whole: a block
  // of layers' rule asks for radii between layers too. The square
  // winding's expression is kept as it was, for the same bits.
  double radius(double j) const {
    return square_ ? d_ / 2 + (j + 0.5) * Cu_ : d_ / 2 + Cu_ / 2 + j * step_;
  }

  // The radial distance between neighbouring layers' centres.
  double radial_step() const { return step_; }

  // The axial distance between neighbouring turns' centres, in a layer and
  // across layers: two turns s places apart lie s pitches apart (and half
  // a pitch more or less between the layers of an orthocyclic winding).
  double pitch() const { return pitch_; }

  // Layer j's first turn from the first layer's, along the axis.
  bool shifted(std::int32_t j) const { return orthocyclic_ && j % 2 == 1; }
  double axial_offset(std::int32_t j) const { return shifted(j) ? Cu_ / 2 : 0.0; }

  bool orthocyclic() const { return orthocyclic_; }

 private:
  double d_, Cu_, pitch_, step_;
  bool square_ = true;
  bool orthocyclic_ = false;
};

}  // namespace aircoil
