// The winding search: wind a coil on a cylindrical bobbin one turn at a time,
// layer over layer, until its inductance reaches the wanted value.
#pragma once

#include <cstdint>

#include "extended/extended.h"

namespace aircoil {

// Why a search stopped.
enum class WindingStop : std::uint8_t {
  reached,     // the inductance reached the wanted value
  turn_limit,  // still below it after kMaxTurns turns
  fault,       // an arithmetic condition; see `condition`
};

// The turn count is a signed 16-bit number: this many turns and no more.
inline constexpr std::int16_t kMaxTurns = 32767;

struct Winding {
  WindingStop stop = WindingStop::reached;
  // The condition that stopped it, when stop is fault.
  FpCondition condition = FpCondition::none;
  std::int16_t N = 0;  // turns wound
  float M = 0;         // metres of wire used
  float u = 0;         // layers begun
};

// d: inner diameter of the bobbin, l: its length (the width of one layer),
// Cu: wire diameter, all in metres; L: the inductance wanted, in henries.
// Does no I/O and never ends the process: every outcome is returned. X is
// the implementation of the extended format; both give the same bits.
template <class X>
Winding wind_in(float d, float l, float Cu, float L);
template <>
Winding wind_in<X87Extended>(float d, float l, float Cu, float L);
template <>
Winding wind_in<SoftExtended>(float d, float l, float Cu, float L);

// The same search with a check at every operation, which names the first
// condition met; wind_in runs it only when its faster run cannot vouch for
// the result.
template <class X>
Winding wind_checked(float d, float l, float Cu, float L);
extern template Winding wind_checked<X87Extended>(float d, float l, float Cu, float L);
extern template Winding wind_checked<SoftExtended>(float d, float l, float Cu, float L);

inline Winding wind(float d, float l, float Cu, float L) { return wind_in<Ext>(d, l, Cu, L); }

// The first N turns (1 to kMaxTurns) of the same search, whatever their
// inductance: its N, M and u after turn N, and the inductance Lpr of those
// N turns, each to the bit what the search has at that turn. stop is
// reached, or fault with the first condition met.
struct WoundTurns {
  Winding winding;
  float Lpr = 0;  // henries
};
template <class X>
WoundTurns wind_turns_in(float d, float l, float Cu, std::int16_t N);
extern template WoundTurns wind_turns_in<X87Extended>(float d, float l, float Cu, std::int16_t N);
extern template WoundTurns wind_turns_in<SoftExtended>(float d, float l, float Cu, std::int16_t N);

inline WoundTurns wind_turns(float d, float l, float Cu, std::int16_t N) {
  return wind_turns_in<Ext>(d, l, Cu, N);
}

}  // namespace aircoil
