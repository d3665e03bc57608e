#include "design/coil_design.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "formula/milli.h"
#include "inductance/summed_inductance.h"
#include "inductance/turn_layout.h"
#include "wire/copper.h"

namespace aircoil {
namespace {

DesignWire wire_of(float millimetres) { return {from_milli(millimetres), from_milli(millimetres)}; }

// The full winding of a Brooks bobbin of c tenths: c long, 2c across, as
// many layers as turns a layer.
double full_winding(Tenths c, const DesignWire& w) {
  const float l = tenths_metres(c);
  const std::int32_t n = whole_turns_that_fit(l, w.Cu);
  return summed_inductance(tenths_metres(2 * c), l, w.Cu, n * n, double{w.copper} / 2);
}

struct Wanted {
  float L;     // mH
  float wire;  // mm
};

// clang-format off
const Wanted kWanted[] = {
  // mH    mm
  {1,     0.5F},
  {0.01F, 0.2F},
  {10,    1},
  {0.1F,  0.05F},
  {1,     2},
};
// clang-format on

// c is the smallest tenth whose full winding reaches: the one below it
// does not, whichever side of the estimate the search came from.
TEST(BrooksCoil, SmallestCThatReaches) {
  for (const Wanted& t : kWanted) {
    SCOPED_TRACE(testing::Message() << t.L << " mH, " << t.wire << " mm");
    const DesignWire w = wire_of(t.wire);
    const float L = from_milli(t.L);
    const CoilDesign d = design_coil(L, w, {});
    ASSERT_EQ(d.coil.stop, WindingStop::reached);
    EXPECT_EQ(d.form, DesignForm::brooks);
    EXPECT_GE(full_winding(d.c, w), L);
    if (tenths_metres(d.c - 1) >= w.Cu) {
      EXPECT_LT(full_winding(d.c - 1, w), L);
    }
    EXPECT_EQ(d.length, tenths_millimetres(d.c));
    EXPECT_EQ(d.inner, tenths_millimetres(2 * d.c));
    // The fewest turns on it, no deeper than c.
    const SummedSearch s = summed_search(d.coil.d, d.coil.l, w.Cu, L, double{w.copper} / 2);
    EXPECT_EQ(d.coil.N, s.N);
    EXPECT_LE(static_cast<double>(d.coil.layer_turns.size()) * w.Cu, d.coil.l * (1 + 1e-6));
  }
}

// One dimension given: no neighbouring tenth winds the inductance with
// less wire than the chosen one.
TEST(BobbinGiven, NeighboursTakeNoLessWire) {
  // Small coils: a given dimension takes a few hundred summed searches.
  const Wanted small[] = {{0.1F, 0.5F}, {0.01F, 0.2F}, {0.1F, 1}};
  for (const Wanted& t : small) {
    SCOPED_TRACE(testing::Message() << t.L << " mH, " << t.wire << " mm");
    const DesignWire w = wire_of(t.wire);
    const float L = from_milli(t.L);
    const CoilDesign by_length = design_coil(L, w, {.inner = 20.0F, .length = {}});
    ASSERT_EQ(by_length.coil.stop, WindingStop::reached);
    EXPECT_EQ(by_length.form, DesignForm::length_chosen);
    const auto k = static_cast<Tenths>(std::lround(by_length.length * 10));
    for (const Tenths n : {k - 1, k + 1}) {
      if (tenths_metres(n) < w.Cu) continue;
      EXPECT_GE(wind_to(from_milli(20), tenths_metres(n), w, L).wire_length,
                by_length.coil.wire_length)
          << n;
    }
    const CoilDesign by_inner = design_coil(L, w, {.inner = {}, .length = 10.0F * t.wire});
    ASSERT_EQ(by_inner.coil.stop, WindingStop::reached);
    EXPECT_EQ(by_inner.form, DesignForm::inner_chosen);
    const auto m = static_cast<Tenths>(std::lround(by_inner.inner * 10));
    for (const Tenths n : {m - 1, m + 1}) {
      if (n < 0) continue;
      const WoundCoil other = wind_to(tenths_metres(n), from_milli(10.0F * t.wire), w, L);
      if (other.stop == WindingStop::reached) {
        EXPECT_GE(other.wire_length, by_inner.coil.wire_length) << n;
      }
    }
  }
}

// The valley of the wire is flat and its floor a sawtooth: the least wire
// can lie tens of per cent of the dimension away from a local minimum. Each
// design against every tenth up to three times the one chosen.
TEST(BobbinGiven, LeastOfTheWholeFloor) {
  struct Case {
    float L, wire, fixed;  // mH, mm, mm
    bool inner_fixed;
  };
  // clang-format off
  const Case cases[] = {
    // mH       mm     mm    inner fixed
    {0.05F,    0.2F,  4,    false},  // 4.3 mm inside, not the 3.3 mm of a local minimum
    {0.3834F,  0.58F, 1.2F, true},   // 7 mm long, not one turn a layer 0.6 mm long
  };
  // clang-format on
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.L << " mH, " << t.wire << " mm, " << t.fixed << " mm");
    const DesignWire w = wire_of(t.wire);
    const float L = from_milli(t.L);
    BobbinChoice b;
    (t.inner_fixed ? b.inner : b.length) = t.fixed;
    const CoilDesign d = design_coil(L, w, b);
    ASSERT_EQ(d.coil.stop, WindingStop::reached);
    const auto found = static_cast<Tenths>(std::lround((t.inner_fixed ? d.length : d.inner) * 10));
    for (Tenths k = 0; k < 3 * found + 100; ++k) {
      const float inner = t.inner_fixed ? from_milli(t.fixed) : tenths_metres(k);
      const float length = t.inner_fixed ? tenths_metres(k) : from_milli(t.fixed);
      if (length < w.Cu) continue;
      const WoundCoil other = wind_to(inner, length, w, L);
      if (other.stop == WindingStop::reached) {
        ASSERT_GE(other.wire_length, d.coil.wire_length) << k;
      }
    }
  }
}

