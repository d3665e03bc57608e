#include "console/float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/float_chars.h"

namespace aircoil {

namespace {

constexpr int kPrecision = 6;

// Step 1: the decimal exponent E of the unrounded magnitude, 10^E <= x <
// 10^(E+1). Rounding to six places first would be wrong: the float nearest
// 0.0001 lies just below it (9.99999974e-05), so its E is -5 and it is
// written 1e-04 in scientific notation. A float's exact decimal expansion has
// at most 112 significant digits (the subnormal 2^-149 times 2^23 - 1), so
// 111 digits after the point make to_chars exact and its exponent is E.
// For a finite x only: "inf" and "nan" have no "e".
int decimal_exponent(float x) {
  const std::string exact = scientific_text(x, 111);
  const std::size_t e = exact.find('e');
  int exponent = 0;
  std::from_chars(exact.data() + e + (exact[e + 1] == '+' ? 2 : 1), exact.data() + exact.size(),
                  exponent);
  return exponent;
}

// Removes the zeros at the end of the decimals of [first, last) and the point
// when no decimal is left; returns the new end.
char* trim_decimals(char* first, char* last) {
  char* point = static_cast<char*>(std::memchr(first, '.', last - first));
  if (point == nullptr) return last;
  while (last > point + 1 && last[-1] == '0') --last;
  if (last == point + 1) --last;
  return last;
}

// Copies `text` to `out` as far as `end` allows; returns the new end.
char* put(char* out, char* end, const std::string& text) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(end - out));
  return std::copy_n(text.data(), n, out);
}

}  // namespace

FloatText::FloatText(float value) {
  char* out = bytes_.data();
  char* const end = bytes_.data() + bytes_.size();

  // Zero of either sign is written 0.
  if (value == 0) {
    bytes_[0] = '0';
    size_ = 1;
    return;
  }
  if (std::signbit(value)) *out++ = '-';
  // No exponent to find in these: the C library's %g words, in its C
  // locale, with the sign as the bit has it ("-nan" as glibc writes it).
  if (!std::isfinite(value)) {
    const std::string_view word = std::isnan(value) ? "nan" : "inf";
    out = std::copy(word.begin(), word.end(), out);
    size_ = static_cast<std::size_t>(out - bytes_.data());
    return;
  }
  const float x = std::fabs(value);

  const int E = decimal_exponent(x);
  if (E >= -4 && E <= kPrecision) {
    // Step 2, fixed: six decimals, rounded on the exact value; the rounding
    // may carry into the integer part (0.99999958 is written 1).
    char* const digits = out;
    out = trim_decimals(digits, put(out, end, fixed_text(x, kPrecision)));
  } else {
    // Step 3, scientific: to_chars carries a mantissa rounded to 10 into the
    // exponent and writes it with a sign and at least two digits.
    char* const last = put(out, end, scientific_text(x, kPrecision));
    char* e = static_cast<char*>(std::memchr(out, 'e', last - out));
    char* mantissa_end = trim_decimals(out, e);
    std::memmove(mantissa_end, e, last - e);
    out = mantissa_end + (last - e);
  }
  size_ = static_cast<std::size_t>(out - bytes_.data());
}

}  // namespace aircoil
