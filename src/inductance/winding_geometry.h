// Where a winding's turns lie, apart from how their mutual inductances are
// summed: each layer's radius and the turns' axial pitch. The square
// winding lays its turns side by side at pitch Cu, every layer from the
// same end of the bobbin, layer j (from 0) one Cu further out than the one
// below it, at d/2 + (j + 1/2) Cu (tools/model_accuracy.py writes the
// same). The sums (inductance/layer_stack.h) and the check of their domain
// (inductance/summed_domain.h) take their radii and distances from here.
#pragma once

#include <cstdint>

namespace aircoil {

class WindingGeometry {
 public:
  // d: the bobbin's inner diameter; Cu: the wire's pitch, in metres.
  WindingGeometry(double d, double Cu) : d_(d), Cu_(Cu) {}

  // Layer j's radius, to the wires' centres; j need not be whole: a block
  // of layers' rule asks for radii between layers too.
  double radius(double j) const { return d_ / 2 + (j + 0.5) * Cu_; }

  // The axial distance between neighbouring turns' centres, in a layer and
  // across layers: two turns s places apart lie s pitches apart.
  double pitch() const { return Cu_; }

 private:
  double d_, Cu_;
};

}  // namespace aircoil
