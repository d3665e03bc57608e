// A winding wire as the coil takes it: the pitch its turns lie at, the
// copper that carries the current, and the name it is bought by.
#pragma once

#include <cstdint>
#include <string>

namespace aircoil {

// How the wire was named: by its overall diameter alone, or by a gauge or
// nominal size and its enamel.
enum class GaugeSystem : std::uint8_t {
  diameter,  // a plain diameter in millimetres, enamel included
  awg,       // American Wire Gauge, with a NEMA MW 1000 build
  swg,       // Imperial Standard Wire Gauge, with an IEC 60317 grade
  iec,       // an IEC 60317 nominal copper diameter and grade
};

// Where a gauge's overall diameter comes from.
enum class OverallSource : std::uint8_t {
  table,         // the size's own, as its source gives it
  interpolated,  // the enamel's increase interpolated between the nearest
                 // sizes of the same build or grade that have one
  heavy_bound,   // none on one side (AWG single build 6-13): the heavy
                 // build's maximum, which no single build's exceeds
  quad_bound,    // none on one side (AWG triple build 6-23): the quad
                 // build's maximum, which bounds every thinner build's
                 // from above
  none,          // nothing bounds it (AWG 4/0-5, SWG 7/0-5): no pitch
};

enum class Enamel : std::uint8_t {
  as_given,  // a plain diameter: whatever enamel it has is in it
  single_build,
  heavy_build,
  triple_build,
  grade_1,
  grade_2,
  grade_3,
};

struct Wire {
  GaugeSystem system = GaugeSystem::diameter;
  std::string size;  // as its system writes it: "18", "4/0", "0.5" (mm)
  Enamel enamel = Enamel::as_given;
  // Millimetres, each the float nearest its decimal value. The pitch is the
  // most the enamelled wire measures across, so that the turns surely fit;
  // the copper is the bare conductor's nominal diameter, for the
  // resistance, the mass and each turn's own inductance.
  float pitch = 0;
  float copper = 0;
  OverallSource overall = OverallSource::table;
};

// A plain diameter: its pitch and copper are the same.
Wire wire_of_diameter(float diameter);

// "18 AWG heavy build", "24 SWG IEC 60317 grade 2", "0.5 mm IEC 60317
// grade 1"; "" for a plain diameter. UTF-8.
enum class NameLanguage : std::uint8_t { english, hungarian };
std::string wire_name(const Wire& wire, NameLanguage language);

}  // namespace aircoil
