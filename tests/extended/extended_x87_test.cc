// The store of the hardware's extended format: one rounding to single
// precision, whatever the compiler does with float temporaries. On i386 a
// float may live in an 80-bit x87 register; a store that left it there would
// keep bits that a float does not have. Each result is therefore read back
// as an extended value, a widening that keeps every bit it is given, and
// not only through memory, where any value is a float again. (A plain
// conversion, which g++ on i386 does not round under
// -funsafe-math-optimizations, fails every case here.)
#include "extended/extended_x87.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace aircoil {
namespace {

struct Store {
  const char* what;
  long double value;
  float expected;
};

void PrintTo(const Store& c, std::ostream* out) {
  *out << c.what << ": " << std::hexfloat << c.value << " to " << c.expected << std::defaultfloat;
}

class X87Store : public testing::TestWithParam<Store> {};

TEST_P(X87Store, RoundsOnceToSinglePrecision) {
  const Store& c = GetParam();
  const long double read_back = x87_store(c.value);
  EXPECT_EQ(read_back, static_cast<long double>(c.expected)) << std::hexfloat << read_back;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(x87_store(c.value)),
            std::bit_cast<std::uint32_t>(c.expected));
}

constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, X87Store, testing::Values(
  Store{"below half an ulp",         1 + 0x1p-30L,                1},
  Store{"a tie, down to even",       1 + 0x1p-24L,                1},
  Store{"a tie, up to even",         1 + 0x3p-24L,                1 + 0x1p-22F},
  // Through a double first, 2^-60 would be lost and the tie go down.
  Store{"just above a tie",          1 + 0x1p-24L + 0x1p-60L,     1 + 0x1p-23F},
  Store{"negative, just above",     -(1 + 0x1p-24L + 0x1p-60L), -(1 + 0x1p-23F)},
  Store{"above the largest float",   0x1.fffffe8p127L,            kMax},
  Store{"the tie below 2^128",       0x1.ffffffp127L,             kInf},
  Store{"beyond every float",        0x1p200L,                    kInf},
  Store{"a subnormal tie, to even",  0x3p-150L,                   0x1p-148F},
  Store{"half the least subnormal",  0x1p-150L,                   0},
  Store{"just above that half",      0x1p-150L + 0x1p-200L,       0x1p-149F},
  Store{"below every float",        -0x1p-200L,                  -0.0F}),
  [](const testing::TestParamInfo<Store>& info) {
    std::string name;
    for (const char* p = info.param.what; *p != 0; ++p) {
      if ((*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9')) {
        name += *p;
      } else if (!name.empty() && name.back() != '_') {
        name += '_';
      }
    }
    return name;
  });
// clang-format on

}  // namespace
}  // namespace aircoil
