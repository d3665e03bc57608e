// The search in the integer extended format without a check at every
// operation. Step 1: everything that depends only on the layer (the
// thickness t, the diameter term Vd and the layer count u) is computed once
// when a layer begins, in the order of the checked search: the correction
// factor times l, r * r, pi * Vd and the capacity times u. Each of these
// values is the same number at every turn of its layer, so computing it
// once gives the same bits. Step 2: the turn where the layer stops the
// search, if it does, is found by bisection over the layer's turns (see
// first_stop), unless an estimate in double precision shows that even the
// layer's last turn stays below the wanted inductance (see surely_below);
// the layer's inductance values are then not computed at all. Step 3:
// what remains of a turn is the length's sum and its store. All of it runs
// on numbers known to be finite and nonzero, so no condition can arise but
// a store's overflow, which ends this run; where that is not known, the
// checked steps decide.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "extended/bit_cast.h"
#include "extended/extended_soft.h"
#include "extended/word_pair.h"
#include "formula/model_constants.h"
#include "formula/winding_fast.h"

namespace aircoil {

namespace {

using S = SoftExtended;
using Magnitude = SoftExtended::Magnitude;

using model::k045;
using model::k064;
using model::k084;
using model::kMu;

bool finite_nonzero(const S& v) { return v.kind() == S::Kind::finite; }

bool positive_float(float f) { return f > 0 && std::isfinite(f); }

Magnitude magnitude(const S& v) { return {v.exp(), v.sig()}; }

// The numerator of a turn is a product of positive numbers: the constant,
// N twice, r * r and pi. Its steps work on magnitudes alone.

[[gnu::always_inline]] inline Magnitude mul(Magnitude a, Magnitude b) {
  return S::round_top(a.exp + b.exp + 1, pair_product(a.sig, b.sig));
}

// The same for a b of at most 32 significant bits: a float or a turn count.
[[gnu::always_inline]] inline Magnitude mul_short(Magnitude a, Magnitude b) {
  return S::round_top(a.exp + b.exp + 1, pair_product_by_high_half(a.sig, b.sig));
}

// A turn count, exactly.
[[gnu::always_inline]] inline Magnitude turns(std::int16_t n) {
  const auto magnitude = static_cast<std::uint64_t>(n);
  const int shift = std::countl_zero(magnitude);
  return {63 - shift, magnitude << shift};
}

// A divisor of many quotients, finite and nonzero, with its reciprocal, or
// zero in its place where too few quotients would repay computing it (no
// divisor has a reciprocal of zero).
struct Divisor {
  bool negative;
  Magnitude magnitude;
  std::uint64_t reciprocal;
};

// a / b; the same steps as S::div.
[[gnu::always_inline]] inline Magnitude div(Magnitude a, const Divisor& b) {
  const std::uint64_t sig = b.magnitude.sig;
  const std::uint64_t by63 = a.sig >= sig ? 1 : 0;
  const WordPair dividend{a.sig >> by63, (a.sig << 63) & (0 - by63)};
  const QuotientRemainder qr = b.reciprocal != 0
                                   ? pair_divide_by_reciprocal(dividend, sig, b.reciprocal)
                                   : pair_divide(dividend, sig);
  return S::round_quotient(a.exp - b.magnitude.exp - 1 + static_cast<std::int32_t>(by63), qr.q,
                           qr.r, sig);
}

// The store of a finite number, as the bits of the float; false when it
// overflows.
[[gnu::always_inline]] inline bool store(bool negative, Magnitude m, std::uint32_t& bits) {
  if (m.exp < S::kNormalFloatExpMin || m.exp > S::kNormalFloatExpMax) [[unlikely]] {
    bits = bit_cast<std::uint32_t>(S::finite(negative, m.exp, m.sig).to_float());
    return (bits & 0x7F800000U) != 0x7F800000U;
  }
  bits = S::normal_float_bits(negative, m);
  return true;
}

// A float from its bits; only zeros and subnormals take the long way.
[[gnu::always_inline]] inline S from_float_bits(std::uint32_t bits) {
  const std::uint32_t field = (bits >> 23) & 0xFFU;
  if (field == 0 || field == 0xFFU) [[unlikely]] {
    return S(bit_cast<float>(bits));
  }
  const std::uint64_t sig = static_cast<std::uint64_t>((bits & 0x7FFFFFU) | 0x800000U) << 40;
  return S::finite((bits >> 31) != 0, static_cast<std::int32_t>(field) - 127, sig);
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
  Magnitude rr;         // the mean radius squared
  S pi_Vd;              // the length of a turn
  int next_layer_at;    // the first turn count above the capacity times u
};

// The operations of the checked unit on finite nonzero numbers alone, with
// no condition to record: none can arise from such operands but on a
// store, which overflows when it gives an infinity. An operand or a result
// that is not such a number, or an overflow, puts the computation out of
// its range; its values are then of no use, and the checked unit must
// compute them instead. Out of range the general operations give them all
// the same, values of the format like any other: a zero (d = 0, for one)
// must never reach the steps for finite nonzero numbers, where its
// significand, which has no bit 63, would make a finite value without it.
class FiniteUnit {
 public:
  // l divides twice in every layer: by its reciprocal.
  explicit FiniteUnit(const Divisor& l) : l_(l) {}

