// Floats and doubles to decimal text and decimal text to floats, in the C
// locale's notation and with the bytes of std::to_chars and std::from_chars
// as libstdc++ writes and reads them. The program has its own because not
// every standard library it is built with has the floating-point forms
// (the libc++ of the WebAssembly toolchain has only the integer ones).
//
// Every result is made from the number's exact decimal expansion, so each
// rounding is the correct one, ties to even; speed is not the point, a
// report formats a few dozen numbers.
#pragma once

#include <string>
#include <string_view>

namespace aircoil {

// The shortest text that reads back as the same value, as
// std::to_chars(first, last, value) writes it: fixed or scientific,
// whichever is shorter (fixed on a tie), "1e+22", "0.0001", "-1.5".
std::string shortest_text(double value);
std::string shortest_text(float value);

// As std::to_chars with chars_format::fixed, ::scientific and ::general
// and a precision: printf's %.*f, %.*e and %.*g in the C locale.
std::string fixed_text(double value, int decimals);
std::string scientific_text(double value, int decimals);
std::string general_text(double value, int digits);

struct ReadFloat {
  float value = 0;
  bool ok = false;            // the whole text is a decimal number
  bool out_of_range = false;  // it rounds to zero or to infinity; value is then 0
};

// A decimal number, [-]digits[.digits][e[+|-]digits] with at least one
// digit before the exponent, rounded to the nearest float, ties to even, as
// std::from_chars reads it with chars_format::general.
ReadFloat read_float(std::string_view text);

}  // namespace aircoil
