/*
 * Matches a family's name exactly, case included: "awg" gives its enum value, while "AWG" gives
 * nullopt.
 */
#include "command_line/wire_family.h"

namespace aircoil {

std::optional<WireFamilyName> wire_family_name(std::string_view name) {
  if (name == "iec") return WireFamilyName::iec;
  if (name == "awg") return WireFamilyName::awg;
  if (name == "swg") return WireFamilyName::swg;
  return std::nullopt;
}

std::vector<FamilyWire> family_wires(WireFamilyName /*family*/) { return {}; }

}  // namespace aircoil
