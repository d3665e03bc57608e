// Units after a value on the command line: the lengths in mm (the
// default), cm or in, the inductance in nH, uH, µH, mH (the default) or H,
// a frequency in Hz (the default), kHz, MHz or GHz.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aircoil {

enum class Dimension : std::uint8_t {
  none,        // N: a bare number
  length,      // D, L, CU, --copper: mm
  inductance,  // IND: mH
  frequency,   // --frequency: Hz
};

// A value's text split before its unit: "1000" and "uH" for "1000uH". The
// unit begins at the first letter that is not a number's exponent ("e" or
// "E" before a digit, a sign or the end) or the first byte beyond ASCII
// (the micro sign); "" where there is none.
struct UnitSplit {
  std::string_view number;
  std::string_view unit;
};
UnitSplit split_unit(std::string_view text);

// The number's text in the program's units, exactly: the decimal point
// moved for a power of ten ("1000uH" is "1.000" mH, "2cm" is "20" mm) and
// the digits multiplied by 254 for inches ("0.5in" is "12.70" mm), so that
// the reader rounds the value once, as if it had been typed in mm or mH.
// A number part that is no plain decimal is given back as it is, for the
// reader to refuse. nullopt for a unit the dimension does not know; the
// micro sign is taken in UTF-8 (µ, or the Greek μ) and in Latin-1.
std::optional<std::string> in_program_units(std::string_view text, Dimension dimension);

// The units a dimension takes, for the line that refuses another: "mm, cm,
// in" and "nH, uH, µH, mH, H". UTF-8.
std::string_view unit_list(Dimension dimension);

}  // namespace aircoil
