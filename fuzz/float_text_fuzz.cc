// The text of a float, for arbitrary bit patterns. The infinities and
// not-a-numbers are their words with the sign bit's minus; a finite value
// is in fixed notation exactly when the unrounded decimal exponent is from
// -4 to 6, with no trailing zero and no bare point, a two-digit exponent at
// least, and a value that, read back, lies within half a unit of the last
// digit of six.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/float_text.h"

namespace {

// The exponent of the exact value, from its exact digits.
int exact_exponent(float x) {
  char exact[200];
  std::snprintf(exact, sizeof exact, "%.111e", static_cast<double>(x));
  return std::atoi(std::strchr(exact, 'e') + 1);
}

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::uint32_t bits = 0;
  std::memcpy(&bits, data, 4);
  const float v = std::bit_cast<float>(bits);
  const std::string text(aircoil::FloatText(v).view());
  if (!std::isfinite(v)) {
    check(text == std::string(std::signbit(v) ? "-" : "") + (std::isnan(v) ? "nan" : "inf"));
    return 0;
  }
  if (v == 0) {
    check(text == "0");
    return 0;
  }
  check(std::signbit(v) == (text[0] == '-'));
  const std::string magnitude = text[0] == '-' ? text.substr(1) : text;
  const int E = exact_exponent(std::fabs(v));
  const auto e = magnitude.find('e');
  const std::string mantissa = magnitude.substr(0, e);
  check(mantissa.find_first_not_of("0123456789.") == std::string::npos);
  const auto point = mantissa.find('.');
  if (point != std::string::npos) {
    check(point + 1 < mantissa.size() && mantissa.back() != '0');
    check(mantissa.size() - point - 1 <= 6);
  }

  long double unit = 0;
  if (E >= -4 && E <= 6) {
    check(e == std::string::npos);
    unit = 1e-6L;
  } else {
    check(e != std::string::npos && point != std::string::npos ? point == 1 : mantissa.size() == 1);
    const std::string exponent = magnitude.substr(e + 1);
    check(exponent.size() >= 3 && (exponent[0] == '+' || exponent[0] == '-'));
    check(exponent.find_first_not_of("0123456789", 1) == std::string::npos);
    const int written = std::atoi(exponent.c_str());
    check(written == E || written == E + 1);  // E + 1 after a carry to 10
    unit = std::pow(10.0L, written - 6);
  }
  const long double back = std::strtold(text.c_str(), nullptr);
  const long double error = std::fabs(back - static_cast<long double>(v));
  // Half a unit (either neighbour of an exact tie is right), with room for
  // the rounding of strtold, relative to the value, and of the power.
  check(error <= unit * 0.5L * (1 + 1e-15L) + std::fabs(static_cast<long double>(v)) * 0x1p-60L);
  return 0;
}
