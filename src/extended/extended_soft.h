// The extended format in integer arithmetic, for machines whose long double
// is something else: a sign, an exponent and a 64-bit significand, each
// operation rounded to nearest, ties to even, exactly as the x86 hardware
// rounds it. It works in 64-bit words and their 32-bit halves
// (extended/word_pair.h), so every machine runs the same code. The exponent is
// a 32-bit integer, wider than the hardware's 15 bits; the search never
// comes near either limit, so nothing else about the range needs emulating.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

#include "extended/bit_cast.h"
#include "extended/word_pair.h"

namespace aircoil {

// The invariant: a finite value (Kind::finite, never zero) has bit 63 of
// its significand set, so every value has one representation and every
// step may rely on its operands' top bits: a division's quotient digits
// are estimated from the divisor's top half, a sum's alignment from the
// exponents alone. Every value is made by the private constructor, which
// checks it in builds with kCheckInvariants; each operation keeps it, and a
// result that cancels to nothing is a zero, not a finite value with no bits.
class SoftExtended {
 public:
  enum class Kind : std::uint8_t { zero, finite, infinite, nan };

  SoftExtended(float v);         // NOLINT(google-explicit-constructor)
  SoftExtended(double v);        // NOLINT(google-explicit-constructor)
  SoftExtended(std::int16_t v);  // NOLINT(google-explicit-constructor)

  static SoftExtended add(SoftExtended a, SoftExtended b);
  static SoftExtended sub(SoftExtended a, SoftExtended b);
  static SoftExtended mul(SoftExtended a, SoftExtended b);
  static SoftExtended div(SoftExtended a, SoftExtended b);
  // Neither operand may be a NaN.
  static bool less(SoftExtended a, SoftExtended b);

  // Rounded once to single precision, subnormals included; infinite when
  // the rounded magnitude exceeds the largest float.
  float to_float() const;
  bool is_nan() const { return kind_ == Kind::nan; }
  bool is_zero() const { return kind_ == Kind::zero; }
  bool is_infinite() const { return kind_ == Kind::infinite; }

  // A finite value is sig * 2^(exp - 63); sig must have bit 63 set.
  static SoftExtended finite(bool negative, std::int32_t exp, std::uint64_t sig) {
    return {Kind::finite, negative, exp, sig};
  }
  Kind kind() const { return kind_; }
  bool negative() const { return negative_; }
  std::int32_t exp() const { return exp_; }
  std::uint64_t sig() const { return sig_; }

  // The steps of the operations on two finite nonzero numbers, for a search
  // that has made sure of that once instead of at every operation.
  // add_finite gives +0 when the terms cancel.
  [[gnu::always_inline]] static SoftExtended add_finite(SoftExtended a, SoftExtended b);
  // A finite magnitude sig * 2^(exp - 63), bit 63 of sig set.
  struct Magnitude {
    std::int32_t exp;
    std::uint64_t sig;
  };
  // The rounding of a product or a like-signed sum whose top bit is bit 127
  // or 126 of `wide`; exp_at_bit127 is the exponent when it is 127.
  static Magnitude round_top(std::int32_t exp_at_bit127, WordPair wide);
  // The rounding of a 64-bit quotient q, bit 63 set, with remainder r:
  // the value is (q + r / divisor) * 2^(exp - 63).
  static Magnitude round_quotient(std::int32_t exp, std::uint64_t q, std::uint64_t r,
                                  std::uint64_t divisor);
  // The bits of to_float for a magnitude whose exponent lies in
  // [kNormalFloatExpMin, kNormalFloatExpMax]: a normal float, whichever way
  // it rounds.
  static constexpr std::int32_t kNormalFloatExpMin = -126;
  static constexpr std::int32_t kNormalFloatExpMax = 126;
  static std::uint32_t normal_float_bits(bool negative, Magnitude m);

