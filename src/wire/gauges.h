// Wires by gauge or nominal size and enamel: the bare diameter by the
// gauge's definition, the overall diameter by its standard's maximum.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "wire/wire.h"

namespace aircoil {

// AWG n (-3 for 4/0 ... 0 for 1/0, up to 46) with a single, heavy or
// triple build. The copper is ASTM B258's d = 0.127 mm * 92^((36 - n)/39)
// to 0.1 um: 18 AWG is 1.0237 mm, 36 AWG 0.127 mm exactly. nullopt for
// another n or enamel.
std::optional<Wire> awg_wire(std::int32_t n, Enamel build);
inline constexpr std::int32_t kAwgThickest = -3;
inline constexpr std::int32_t kAwgThinnest = 46;

// SWG by its name ("7/0" ... "1/0", "1" ... "50") with an IEC 60317
// grade: the copper is BS 3737's diameter, the overall diameter that of
// the grade at the neighbouring IEC nominal sizes (always interpolated,
// as an SWG size is not an IEC one). nullopt for another gauge or enamel.
std::optional<Wire> swg_wire(std::string_view gauge, Enamel grade);

// An IEC 60317-0-1 nominal copper diameter, in um (500 for 0.5 mm), of the
// R20 or R40 series, with grade 1, 2 or 3. nullopt for another size or
// enamel.
std::optional<Wire> iec_wire(std::int32_t nominal_um, Enamel grade);

// The wires a design can choose from, thinnest first: the IEC R20 sizes in
// grade 2, AWG 46 to 4/0 in heavy build, SWG 50 to 7/0 in grade 2.
enum class WireFamily : std::uint8_t { iec_grade_2, awg_heavy, swg_grade_2 };
std::vector<Wire> wire_family(WireFamily family);

}  // namespace aircoil
