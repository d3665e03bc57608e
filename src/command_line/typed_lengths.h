// The bobbin's length and the wire's pitch as decimals, exactly as typed,
// for the whole turns a layer holds (inductance/turn_layout.h).
#pragma once

#include <optional>
#include <string_view>

#include "inductance/turn_layout.h"

namespace aircoil {

// A plain decimal, "30", "0.50", "1.5e-05", "+.5E2", exactly; nullopt for
// any other text, for 0, and for more than 18 significant digits (then the
// floats decide, as for a computed length).
std::optional<ExactDecimal> exact_decimal(std::string_view text);

// L and CU's texts as the user typed them, each with its unit if any
// (command_line/units.h), both as decimals in mm; nullopt where either is
// no plain decimal.
std::optional<TypedLengths> typed_lengths(std::string_view l, std::string_view Cu);

}  // namespace aircoil