 private:
  SoftExtended(Kind kind, bool negative, std::int32_t exp = 0, std::uint64_t sig = 0)
      : kind_(kind), negative_(negative), exp_(exp), sig_(sig) {
    check_invariant(kind != Kind::finite || (sig >> 63) != 0,
                    "a finite SoftExtended without bit 63 of its significand");
  }
  SoftExtended(bool negative, Magnitude m) : SoftExtended(Kind::finite, negative, m.exp, m.sig) {}
  static SoftExtended round_and_pack(bool negative, std::int32_t exp_of_bit0, WordPair wide);
  float to_float_outside_normal_range() const;
  template <int fraction_bits, int exponent_bits>
  [[gnu::always_inline]] static SoftExtended decode(std::uint64_t bits);
  static SoftExtended divide_special(SoftExtended a, SoftExtended b);
  static SoftExtended from_turns(std::int16_t v);

  static constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

  Kind kind_;
  bool negative_;
  std::int32_t exp_;
  std::uint64_t sig_;
};

// Defined here, not in a source file of their own, so that the search inlines
// them: each is a few integer operations.

// A float and a double decode alike: a sign bit, an exponent field (all
// ones: infinity or NaN; the bias: 2^0) and a fraction. Every value of
// either is exact in this format.
template <int fraction_bits, int exponent_bits>
inline SoftExtended SoftExtended::decode(std::uint64_t bits) {
  const bool negative = ((bits >> (fraction_bits + exponent_bits)) & 1) != 0;
  const auto max_field = static_cast<std::int32_t>((1U << exponent_bits) - 1);
  const auto field = static_cast<std::int32_t>(bits >> fraction_bits) & max_field;
  const std::int32_t bias = max_field >> 1;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << fraction_bits) - 1);
  if (field == max_field) return {fraction == 0 ? Kind::infinite : Kind::nan, negative};
  if (field == 0) {
    if (fraction == 0) return {Kind::zero, negative};
    // A subnormal, fraction * 2^(1 - bias - fraction_bits): normal here.
    const int shift = std::countl_zero(fraction);
    return {Kind::finite, negative, 1 - bias - fraction_bits + 63 - shift, fraction << shift};
  }
  const std::uint64_t sig = (std::uint64_t{1} << fraction_bits) | fraction;
  return {Kind::finite, negative, field - bias, sig << (63 - fraction_bits)};
}

inline SoftExtended::SoftExtended(double v)
    : SoftExtended(decode<52, 11>(bit_cast<std::uint64_t>(v))) {}

inline SoftExtended::SoftExtended(float v)
    : SoftExtended(decode<23, 8>(bit_cast<std::uint32_t>(v))) {}

inline SoftExtended SoftExtended::from_turns(std::int16_t v) {
  if (v == 0) return {Kind::zero, false};
  const bool negative = v < 0;
  const std::uint64_t magnitude = negative ? -static_cast<std::int64_t>(v) : v;
  const int shift = std::countl_zero(magnitude);
  return {Kind::finite, negative, 63 - shift, magnitude << shift};
}

inline SoftExtended::SoftExtended(std::int16_t v) : SoftExtended(from_turns(v)) {}

// The rounding to a 64-bit significand of a value whose top bit is bit 127
// or 126 of `wide` (a product, or a sum of like signs): exp_at_bit127 is the
// exponent when it is 127. Once the top bit is in place, the low word holds
// what lies below the last place: adding half a unit, 2^63, to it carries
// into the significand exactly when that is half a unit or more. A low
// word of exactly half is the tie, where the carry must leave an even
// significand: clearing bit 0 after it does that, since the significand
// plus one is even when the significand was odd.
inline SoftExtended::Magnitude SoftExtended::round_top(std::int32_t exp_at_bit127, WordPair wide) {
  // A product's top bit is either place about as often: a choice of two
  // values, not a branch.
  const bool at127 = (wide.hi >> 63) != 0;
  std::uint64_t sig = at127 ? wide.hi : (wide.hi << 1) | (wide.lo >> 63);
  const std::uint64_t low = at127 ? wide.lo : wide.lo << 1;
  std::int32_t exp = at127 ? exp_at_bit127 : exp_at_bit127 - 1;
  sig += low >> 63;
  if (low == kTop) [[unlikely]] {
    sig &= ~std::uint64_t{1};
  }
  // Rounding up from all ones carries out: the next power of two.
  if (sig == 0) [[unlikely]] {
    sig = kTop;
    ++exp;
  }
  return {exp, sig};
}

