// The wire families a design may go through, by the names --family takes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aircoil {

enum class WireFamilyName : std::uint8_t {
  iec,  // IEC 60317-0-1 grade 2, the R20 sizes
  awg,  // AWG, heavy build
  swg,  // SWG, IEC grade 2
};

// "iec", "awg", "swg"; nothing for another name.
std::optional<WireFamilyName> wire_family_name(std::string_view name);

// One wire of a family as a design takes it, in millimetres.
struct FamilyWire {
  std::string name;  // as --wire takes it: "0.5/g2", "18awg"
  float pitch = 0;   // the overall diameter at most
  float copper = 0;  // the bare copper's
};

// The family's wires, thinnest first.
std::vector<FamilyWire> family_wires(WireFamilyName family);

}  // namespace aircoil
