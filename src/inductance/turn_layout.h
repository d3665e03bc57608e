// The turns of a winding on each layer: as the formula's search lays them,
// and as the coil is wound, with only the whole turns that fit.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "inductance/winding_geometry.h"

namespace aircoil {

// The turns as the search lays them: side by side at pitch Cu from one end
// of the bobbin, layer j (from 0) at radius d/2 + (j + 1/2) Cu, and a new
// layer after the same turn at which the search begins one (the capacity
// l / Cu, not rounded, in the search's arithmetic).
struct TurnLayout {
  std::vector<std::int32_t> layer_turns;  // turns in each layer, innermost first
};
TurnLayout lay_turns(float l, float Cu, std::int32_t N);

// Where layer j (from 0) ends, as a turn count: the first turn N past
// `last`, the turns of the layers before it, for which the search's test
// (l / Cu) * u < N holds with u = j + 1. At least last + 1: a turn begins
// at most one layer. kNoEnd when no turn up to `limit` ends the layer.
// `guess`, the end the layer would have with as many turns as the one
// before, is checked first: layers hold the same count, or one more or
// less, and then two tests of the search's decide instead of a bisection.
inline constexpr std::int32_t kNoEnd = -1;
std::int32_t layer_end(float l, float Cu, float u, std::int32_t last, std::int32_t limit,
                       std::int32_t guess = 0);

// A decimal exactly as it was typed: significand * 10^exponent, with at
// most 18 significant digits, so that a long division by it runs in
// 64-bit words.
struct ExactDecimal {
  std::uint64_t significand = 0;
  std::int32_t exponent = 0;
};
// The bobbin's length and the wire's pitch as typed, in one unit: what a
// layer holds is decided on them, not on the floats nearest to them.
struct TypedLengths {
  ExactDecimal l, Cu;
};

// The whole turns of pitch Cu that fit side by side on a bobbin of length
// l: floor(l / Cu), 0 when not even one does, at most kMaxWholeTurns, for a
// bobbin millions of wire diameters long.
//
// With `typed`, the quotient of the two decimals as typed, exactly: 30 over
// 0.5 is 60, 30 over 0.00003 is 1000000 and 10000 over 1.5e-05 is
// 666666666, where the floats nearest to them (in metres) divide to
// 59.999996, 1000000.013 and 666666690.46, and no tolerance on those
// floors all three right. Without it (a length computed, not
// typed), l and Cu are taken to be within a few units in the last place of
// such decimals: each float is within 2^-24 of its decimal and the
// conversion to metres rounds once more, so the quotient is within 4 *
// 2^-24 (2.4e-7) of the decimals' ratio, and a quotient within
// kWholeTurnsTolerance (relative, four times that) below a whole number
// counts as that number. Past about 10^6 turns that widening is a turn
// or more (30 over 0.00003 would hold 1000001), and only `typed` decides.
// For finite l > 0 and Cu > 0.
inline constexpr double kWholeTurnsTolerance = 1e-6;
inline constexpr std::int32_t kMaxWholeTurns = 1 << 30;
std::int32_t whole_turns_that_fit(float l, float Cu,
                                  const std::optional<TypedLengths>& typed = std::nullopt);

// floor(l / Cu) of two positive decimals, exactly, at most kMaxWholeTurns.
std::int32_t whole_quotient(const ExactDecimal& l, const ExactDecimal& Cu);

// The turns as the coil is wound: every layer holds the whole turns that
// fit, and at least one (a wire wider than the bobbin still makes a turn a
// layer, as the search has it), the last layer what remains. Layer j
// (from 0) lies at radius d/2 + (j + 1/2) Cu. The formula's layers
// (lay_turns) may hold one turn more than fit, where l / Cu is just above
// a whole number; these never do.
std::int32_t wound_layer_turns(float l, float Cu,
                               const std::optional<TypedLengths>& typed = std::nullopt);
TurnLayout lay_wound_turns(float l, float Cu, std::int32_t N,
                           const std::optional<TypedLengths>& typed = std::nullopt);

// The whole turns layer j (from 0) holds as `laying` lays it
// (inductance/winding_geometry.h), and at least one: at a pitch P above Cu,
// floor((l - Cu) / P) + 1 within kWholeTurnsTolerance; an orthocyclic
// winding's odd layers, shifted by Cu/2, one fewer where the last would
// pass l (floor((l - Cu/2) / Cu) of them); otherwise wound_layer_turns.
// In sections (laying.sections > 1), those of the first section, which
// holds the most turns, on its own length.
std::int32_t laid_layer_turns(float l, float Cu, const WindingLaying& laying, std::int32_t j);
TurnLayout lay_wound_turns(float l, float Cu, const WindingLaying& laying, std::int32_t N,
                           const std::optional<TypedLengths>& typed = std::nullopt);

// A winding in sections (inductance/sectioned_layer_stack.h): the length of
// each, (l - (K - 1) G) / K in doubles rounded once to a float (not above 0
// where the gaps take the whole length); the turns of section k of N,
// ceil(N / K) for the first N mod K, floor(N / K) for the rest; the laying
// within a section.
float section_length(float l, const WindingLaying& laying);
std::int32_t section_turns(std::int32_t N, std::int32_t K, std::int32_t k);
WindingLaying one_section(WindingLaying laying);

}  // namespace aircoil