// The value wide * 2^exp_of_bit0, with its top bit anywhere (a difference
// that cancelled): shifted up to bit 127 first.
inline SoftExtended SoftExtended::round_and_pack(bool negative, std::int32_t exp_of_bit0,
                                                 WordPair wide) {
  if (wide.hi == 0 && wide.lo == 0) return {Kind::zero, negative};
  const int shift = pair_countl_zero(wide);
  return {negative, round_top(exp_of_bit0 + 127 - shift, pair_shift_left(wide, shift))};
}

// a + b, both finite and nonzero.
inline SoftExtended SoftExtended::add_finite(SoftExtended a, SoftExtended b) {
  // A zero's significand is no number to align: 0 + b would come out as b
  // shifted down, bit 63 lost.
  check_invariant(a.kind_ == Kind::finite && b.kind_ == Kind::finite,
                  "add_finite with an operand that is not finite and nonzero");
  // The commonest sum in the search, a length growing by one turn's: like
  // signs, one larger than the other by 1 to 63 binary places (a, after the
  // swap), and no carry into the next power of two. The sum of the
  // significands, b's shifted down, keeps a's exponent; the bits shifted
  // out are what lies below the last place.
  std::int64_t places = std::int64_t{a.exp_} - b.exp_;
  if (places < 0) {
    std::swap(a, b);
    places = -places;
  }
  if (a.negative_ == b.negative_ && places > 0 && places < 64) {
    const std::uint64_t sum = a.sig_ + (b.sig_ >> places);
    if (sum >= a.sig_) {  // no carry out
      const std::uint64_t below = b.sig_ << (64 - places);
      return {a.negative_, round_top(a.exp_, {sum, below})};
    }
  }
  // Order by magnitude, so the difference of magnitudes is never negative.
  if (b.exp_ > a.exp_ || (b.exp_ == a.exp_ && b.sig_ > a.sig_)) std::swap(a, b);
  // Each significand sits at bits 126..63: room above for the carry of a
  // sum, and 63 guard bits below.
  const WordPair big{a.sig_ >> 1, a.sig_ << 63};
  WordPair small{b.sig_ >> 1, b.sig_ << 63};
  const std::int64_t distance = std::int64_t{a.exp_} - b.exp_;
  if (distance >= 127) {
    small = {0, 1};  // only a sticky bit is left of it
  } else if (distance <= 63) {
    small = pair_shift_right(small, static_cast<int>(distance));  // into the guard bits: exact
  } else {
    // What is lost lies below the round bit even after the one bit a
    // cancellation can take, so it is kept as a sticky bit in bit 0. The
    // bits shifted out are the whole low word and the lowest distance - 64
    // bits of the high one.
    const auto s = static_cast<int>(distance);
    const std::uint64_t high_lost = small.hi & ((std::uint64_t{1} << (s - 64)) - 1);
    const bool lost = small.lo != 0 || high_lost != 0;
    small = pair_shift_right(small, s);
    small.lo |= lost ? 1U : 0U;
  }
  if (a.negative_ == b.negative_) return {a.negative_, round_top(a.exp_ + 1, pair_add(big, small))};
  const WordPair difference = pair_sub(big, small);
  if (difference.hi == 0 && difference.lo == 0) {
    return {Kind::zero, false};  // x - x is +0 when rounding to nearest
  }
  return round_and_pack(a.negative_, a.exp_ - 126, difference);
}

inline SoftExtended SoftExtended::add(SoftExtended a, SoftExtended b) {
  // Two nonzero numbers are what the search adds nearly always.
  if (a.kind_ == Kind::finite && b.kind_ == Kind::finite) [[likely]] {
    return add_finite(a, b);
  }
  if (a.is_nan()) return a;
  if (b.is_nan()) return b;
  if (a.kind_ == Kind::infinite) {
    if (b.kind_ == Kind::infinite && a.negative_ != b.negative_) return {Kind::nan, false};
    return a;
  }
  if (b.kind_ == Kind::infinite) return b;
  if (b.is_zero()) {
    // -0 + -0 is -0; +0 + -0 is +0.
    if (a.is_zero()) return {Kind::zero, a.negative_ && b.negative_};
    return a;
  }
  return b;  // a is zero, b is not
}

