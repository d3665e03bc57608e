// Figures as a winder reads them, shared by the report and the design:
// lengths and resistances to four significant digits, metres then
// kilometres, grams then kilograms, millimetres to a hundredth, and the
// ohm sign where the charset has one. Numbers in the C locale's notation
// whatever the locale (to_chars). And the figures that cannot be given: the
// words that stand in their place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/language.h"

namespace aircoil {

std::string fixed(double value, int decimals);
std::string general(double value, int digits);

// The shortest text that reads back as the float: a value as it was given.
std::string shortest(float value);

// Characters, not bytes, for aligning UTF-8.
std::size_t width(std::string_view text);

// Hundredths of a millimetre for any bobbin a hand can wind; beyond that
// (a kilometre across, or under a hundredth) four digits, as for the
// other quantities, not thirty digits of a float's bits or a bare 0.00.
std::string millimetres(double metres);

// Four significant digits, as a winder reads a length or a resistance:
// 20.97, 0.3864, 1842; beyond 9999 or under 0.0001, 2.097e+04. The
// exponent is the one of the value rounded to four digits, so that 9.9996
// is 10.00, not 10.000.
std::string four_digits(double value);

std::string millihenries(double henries);

// Metres below a kilometre, then kilometres.
std::string metres(double m);

// Grams below a kilogram, then kilograms.
std::string mass(double kg);

// "1.842 Ω" where the charset has the ohm sign (UTF-8), "1.842 Ohm" where
// it does not.
std::string ohms(double ohm, bool omega);

// Whether a figure can be given: a summed inductance outside its domain
// (inductance/summed_domain.h) is not a number, and neither is its ratio.
bool can_be_given(double figure);

// What stands in the table in place of a figure that cannot be given.
std::string_view not_computable_text(Language language);

// The note that says why, under the table.
std::string_view summed_not_computable_note(Language language);

}  // namespace aircoil