  S add(S a, S b) {
    if (!operands_in_range(a, b)) [[unlikely]] {
      return S::add(a, b);
    }
    const S sum = S::add_finite(a, b);
    if (!finite_nonzero(sum)) in_range_ = false;  // the terms cancelled
    return sum;
  }
  S mul(S a, S b) {
    if (!operands_in_range(a, b)) [[unlikely]] {
      return S::mul(a, b);
    }
    const Magnitude m = ::aircoil::mul(magnitude(a), magnitude(b));
    return S::finite(a.negative() != b.negative(), m.exp, m.sig);
  }
  S div(S a, S b) {
    if (!operands_in_range(a, b)) [[unlikely]] {
      return S::div(a, b);
    }
    if (b.sig() == l_.magnitude.sig && b.exp() == l_.magnitude.exp && b.negative() == l_.negative) {
      const Magnitude q = ::aircoil::div(magnitude(a), l_);
      return S::finite(a.negative() != b.negative(), q.exp, q.sig);
    }
    return S::div(a, b);
  }
  float store(S a) {
    const float f = a.to_float();
    if (std::isinf(f)) in_range_ = false;
    return f;
  }
  bool in_range() const { return in_range_; }

 private:
  bool operands_in_range(const S& a, const S& b) {
    if (!finite_nonzero(a) || !finite_nonzero(b)) in_range_ = false;
    return in_range_;
  }

  const Divisor& l_;

