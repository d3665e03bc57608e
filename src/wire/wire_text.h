// A wire named by gauge and enamel, as one argument writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "wire/wire.h"

namespace aircoil {

// What can be wrong with a wire's name.
enum class WireProblem : std::uint8_t {
  no_such_gauge,        // "47awg", "51swg": beyond the gauge's table
  no_such_size,         // "0.51/g2": no IEC 60317 nominal size
  wrong_enamel,         // "18awg/g2", "24swg/heavy", "0.5/g4"
  number_after_system,  // "awg22", "swg24/g1": the gauge's number goes first
  size_with_unit,       // "0.5mm/g2": an IEC size is in mm, written bare
  no_overall_diameter,  // "4/0awg", "5swg": no source bounds its enamelled diameter
};

struct WireReading {
  Wire wire;  // when no problem
  std::optional<WireProblem> problem;
};

// The wire a text names, letters in either case:
//   18awg, 4/0awg, 0000awg ... 46awg   AWG, heavy build
//   18awg/single, /heavy, /triple      with that NEMA MW 1000 build
//   24swg, 7/0swg ... 50swg            SWG, IEC 60317 grade 2
//   24swg/g1, /g2, /g3                 with that grade
//   0.5/g1, /g2, /g3                   an IEC 60317 nominal copper diameter
//                                      in mm, with its grade
// nullopt when the text names no gauge or grade at all (no "awg", "swg"
// or "/g" in it): a plain diameter, or no wire, which the caller reads as
// a length.
std::optional<WireReading> read_wire(std::string_view text);

}  // namespace aircoil
