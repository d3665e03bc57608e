#include "coil/winding.h"

#include "coil/model_constants.h"
#include "coil/winding_fast.h"

namespace aircoil {

using model::k045;
using model::k064;
using model::k084;
using model::kMu;

template <class X>
Winding wind_checked(float d, float l, float Cu, float L) {
  BasicFpu<X> x;
  Winding w;

  // pi as the nearest single-precision value, 0x40490FDB: both places where
  // pi enters use this float, not a more precise pi.
  const float pi = 3.1415927F;
  float u = 1;
  std::int16_t N = 0;
  float M = 0;
  float Vd = x.store(x.add(d, Cu));
  float t = Cu;
  float Lpr = 0;

  for (;;) {
    ++N;

    // The correction factor K, times l. D, K and r are never stored: each is
    // a term of the extended evaluation, rounded only in Lpr. The order is
    // the one the model is written in, since every step rounds.
    const X D = x.add(d, t);
    X K = x.div(x.mul(D, k045), l);
    K = x.add(K, 1.0);
    const X sum_td = x.add(t, d);
    K = x.add(K, x.div(x.mul(t, k064), sum_td));
    const X over_l = x.div(x.mul(t, k084), l);
    K = x.add(K, over_l);
    const X denominator = x.mul(K, l);

    // The mean radius r = t/2 + d/2. Both factors of r * r are this one
    // value: evaluating r twice gives the same bits each time. Halving is
    // exact in the extended format, whose range holds half of every float,
    // so it is the product with 0.5, which costs less than a division.
    const X half_t = x.mul(t, 0.5);
    const X r = x.add(half_t, x.mul(d, 0.5));
    X numerator = x.mul(4.0, pi);
    numerator = x.mul(numerator, kMu);
    numerator = x.mul(numerator, N);
    numerator = x.mul(numerator, N);
    numerator = x.mul(numerator, x.mul(r, r));
    numerator = x.mul(numerator, pi);
    Lpr = x.store(x.div(numerator, denominator));

    M = x.store(x.add(M, x.mul(pi, Vd)));

    // The capacity l / Cu is not rounded: a layer may hold a fractional
    // turn. 0.03 / 0.0005 in single-precision metres is 59.999996, so the
    // first layer is full after turn 60 and the 61st turn starts layer two.
    // The test follows the inductance and the length, so a new layer's
    // thickness and diameter count from the next turn on.
    if (x.less(x.mul(x.div(l, Cu), u), N)) {
      Vd = x.store(x.add(Vd, Cu));
      u = x.store(x.add(u, 1.0));
      t = x.store(x.add(t, Cu));
    }

    const bool below = x.less(Lpr, L);
    if (x.condition() != FpCondition::none) {
      w.stop = WindingStop::fault;
      w.condition = x.condition();
      break;
    }
    if (!below) break;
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
