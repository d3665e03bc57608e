#include "formula/winding.h"

#include "formula/model_constants.h"
#include "formula/winding_fast.h"

namespace aircoil {

using model::k045;
using model::k064;
using model::k084;
using model::kMu;

namespace {

// The search's state between turns, as single-precision variables.
struct Turns {
  float u = 1;  // layers begun
  std::int16_t N = 0;
  float M = 0;
  float Vd;  // the diameter a turn of the current layer adds pi times
  float t;   // the winding's thickness
  float Lpr = 0;
};

// pi as the nearest single-precision value, 0x40490FDB: both places where
// pi enters use this float, not a more precise pi.
constexpr float kPi = 3.1415927F;

template <class X>
Turns first_turn(BasicFpu<X>& x, float d, float Cu) {
  Turns s;
  s.Vd = x.store(x.add(d, Cu));
  s.t = Cu;
  return s;
}

// One more turn: its inductance Lpr, the wire it adds, and the layer test.
// The one step of every search by turns, so that the formula's value at a
// given turn is the search's to the bit.
template <class X>
void wind_turn(BasicFpu<X>& x, float d, float l, float Cu, Turns& s) {
  const float pi = kPi;
  ++s.N;

  // The correction factor K, times l. D, K and r are never stored: each is
  // a term of the extended evaluation, rounded only in Lpr. The order is
  // the one the model is written in, since every step rounds.
  const X D = x.add(d, s.t);
  X K = x.div(x.mul(D, k045), l);
  K = x.add(K, 1.0);
  const X sum_td = x.add(s.t, d);
  K = x.add(K, x.div(x.mul(s.t, k064), sum_td));
  const X over_l = x.div(x.mul(s.t, k084), l);
  K = x.add(K, over_l);
  const X denominator = x.mul(K, l);

  // The mean radius r = t/2 + d/2. Both factors of r * r are this one
  // value: evaluating r twice gives the same bits each time. Halving is
  // exact in the extended format, whose range holds half of every float,
  // so it is the product with 0.5, which costs less than a division.
  const X half_t = x.mul(s.t, 0.5);
  const X r = x.add(half_t, x.mul(d, 0.5));
  X numerator = x.mul(4.0, pi);
  numerator = x.mul(numerator, kMu);
  numerator = x.mul(numerator, s.N);
  numerator = x.mul(numerator, s.N);
  numerator = x.mul(numerator, x.mul(r, r));
  numerator = x.mul(numerator, pi);
  s.Lpr = x.store(x.div(numerator, denominator));

  s.M = x.store(x.add(s.M, x.mul(pi, s.Vd)));

  // The capacity l / Cu is not rounded: a layer may hold a fractional
  // turn. 0.03 / 0.0005 in single-precision metres is 59.999996, so the
  // first layer is full after turn 60 and the 61st turn starts layer two.
  // The test follows the inductance and the length, so a new layer's
  // thickness and diameter count from the next turn on.
  if (x.less(x.mul(x.div(l, Cu), s.u), s.N)) {
    s.Vd = x.store(x.add(s.Vd, Cu));
    s.u = x.store(x.add(s.u, 1.0));
    s.t = x.store(x.add(s.t, Cu));
  }
}

Winding result(const Turns& s, WindingStop stop = WindingStop::reached,
               FpCondition condition = FpCondition::none) {
  Winding w;
  w.stop = stop;
  w.condition = condition;
  w.N = s.N;
  w.M = s.M;
  w.u = s.u;
  return w;
}

}  // namespace

template <class X>
Winding wind_checked(float d, float l, float Cu, float L) {
  BasicFpu<X> x;
  Turns s = first_turn(x, d, Cu);
  for (;;) {
    wind_turn(x, d, l, Cu, s);
    const bool below = x.less(s.Lpr, L);
    if (x.condition() != FpCondition::none) return result(s, WindingStop::fault, x.condition());
    if (!below) return result(s);
    if (s.N == kMaxTurns) return result(s, WindingStop::turn_limit);
  }
}

template <class X>
WoundTurns wind_turns_in(float d, float l, float Cu, std::int16_t N) {
  BasicFpu<X> x;
  Turns s = first_turn(x, d, Cu);
  while (s.N < N) wind_turn(x, d, l, Cu, s);
  if (x.condition() != FpCondition::none) {
    return {result(s, WindingStop::fault, x.condition()), s.Lpr};
  }
  return {result(s), s.Lpr};
}

template WoundTurns wind_turns_in<X87Extended>(float d, float l, float Cu, std::int16_t N);
template WoundTurns wind_turns_in<SoftExtended>(float d, float l, float Cu, std::int16_t N);

template Winding wind_checked<X87Extended>(float d, float l, float Cu, float L);
template Winding wind_checked<SoftExtended>(float d, float l, float Cu, float L);

template <>
Winding wind_in<X87Extended>(float d, float l, float Cu, float L) {
  if (const auto w = wind_fast_x87(d, l, Cu, L)) return *w;
  return wind_checked<X87Extended>(d, l, Cu, L);
}

template <>
Winding wind_in<SoftExtended>(float d, float l, float Cu, float L) {
  if (const auto w = wind_fast_soft(d, l, Cu, L)) return *w;
  return wind_checked<SoftExtended>(d, l, Cu, L);
}

}  // namespace aircoil
