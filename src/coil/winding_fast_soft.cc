// The search in the integer extended format without a check at every
// operation. Everything that depends only on the layer (the thickness t,
// the diameter term Vd and the layer count u) is computed once when a layer
// begins, with the checked unit and in the order of the checked search:
// the correction factor times l, r * r, pi * Vd and the capacity times u.
// Each of these values is the same number at every turn of its layer, so
// computing it once gives the same bits. What remains of a turn is four
// products, one quotient, one sum and two stores, on numbers known to be
// finite and nonzero, so none of them can raise a condition but a store's
// overflow, which ends this run.
#include <cmath>
#include <cstdint>

#include "coil/extended_soft.h"
#include "coil/winding_fast.h"
#include "coil/word_pair.h"

namespace aircoil {

namespace {

using S = SoftExtended;

constexpr double k045 = 0.45;
constexpr double k064 = 0.64;
constexpr double k084 = 0.84;
constexpr double kMu = 1e-07;

bool finite_nonzero(const S& v) { return v.kind() == S::Kind::finite; }

// a * b, both finite and nonzero.
[[gnu::always_inline]] inline S mul(S a, S b) {
  return S::round_top(a.negative() != b.negative(), a.exp() + b.exp() + 1,
                      pair_product(a.sig(), b.sig()));
}

// The same for a b of at most 32 significant bits: a float or a turn count.
[[gnu::always_inline]] inline S mul_short(S a, S b) {
  return S::round_top(a.negative() != b.negative(), a.exp() + b.exp() + 1,
                      pair_product_by_high_half(a.sig(), b.sig()));
}

// A divisor of many quotients: finite, nonzero, with its reciprocal.
struct Divisor {
  S value;
  std::uint64_t reciprocal;
};

// a / b, a finite and nonzero; the same steps as S::div.
[[gnu::always_inline]] inline S div(S a, const Divisor& b) {
  const std::uint64_t sig = b.value.sig();
  const std::uint64_t by63 = a.sig() >= sig ? 1 : 0;
  const QuotientRemainder qr =
      pair_divide_by_reciprocal({a.sig() >> by63, (a.sig() << 63) & (0 - by63)}, sig, b.reciprocal);
  return S::round_quotient(a.negative() != b.value.negative(),
                           a.exp() - b.value.exp() - 1 + static_cast<std::int32_t>(by63), qr.q,
                           qr.r, sig);
}

// The store of a finite number; false when it overflows. A normal float
// keeps the top 24 bits of the significand: bit 39 is the round bit and
// the 39 below are sticky. Subnormal and overflowing results, rare here,
// take the full rounding.
[[gnu::always_inline]] inline bool store(S v, float& out) {
  if (v.exp() < -126 || v.exp() > 126) [[unlikely]] {
    out = v.to_float();
    return !std::isinf(out);
  }
  const std::uint64_t sig = v.sig();
  std::uint64_t kept = sig >> 40;
  const std::uint64_t sticky = (sig & ((std::uint64_t{1} << 39) - 1)) != 0 ? 1 : 0;
  kept += ((sig >> 39) & 1) & (sticky | (kept & 1));
  // Rounding up from 24 ones gives 2^24: the next exponent, fraction zero,
  // which the addition into the exponent field below does by itself.
  const std::uint32_t sign = v.negative() ? 0x80000000U : 0U;
  const auto biased = static_cast<std::uint32_t>(v.exp() + 126);
  out = std::bit_cast<float>(sign | ((biased << 23) + static_cast<std::uint32_t>(kept)));
  return true;
}

// The first turn count N >= 1 for which x < N holds, or one past the last
// turn: from the integer part of x.
int first_turn_above(const S& x) {
  if (x.is_zero() || x.negative()) return 1;
  if (x.is_infinite() || x.exp() >= 15) return kMaxTurns + 1;
  if (x.exp() < 0) return 1;
  return static_cast<int>(x.sig() >> (63 - x.exp())) + 1;
}

// The values that change only when a layer begins, for the state of the
// search at its beginning: the checked steps of a turn that do not involve
// N, M or Lpr, in their order.
struct Layer {
  Divisor denominator;  // the correction factor times l
  S rr;                 // the mean radius squared
  S pi_Vd;              // the length of a turn
  int next_layer_at;    // the first turn count above the capacity times u
};

// Runs on x so that a condition stays recorded; false when the faster run
// cannot go on with these values.
[[gnu::noinline]] bool begin_layer(BasicFpu<S>& x, const S& d, const S& l, const S& capacity,
                                   float pi, float t, float Vd, float u, Layer& layer) {
  const S D = x.add(d, t);
  S K = x.div(x.mul(D, k045), l);
  K = x.add(K, 1.0);
  const S sum_td = x.add(t, d);
  K = x.add(K, x.div(x.mul(t, k064), sum_td));
  const S over_l = x.div(x.mul(t, k084), l);
  K = x.add(K, over_l);
  layer.denominator.value = x.mul(K, l);
  const S half_t = x.mul(t, 0.5);
  const S r = x.add(half_t, x.mul(d, 0.5));
  layer.rr = x.mul(r, r);
  layer.pi_Vd = x.mul(pi, Vd);
  const S capacity_u = x.mul(capacity, u);
  if (x.condition() != FpCondition::none || !finite_nonzero(layer.denominator.value) ||
      !finite_nonzero(layer.rr) || !finite_nonzero(layer.pi_Vd) || capacity_u.is_nan()) {
    return false;
  }
  layer.denominator.reciprocal = pair_reciprocal(layer.denominator.value.sig());
  layer.next_layer_at = first_turn_above(capacity_u);
  return true;
}

// The stores that begin a layer, as the checked search does them; false
// on a condition.
[[gnu::noinline]] bool next_layer(BasicFpu<S>& x, float Cu, float& Vd, float& u, float& t) {
  Vd = x.store(x.add(Vd, Cu));
  u = x.store(x.add(u, 1.0));
  t = x.store(x.add(t, Cu));
  return x.condition() == FpCondition::none;
}

}  // namespace

std::optional<Winding> wind_fast_soft(float d, float l, float Cu, float L) {
  if (std::isnan(d) || std::isnan(l) || std::isnan(Cu) || std::isnan(L)) return std::nullopt;
  BasicFpu<S> x;

  const float pi = 3.1415927F;
  const S pi_x(pi);
  const S d_x(d);
  const S l_x(l);
  float u = 1;
  std::int16_t N = 0;
  float M = 0;
  float Vd = x.store(x.add(d, Cu));
  float t = Cu;

  const S constant = x.mul(x.mul(4.0, pi), kMu);
  const S capacity = x.div(l, Cu);

  Layer layer{{S(0.0), 0}, S(0.0), S(0.0), 0};
  bool layer_begins = true;
  Winding w;

  for (;;) {
    ++N;

    if (layer_begins) {
      if (!begin_layer(x, d_x, l_x, capacity, pi, t, Vd, u, layer)) return std::nullopt;
      layer_begins = false;
    }

    const S n(N);
    S numerator = mul_short(constant, n);
    numerator = mul_short(numerator, n);
    numerator = mul(numerator, layer.rr);
    numerator = mul_short(numerator, pi_x);
    float Lpr = 0;
    if (!store(div(numerator, layer.denominator), Lpr)) return std::nullopt;

    // M is zero at the first turn and whenever the lengths cancelled; zero
    // plus a nonzero number is that number, exactly.
    const S length = M == 0 ? layer.pi_Vd : S::add_finite(S(M), layer.pi_Vd);
    if (length.is_zero()) {
      M = 0;
    } else if (!store(length, M)) {
      return std::nullopt;
    }

    if (N >= layer.next_layer_at) {
      if (!next_layer(x, Cu, Vd, u, t)) return std::nullopt;
      layer_begins = true;
    }

    if (!(Lpr < L)) break;
    if (N == kMaxTurns) {
      w.stop = WindingStop::turn_limit;
      break;
    }
  }

  w.N = N;
  w.M = M;
  w.u = u;
  return w;
}

}  // namespace aircoil