inline SoftExtended SoftExtended::sub(SoftExtended a, SoftExtended b) {
  if (b.is_nan()) return b;
  b.negative_ = !b.negative_;
  return add(a, b);
}

inline SoftExtended SoftExtended::mul(SoftExtended a, SoftExtended b) {
  if (a.kind_ == Kind::finite && b.kind_ == Kind::finite) [[likely]] {
    // The product of two 64-bit significands is exact in 128 bits.
    return {a.negative_ != b.negative_,
            round_top(a.exp_ + b.exp_ + 1, pair_product(a.sig_, b.sig_))};
  }
  if (a.is_nan()) return a;
  if (b.is_nan()) return b;
  const bool negative = a.negative_ != b.negative_;
  if (a.kind_ == Kind::infinite || b.kind_ == Kind::infinite) {
    if (a.is_zero() || b.is_zero()) return {Kind::nan, false};
    return {Kind::infinite, negative};
  }
  return {Kind::zero, negative};
}

// Division with a zero, an infinity or a NaN among the operands.
inline SoftExtended SoftExtended::divide_special(SoftExtended a, SoftExtended b) {
  if (a.is_nan()) return a;
  if (b.is_nan()) return b;
  const bool negative = a.negative_ != b.negative_;
  if (a.kind_ == Kind::infinite) {
    if (b.kind_ == Kind::infinite) return {Kind::nan, false};
    return {Kind::infinite, negative};
  }
  if (b.kind_ == Kind::infinite) return {Kind::zero, negative};
  if (b.is_zero()) {
    if (a.is_zero()) return {Kind::nan, false};
    return {Kind::infinite, negative};
  }
  return {Kind::zero, negative};  // 0 / finite
}

inline SoftExtended SoftExtended::div(SoftExtended a, SoftExtended b) {
  if (a.kind_ != Kind::finite || b.kind_ != Kind::finite) [[unlikely]] {
    return divide_special(a, b);
  }
  const bool negative = a.negative_ != b.negative_;

  // Step 1: the quotient of exactly 64 bits. With a.sig >= b.sig the ratio
  // is in [1, 2), so the dividend is shifted by 63; otherwise it is in
  // (1/2, 1) and shifted by 64. Either way its top word is below b.sig.
  const std::uint64_t by63 = a.sig_ >= b.sig_ ? 1 : 0;
  const QuotientRemainder qr = pair_divide({a.sig_ >> by63, (a.sig_ << 63) & (0 - by63)}, b.sig_);
  return {negative, round_quotient(a.exp_ - b.exp_ - 1 + static_cast<std::int32_t>(by63), qr.q,
                                   qr.r, b.sig_)};
}

// Step 2: the remainder rounds. What is left is r / divisor of a unit in the
// last place: more than half when r > divisor - r, exactly half when equal.
inline SoftExtended::Magnitude SoftExtended::round_quotient(std::int32_t exp, std::uint64_t q,
                                                            std::uint64_t r,
                                                            std::uint64_t divisor) {
  const std::uint64_t rest = divisor - r;
  q += (r > rest ? 1U : 0U) | (r == rest ? q & 1 : 0U);
  if (q == 0) [[unlikely]] {
    q = kTop;
    ++exp;
  }
  return {exp, q};
}

