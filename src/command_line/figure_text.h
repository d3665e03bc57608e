// Figures of --report and --turns that a float cannot hold or that cannot
// be given at all: their text, and the words that stand in their place.
#pragma once

#include <string>
#include <string_view>

#include "console/language.h"

namespace aircoil {

// A figure held in a double, written as a float is (console/float_text.h):
// the float's own text where the value rounds to a normal float, so that
// 59.999996 stays 59.999996; beyond that range, as where a 30 mm layer of
// 8e-38 mm wire holds 3.75e38 turns, the double's by the same rule, which
// there is scientific notation: 3.75e+38.
std::string six_digits(double value);

// Whether a figure can be given: a summed inductance outside its domain
// (inductance/summed_domain.h) is not a number, and neither is its ratio.
bool can_be_given(double figure);

// What stands in the table in place of a figure that cannot be given.
std::string_view not_computable_text(Language language);

// The note that says why, under the table.
std::string_view summed_not_computable_note(Language language);

}  // namespace aircoil
