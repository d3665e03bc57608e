#include "design/highest_q.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "design/coil_q.h"
#include "emulated_share.h"
#include "formula/milli.h"

namespace aircoil {
namespace {

// A bare 1 mm wire: several layers have no self-capacitance, so every coil
// with a Q lies in one layer, and the single layers' search is the whole.
DesignWire bare_wire() { return {from_milli(1.0F), from_milli(1.0F)}; }

// Every inner diameter on the longest bobbin, the slow way, up to where a
// single turn reaches and is shorter than a tenth of its diameter (every
// wider coil is one such turn, with no self-capacitance).
double brute_highest_q(float L, const DesignWire& w, const FrequencyAsk& ask) {
  double best = 0;
  for (Tenths k = 0; k <= kLargestTenths; ++k) {
    const WoundCoil c = wind_to(tenths_metres(k), tenths_metres(kLargestTenths), w, L);
    if (c.stop != WindingStop::reached) continue;
    const double q = coil_q(c, w, ask);
    if (q > best) best = q;
    if (c.N == 1 && double{w.Cu} < 0.1 * (double{c.d} + double{w.Cu})) break;
  }
  return best;
}

TEST(HighestQ, NoSingleLayerOnTheGridHasAHigherQ) {
  struct Case {
    float L;          // H
    float frequency;  // Hz
  };
  // Two turns (bounded by the narrow end's turns) and three.
  const std::vector<Case> cases{{0.1e-6F, 30e6F}, {0.3e-6F, 30e6F}};
  for (std::size_t i = 0; i < cases.size(); i += testing_share::kEmulatedShare) {
    const Case c = cases[i];
    SCOPED_TRACE(c.L);
    const DesignWire w = bare_wire();
    const FrequencyAsk ask{c.frequency, 1};
    const std::vector<DesignWire> wires{w};
    const std::optional<HighestQ> found = highest_q(c.L, wires, {}, ask, INFINITY);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->design.form, DesignForm::highest_q);
    EXPECT_EQ(found->design.coil.layer_turns.size(), 1U);
    // The coil printed is the one weighed: the same Q on the shortest
    // bobbin that holds its turns.
    EXPECT_EQ(coil_q(found->design.coil, w, ask), found->q);
    EXPECT_EQ(found->q, brute_highest_q(c.L, w, ask));
  }
}

// An enamelled wire on a given length: every inner diameter, in one layer
// or several, up to where a single turn reaches and is too short.
TEST(HighestQ, NoCoilOfAGivenLengthHasAHigherQ) {
  // 0.5/g2: 0.5 mm copper, at most 0.544 mm overall.
  const DesignWire w{from_milli(0.544F), from_milli(0.5F)};
  const float length_mm = 1.7F;  // three turns a layer
  const FrequencyAsk ask{1e6F, 1};
  const float L = 2e-6F;
  double best = 0;
  for (Tenths k = 0; k <= kLargestTenths; ++k) {
    const WoundCoil c = wind_to(tenths_metres(k), from_milli(length_mm), w, L);
    if (c.stop != WindingStop::reached) continue;
    const double q = coil_q(c, w, ask);
    if (q > best) best = q;
    if (c.N == 1 && double{w.Cu} < 0.1 * (double{c.d} + double{w.Cu})) break;
  }
  const std::vector<DesignWire> wires{w};
  BobbinChoice bobbin;
  bobbin.length = length_mm;
  const std::optional<HighestQ> found = highest_q(L, wires, bobbin, ask, INFINITY);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->q, best);
  EXPECT_EQ(found->design.length, length_mm);
}

TEST(HighestQ, NothingWhereEveryCoilIsPastItsResonance) {
  const std::vector<DesignWire> wires{bare_wire()};
  const FrequencyAsk ask{1e9F, 1};
  EXPECT_FALSE(highest_q(1e-5F, wires, {}, ask, INFINITY).has_value());
}

TEST(HighestQ, KeepsToTheResistanceAllowed) {
  const std::vector<DesignWire> wires{bare_wire()};
  const FrequencyAsk ask{10e6F, 1};
  const std::optional<HighestQ> free = highest_q(1e-6F, wires, {}, ask, INFINITY);
  ASSERT_TRUE(free.has_value());
  const double allowed = free->design.coil.resistance * 0.9;
  const std::optional<HighestQ> held = highest_q(1e-6F, wires, {}, ask, allowed);
  ASSERT_TRUE(held.has_value());
  EXPECT_LE(held->design.coil.resistance, allowed);
  EXPECT_LE(held->q, free->q);
}

}  // namespace
}  // namespace aircoil
