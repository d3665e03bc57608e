// Unsigned 128-bit arithmetic in a pair of 64-bit words, for the integer
// extended format. It needs no 128-bit integer type, which 32-bit machines
// lack: a wide product is four 32 x 32-bit products, a wide quotient a long
// division in 32-bit digits (on x86-64, the machine's own division of 128
// bits by 64, which gives the same words). Every function is exact.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace aircoil {

// The preconditions of these functions and the invariant of the integer
// extended format are checked where NDEBUG is not defined (a Debug build)
// or AIRCOIL_CHECK_INVARIANTS is (the sanitizer build): one test and branch
// at every value made, which the release build's search does without.
#if !defined(NDEBUG) || defined(AIRCOIL_CHECK_INVARIANTS)
inline constexpr bool kCheckInvariants = true;
#else
inline constexpr bool kCheckInvariants = false;
#endif

// A broken precondition is a fault of this code, not of its input: it ends
// the process at once, before a wrong bit can reach a result.
[[noreturn]] inline void invariant_broken(const char* what) {
  std::fprintf(stderr, "aircoil: internal error: %s\n", what);
  std::abort();
}

inline void check_invariant(bool holds, const char* what) {
  if constexpr (kCheckInvariants) {
    if (!holds) invariant_broken(what);
  }
}

struct WordPair {
  std::uint64_t hi;
  std::uint64_t lo;
};

inline constexpr std::uint64_t kLow32 = 0xFFFFFFFFU;

inline WordPair pair_add(WordPair a, WordPair b) {
  const std::uint64_t lo = a.lo + b.lo;
  return {a.hi + b.hi + (lo < a.lo ? 1U : 0U), lo};
}

inline WordPair pair_sub(WordPair a, WordPair b) {
  return {a.hi - b.hi - (a.lo < b.lo ? 1U : 0U), a.lo - b.lo};
}

// 0 <= s < 128.
inline WordPair pair_shift_left(WordPair x, int s) {
  if (s == 0) return x;
  if (s >= 64) return {x.lo << (s - 64), 0};
  return {(x.hi << s) | (x.lo >> (64 - s)), x.lo << s};
}

// 0 <= s < 128.
inline WordPair pair_shift_right(WordPair x, int s) {
  if (s == 0) return x;
  if (s >= 64) return {0, x.hi >> (s - 64)};
  return {x.hi >> s, (x.lo >> s) | (x.hi << (64 - s))};
}

// x must not be zero.
inline int pair_countl_zero(WordPair x) {
  return x.hi != 0 ? std::countl_zero(x.hi) : 64 + std::countl_zero(x.lo);
}

// a * b from the products of the 32-bit halves. Each partial sum fits a
// word: (2^32 - 1)^2 plus two numbers below 2^32 is below 2^64.
inline WordPair pair_product(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & kLow32;
  const std::uint64_t a1 = a >> 32;
  const std::uint64_t b0 = b & kLow32;
  const std::uint64_t b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0;
  const std::uint64_t t = a1 * b0 + (p00 >> 32);
  const std::uint64_t w = a0 * b1 + (t & kLow32);
  return {a1 * b1 + (t >> 32) + (w >> 32), (w << 32) | (p00 & kLow32)};
}

// a * b for a b whose low 32 bits are zero, such as a float's significand
// or a turn count's: two of the four products.
inline WordPair pair_product_by_high_half(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t b1 = b >> 32;
  const std::uint64_t p01 = (a & kLow32) * b1;
  return {(a >> 32) * b1 + (p01 >> 32), p01 << 32};
}

struct QuotientRemainder {
  std::uint64_t q;
  std::uint64_t r;
};

