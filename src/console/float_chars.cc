#include "console/float_chars.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace aircoil {

namespace {

// A nonnegative integer in 32-bit words, least significant first: only
// what the exact expansions below need.
class BigInteger {
 public:
  explicit BigInteger(std::uint64_t v) {
    words_.push_back(static_cast<std::uint32_t>(v));
    words_.push_back(static_cast<std::uint32_t>(v >> 32));
    trim();
  }

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& w : words_) {
      const std::uint64_t p = std::uint64_t{w} * factor + carry;
      w = static_cast<std::uint32_t>(p);
      carry = p >> 32;
    }
    if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
  }

  void multiply_by_power_of_5(int k) {
    constexpr std::uint32_t k5to13 = 1220703125;  // the largest power of 5 in a word
    for (; k >= 13; k -= 13) multiply(k5to13);
    std::uint32_t rest = 1;
    for (; k > 0; --k) rest *= 5;
    multiply(rest);
  }

  void shift_left(int bits) {
    const std::size_t whole = static_cast<std::size_t>(bits / 32);
    const int part = bits % 32;
    if (part != 0) {
      std::uint32_t carry = 0;
      for (std::uint32_t& w : words_) {
        const std::uint32_t next = w >> (32 - part);
        w = (w << part) | carry;
        carry = next;
      }
      if (carry != 0) words_.push_back(carry);
    }
    words_.insert(words_.begin(), whole, 0);
  }

  // The decimal digits, most significant first; "0" for zero.
  std::string decimal() const {
    std::vector<std::uint32_t> n = words_;
    std::string reversed;
    constexpr std::uint32_t kBillion = 1000000000;
    while (!n.empty()) {
      std::uint64_t rest = 0;
      for (std::size_t i = n.size(); i-- > 0;) {
        const std::uint64_t cur = (rest << 32) | n[i];
        n[i] = static_cast<std::uint32_t>(cur / kBillion);
        rest = cur % kBillion;
      }
      while (!n.empty() && n.back() == 0) n.pop_back();
      for (int i = 0; i < 9; ++i) {
        reversed += static_cast<char>('0' + rest % 10);
        rest /= 10;
      }
    }
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    if (reversed.empty()) reversed = "0";
    return {reversed.rbegin(), reversed.rend()};
  }

 private:
  void trim() {
    while (!words_.empty() && words_.back() == 0) words_.pop_back();
  }

  std::vector<std::uint32_t> words_;
};

// A positive number d0.d1d2... x 10^E: digits without leading or trailing
// zeros.
struct Decimal {
  std::string digits;
  int E = 0;
};

