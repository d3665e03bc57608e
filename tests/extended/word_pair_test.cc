// The 128-bit arithmetic in two words, on every machine: products against
// a schoolbook product in 16-bit digits, quotients against their defining
// property (q * v + r = u with r < v), and the shortcuts of the search
// against the general functions they stand in for. The integer extended
// format rounds from these results, so a wrong low bit here is a wrong
// rounding somewhere, rarely visible in a whole search.
#include "extended/word_pair.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace aircoil {
namespace {

// a * b in 16-bit digits, each column summed in a 64-bit word.
WordPair schoolbook(std::uint64_t a, std::uint64_t b) {
  std::uint64_t columns[8] = {};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      columns[i + j] += ((a >> (16 * i)) & 0xFFFFU) * ((b >> (16 * j)) & 0xFFFFU);
    }
  }
  std::uint64_t digits[8] = {};
  std::uint64_t carry = 0;
  for (int k = 0; k < 8; ++k) {
    const std::uint64_t column = columns[k] + carry;  // below 2^36: no overflow
    digits[k] = column & 0xFFFFU;
    carry = column >> 16;
  }
  WordPair p{0, 0};
  for (int k = 0; k < 4; ++k) {
    p.lo |= digits[k] << (16 * k);
    p.hi |= digits[k + 4] << (16 * k);
  }
  return p;
}

bool operator==(WordPair a, WordPair b) { return a.hi == b.hi && a.lo == b.lo; }

std::uint64_t pick(std::mt19937_64& random) {
  // Random words, and words of ones and zeros that make the carries run.
  switch (random() % 4) {
    case 0: return ~std::uint64_t{0} >> (random() % 64);
    case 1: return ~std::uint64_t{0} << (random() % 64);
    default: return random();
  }
}

TEST(WordPairProduct, SchoolbookProductInSixteenBitDigits) {
  std::mt19937_64 random(11);
  int failures = 0;
  for (int i = 0; i < 200000 && failures < 5; ++i) {
    const std::uint64_t a = pick(random);
    const std::uint64_t b = pick(random);
    if (!(pair_product(a, b) == schoolbook(a, b))) {
      ++failures;
      ADD_FAILURE() << std::hex << a << " * " << b;
    }
    // The shortcut for a factor whose low half is zero, as a float's or a
    // turn count's significand is.
    const std::uint64_t high = b & ~kLow32;
    if (!(pair_product_by_high_half(a, high) == pair_product(a, high))) {
      ++failures;
      ADD_FAILURE() << std::hex << a << " * " << high << " by its high half";
    }
  }
}

// The divisor has bit 63 set and u.hi < v. Divisors next to the powers of
// two and dividends just below v * 2^64 are where the digit estimates are
// furthest off.
TEST(WordPairQuotient, QuotientTimesDivisorPlusRemainderIsTheDividend) {
  std::mt19937_64 random(12);
  int failures = 0;
  for (int i = 0; i < 200000 && failures < 5; ++i) {
    const std::uint64_t top = std::uint64_t{1} << 63;
    std::uint64_t v = pick(random) | top;
    if (i % 5 == 0) v = top | (random() % 4);
    if (i % 5 == 1) v = ~std::uint64_t{0} - (random() % 4);
    std::uint64_t hi = random() % v;
    if (i % 3 == 0) hi = v - 1 - (random() % 2);
    const WordPair u{hi, pick(random)};
    const QuotientRemainder qr = pair_divide(u, v);
    const WordPair back = pair_add(pair_product(qr.q, v), {0, qr.r});
    if (!(back == u) || qr.r >= v) {
      ++failures;
      ADD_FAILURE() << std::hex << u.hi << ":" << u.lo << " / " << v << " gave " << qr.q << " rest "
                    << qr.r;
      continue;
    }
    // The long division, which machines without a wide division run.
    const QuotientRemainder long_division = pair_divide_long(u, v);
    if (long_division.q != qr.q || long_division.r != qr.r) {
      ++failures;
      ADD_FAILURE() << std::hex << u.hi << ":" << u.lo << " / " << v << " by long division gave "
                    << long_division.q << " rest " << long_division.r;
    }
    // The search divides by a divisor that stays, with its reciprocal.
    const QuotientRemainder by_reciprocal = pair_divide_by_reciprocal(u, v, pair_reciprocal(v));
    if (by_reciprocal.q != qr.q || by_reciprocal.r != qr.r) {
      ++failures;
      ADD_FAILURE() << std::hex << u.hi << ":" << u.lo << " / " << v << " by the reciprocal gave "
                    << by_reciprocal.q << " rest " << by_reciprocal.r;
    }
  }
}

}  // namespace
}  // namespace aircoil
