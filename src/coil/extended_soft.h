// The extended format in integer arithmetic, for machines whose long double
// is something else: a sign, an exponent and a 64-bit significand, each
// operation rounded to nearest, ties to even, exactly as the x86 hardware
// rounds it. The exponent is a 32-bit integer, wider than the hardware's
// 15 bits; the search never comes near either limit, so nothing else about
// the range needs emulating.
#pragma once

#include <cstdint>

namespace aircoil {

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

  // A finite value is sig * 2^(exp - 63), with bit 63 of sig set.
  static SoftExtended finite(bool negative, std::int32_t exp, std::uint64_t sig) {
    return {Kind::finite, negative, exp, sig};
  }
  Kind kind() const { return kind_; }
  bool negative() const { return negative_; }
  std::int32_t exp() const { return exp_; }
  std::uint64_t sig() const { return sig_; }

 private:
  SoftExtended(Kind kind, bool negative, std::int32_t exp = 0, std::uint64_t sig = 0)
      : kind_(kind), negative_(negative), exp_(exp), sig_(sig) {}
  __extension__ using Wide = unsigned __int128;
  static SoftExtended round_and_pack(bool negative, std::int32_t exp_of_bit0, Wide wide);
  static SoftExtended add_magnitudes(SoftExtended a, SoftExtended b, bool negate_b);

  Kind kind_;
  bool negative_;
  std::int32_t exp_;
  std::uint64_t sig_;
};

}  // namespace aircoil