// Step 1: the exact value of m x 2^e (m > 0). With e < 0 it is m x 5^-e x
// 10^e: at most 17 + 1074 x log10(5) < 770 digits for a double.
Decimal exact(std::uint64_t m, int e) {
  BigInteger b(m);
  if (e < 0) {
    b.multiply_by_power_of_5(-e);
  } else {
    b.shift_left(e);
  }
  Decimal d{b.decimal(), 0};
  d.E = static_cast<int>(d.digits.size()) - 1 + std::min(e, 0);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

int compare(const Decimal& a, const Decimal& b) {
  if (a.E != b.E) return a.E < b.E ? -1 : 1;
  const std::size_t n = std::max(a.digits.size(), b.digits.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = i < a.digits.size() ? a.digits[i] : '0';
    const char y = i < b.digits.size() ? b.digits[i] : '0';
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// The digits kept up to and including `last`, plus one unit there; they
// may carry into a new leading digit.
Decimal increment(std::string kept, int E) {
  std::size_t i = kept.size();
  while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
  if (i == 0) {
    kept.insert(kept.begin(), '1');
    ++E;
  } else {
    ++kept[i - 1];
  }
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  return {kept, E};
}

struct Rounded {
  bool zero = false;
  Decimal value;
};

// Step 2: `x` rounded to `n` significant digits (n <= 0: to a unit at
// 10^(E + 1 - n)), to nearest, ties to even: the exact expansion decides
// every tie, so 0.125 to two decimals is 0.12 and 0.375 is 0.38.
Rounded round_to(const Decimal& x, int n) {
  if (n >= static_cast<int>(x.digits.size())) return {false, x};
  if (n < 0) return {true, {}};
  const std::size_t k = static_cast<std::size_t>(n);
  const char next = x.digits[k];
  const bool more = x.digits.size() > k + 1;  // trailing zeros are stripped
  const bool odd = k > 0 && ((x.digits[k - 1] - '0') % 2 == 1);
  const bool up = next > '5' || (next == '5' && (more || odd));
  std::string kept = x.digits.substr(0, k);
  if (!up) {
    if (kept.empty()) return {true, {}};
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    return {false, {kept, x.E}};
  }
  if (kept.empty()) return {false, {"1", x.E + 1}};
  return {false, increment(kept, x.E)};
}

// The digit of `d` at 10^p.
char digit_at(const Decimal& d, int p) {
  const int i = d.E - p;
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)]
                                                         : '0';
}

void append_fixed(std::string& out, const Rounded& r, int decimals) {
  if (r.zero || r.value.E < 0) {
    out += '0';
  } else {
    for (int p = r.value.E; p >= 0; --p) out += digit_at(r.value, p);
  }
  if (decimals > 0) out += '.';
  for (int p = -1; p >= -decimals; --p) out += r.zero ? '0' : digit_at(r.value, p);
}

void append_exponent(std::string& out, int E) {
  out += 'e';
  out += E < 0 ? '-' : '+';
  const std::string digits = std::to_string(E < 0 ? -E : E);
  if (digits.size() < 2) out += '0';
  out += digits;
}

// d.ddd, exactly `decimals` of them, then the exponent.
void append_scientific(std::string& out, const Rounded& r, int decimals) {
  const Decimal zero{"0", 0};
  const Decimal& v = r.zero ? zero : r.value;
  out += v.digits[0];
  if (decimals > 0) out += '.';
  for (int i = 1; i <= decimals; ++i) out += digit_at(v, v.E - i);
  append_exponent(out, v.E);
}

// Drops the zeros at the end of the decimals, and the point with them.
void trim_decimals(std::string& out, std::size_t from) {
  const std::size_t point = out.find('.', from);
  if (point == std::string::npos) return;
  std::size_t end = out.size();
  while (end > point + 1 && out[end - 1] == '0') --end;
  if (end == point + 1) --end;
  out.erase(end);
}

// A finite double or float as sign, m and e, value m x 2^e.
struct Binary {
  bool negative = false;
  std::uint64_t m = 0;
  int e = 0;
  bool lower_gap_halved = false;  // m is the binade's first: the gap below is half
};

template <class T>
Binary decode(T value) {
  constexpr int kDigits = std::numeric_limits<T>::digits;  // 53 or 24
  constexpr int kMinExp = std::numeric_limits<T>::min_exponent - kDigits;
  Binary b;
  b.negative = std::signbit(value);
  int exp = 0;
  const T frac = std::frexp(std::fabs(value), &exp);  // in [0.5, 1)
  if (value == 0) return b;
  b.e = std::max(exp - kDigits, kMinExp);
  b.m = static_cast<std::uint64_t>(std::ldexp(frac, exp - b.e));
  b.lower_gap_halved = b.m == (std::uint64_t{1} << (kDigits - 1)) && b.e > kMinExp;
  return b;
}

// T is the value's own type: a float not-a-number converted to double loses
// its sign on some machines (RISC-V gives the canonical, positive one).
template <class T>
bool special(T value, std::string& out) {
  if (std::isnan(value)) {
    out = std::signbit(value) ? "-nan" : "nan";
    return true;
  }
  if (std::isinf(value)) {
    out = value < 0 ? "-inf" : "inf";
    return true;
  }
  return false;
}

// Step 3: the fewest significant digits that read back as the value (Ryu's
// criterion): the shortest decimal inside the interval of numbers that
// round to it, and of two such, the nearer; an exact tie goes to the even
// digit. The interval's ends are the midpoints to the neighbours, included
// when m is even, for reading rounds such a tie to the even m.
Decimal shortest_digits(const Binary& b) {
  Decimal v = exact(b.m, b.e);
  const Decimal high = exact(2 * b.m + 1, b.e - 1);
  const Decimal low =
      b.lower_gap_halved ? exact(4 * b.m - 1, b.e - 2) : exact(2 * b.m - 1, b.e - 1);
  const bool ends_included = b.m % 2 == 0;
  for (int n = 1;; ++n) {
    if (n >= static_cast<int>(v.digits.size())) return v;
    const std::size_t k = static_cast<std::size_t>(n);
    std::string kept = v.digits.substr(0, k);
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    Decimal down{kept, v.E};
    Decimal up = increment(v.digits.substr(0, k), v.E);
    const int down_low = compare(down, low);
    const int up_high = compare(up, high);
    const bool down_in = down_low > 0 || (down_low == 0 && ends_included);
    const bool up_in = up_high < 0 || (up_high == 0 && ends_included);
    if (down_in && up_in) {
      const Rounded nearest = round_to(v, n);
      return nearest.value;
    }
    if (down_in) return down;
    if (up_in) return up;
  }
}

std::size_t fixed_length(const Decimal& d) {
  const std::size_t n = d.digits.size();
  if (d.E < 0) return 2 + static_cast<std::size_t>(-d.E - 1) + n;
  const std::size_t whole = static_cast<std::size_t>(d.E) + 1;
  return n <= whole ? whole : n + 1;
}

std::size_t scientific_length(const Decimal& d) {
  const std::size_t n = d.digits.size();
  const int a = d.E < 0 ? -d.E : d.E;
  return (n > 1 ? n + 1 : 1) + 2 + (a >= 100 ? 3 : 2);
}

template <class T>
std::string shortest(T value) {
  std::string out;
  if (special(value, out)) return out;
  const Binary b = decode(value);
  if (b.negative) out += '-';
  if (value == 0) return out + "0";
  const Decimal d = shortest_digits(b);
  if (fixed_length(d) > scientific_length(d)) {
    append_scientific(out, {false, d}, static_cast<int>(d.digits.size()) - 1);
    return out;
  }
  // An integer wider than the significand is written whole and exact, as
  // %.0f writes it (123456789012345683968, not ...680000): its digits are
  // all needed anyway.
  if (d.E + 1 > static_cast<int>(d.digits.size())) {
    append_fixed(out, {false, exact(b.m, b.e)}, 0);
    return out;
  }
  append_fixed(out, {false, d}, std::max(0, static_cast<int>(d.digits.size()) - 1 - d.E));
  return out;
}

}  // namespace

