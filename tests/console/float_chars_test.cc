#include "console/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <system_error>

#include "emulated_share.h"

namespace aircoil {
namespace {

// The reference: the standard library's own conversions, which the
// program's replace where a library lacks them. libstdc++ (GCC 11 on) has
// them all; the checks below stand or fall with it.
template <class... Args>
std::string standard(Args... args) {
  std::array<char, 2048> buf{};
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), args...);
  return {buf.data(), r.ptr};
}

std::string hex(double v) {
  std::array<char, 64> buf{};
  std::snprintf(buf.data(), buf.size(), "%a", v);
  return buf.data();
}

// A tenth of the values under an emulator (emulated_share.h).
constexpr int kShare = testing_share::kEmulatedShare;

// Weighted random inputs, as TestFloat draws them: any bit pattern; the
// modest magnitudes that figures have; integers beyond the significand;
// the binade's first values, whose gap below is half the gap above;
// subnormals; and values of few decimal digits, whose ties are exact.
class Values {
 public:
  double next_double() {
    switch (random_() % 6) {
      case 0: return std::bit_cast<double>(random_());
      case 1: return std::ldexp(static_cast<double>(random_() >> 11), int(random_() % 80) - 70);
      case 2: return std::ldexp(static_cast<double>(random_() >> 11), int(random_() % 30) + 1);
      case 3: return std::ldexp(1.0, int(random_() % 2000) - 1000);
      case 4: return std::bit_cast<double>(random_() % (std::uint64_t{1} << 52));
      default: return static_cast<double>(random_() % 100000) / 1000.0;
    }
  }

  float next_float() {
    switch (random_() % 4) {
      case 0: return std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
      case 1: return static_cast<float>(next_double());
      case 2: return std::ldexp(1.0F, int(random_() % 250) - 125);
      default: return std::bit_cast<float>(static_cast<std::uint32_t>(random_() % 0x800000U));
    }
  }

  int precision(int most) { return static_cast<int>(random_() % static_cast<unsigned>(most + 1)); }
  std::mt19937_64& engine() { return random_; }

 private:
  std::mt19937_64 random_{20261225};
};

// Stops after a few failures, each shown with the value's bits.
class Mismatches {
 public:
  void check(const std::string& what, double v, const std::string& got, const std::string& want) {
    if (got == want) return;
    ++count_;
    if (count_ <= 5) ADD_FAILURE() << what << " of " << hex(v) << ": " << got << ", not " << want;
  }
  int count() const { return count_; }

 private:
  int count_ = 0;
};

TEST(FloatChars, ShortestDoubleAsTheStandardLibrary) {
  Values values;
  Mismatches m;
  for (int i = 0; i < 300000 / kShare && m.count() < 5; ++i) {
    const double v = values.next_double();
    m.check("shortest", v, shortest_text(v), standard(v));
  }
}

TEST(FloatChars, ShortestFloatAsTheStandardLibrary) {
  Values values;
  Mismatches m;
  for (int i = 0; i < 300000 / kShare && m.count() < 5; ++i) {
    const float v = values.next_float();
    m.check("shortest float", v, shortest_text(v), standard(v));
  }
}

// Precisions up to 30 reach far past a double's 17 digits: the exact
// expansion's tail, and the ties it decides, show there.
TEST(FloatChars, FixedScientificGeneralAsTheStandardLibrary) {
  Values values;
  Mismatches m;
  for (int i = 0; i < 100000 / kShare && m.count() < 5; ++i) {
    const double v = values.next_double();
    const int p = values.precision(30);
    m.check("fixed " + std::to_string(p), v, fixed_text(v, p),
            standard(v, std::chars_format::fixed, p));
    m.check("scientific " + std::to_string(p), v, scientific_text(v, p),
            standard(v, std::chars_format::scientific, p));
    m.check("general " + std::to_string(p), v, general_text(v, p),
            standard(v, std::chars_format::general, p));
  }
}

// The float text's exact step asks for 111 decimals of a float.
TEST(FloatChars, ScientificWithAFloatsWholeExpansion) {
  Values values;
  Mismatches m;
  for (int i = 0; i < 20000 / kShare && m.count() < 5; ++i) {
    // As a double on both sides: the float text asks for a double's
    // digits, and a float not-a-number keeps its sign through the
    // conversion on some machines and not on others (RISC-V).
    const double v = values.next_float();
    m.check("scientific 111", v, scientific_text(v, 111),
            standard(v, std::chars_format::scientific, 111));
  }
}

