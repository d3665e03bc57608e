// A deterministic stream of operations on the integer extended format, the
// same on every machine: the operands come from integer arithmetic alone
// (splitmix64, bit patterns decoded exactly), never from the machine's
// floating point. The results of each chunk of the stream are folded into
// one hash of their values (kind, sign, exponent, significand), not of
// their bytes in memory, so a big-endian machine folds the same numbers.
// The x86 hardware's hashes, recorded once, let a machine without it check
// single operations and stores.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "extended/extended_soft.h"
#include "extended/word_pair.h"

namespace aircoil::vectors {

enum class Operation : std::uint8_t { add, sub, mul, div, less, to_float };
inline constexpr std::array<const char*, 6> kOperationNames = {"add", "sub",  "mul",
                                                               "div", "less", "to_float"};

inline constexpr int kChunks = 16;
inline constexpr int kChunkSize = 8192;

// The result of one operation as numbers: a value of the format, a truth
// value, or the bits of a float.
struct Result {
  std::uint64_t words[3];
};

inline Result value_result(const SoftExtended& v) {
  const auto kind = static_cast<std::uint64_t>(v.kind());
  switch (v.kind()) {
    case SoftExtended::Kind::nan: return {{kind, 0, 0}};  // the sign of a NaN is not compared
    case SoftExtended::Kind::finite:
      return {{kind | (v.negative() ? 0x100U : 0U),
               static_cast<std::uint64_t>(static_cast<std::int64_t>(v.exp())), v.sig()}};
    default: return {{kind | (v.negative() ? 0x100U : 0U), 0, 0}};
  }
}

inline Result truth_result(bool b) { return {{b ? 1U : 0U, 0, 0}}; }

inline Result float_result(float f) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
  const bool nan = (bits & 0x7F800000U) == 0x7F800000U && (bits & 0x7FFFFFU) != 0;
  return {{nan ? 0x7FC00000U : bits, 0, 0}};
}

// Each step is a bijection of the hash for a fixed word and of the word for
// a fixed hash, so one result that differs always changes the chunk's hash.
class Hash {
 public:
  void add(const Result& r) {
    for (const std::uint64_t w : r.words) h_ = (h_ ^ w) * 0x100000001B3U;
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xCBF29CE484222325U;
};

// Every draw is a statement of its own: the order in which the arguments
// of one call are evaluated differs between compilers and machines.
class OperandStream {
 public:
  explicit OperandStream(std::uint64_t seed) : state_(seed) {}

