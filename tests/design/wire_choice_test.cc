#include "design/wire_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "formula/milli.h"
#include "wire/gauges.h"

namespace aircoil {
namespace {

// A family of plain diameters, thinnest first: enough to see the choice
// walk it.
std::vector<DesignWire> family() {
  std::vector<DesignWire> out;
  for (const float mm : {0.1F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.8F, 1.0F}) {
    out.push_back({from_milli(mm), from_milli(mm)});
  }
  return out;
}

// The first wire that meets: the thinner ones in the table fail, the chosen
// one meets, and the next thicker follows it.
TEST(WireChoice, ThinnestThatMeets) {
  const std::vector<DesignWire> wires = family();
  // 0.03 mH: the resistances below choose the first wire, the second, the
  // fourth and the seventh, so the table meets both ends of the family.
  const float L = from_milli(0.03F);
  for (const double ohm : {5.0, 1.5, 0.3, 0.1}) {
    SCOPED_TRACE(ohm);
    const WireChoice c = choose_wire(L, wires, {}, ohm);
    ASSERT_TRUE(c.chosen);
    ASSERT_FALSE(c.candidates.empty());
    std::size_t marked = 0;
    for (const WireCandidate& w : c.candidates) {
      EXPECT_EQ(w.meets, w.design.coil.resistance <= ohm);
      if (w.index < *c.chosen) {
        EXPECT_FALSE(w.meets);
      }
      if (w.index == *c.chosen) {
        EXPECT_TRUE(w.meets);
        ++marked;
      }
    }
    EXPECT_EQ(marked, 1U);
    // Up to two thinner, the chosen, the next thicker.
    EXPECT_EQ(c.candidates.front().index, *c.chosen >= 2 ? *c.chosen - 2 : 0);
    EXPECT_EQ(c.candidates.back().index, std::min(*c.chosen + 1, wires.size() - 1));
    for (std::size_t i = 0; i < *c.chosen; ++i) {
      EXPECT_FALSE(meets(design_coil(L, wires[i], {}), ohm)) << i;
    }
  }
}

// The real families, where the choice leaves the thin wires undesigned that
// no design could keep to the resistance: every wire thinner than the
// chosen one, designed in full, fails; the chosen one meets.
TEST(WireChoice, SkippedThinWiresAllFail) {
  struct Case {
    WireFamily family;
    float L;  // mH
    double ohm;
    BobbinChoice bobbin;
  };
  // clang-format off
  const Case cases[] = {
    {WireFamily::iec_grade_2, 0.1F,  0.3,  {}},
    {WireFamily::iec_grade_2, 0.01F, 0.05, {}},
    {WireFamily::awg_heavy,   0.1F,  1,    {}},
    {WireFamily::swg_grade_2, 0.05F, 0.1,  {}},
    {WireFamily::iec_grade_2, 0.02F, 0.1,  {.inner = 5.0F, .length = {}}},
    {WireFamily::iec_grade_2, 0.001F, 5,   {}},
  };
  // clang-format on
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.L << " mH, " << t.ohm << " ohm");
    std::vector<DesignWire> wires;
    for (const Wire& w : wire_family(t.family)) {
      wires.push_back({from_milli(w.pitch), from_milli(w.copper)});
    }
    const float L = from_milli(t.L);
    const WireChoice c = choose_wire(L, wires, t.bobbin, t.ohm);
    ASSERT_TRUE(c.chosen);
    for (std::size_t i = 0; i < *c.chosen; ++i) {
      const bool fits = !t.bobbin.length || wires[i].Cu <= from_milli(*t.bobbin.length);
      if (fits) {
        EXPECT_FALSE(meets(design_coil(L, wires[i], t.bobbin), t.ohm)) << i;
      }
    }
    EXPECT_TRUE(meets(design_coil(L, wires[*c.chosen], t.bobbin), t.ohm));
  }
}

TEST(WireChoice, NoneMeets) {
  const WireChoice c = choose_wire(from_milli(1.0F), family(), {}, 1e-4);
  EXPECT_FALSE(c.chosen);
  EXPECT_TRUE(c.candidates.empty());
  EXPECT_FALSE(c.all_at_turn_limit);
}

// A wire wider than a given bobbin length cannot be wound on it: it fails,
// and the thinner ones are still tried.
TEST(WireChoice, WireWiderThanTheBobbinFails) {
  const WireChoice c =
      choose_wire(from_milli(0.01F), family(), {.inner = {}, .length = 0.45F}, 1e3);
  ASSERT_TRUE(c.chosen);
  EXPECT_EQ(*c.chosen, 0U);
  const WireChoice none =
      choose_wire(from_milli(1.0F), family(), {.inner = {}, .length = 0.45F}, 1e-6);
  EXPECT_FALSE(none.chosen);
}

}  // namespace
}  // namespace aircoil