struct Row {
  double value;
  const char* fixed2;   // fixed, 2 decimals
  const char* general;  // general, 3 digits
  const char* shortest;
};

// clang-format off
// Ties decided by the exact value, to even; carries into a new digit; the
// signs of zero; the values that are not numbers.
constexpr Row kExamples[] = {
  // value        fixed2         general3    shortest
  {0.125,         "0.12",        "0.125",    "0.125"},
  {0.375,         "0.38",        "0.375",    "0.375"},
  {2.675,         "2.67",        "2.67",     "2.675"},   // 2.67499999... in binary
  {99.995,        "100.00",      "100",      "99.995"},
  {-0.0,          "-0.00",       "-0",       "-0"},
  {0.0,           "0.00",        "0",        "0"},
  {1e22,          "10000000000000000000000.00", "1e+22", "1e+22"},
  {1e-5,          "0.00",        "1e-05",    "1e-05"},
  {0.0001,        "0.00",        "0.0001",   "1e-04"},   // shorter so
  {123456.0,      "123456.00",   "1.23e+05", "123456"},
  {20.974843502,  "20.97",       "21",       "20.974843502"},
  {INFINITY,      "inf",         "inf",      "inf"},
  {-INFINITY,     "-inf",        "-inf",     "-inf"},
};
// clang-format on

TEST(FloatChars, Examples) {
  for (const Row& row : kExamples) {
    SCOPED_TRACE(row.shortest);
    EXPECT_EQ(fixed_text(row.value, 2), row.fixed2);
    EXPECT_EQ(general_text(row.value, 3), row.general);
    EXPECT_EQ(shortest_text(row.value), row.shortest);
  }
  EXPECT_EQ(shortest_text(std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(shortest_text(0.1F), "0.1");
  EXPECT_EQ(shortest_text(16777216.0F), "16777216");
}

// The reader against std::from_chars, on the texts the number reader makes
// ("0." digits "e" exponent, up to 121 digits) and on the exact midpoints
// between neighbouring floats, where the tie goes to the even bits.
TEST(FloatChars, ReadFloatAsTheStandardLibraryOn300000Texts) {
  Values values;
  std::mt19937_64& random = values.engine();
  int mismatches = 0;
  for (int i = 0; i < 300000 && mismatches < 5; ++i) {
    std::string text;
    if (i % 5 == 0) {
      const float f = std::abs(values.next_float());
      if (!std::isfinite(f) || f == std::numeric_limits<float>::max()) continue;
      const double midpoint = (double{f} + double{std::nextafter(f, INFINITY)}) / 2;
      text = standard(midpoint, std::chars_format::scientific, 120);
      if (i % 10 == 0) {  // near it: the expansion cut short
        const std::size_t cut = random() % 60;
        text.erase(text.find('e') - cut, cut);
      }
    } else {
      text = "0.";
      const int digits = 1 + static_cast<int>(random() % (i % 3 == 0 ? 121 : 12));
      for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + random() % 10);
      text += "e" + std::to_string(static_cast<int>(random() % 90) - 48);
    }
    float want = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), want);
    const ReadFloat got = read_float(text);
    const bool want_out = r.ec == std::errc::result_out_of_range;
    const bool same =
        got.ok == (r.ec != std::errc::invalid_argument) &&
        got.ok == (r.ptr == text.data() + text.size()) && got.out_of_range == want_out &&
        (want_out || std::bit_cast<std::uint32_t>(got.value) == std::bit_cast<std::uint32_t>(want));
    if (!same && ++mismatches <= 5) {
      ADD_FAILURE() << text << ": " << hex(got.value) << (got.out_of_range ? " out of range" : "")
                    << ", not " << hex(want) << (want_out ? " out of range" : "");
    }
  }
}

TEST(FloatChars, ReadFloatRefusesWhatIsNotANumber) {
  for (const char* text : {"", "-", ".", "e5", "1e", "1e+", "1.2.3", "1x", "--1"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(read_float(text).ok);
  }
  EXPECT_EQ(read_float("-0").value, 0.0F);
  EXPECT_TRUE(std::signbit(read_float("-0").value));
  EXPECT_TRUE(read_float("1e39").out_of_range);
  EXPECT_TRUE(read_float("1e-46").out_of_range);
  EXPECT_EQ(read_float("1.5e-45").value, std::bit_cast<float>(1U));
}

}  // namespace
}  // namespace aircoil
