#include <cfenv>
#include <cmath>
#include <cstdint>

#include "formula/model_constants.h"
#include "formula/winding_fast.h"

namespace aircoil {

#if defined(__x86_64__) || defined(__i386__)

namespace {

using model::k045;
using model::k064;
using model::k084;
using model::kMu;

using E = long double;

// The hardware's sticky flags for the three conditions. fetestexcept reads
// both the x87 status word and MXCSR: g++ does a lone float sum such as
// d + Cu in SSE, where its overflow is recorded.
constexpr int kConditionFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

}  // namespace

// The checked search's arithmetic, operation for operation and rounding for
// rounding, on the hardware's long double, with no test of any operand or
// result. Why the sticky flags can stand in for those tests: every operand
// is finite, so a NaN can only come from an invalid operation (0 / 0,
// 0 * inf, inf - inf), which raises FE_INVALID; an infinity only from a
// division of a nonzero number by zero (FE_DIVBYZERO) or from an overflow,
// of a store to float or of the extended range (FE_OVERFLOW). With none of
// the three raised, every value was finite and no divisor was zero: the
// checked search meets no condition, and runs the same operations on the
// same values to the same bits. With any raised, the checked search decides
// (an extended overflow that the checked search lets through as an infinity
// costs only that re-run).
//
// The values that depend on the layer alone (K * l, r * r, pi * Vd and the
// filled capacity) are computed in the first turn of each layer and kept:
// they are the same operations on the same operands as in every turn of the
// checked search, so the same bits, and, the flags being sticky, the same
// flags, since that first turn is one the checked search runs too. Nothing
// is computed for a layer whose first turn never comes. l / Cu and the
// constant factor 4 pi 1e-7 are computed once, before the first turn, which
// every search runs.
std::optional<Winding> wind_fast_x87(float d, float l, float Cu, float L) {
  if constexpr (!kLongDoubleIsExtended) return std::nullopt;
  // A NaN operand passes through the arithmetic without a flag, and an
  // infinite one yields infinities without one.
  if (!std::isfinite(d) || !std::isfinite(l) || !std::isfinite(Cu) || !std::isfinite(L)) {
    return std::nullopt;
  }

  std::feclearexcept(kConditionFlags);
  // The compiler knows nothing of the flags: the empty statement "changes"
  // the operands after the flags are cleared, so no operation on them can
  // be moved before that.
  __asm__ __volatile__("" : "+m"(d), "+m"(l), "+m"(Cu), "+m"(L) : : "memory");

  const float pi = 3.1415927F;
  const E capacity = E{l} / Cu;
  const E four_pi_mu = E{4.0} * pi * kMu;
  float u = 1;
  std::int16_t N = 0;
  float M = 0;
  float Vd = x87_store(E{d} + Cu);
  float t = Cu;
  WindingStop stop = WindingStop::reached;

  bool layer_begins = true;
  E denominator = 0;
  E r_squared = 0;
  E pi_Vd = 0;
  E filled = 0;
  // The turn count once more as a long double, counted by exact additions:
  // converting the 16-bit count every turn, through memory, made this loop
  // two to three times slower on some builds of it.
  E turns = 0;
  for (;;) {
    ++N;
    turns = turns + 1;

    if (layer_begins) {
      layer_begins = false;
      const E D = E{d} + t;
      E K = D * k045 / l;
      K = K + 1.0;
      const E sum_td = E{t} + d;
      K = K + E{t} * k064 / sum_td;
      const E over_l = E{t} * k084 / l;
      K = K + over_l;
      denominator = K * l;
      const E r = E{t} * 0.5 + E{d} * 0.5;
      r_squared = r * r;
      pi_Vd = E{pi} * Vd;
      filled = capacity * u;
    }

    E numerator = four_pi_mu * turns;
    numerator = numerator * turns;
    numerator = numerator * r_squared;
    numerator = numerator * pi;
    const float Lpr = x87_store(numerator / denominator);

    M = x87_store(M + pi_Vd);

    if (filled < turns) {
      Vd = x87_store(E{Vd} + Cu);
      u = x87_store(E{u} + 1.0);
      t = x87_store(E{t} + Cu);
      layer_begins = true;
    }

    if (!(Lpr < L)) break;
    if (N == kMaxTurns) {
      stop = WindingStop::turn_limit;
      break;
    }
  }

  Winding w;
  w.stop = stop;
  w.N = N;
  w.M = M;
  w.u = u;
  // Every result, the last turn's Vd and t among them, is used here, before
  // the flags are read: an operation whose only effect is a flag is neither
  // dropped nor moved after the test.
  __asm__ __volatile__("" : : "m"(w), "m"(Vd), "m"(t) : "memory");
  if (std::fetestexcept(kConditionFlags) != 0) return std::nullopt;
  return w;
}

#else

// Without the hardware format there is no hardware to run it on.
std::optional<Winding> wind_fast_x87(float /*d*/, float /*l*/, float /*Cu*/, float /*L*/) {
  return std::nullopt;
}

#endif

}  // namespace aircoil