// u / v for a divisor with bit 63 set and u.hi < v, so that the quotient
// fits one word. Long division in base 2^32 (Knuth's algorithm D, two
// digits): each quotient digit is estimated from the top digit of v, which
// is at least 2^31, and the estimate is at most two too large; the loops
// correct it before it is multiplied out.
inline QuotientRemainder pair_divide_long(WordPair u, std::uint64_t v) {
  // With a smaller v the estimates are off by up to 2^32 and their
  // correction never ends, or v1 is zero.
  check_invariant((v >> 63) != 0 && u.hi < v, "pair_divide: divisor without bit 63, or u.hi >= v");
  const std::uint64_t base = std::uint64_t{1} << 32;
  const std::uint64_t v1 = v >> 32;
  const std::uint64_t v0 = v & kLow32;
  const std::uint64_t u1 = u.lo >> 32;
  const std::uint64_t u0 = u.lo & kLow32;

  // The first digit: the top two words of u over v.
  std::uint64_t q1 = u.hi / v1;
  std::uint64_t rest = u.hi - q1 * v1;
  while (q1 >= base || q1 * v0 > ((rest << 32) | u1)) {
    --q1;
    rest += v1;
    if (rest >= base) break;
  }
  // The partial remainder is below v, so it fits a word; the products wrap
  // modulo 2^64 by the same amount on both sides.
  const std::uint64_t u21 = (u.hi << 32) + u1 - q1 * v;

  // The second digit.
  std::uint64_t q0 = u21 / v1;
  rest = u21 - q0 * v1;
  while (q0 >= base || q0 * v0 > ((rest << 32) | u0)) {
    --q0;
    rest += v1;
    if (rest >= base) break;
  }
  return {(q1 << 32) | q0, (u21 << 32) + u0 - q0 * v};
}

// The same quotient and remainder. x86-64 divides 128 bits by 64 in one
// instruction, a few times faster than the long division, and a search
// whose every turn begins a layer divides twice a turn by a new divisor;
// u.hi < v keeps the quotient in a word, so the instruction cannot trap.
inline QuotientRemainder pair_divide(WordPair u, std::uint64_t v) {
#if defined(__x86_64__)
  check_invariant((v >> 63) != 0 && u.hi < v, "pair_divide: divisor without bit 63, or u.hi >= v");
  std::uint64_t q = 0;
  std::uint64_t r = 0;
  __asm__("divq %[v]" : "=a"(q), "=d"(r) : [v] "rm"(v), "a"(u.lo), "d"(u.hi) : "cc");
  return {q, r};
#else
  return pair_divide_long(u, v);
#endif
}

// For a divisor that stays while many dividends change: the reciprocal
// floor((2^128 - 1) / v) - 2^64 of a v with bit 63 set (Moeller and
// Granlund, "Improved division by invariant integers"). The dividend
// 2^128 - 1 - v * 2^64 has its top word ~v below v.
inline std::uint64_t pair_reciprocal(std::uint64_t v) {
  return pair_divide({~v, ~std::uint64_t{0}}, v).q;
}

// u / v as pair_divide gives it, with the reciprocal of v: one wide and one
// narrow product in place of two divisions. The estimate q is at most one
// too small or one too large, and the remainder says which.
inline QuotientRemainder pair_divide_by_reciprocal(WordPair u, std::uint64_t v,
                                                   std::uint64_t reciprocal) {
  check_invariant((v >> 63) != 0 && u.hi < v,
                  "pair_divide_by_reciprocal: divisor without bit 63, or u.hi >= v");
  WordPair q = pair_add(pair_product(reciprocal, u.hi), u);
  q.hi += 1;
  std::uint64_t r = u.lo - q.hi * v;
  // One too large about as often as not: masks, not a branch the machine
  // would mispredict half the time.
  const std::uint64_t too_large = 0 - static_cast<std::uint64_t>(r > q.lo ? 1 : 0);
  q.hi += too_large;
  r += v & too_large;
  if (r >= v) [[unlikely]] {
    q.hi += 1;
    r -= v;
  }
  return {q.hi, r};
}

}  // namespace aircoil