TEST(BobbinGiven, BothGivenIsTheSummedSearch) {
  const DesignWire w = wire_of(0.5F);
  const CoilDesign d = design_coil(from_milli(1.0F), w, {.inner = 20.0F, .length = 30.0F});
  EXPECT_EQ(d.form, DesignForm::given);
  const SummedSearch s =
      summed_search(from_milli(20.0F), from_milli(30.0F), w.Cu, from_milli(1.0F), w.Cu / 2.0);
  EXPECT_EQ(d.coil.N, s.N);
  EXPECT_EQ(d.coil.inductance, s.inductance);
}

// The wire as laid: each layer at its centre diameter d + (2j + 1) Cu.
// 60, 60, 60, 60, 58 turns of 0.5 mm on 20 mm: pi (60 (20.5 + 21.5 + 22.5
// + 23.5) + 58 * 24.5) mm = 21.052 m; 1.8486 ohm of 0.5 mm copper.
TEST(WoundCoil, WireAsLaid) {
  const double length = laid_length(from_milli(20), from_milli(0.5F), {60, 60, 60, 60, 58});
  EXPECT_NEAR(length, 21.05181, 1e-5);
  EXPECT_NEAR(wire_resistance(length, from_milli(0.5F)), 1.84855, 1e-5);
}

// The Brooks coil of 1e9 mH of 0.5 mm wire would hold some 900000 turns:
// beyond the limit by the estimate, and not summed.
TEST(BrooksCoil, BeyondTheTurnLimit) {
  EXPECT_EQ(design_coil(1e6F, wire_of(0.5F), {}).coil.stop, WindingStop::turn_limit);
}

TEST(WoundCoil, TurnLimitBeyondTheTurns) {
  const CoilDesign d = design_coil(1e5F, wire_of(0.1F), {.inner = 10.0F, .length = 100.0F});
  EXPECT_EQ(d.coil.stop, WindingStop::turn_limit);
}

}  // namespace
}  // namespace aircoil
