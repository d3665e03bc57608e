/*
 * Writes a wire back in the form of a command-line argument: a plain diameter as a number, a gauge
 * as its size, system and enamel suffix, such as "24awg/single".
 */
#include "report/wire_argument.h"

#include "console/float_chars.h"

namespace aircoil {

std::string wire_argument(const Wire& wire) {
  switch (wire.system) {
    case GaugeSystem::diameter: return shortest_text(wire.pitch);
    case GaugeSystem::awg: {
      std::string out = wire.size + "awg";
      if (wire.enamel == Enamel::single_build) out += "/single";
      if (wire.enamel == Enamel::triple_build) out += "/triple";
      return out;
    }
    case GaugeSystem::swg:
    case GaugeSystem::iec: {
      std::string out = wire.size + (wire.system == GaugeSystem::swg ? "swg" : "");
      if (wire.enamel == Enamel::grade_1) out += "/g1";
      // Grade 2 is left unsaid for swg but spelled out for iec sizes.
      if (wire.enamel == Enamel::grade_2) out += wire.system == GaugeSystem::swg ? "" : "/g2";
      if (wire.enamel == Enamel::grade_3) out += "/g3";
      return out;
    }
  }
  return {};
}

}  // namespace aircoil
