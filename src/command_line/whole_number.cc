#include "command_line/whole_number.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "console/digit_run.h"

namespace aircoil {

namespace {

// An exponent this far out decides alone: no text of a sensible length has
// more digits than that after its point.
constexpr std::int64_t kExponentBound = std::int64_t{1} << 40;

}  // namespace

bool names_whole_number(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  const std::size_t integer_length = digit_run_length(text);
  const std::string_view integer = text.substr(0, integer_length);
  text.remove_prefix(integer_length);
  std::string_view fraction;
  if (!text.empty() && text[0] == '.') {
    text.remove_prefix(1);
    fraction = text.substr(0, digit_run_length(text));
    text.remove_prefix(fraction.size());
  }
  std::int64_t exponent = 0;
  if (!text.empty() && (text[0] == 'e' || text[0] == 'E')) {
    text.remove_prefix(1);
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    for (const char c : text.substr(0, digit_run_length(text))) {
      exponent = std::min(exponent * 10 + (c - '0'), kExponentBound);
    }
    if (negative) exponent = -exponent;
  }
  // The value is the digits integer.fraction times 10^exponent. Drop the
  // fraction's zeros at the end; then k decimals are left, and with no
  // decimal left the integer part's own zeros at the end count for it:
  // 29800e-2 is 298.
  const std::size_t fraction_end = fraction.find_last_not_of('0');
  const auto decimals =
      static_cast<std::int64_t>(fraction_end == std::string_view::npos ? 0 : fraction_end + 1);
  std::int64_t zeros = 0;
  if (decimals == 0) {
    const std::size_t integer_end = integer.find_last_not_of('0');
    // Every digit zero: the value is 0, a whole number.
    if (integer_end == std::string_view::npos) return true;
    zeros = static_cast<std::int64_t>(integer.size() - integer_end - 1);
  }
  return exponent - decimals + zeros >= 0;
}

}  // namespace aircoil