  std::uint64_t word() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15U);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(word() % static_cast<std::uint64_t>(n)); }
  bool coin() { return (word() & 1) != 0; }

  // Weighted: floats and doubles of any finite value, full significands,
  // and values built against `other`: at or around the round bit of a sum,
  // nearly its negative, far enough below it to be only sticky bits, and a
  // dividend whose quotient by it lies next to a tie; zeros, infinities and
  // NaNs now and then; and what a search meets at every magnitude: floats
  // of any exponent, subnormal ones among them, zeros as often as any of
  // those, and the negative of `other` with only its lowest bits changed,
  // whose sum keeps a few bits or none.
  SoftExtended next(const SoftExtended& other) {
    switch (below(14)) {
      case 0: return any_float();
      case 1: return any_double();
      case 2:
      case 3: return full(below(160) - 80);
      case 4: return near_tie(other);
      case 5: return near_cancel(other);
      case 6: return float_edge();
      case 7: return far_below(other);
      case 8: return quotient_near_tie(other);
      case 9: return special();
      case 11: return float_of_any_exponent();
      case 12: return SoftExtended(coin() ? 0.0 : -0.0);
      case 13: return cancel_to_few_bits(other);
      default: return full(below(40) - 20);
    }
  }

  // Exponents from below the subnormal floats to above the largest float,
  // with significands cut to a tie of the float below, or random.
  SoftExtended float_edge() {
    const int e = coin() ? -152 + below(30) : 124 + below(6);
    std::uint64_t sig = word() | kTop;
    switch (below(4)) {
      case 0: {
        const int cut = 40 + below(24);  // a round bit and nothing after it
        sig = (sig >> cut << cut) | (std::uint64_t{1} << (cut - 1));
        sig &= ~((std::uint64_t{1} << (cut - 1)) - 1);
        break;
      }
      case 1: sig |= ~std::uint64_t{0} >> below(30); break;  // ones that carry on rounding
      default: break;
    }
    return SoftExtended::finite(coin(), e, sig);
  }

  // Not a NaN, for the ordered comparison.
  SoftExtended next_number(const SoftExtended& other) {
    for (;;) {
      const SoftExtended v = next(other);
      if (!v.is_nan()) return v;
    }
  }

 private:
  static constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

  SoftExtended any_float() {
    for (;;) {
      const float f = std::bit_cast<float>(static_cast<std::uint32_t>(word()));
      const SoftExtended v(f);
      if (v.kind() != SoftExtended::Kind::nan && v.kind() != SoftExtended::Kind::infinite) return v;
    }
  }
  // The exponent field uniform over the finite ones: one in 255 subnormal.
  SoftExtended float_of_any_exponent() {
    const auto field = static_cast<std::uint32_t>(below(255));
    std::uint32_t fraction = static_cast<std::uint32_t>(word()) & 0x7FFFFFU;
    if (field == 0) fraction >>= below(23);  // every place of a subnormal's top bit
    if (field == 0 && fraction == 0) fraction = 1;
    const std::uint32_t sign = coin() ? 0x80000000U : 0U;
    return SoftExtended(std::bit_cast<float>(sign | (field << 23) | fraction));
  }
  SoftExtended cancel_to_few_bits(const SoftExtended& other) {
    if (!usable(other)) return full(0);
    const int bits = below(9);
    const std::uint64_t low = word() & ((std::uint64_t{1} << bits) - 1);
    return SoftExtended::finite(!other.negative(), other.exp(), (other.sig() ^ low) | kTop);
  }
  SoftExtended any_double() {
    for (;;) {
      const SoftExtended v(std::bit_cast<double>(word()));
      if (v.kind() != SoftExtended::Kind::nan && v.kind() != SoftExtended::Kind::infinite) return v;
    }
  }
  SoftExtended full(int e) {
    const bool negative = coin();
    return SoftExtended::finite(negative, e, word() | kTop);
  }

  static bool usable(const SoftExtended& v) { return v.kind() == SoftExtended::Kind::finite; }

  SoftExtended near_tie(const SoftExtended& other) {
    if (!usable(other)) return full(0);
    std::uint64_t sig = kTop;
    if (coin()) {
      const std::uint64_t bits = word();
      sig |= bits >> below(64);
    }
    const bool negative = coin();
    return SoftExtended::finite(negative, other.exp() - 64 - below(5), sig);
  }
  SoftExtended near_cancel(const SoftExtended& other) {
    if (!usable(other)) return full(0);
    const std::uint64_t bits = word();
    const std::uint64_t sig = (other.sig() ^ (bits >> (below(63) + 1))) | kTop;
    return SoftExtended::finite(!other.negative(), other.exp() + below(3) - 1, sig);
  }
  SoftExtended far_below(const SoftExtended& other) {
    if (!usable(other)) return full(0);
    const bool negative = coin();
    const int exp = other.exp() - 64 - below(80);
    return SoftExtended::finite(negative, exp, word() | kTop);
  }
  // A dividend a with a / other = (Q + 1/2)(1 - e), e below 2^-64, for a
  // 64-bit Q: the top 64 bits of other.sig * (2Q + 1), moved by one unit
  // either way now and then.
  SoftExtended quotient_near_tie(const SoftExtended& other) {
    if (!usable(other)) return full(0);
    const std::uint64_t q = word() | kTop;
    // 2Q + 1 = 2^64 + low, so the product is other.sig * low + other.sig * 2^64.
    const std::uint64_t low = (q << 1) | 1;
    WordPair p = pair_product(other.sig(), low);
    const std::uint64_t hi = p.hi + other.sig();
    const bool carry = hi < p.hi;
    p.hi = hi;
    std::uint64_t sig = carry ? kTop | (p.hi >> 1) : p.hi;
    const int jitter = below(4);
    if (jitter == 1 && sig != ~std::uint64_t{0}) ++sig;
    if (jitter == 2 && sig != kTop) --sig;
    const bool negative = coin();
    return SoftExtended::finite(negative, other.exp() + below(5) - 2, sig);
  }
  SoftExtended special() {
    switch (below(8)) {
      case 0: return SoftExtended(0.0);
      case 1: return SoftExtended(-0.0);
      case 2: return SoftExtended(std::bit_cast<double>(std::uint64_t{0x7FF0000000000000U}));
      case 3: return SoftExtended(std::bit_cast<double>(std::uint64_t{0xFFF0000000000000U}));
      case 4: return SoftExtended(std::bit_cast<double>(std::uint64_t{0x7FF8000000000000U}));
      case 5: return SoftExtended(std::bit_cast<float>(std::uint32_t{1}));            // 2^-149
      case 6: return SoftExtended(std::bit_cast<float>(std::uint32_t{0x7F7FFFFFU}));  // largest
      default: return SoftExtended(std::int16_t{1});
    }
  }

  std::uint64_t state_;
};

// The hash of one chunk of one operation's stream under an implementation:
// `binary(op, a, b)` gives the Result of add, sub, mul, div or less, and
// `store(a)` that of to_float.
template <class Binary, class Store>
std::uint64_t chunk_hash(Operation op, int chunk, Binary binary, Store store) {
  OperandStream operands((static_cast<std::uint64_t>(op) << 32) |
                         static_cast<std::uint64_t>(chunk));
  Hash hash;
  SoftExtended previous(1.0);
  for (int i = 0; i < kChunkSize; ++i) {
    if (op == Operation::to_float) {
      hash.add(store(i % 2 == 0 ? operands.float_edge() : operands.next(previous)));
      continue;
    }
    const bool ordered = op == Operation::less;
    const SoftExtended a = ordered ? operands.next_number(previous) : operands.next(previous);
    const SoftExtended b = ordered ? operands.next_number(a) : operands.next(a);
    hash.add(binary(op, a, b));
    // A result feeds the next operands only within a range far inside the
    // hardware's: products of products would otherwise grow towards its
    // limits, which the integer implementation does not share.
    if (a.kind() == SoftExtended::Kind::finite && a.exp() > -1000 && a.exp() < 1000) previous = a;
  }
  return hash.value();
}

struct RecordedHash {
  Operation op;
  int chunk;
  std::uint64_t hash;
};

}  // namespace aircoil::vectors