std::string shortest_text(double value) { return shortest(value); }
std::string shortest_text(float value) { return shortest(value); }

std::string fixed_text(double value, int decimals) {
  std::string out;
  if (special(value, out)) return out;
  const Binary b = decode(value);
  if (b.negative) out += '-';
  if (value == 0) {
    append_fixed(out, {true, {}}, decimals);
    return out;
  }
  const Decimal x = exact(b.m, b.e);
  append_fixed(out, round_to(x, x.E + 1 + decimals), decimals);
  return out;
}

std::string scientific_text(double value, int decimals) {
  std::string out;
  if (special(value, out)) return out;
  const Binary b = decode(value);
  if (b.negative) out += '-';
  if (value == 0) {
    append_scientific(out, {true, {}}, decimals);
    return out;
  }
  append_scientific(out, round_to(exact(b.m, b.e), decimals + 1), decimals);
  return out;
}

// printf's %g: the exponent X of the value rounded to P digits decides,
// fixed with P - 1 - X decimals where P > X >= -4, else scientific; then
// the zeros at the end of the decimals go.
std::string general_text(double value, int digits) {
  std::string out;
  if (special(value, out)) return out;
  const int P = digits == 0 ? 1 : digits;
  const Binary b = decode(value);
  if (b.negative) out += '-';
  const std::size_t start = out.size();
  if (value == 0) {
    append_fixed(out, {true, {}}, P - 1);
  } else {
    const Rounded r = round_to(exact(b.m, b.e), P);
    const int X = r.value.E;
    if (P > X && X >= -4) {
      append_fixed(out, r, P - 1 - X);
    } else {
      append_scientific(out, r, P - 1);
      const std::size_t e = out.find('e', start);
      std::string exponent = out.substr(e);
      out.erase(e);
      trim_decimals(out, start);
      out += exponent;
      return out;
    }
  }
  trim_decimals(out, start);
  return out;
}

