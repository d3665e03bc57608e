#include "design/least_wire.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "design/coil_design.h"
#include "design/wire_choice.h"
#include "formula/milli.h"
#include "inductance/turn_layout.h"
#include "wire/copper.h"

namespace aircoil {
namespace {

DesignWire wire_of(float millimetres) { return {from_milli(millimetres), from_milli(millimetres)}; }

// The least wire over every tenth, found the slow way: the best wire and
// the tenths it lies at, the smaller first.
struct Brute {
  double wire = kNoWire;
  Tenths inner = -1, length = -1;
  void offer(const WoundCoil& c, Tenths inner_k, Tenths length_k) {
    if (!fits(c)) return;
    const bool tie =
        c.wire_length == wire && std::pair(inner_k, length_k) < std::pair(inner, length);
    if (c.wire_length < wire || tie) {
      wire = c.wire_length;
      inner = inner_k;
      length = length_k;
    }
  }
};

// No coil on an inner diameter d takes less wire than one turn round it,
// pi (d + Cu): no diameter beyond `wire` / pi can win.
Tenths widest_that_may_win(double wire, const DesignWire& w) {
  return tenths_at_least(static_cast<float>(wire / std::numbers::pi - w.Cu));
}

// Every length from the wire's own, on a bobbin d across, up to `most` or
// to the first whose coil lies in one layer: every longer one winds the
// same turns the same (the whole turns a layer holds are all that the
// length changes).
void every_length(float L, const DesignWire& w, float d, Tenths inner_k, Tenths most,
                  Brute& brute) {
  std::map<std::int32_t, WoundCoil> by_layer;
  for (Tenths k = tenths_at_least(w.Cu); k <= most; ++k) {
    const float l = tenths_metres(k);
    const std::int32_t n = wound_layer_turns(l, w.Cu);
    auto [it, fresh] = by_layer.try_emplace(n);
    if (fresh) it->second = wind_to(d, l, w, L);
    brute.offer(it->second, inner_k, k);
    if (it->second.stop == WindingStop::reached && it->second.layer_turns.size() == 1) break;
  }
}

struct Random {
  std::mt19937 engine{38};
  float between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(engine); }
};

// The inner diameter for a length given, against every tenth that may win.
TEST(LeastWire, InnerDiameterAgainstEveryTenth) {
  Random r;
  for (int i = 0; i < 8; ++i) {
    const float L = from_milli(r.between(0.001F, 0.03F));
    const DesignWire w = wire_of(r.between(0.2F, 1.0F));
    const float l = from_milli(r.between(1.0F, 12.0F));
    SCOPED_TRACE(testing::Message() << L << " H, " << w.Cu << " m, length " << l);
    const std::optional<GridCoil> found = least_wire_inner(L, w, l, kNoWire);
    ASSERT_TRUE(found);
    Brute brute;
    for (Tenths k = 0; k <= widest_that_may_win(found->coil.wire_length, w); ++k) {
      brute.offer(wind_to(tenths_metres(k), l, w, L), k, 0);
    }
    EXPECT_EQ(found->coil.wire_length, brute.wire);
    EXPECT_EQ(found->inner, brute.inner);
  }
}

// The length for an inner diameter given, against every tenth up to three
// times the answer (on a bare axis a coil lies in one layer only metres
// long).
TEST(LeastWire, LengthAgainstEveryTenth) {
  Random r;
  for (int i = 0; i < 8; ++i) {
    const float L = from_milli(r.between(0.001F, 0.05F));
    const DesignWire w = wire_of(r.between(0.2F, 1.0F));
    const float d = from_milli(i == 0 ? 0.0F : r.between(1.0F, 30.0F));
    SCOPED_TRACE(testing::Message() << L << " H, " << w.Cu << " m, inner " << d);
    const std::optional<GridCoil> found = least_wire_length(L, w, d, 50, kNoWire);
    ASSERT_TRUE(found);
    Brute brute;
    every_length(L, w, d, 0, 3 * found->length + 50, brute);
    EXPECT_EQ(found->coil.wire_length, brute.wire);
    EXPECT_EQ(found->length, brute.length);
  }
}

// In one layer: the inner diameter for a length given, and the length for
// an inner diameter given, against every tenth whose coil lies in one
// layer; both free, the lightest of those over every inner diameter.
TEST(LeastWire, OneLayerAgainstEveryTenth) {
  Random r;
  for (int i = 0; i < 4; ++i) {
    const float L = from_milli(r.between(0.001F, 0.01F));
    const DesignWire w = wire_of(r.between(0.2F, 1.0F));
    const float l = from_milli(r.between(5.0F, 20.0F));
    const float d = from_milli(r.between(5.0F, 30.0F));
    SCOPED_TRACE(testing::Message()
                 << L << " H, " << w.Cu << " m, " << l << " long, " << d << " across");
    const auto offer_one_layer = [](Brute& b, const WoundCoil& c, Tenths inner, Tenths length) {
      if (c.stop == WindingStop::reached && c.layer_turns.size() == 1) b.offer(c, inner, length);
    };
    if (const std::optional<GridCoil> found = least_wire_inner(L, w, l, kNoWire, true)) {
      ASSERT_EQ(found->coil.layer_turns.size(), 1U);
      Brute brute;
      for (Tenths k = 0; k <= widest_that_may_win(found->coil.wire_length, w); ++k) {
        offer_one_layer(brute, wind_to(tenths_metres(k), l, w, L), k, 0);
      }
      EXPECT_EQ(found->coil.wire_length, brute.wire);
      EXPECT_EQ(found->inner, brute.inner);
    } else {
      // None, at fifty diameters up to those one turn round which takes
      // 100 m of wire.
      const Tenths widest = widest_that_may_win(100, w);
      for (Tenths k = 0; k <= widest; k += widest / 50) {
        const WoundCoil c = wind_to(tenths_metres(k), l, w, L);
        EXPECT_FALSE(c.stop == WindingStop::reached && c.layer_turns.size() == 1) << k;
      }
    }
    const std::optional<GridCoil> by_length = least_wire_length(L, w, d, 50, kNoWire, true);
    ASSERT_TRUE(by_length);
    Brute brute;
    for (Tenths k = tenths_at_least(w.Cu); k <= by_length->length; ++k) {
      offer_one_layer(brute, wind_to(d, tenths_metres(k), w, L), 0, k);
    }
    EXPECT_EQ(by_length->coil.wire_length, brute.wire);
    EXPECT_EQ(by_length->length, brute.length);
    const CoilDesign both =
        least_wire_design(L, w, {.inner = {}, .length = {}, .one_layer = true}, kNoWire);
    ASSERT_EQ(both.coil.stop, WindingStop::reached);
    ASSERT_EQ(both.coil.layer_turns.size(), 1U);
    // An inner diameter's one-layer coil is the same on every length that
    // holds its turns. On a bobbin that holds more turns than the answer's
    // wire makes round the bare axis, each inner diameter's is lighter than
    // the answer's nowhere; where the turns that reach are more than it
    // holds (its first layer falls short), one turn each round it is
    // already more wire.
    const auto longer =
        static_cast<float>(both.coil.wire_length / std::numbers::pi * 1.01 + 2 * w.Cu);
    const std::int32_t holds = wound_layer_turns(longer, w.Cu);
    for (Tenths k = 0; k <= widest_that_may_win(both.coil.wire_length, w); ++k) {
      const float inner = tenths_metres(k);
      const WoundCoil c = wind_to(inner, longer, w, L);
      if (c.stop == WindingStop::reached && c.layer_turns.size() == 1) {
        EXPECT_GE(c.wire_length, both.coil.wire_length) << k;
      } else {
        EXPECT_GT(std::numbers::pi * (double{inner} + w.Cu) * holds, both.coil.wire_length) << k;
      }
    }
  }
}

// Both free, small coils: every inner diameter that may win, and on each
// every length up to three times the answer's (found.length is in mm).
Brute every_bobbin(float L, const DesignWire& w, const CoilDesign& found) {
  Brute brute;
  const auto most = static_cast<Tenths>(30 * found.length + 50);
  for (Tenths k = 0; k <= widest_that_may_win(found.coil.wire_length, w); ++k) {
    every_length(L, w, tenths_metres(k), k, most, brute);
  }
  return brute;
}

TEST(LeastWire, BobbinAgainstEveryPair) {
  // mH, mm; the last a coil of a few turns in one layer, whose longer
  // bobbins all wind the same (the walk over the lengths ends at the one
  // whose bare axis takes one layer).
  const std::pair<float, float> cases[] = {{0.001F, 0.8F}, {0.002F, 0.6F}, {1e-6F, 0.2F}};
  for (const auto& [mh, mm] : cases) {
    const float L = from_milli(mh);
    const DesignWire w = wire_of(mm);
    SCOPED_TRACE(testing::Message() << mh << " mH, " << mm << " mm");
    const CoilDesign found = least_wire_design(L, w, {}, kNoWire);
    ASSERT_EQ(found.coil.stop, WindingStop::reached);
    EXPECT_EQ(found.form, DesignForm::lightest);
    const Brute brute = every_bobbin(L, w, found);
    EXPECT_EQ(found.coil.wire_length, brute.wire);
    EXPECT_EQ(found.inner, tenths_millimetres(brute.inner));
    EXPECT_EQ(found.length, tenths_millimetres(brute.length));
  }
}

// Within a flange narrower than the answer without one: the inner
// diameter for a length given against every tenth that fits inside it, and
// both free against every pair; the answer keeps within the flange, or
// there is none where no tenth fits.
TEST(LeastWire, WithinTheFlangeAgainstEveryTenth) {
  Random r;
  for (int i = 0; i < 6; ++i) {
    const float L = from_milli(r.between(0.001F, 0.03F));
    DesignWire w = wire_of(r.between(0.2F, 1.0F));
    const float l = from_milli(r.between(1.0F, 12.0F));
    const std::optional<GridCoil> free = least_wire_inner(L, w, l, kNoWire);
    ASSERT_TRUE(free);
    w.max_outer =
        static_cast<float>(wound_outer_diameter(free->coil.d, w, free->coil.layer_turns.size()) -
                           from_milli(r.between(0.5F, 6.0F)));
    SCOPED_TRACE(testing::Message()
                 << L << " H, " << w.Cu << " m, length " << l << ", flange " << w.max_outer);
    const std::optional<GridCoil> found = least_wire_inner(L, w, l, kNoWire);
    Brute brute;
    for (Tenths k = 0; tenths_metres(k) <= w.max_outer; ++k) {
      brute.offer(wind_to(tenths_metres(k), l, w, L), k, 0);
    }
    if (brute.wire == kNoWire) {
      EXPECT_FALSE(found);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_TRUE(fits(found->coil));
    EXPECT_EQ(found->coil.wire_length, brute.wire);
    EXPECT_EQ(found->inner, brute.inner);
  }
  const std::pair<float, float> cases[] = {{0.001F, 0.8F}, {0.002F, 0.6F}};
  for (const auto& [mh, mm] : cases) {
    const float L = from_milli(mh);
    DesignWire w = wire_of(mm);
    const CoilDesign free = least_wire_design(L, w, {}, kNoWire);
    ASSERT_EQ(free.coil.stop, WindingStop::reached);
    w.max_outer = static_cast<float>(
        wound_outer_diameter(free.coil.d, w, free.coil.layer_turns.size()) - from_milli(2.0F));
    SCOPED_TRACE(testing::Message() << mh << " mH, " << mm << " mm, flange " << w.max_outer);
    const CoilDesign found = least_wire_design(L, w, {}, kNoWire);
    ASSERT_TRUE(fits(found.coil));
    const Brute brute = every_bobbin(L, w, found);
    EXPECT_EQ(found.coil.wire_length, brute.wire);
    EXPECT_EQ(found.inner, tenths_millimetres(brute.inner));
    EXPECT_EQ(found.length, tenths_millimetres(brute.length));
  }
}

// Over a small family: no coil of any of its wires on any bobbin keeps to
// the resistance and is lighter than the one chosen.
TEST(LeastWire, NoLighterCoilOfTheFamilyMeets) {
  const std::vector<DesignWire> family = {wire_of(0.5F), wire_of(0.56F), wire_of(0.63F),
                                          wire_of(0.71F)};
  const float L = from_milli(0.002F);
  std::vector<Brute> each;
  each.reserve(family.size());
  for (const DesignWire& w : family) {
    each.push_back(every_bobbin(L, w, least_wire_design(L, w, {}, kNoWire)));
  }
  // Resistances between those of the wires' lightest coils, so that the
  // choice is between wires.
  for (const double ohm : {0.02, 0.027, 0.033, 0.04, 0.05}) {
    SCOPED_TRACE(ohm);
    std::optional<std::size_t> lightest;
    double lightest_mass = kNoWire;
    for (std::size_t i = 0; i < family.size(); ++i) {
      if (wire_resistance(each[i].wire, family[i].copper) > ohm) continue;
      const double mass = wire_mass(each[i].wire, family[i].copper);
      if (mass < lightest_mass) {
        lightest = i;
        lightest_mass = mass;
      }
    }
    const WireChoice c = choose_wire(L, family, {}, ohm);
    ASSERT_EQ(c.chosen, lightest);
    if (!lightest) continue;
    for (const WireCandidate& candidate : c.candidates) {
      // Each wire's lightest coil in the table.
      EXPECT_EQ(candidate.design.coil.wire_length, each[candidate.index].wire) << candidate.index;
    }
  }
}

}  // namespace
}  // namespace aircoil
