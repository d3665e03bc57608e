#include "command_line/argument_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "coil/milli.h"
#include "coil/winding.h"
#include "command_line/number_argument.h"

namespace aircoil {

namespace {

// 2^128 - 2^103, halfway between the largest float and 2^128: a decimal at
// or above it rounds to infinity (the tie goes to the even 2^128), one
// below it to the largest float, which the reader also gives for anything
// larger.
constexpr std::string_view kHalfwayPastMax = "340282356779733661637539395458142568448";

// The significant digits of a decimal, from its first nonzero one and
// without trailing zeros, and X such that it is 0.digits times 10^X.
struct Significand {
  std::string digits;
  std::int64_t X = 0;
};

Significand significand(std::string_view text) {
  Significand s;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool before_point = true;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      before_point = false;
    } else if (s.digits.empty() && text[i] == '0') {
      if (!before_point) --s.X;
    } else {
      s.digits += text[i];
      if (before_point) ++s.X;
    }
  }
  while (!s.digits.empty() && s.digits.back() == '0') s.digits.pop_back();
  if (i < text.size()) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Saturating: any exponent beyond this puts the number far outside.
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    std::int64_t exponent = 0;
    for (; i < text.size(); ++i) exponent = std::min(kCap, exponent * 10 + (text[i] - '0'));
    s.X += negative ? -exponent : exponent;
  }
  return s;
}

// Whether the decimal 0.digits * 10^X is at least kHalfwayPastMax.
bool at_least_halfway_past_max(const Significand& s) {
  const auto width = static_cast<std::int64_t>(kHalfwayPastMax.size());
  if (s.X != width) return s.X > width;
  for (std::size_t i = 0; i < std::max(s.digits.size(), kHalfwayPastMax.size()); ++i) {
    const char a = i < s.digits.size() ? s.digits[i] : '0';
    const char b = i < kHalfwayPastMax.size() ? kHalfwayPastMax[i] : '0';
    if (a != b) return a > b;
  }
  return true;
}

}  // namespace

FloatRange float_range(std::string_view text, float value) {
  if (value == 0) {
    return significand(text).digits.empty() ? FloatRange::inside : FloatRange::too_small;
  }
  if (std::fabs(value) == std::numeric_limits<float>::max() &&
      at_least_halfway_past_max(significand(text))) {
    return FloatRange::too_large;
  }
  return FloatRange::inside;
}

std::optional<std::string> with_decimal_point(std::string_view text) {
  if (std::count(text.begin(), text.end(), ',') != 1) return std::nullopt;
  std::string pointed(text);
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  if (!number_argument(pointed)) return std::nullopt;
  return pointed;
}

CheckedValue check_value(std::string_view text, Rule rule) {
  CheckedValue c;
  const std::optional<float> value = number_argument(text);
  if (!value) {
    c.problem = with_decimal_point(text) ? Problem::decimal_comma : Problem::not_a_number;
    return c;
  }
  c.value = *value;
  switch (float_range(text, *value)) {
    case FloatRange::too_large: c.problem = Problem::too_large; return c;
    case FloatRange::too_small: c.problem = Problem::too_small; return c;
    case FloatRange::inside: break;
  }
  switch (rule) {
    case Rule::not_negative:
      if (*value < 0) c.problem = Problem::negative;
      break;
    case Rule::positive:
      // A length or an inductance the search takes in metres or henries: a
      // value that the conversion rounds to zero is no more usable than 0.
      if (*value <= 0) {
        c.problem = Problem::not_positive;
      } else if (from_milli(*value) == 0) {
        c.problem = Problem::too_small;
      }
      break;
    case Rule::turn_count:
      if (!(*value >= 1 && *value <= kMaxTurns && std::floor(*value) == *value)) {
        c.problem = Problem::turn_count;
      }
      break;
  }
  return c;
}

}  // namespace aircoil