namespace {

// A positive float by its bits, as m x 2^e; the bits of infinity give 2^128.
Binary float_at(std::uint32_t bits) {
  Binary b;
  if (bits < 0x800000U) {
    b.m = bits;
    b.e = -149;
  } else {
    b.m = (bits & 0x7FFFFFU) | 0x800000U;
    b.e = static_cast<int>(bits >> 23) - 150;
  }
  return b;
}

float float_from_bits(std::uint32_t bits) {
  float f = 0;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

}  // namespace

ReadFloat read_float(std::string_view text) {
  ReadFloat r;
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  std::string digits;  // the significant digits, leading zeros dropped
  int point = 0;       // the value is 0.digits x 10^point
  bool any = false;
  bool seen_point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !seen_point) {
      seen_point = true;
    } else if (c >= '0' && c <= '9') {
      any = true;
      if (digits.empty() && c == '0') {
        if (seen_point) --point;
      } else {
        digits += c;
        if (!seen_point) ++point;
      }
    } else {
      break;
    }
  }
  if (!any) return r;
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    const bool exponent_negative = j < text.size() && text[j] == '-';
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    if (j == text.size() || text[j] < '0' || text[j] > '9') return r;
    for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j) {
      exponent = std::min<std::int64_t>(exponent * 10 + (text[j] - '0'), 100000);
    }
    if (exponent_negative) exponent = -exponent;
    i = j;
  }
  if (i != text.size()) return r;
  r.ok = true;
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) {
    r.value = negative ? -0.0F : 0.0F;
    return r;
  }
  const std::int64_t X = point + exponent;  // the value is in [10^(X-1), 10^X)
  if (X > 40 || X < -46) {
    r.out_of_range = true;
    return r;
  }
  const Decimal x{digits, static_cast<int>(X) - 1};

  // A guess from the first digits, then the exact midpoints decide: the
  // float f is the answer when x lies between the midpoints to its
  // neighbours, a midpoint itself going to the even bits.
  const double lead = std::stod(digits.substr(0, 17));
  const double guess =
      lead *
      std::pow(10.0, static_cast<double>(
                         X - std::min<std::int64_t>(17, static_cast<std::int64_t>(digits.size()))));
  const float g = static_cast<float>(std::min(guess, double{std::numeric_limits<float>::max()}));
  std::uint32_t bits = 0;
  std::memcpy(&bits, &g, sizeof bits);
  constexpr std::uint32_t kInfinityBits = 0x7F800000U;
  for (;;) {
    if (bits > 0) {
      const Binary below = float_at(bits - 1);
      const int c = compare(x, exact(2 * below.m + 1, below.e - 1));
      if (c < 0 || (c == 0 && bits % 2 == 1)) {
        --bits;
        continue;
      }
    }
    if (bits < kInfinityBits) {
      const Binary here = float_at(bits);
      const int c = compare(x, exact(2 * here.m + 1, here.e - 1));
      if (c > 0 || (c == 0 && bits % 2 == 1)) {
        ++bits;
        continue;
      }
    }
    break;
  }
  if (bits == 0 || bits == kInfinityBits) {
    r.out_of_range = true;
    return r;
  }
  r.value = float_from_bits(bits);
  if (negative) r.value = -r.value;
  return r;
}

}  // namespace aircoil