  bool in_range_ = true;
};

// The steps of a turn that depend on the layer alone, in their order, on
// either unit.
template <class Unit>
void layer_steps(Unit& x, const S& d, const S& l, const S& capacity, float pi, float t_float,
                 float Vd, float u, S& denominator, S& rr, S& pi_Vd, S& capacity_u) {
  // Each float and double decoded once; a conversion is exact.
  static const S k045_x(k045);
  static const S k064_x(k064);
  static const S k084_x(k084);
  static const S half(0.5);
  static const S one(1.0);
  const S t(t_float);

  const S D = x.add(d, t);
  S K = x.div(x.mul(D, k045_x), l);
  K = x.add(K, one);
  const S sum_td = x.add(t, d);
  K = x.add(K, x.div(x.mul(t, k064_x), sum_td));
  const S over_l = x.div(x.mul(t, k084_x), l);
  K = x.add(K, over_l);
  denominator = x.mul(K, l);
  const S half_t = x.mul(t, half);
  const S r = x.add(half_t, x.mul(d, half));
  rr = x.mul(r, r);
  pi_Vd = x.mul(pi, Vd);
  capacity_u = x.mul(capacity, u);
}

// The layer's values, by the finite steps where they suffice and by the
// checked ones where they do not, so that a condition is recorded on x;
// false when the faster run cannot go on with these values.
[[gnu::noinline]] bool begin_layer(BasicFpu<S>& x, const S& d, const S& l, const Divisor& l_divisor,
                                   const S& capacity, float pi, float t, float Vd, float u,
                                   Layer& layer) {
  S denominator(0.0);
  S rr(0.0);
  S capacity_u(0.0);
  FiniteUnit finite(l_divisor);
  layer_steps(finite, d, l, capacity, pi, t, Vd, u, denominator, rr, layer.pi_Vd, capacity_u);
  if (!finite.in_range()) {
    layer_steps(x, d, l, capacity, pi, t, Vd, u, denominator, rr, layer.pi_Vd, capacity_u);
    if (x.condition() != FpCondition::none || !finite_nonzero(denominator) || !finite_nonzero(rr) ||
        !finite_nonzero(layer.pi_Vd) || capacity_u.is_nan()) {
      return false;
    }
  }
  layer.denominator = {denominator.negative(), magnitude(denominator), 0};
  layer.rr = magnitude(rr);
  layer.next_layer_at = first_turn_above(capacity_u);
  return true;
}

// The positive numbers of a layer, for positive_layer: l and every float
// among them have at most 24 significant bits.
struct PositiveLayerInputs {
  bool d_is_zero;
  Magnitude d;
  Divisor l;  // with its reciprocal
  Magnitude capacity;
  // The constants, decoded once.
  Magnitude k045 = magnitude(S(model::k045));
  Magnitude k064 = magnitude(S(model::k064));
  Magnitude k084 = magnitude(S(model::k084));
  Magnitude one = magnitude(S(1.0));
};

// a + b for positive a and b: add_finite's steps for like signs, with the
// carry into the next power of two taken by a choice of values, not by a
// second path. The larger exponent first; b's significand shifted down by
// the difference, what it loses below the last place kept in a low word.
// With a carry the sum has 65 bits: one more shift, and the bit shifted
// out of the low word is sticky, kept in its bit 0 (it only tells a tie
// from more than one).
[[gnu::always_inline]] inline Magnitude positive_sum(Magnitude a, Magnitude b) {
  if (a.exp < b.exp) std::swap(a, b);
  const std::int64_t places = std::int64_t{a.exp} - b.exp;
  if (places >= 64) [[unlikely]] {
    return magnitude(S::add_finite(S::finite(false, a.exp, a.sig), S::finite(false, b.exp, b.sig)));
  }
  const auto p = static_cast<int>(places);
  const std::uint64_t shifted = b.sig >> p;
  const std::uint64_t below = p == 0 ? 0 : b.sig << (64 - p);
  const std::uint64_t sum = a.sig + shifted;
  const bool carry = sum < a.sig;
  const std::uint64_t hi = carry ? (sum >> 1) | (std::uint64_t{1} << 63) : sum;
  const std::uint64_t lo = carry ? ((sum & 1) << 63) | (below >> 1) | (below & 1) : below;
  return S::round_top(carry ? a.exp + 1 : a.exp, {hi, lo});
}

// A positive float, exactly.
[[gnu::always_inline]] inline Magnitude float_magnitude(float f) {
  return magnitude(from_float_bits(bit_cast<std::uint32_t>(f)));
}

// The layer's values where the inner diameter is zero or positive and l,
// t and Vd are positive and finite, as in nearly every search: each sum
// then adds two positive numbers and each product and quotient is of
// positive numbers, so every value is finite, positive and nonzero (the
// exponent's 32 bits hold every one of them), and no condition can arise.
// The steps are those of layer_steps, with what they allow: t + d is d + t
// (the same sum, rounded once), a product with 0.5 only lowers the
// exponent, a product with a float takes two partial products, and with d
// zero, d + t is t and r is t / 2. No value depends on another of a
// different part, so each part may be computed alone: the length of a turn
// and the capacity first, the inductance's two values only when the layer
// may stop the search (see surely_below).
[[gnu::always_inline]] inline void positive_layer_length(const PositiveLayerInputs& in, float pi,
                                                         float Vd, float u, Layer& layer) {
  const Magnitude pi_Vd = mul_short(float_magnitude(pi), float_magnitude(Vd));
  layer.pi_Vd = S::finite(false, pi_Vd.exp, pi_Vd.sig);
  const Magnitude capacity_u = mul_short(in.capacity, float_magnitude(u));
  layer.next_layer_at = first_turn_above(S::finite(false, capacity_u.exp, capacity_u.sig));
}

[[gnu::always_inline]] inline void positive_layer_inductance(const PositiveLayerInputs& in,
                                                             float t_float, Layer& layer) {
  const Magnitude t = float_magnitude(t_float);
  const Magnitude D = in.d_is_zero ? t : positive_sum(in.d, t);
  Magnitude K = div(mul(D, in.k045), in.l);
  K = positive_sum(K, in.one);
  K = positive_sum(K, div(mul_short(in.k064, t), {false, D, 0}));
  const Magnitude over_l = div(mul_short(in.k084, t), in.l);
  K = positive_sum(K, over_l);
  layer.denominator = {false, mul_short(K, in.l.magnitude), 0};
  const Magnitude half_t{t.exp - 1, t.sig};
  const Magnitude r = in.d_is_zero ? half_t : positive_sum(half_t, {in.d.exp - 1, in.d.sig});
  layer.rr = mul(r, r);
}

// Whether Lpr at turn count n, in a layer of thickness t begun by
// positive_layer_length, is surely below L, from an estimate in double
// precision: a few native operations where the exact value takes a dozen
// roundings in integer arithmetic, so that a layer of one turn (a wire
// wider than the bobbin is long) pays for its inductance only where it may
// stop the search. `threshold` is below_threshold(L).
//
// Why the answer is safe. With r = (d + t) / 2 = D / 2, the real value of
// the model, with the same constants (the doubles k045, k064, k084 and kMu,
// the float pi), is
//   Lpr = c n^2 D^3 / 4 / den,  c = 4 pi kMu pi,
//   den = K l D = (k045 D + l + k084 t) D + k064 t l,
// every term positive. The search's extended value rounds it at each of its
// 23 operations (24 along its paths: r * r takes r twice), each time by a
// factor within 1 +- 2^-64; the estimate rounds each side of the
// comparison at most 12 times (the threshold's product included), each by
// a factor within 1 +- 2^-52 in any rounding mode (2^-53 for a double
// rounded to nearest; the x87's double rounding of a double adds 2^-64),
// and a sum of positive terms is off by no more than its worst term. So
// when the estimate of c n^2 D^3 / 4 is below threshold * den, the
// search's value is below m (1 - 2^-40) (1 + 2^-46), below m: the midpoint
// between L and the float before it, so its store rounds to a float below
// L, and cannot overflow. No value can overflow or fall to a subnormal in double: d, t,
// l and L are positive floats (d may be zero), so every product lies
// between 2^-480 and 2^420.
[[gnu::always_inline]] inline bool surely_below(double c, float d_float, float l_float,
                                                float t_float, int n, double threshold) {
  const auto d = static_cast<double>(d_float);
  const auto l = static_cast<double>(l_float);
  const auto t = static_cast<double>(t_float);
  const double D = d + t;
  const double turns = static_cast<double>(n);
  const double numerator = c * (turns * turns) * (D * D * D) * 0.25;
  const double den = (k045 * D + l + k084 * t) * D + k064 * t * l;
  return numerator < threshold * den;
}

// For a positive finite L, m (1 - 2^-40), m the midpoint between L and the
// float before it (exact in double: the sum of two floats a unit apart,
// halved); zero, for which surely_below is never true, for any other L.
double below_threshold(float L) {
  if (!(L > 0) || !std::isfinite(L)) return 0;
  const double m = (static_cast<double>(std::nextafter(L, 0.0F)) + static_cast<double>(L)) / 2;
  return m * (1 - 0x1p-40);
}

// The stores that begin a layer, for positive Vd, u, t and Cu: sums of like
// signs; false when a store overflows.
[[gnu::always_inline]] inline bool positive_next_layer(float Cu, float& Vd, float& u, float& t) {
  const Magnitude cu = float_magnitude(Cu);
  std::uint32_t Vd_bits = 0;
  std::uint32_t u_bits = 0;
  std::uint32_t t_bits = 0;
  static const Magnitude one = magnitude(S(1.0));
  if (!store(false, positive_sum(float_magnitude(Vd), cu), Vd_bits) ||
      !store(false, positive_sum(float_magnitude(u), one), u_bits) ||
      !store(false, positive_sum(float_magnitude(t), cu), t_bits)) {
    return false;
  }
  Vd = bit_cast<float>(Vd_bits);
  u = bit_cast<float>(u_bits);
  t = bit_cast<float>(t_bits);
  return true;
}

template <class Unit>
void next_layer_steps(Unit& x, float Cu, float& Vd, float& u, float& t) {
  Vd = x.store(x.add(Vd, Cu));
  u = x.store(x.add(u, 1.0));
  t = x.store(x.add(t, Cu));
}

// The stores that begin a layer, as the checked search does them; false
// on a condition.
[[gnu::noinline]] bool next_layer(BasicFpu<S>& x, const Divisor& l_divisor, float Cu, float& Vd,
                                  float& u, float& t) {
  float finite_Vd = Vd;
  float finite_u = u;
  float finite_t = t;
  FiniteUnit finite(l_divisor);
  next_layer_steps(finite, Cu, finite_Vd, finite_u, finite_t);
  if (finite.in_range()) {
    Vd = finite_Vd;
    u = finite_u;
    t = finite_t;
    return true;
  }
  next_layer_steps(x, Cu, Vd, u, t);
  return x.condition() == FpCondition::none;
}

// M = M + pi_Vd, stored; false when the store overflows.
[[gnu::always_inline]] inline bool add_length(std::uint32_t& M, const S& pi_Vd) {
  // Zero at the first turn and whenever the lengths cancelled; zero plus a
  // nonzero number is that number, exactly.
  if ((M << 1) == 0) [[unlikely]] {
    return store(pi_Vd.negative(), magnitude(pi_Vd), M);
  }
  const S length = S::add_finite(from_float_bits(M), pi_Vd);
  if (length.is_zero()) [[unlikely]] {
    M = 0;
    return true;
  }
  return store(length.negative(), magnitude(length), M);
}

// Lpr for turn count n; false when its store overflows.
[[gnu::always_inline]] inline bool inductance(Magnitude constant, Magnitude pi, const Layer& layer,
                                              std::int16_t n, std::uint32_t& out) {
  const Magnitude n_x = turns(n);
  Magnitude numerator = mul_short(constant, n_x);
  numerator = mul_short(numerator, n_x);
  numerator = mul(numerator, layer.rr);
  numerator = mul_short(numerator, pi);
  return store(layer.denominator.negative, div(numerator, layer.denominator), out);
}

// Within a layer whose denominator is positive, Lpr never decreases from
// one turn to the next: each of its steps is a product or a quotient of
// positive numbers of which only N changes, and rounding to nearest never
// reverses an order. So "Lpr is not below L, or its store overflows" holds
// from some turn of the layer on, and that turn is found by bisection. It
// is the turn where the search stops, or faults; every turn before it is
// below L. Returns one past `last` when no turn up to it stops.
int first_stop(Magnitude constant, Magnitude pi, const Layer& layer, int first, int last, float L) {
  const auto stops = [&](int n) {
    std::uint32_t Lpr = 0;
    return !inductance(constant, pi, layer, static_cast<std::int16_t>(n), Lpr) ||
           !(bit_cast<float>(Lpr) < L);
  };
  if (!stops(last)) return last + 1;
  while (first < last) {
    const int middle = first + (last - first) / 2;
    if (stops(middle)) {
      last = middle;
    } else {
      first = middle + 1;
    }
  }
  return first;
}

}  // namespace

std::optional<Winding> wind_fast_soft(float d, float l, float Cu, float L) {
  if (std::isnan(d) || std::isnan(l) || std::isnan(Cu) || std::isnan(L)) return std::nullopt;
  BasicFpu<S> x;

  const float pi = 3.1415927F;
  const S d_x(d);
  const S l_x(l);
  float u = 1;
  std::int16_t N = 0;
  std::uint32_t M = 0;  // the bits of the float
  float Vd = x.store(x.add(d, Cu));
  float t = Cu;

  // Both positive.
  const Magnitude constant = magnitude(x.mul(x.mul(4.0, pi), kMu));
  const Magnitude pi_x = magnitude(S(pi));
  const S capacity = x.div(l, Cu);
  const Divisor l_divisor{l_x.negative(), magnitude(l_x),
                          finite_nonzero(l_x) ? pair_reciprocal(l_x.sig()) : 0};

  // Where d is zero or positive and l and Cu are positive (so t, Vd and u
  // are positive as long as they are finite), the layers' values need no
  // test of an operand.
  const bool positive = (d == 0 || (d > 0 && std::isfinite(d))) && positive_float(l) &&
                        positive_float(Cu) && finite_nonzero(capacity);
  const PositiveLayerInputs positive_inputs{
      d == 0, positive && d != 0 ? magnitude(d_x) : Magnitude{0, 0}, l_divisor,
      positive ? magnitude(capacity) : Magnitude{0, 0}};

  Layer layer{{false, {0, 0}, 0}, {0, 0}, S(0.0), 0};
  bool layer_begins = true;
  // With a negative denominator or a layer of one turn, Lpr is worked out
  // at every turn; otherwise only at the turn where the layer stops the
  // search, if it does (none stops at turn 0).
  bool every_turn = false;
  int stop_at = 0;
  // The turns N to last of a layer whose values are in `layer`.
  const auto search_layer = [&](int first, int last) {
    // A bisection over more than a few turns divides often enough.
    if (last - first >= 3) {
      layer.denominator.reciprocal = pair_reciprocal(layer.denominator.magnitude.sig);
    }
    // A layer of one turn, as where the wire is wider than the bobbin is
    // long, has nothing to bisect.
    every_turn = layer.denominator.negative || last == first;
    if (!every_turn) stop_at = first_stop(constant, pi_x, layer, first, last, L);
  };
  // For surely_below.
  const double c_estimate = 4.0 * static_cast<double>(pi) * model::kMu * static_cast<double>(pi);
  const double threshold = below_threshold(L);
  Winding w;

  for (;;) {
    ++N;

    if (layer_begins) {
      layer_begins = false;
      if (positive && positive_float(t) && positive_float(Vd)) [[likely]] {
        positive_layer_length(positive_inputs, pi, Vd, u, layer);
        // The layer's values serve up to the turn whose layer test passes.
        const int last = std::min<int>(std::max<int>(N, layer.next_layer_at), kMaxTurns);
        // Lpr never decreases within the layer (see first_stop): below L
        // at its last turn, it is below L at each.
        if (surely_below(c_estimate, d, l, t, last, threshold)) {
          every_turn = false;
          stop_at = 0;
        } else {
          positive_layer_inductance(positive_inputs, t, layer);
          search_layer(N, last);
        }
      } else {
        if (!begin_layer(x, d_x, l_x, l_divisor, capacity, pi, t, Vd, u, layer)) {
          return std::nullopt;
        }
        search_layer(N, std::min<int>(std::max<int>(N, layer.next_layer_at), kMaxTurns));
      }
    }

    bool below = true;
    if (every_turn || N == stop_at) {
      std::uint32_t Lpr = 0;
      if (!inductance(constant, pi_x, layer, N, Lpr)) return std::nullopt;
      below = bit_cast<float>(Lpr) < L;
    }

    if (!add_length(M, layer.pi_Vd)) return std::nullopt;

    if (N >= layer.next_layer_at) {
      // An overflow of a store is left to the checked steps, which record it.
      if (!positive || !positive_next_layer(Cu, Vd, u, t)) {
        if (!next_layer(x, l_divisor, Cu, Vd, u, t)) return std::nullopt;
      }
      layer_begins = true;
    }

    if (!below) break;
    if (N == kMaxTurns) {
      w.stop = WindingStop::turn_limit;
      break;
    }
  }

  w.N = N;
  w.M = bit_cast<float>(M);
  w.u = u;
  return w;
}

}  // namespace aircoil