inline bool SoftExtended::less(SoftExtended a, SoftExtended b) {
  // Zeros of either sign are equal.
  if (a.is_zero() && b.is_zero()) return false;
  const auto magnitude_less = [](const SoftExtended& x, const SoftExtended& y) {
    const auto rank = [](Kind k) { return k == Kind::zero ? 0 : (k == Kind::finite ? 1 : 2); };
    if (rank(x.kind_) != rank(y.kind_)) return rank(x.kind_) < rank(y.kind_);
    if (x.kind_ != Kind::finite) return false;
    return x.exp_ < y.exp_ || (x.exp_ == y.exp_ && x.sig_ < y.sig_);
  };
  const bool a_negative = a.negative_ && !a.is_zero();
  const bool b_negative = b.negative_ && !b.is_zero();
  if (a_negative != b_negative) return a_negative;
  return a_negative ? magnitude_less(b, a) : magnitude_less(a, b);
}

// A normal float that cannot overflow, even when it rounds up. It keeps the
// top 24 bits of sig; bit 39 is the round bit and the 39 below it are
// sticky. A 24-bit result with its leading bit in place adds one to the
// exponent field, so the field is written one lower; rounding up from 24
// ones gives 2^24, which adds two: the next exponent with a zero fraction,
// as it should.
inline std::uint32_t SoftExtended::normal_float_bits(bool negative, Magnitude m) {
  std::uint64_t kept = m.sig >> 40;
  const std::uint64_t sticky = (m.sig & ((std::uint64_t{1} << 39) - 1)) != 0 ? 1 : 0;
  kept += ((m.sig >> 39) & 1) & (sticky | (kept & 1));
  const auto field = static_cast<std::uint32_t>(m.exp + 126);
  const std::uint32_t sign = negative ? 0x80000000U : 0U;
  return sign | ((field << 23) + static_cast<std::uint32_t>(kept));
}

inline float SoftExtended::to_float() const {
  // Nearly every store.
  if (kind_ == Kind::finite && exp_ >= kNormalFloatExpMin && exp_ <= kNormalFloatExpMax)
      [[likely]] {
    return bit_cast<float>(normal_float_bits(negative_, {exp_, sig_}));
  }
  return to_float_outside_normal_range();
}

// Zeros, infinities, NaNs, subnormals and the stores that may overflow.
[[gnu::noinline]] inline float SoftExtended::to_float_outside_normal_range() const {
  const std::uint32_t sign = negative_ ? 0x80000000U : 0U;
  switch (kind_) {
    case Kind::zero: return bit_cast<float>(sign);
    case Kind::infinite: return bit_cast<float>(sign | 0x7F800000U);
    case Kind::nan: return std::numeric_limits<float>::quiet_NaN();
    case Kind::finite: break;
  }
  // The value is sig * 2^(exp - 63). Step 1: the weight of the last bit
  // kept, 2^lsb: 24 bits for a normal float, fewer below 2^-126, where every
  // float is a multiple of 2^-149.
  const std::int32_t lsb = exp_ - 23 < -149 ? -149 : exp_ - 23;
  const std::int64_t shift = std::int64_t{lsb} - exp_ + 63;  // at least 40
  // Step 2: the kept bits, the round bit and the sticky bits.
  std::uint64_t kept = 0;
  bool round = false;
  bool sticky = false;
  if (shift >= 65) {
    sticky = true;  // all of sig lies below the round bit
  } else if (shift == 64) {
    round = true;  // bit 63 is set
    sticky = (sig_ & (kTop - 1)) != 0;
  } else {
    kept = sig_ >> shift;
    round = ((sig_ >> (shift - 1)) & 1) != 0;
    sticky = (sig_ & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
  }
  if (round && (sticky || (kept & 1) != 0)) ++kept;
  // Step 3: pack. Below 2^-126 the kept bits are the float's bits as they
  // stand; a subnormal that rounds up to 2^23 is the smallest normal float.
  if (lsb == -149 && exp_ < -126) {
    return bit_cast<float>(sign | static_cast<std::uint32_t>(kept));
  }
  std::int32_t exp = exp_;
  if (kept == (std::uint64_t{1} << 24)) {
    kept >>= 1;
    ++exp;
  }
  if (exp > 127) return bit_cast<float>(sign | 0x7F800000U);
  const auto biased = static_cast<std::uint32_t>(exp + 127);
  return bit_cast<float>(sign | (biased << 23) | (static_cast<std::uint32_t>(kept) & 0x7FFFFFU));
}

}  // namespace aircoil
