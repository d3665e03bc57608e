/*
 * Turns typed lengths into whole-number significands with a power of ten, so that no binary
 * rounding enters. Units are converted first, on the text itself, and the result is then parsed as
 * a decimal; a failure in either step, for either length, gives up both.
 */
#include "command_line/typed_lengths.h"

#include <cstdint>
#include <string>

#include "command_line/units.h"

namespace aircoil {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Collects the digits without the point and counts the places after it. "0.50" gives "050" with
// exponent -2; dropping the outer zeros leaves 5 with exponent -1. A minus sign is not accepted.
std::optional<ExactDecimal> exact_decimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '+') ++i;
  std::string digits;
  std::int64_t exponent = 0;
  bool point = false;
  bool any = false;
  for (; i < text.size() && (digit(text[i]) || (text[i] == '.' && !point)); ++i) {
    if (text[i] == '.') {
      point = true;
      continue;
    }
    any = true;
    digits += text[i];
    if (point) --exponent;
  }
  if (!any) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    std::int64_t e = 0;
    for (; i < text.size() && digit(text[i]); ++i) {
      // Beyond any float's range, and far from overflowing.
      if (e > 100000) return std::nullopt;
      e = e * 10 + (text[i] - '0');
    }
    exponent += negative ? -e : e;
  }
  if (i != text.size()) return std::nullopt;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return std::nullopt;
  std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
  const std::string_view significant = std::string_view(digits).substr(first, last - first + 1);
  // Counted after the outer zeros are gone, so a 1 with thirty zeros still passes. Eighteen nines
  // stay below 2^63.
  if (significant.size() > 18) return std::nullopt;
  ExactDecimal d;
  for (const char c : significant) d.significand = d.significand * 10 + (c - '0');
  d.exponent = static_cast<std::int32_t>(exponent);
  return d;
}

// "1in" becomes "25.4" and then 254 with exponent -1.
std::optional<TypedLengths> typed_lengths(std::string_view l, std::string_view Cu) {
  const std::optional<std::string> l_mm = in_program_units(l, Dimension::length);
  const std::optional<std::string> Cu_mm = in_program_units(Cu, Dimension::length);
  if (!l_mm || !Cu_mm) return std::nullopt;
  const std::optional<ExactDecimal> l_exact = exact_decimal(*l_mm);
  const std::optional<ExactDecimal> Cu_exact = exact_decimal(*Cu_mm);
  if (!l_exact || !Cu_exact) return std::nullopt;
  return TypedLengths{*l_exact, *Cu_exact};
}

}  // namespace aircoil
