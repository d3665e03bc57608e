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
    if (c.stop != WindingStop::reached) return;
    const bool tie = c.wire_length == wire && std::pair(inner_k, length_k) < std::pair(inner, length);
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
  const std::pair<float, float> cases[] = {{0.001F, 0.8F}, {0.002F, 0.6F}};  // mH, mm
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

// Over a small family: no coil of any of its wires on any bobbin keeps to
// the resistance and is lighter than the one chosen.
TEST(LeastWire, NoLighterCoilOfTheFamilyMeets) {
  const std::vector<DesignWire> family = {wire_of(0.5F), wire_of(0.56F), wire_of(0.63F),
                                          wire_of(0.71F)};
  const float L = from_milli(0.002F);
  std::vector<Brute> each;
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
