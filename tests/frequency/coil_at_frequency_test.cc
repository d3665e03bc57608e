#include "frequency/coil_at_frequency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "frequency/proximity.h"
#include "frequency/round_wire.h"
#include "frequency/self_capacitance.h"

namespace aircoil {
namespace {

// A single layer of 20 turns of 1 mm wire on 20 mm: 10 uH-ish; its
// figures need not be exact for the relations checked here.
WoundWinding single_layer() {
  WoundWinding w;
  w.layer_turns = {20};
  w.d = 0.02;
  w.Cu = 1.05e-3;
  w.copper = 1e-3;
  w.inductance = 6e-6;
  w.resistance = 0.03;
  return w;
}

TEST(CoilAtFrequency, TowardDcTheAcResistanceIsTheDcOne) {
  for (const WoundWinding& w : {single_layer(), [] {
                                  WoundWinding m = single_layer();
                                  m.layer_turns = {20, 20, 20, 5};
                                  return m;
                                }()}) {
    const CoilAtFrequency c = coil_at_frequency(w, 1, 1.0);
    ASSERT_TRUE(c.at);
    EXPECT_NEAR(c.at->ac_resistance / w.resistance, 1, 1e-6);
  }
}

TEST(CoilAtFrequency, QIsOmegaLOverRWellBelowResonance) {
  const WoundWinding w = single_layer();
  const CoilAtFrequency c = coil_at_frequency(w, 1, 1e5);
  ASSERT_TRUE(c.at && c.at->lumped);
  const double q = 2 * std::numbers::pi * 1e5 * w.inductance / c.at->ac_resistance;
  const double below = 1e5 / c.self_resonance;
  EXPECT_NEAR(c.at->q / q, 1, 2 * below * below);
  EXPECT_NEAR(c.at->q / q, 1 - below * below, 1e-12);
  EXPECT_EQ(c.capacitance_model, CapacitanceModel::single_layer);
  EXPECT_EQ(c.proximity_model, ProximityModel::medhurst);
}

// Past 0.8 f0 no figure of the lumped picture; below it the apparent
// values grow as the resonance nears.
TEST(CoilAtFrequency, NearResonanceNoNumbers) {
  const WoundWinding w = single_layer();
  const double f0 = coil_at_frequency(w, 1, std::nullopt).self_resonance;
  const CoilAtFrequency near = coil_at_frequency(w, 1, 0.85 * f0);
  EXPECT_FALSE(near.at->lumped);
  EXPECT_TRUE(std::isnan(near.at->q));
  const CoilAtFrequency below = coil_at_frequency(w, 1, 0.5 * f0);
  EXPECT_NEAR(below.at->apparent_inductance, w.inductance / 0.75, 1e-18);
}

// One turn has no neighbour: no proximity effect, whatever the frequency.
TEST(CoilAtFrequency, OneTurnHasNoProximityEffect) {
  WoundWinding w = single_layer();
  w.layer_turns = {1};
  const CoilAtFrequency c = coil_at_frequency(w, 1, 1e7);
  EXPECT_EQ(c.at->proximity_factor, 1);
  EXPECT_EQ(c.proximity_model, ProximityModel::none);
}

// Several layers: the estimate, and nothing where no enamel is known.
TEST(CoilAtFrequency, SeveralLayersNeedTheEnamel) {
  WoundWinding w = single_layer();
  w.layer_turns = {20, 20};
  const CoilAtFrequency c = coil_at_frequency(w, 1, std::nullopt);
  EXPECT_EQ(c.capacitance_model, CapacitanceModel::layers);
  EXPECT_GT(c.self_capacitance, c.self_capacitance_low);
  w.copper = w.Cu;
  const CoilAtFrequency bare = coil_at_frequency(w, 1, 1e5);
  EXPECT_EQ(bare.capacitance_model, CapacitanceModel::unknown);
  EXPECT_TRUE(std::isnan(bare.self_resonance));
  EXPECT_FALSE(bare.at->lumped);
}

// At a pitch P the single layer is P a turn long, Knight's pitch angle is
// P's, and Medhurst's and Dowell's factors take P over the copper: spaced
// turns lose less to each other's field than touching ones.
TEST(CoilAtFrequency, ThePitchLengthensAndSpacesTheLayer) {
  WoundWinding touching = single_layer();
  WoundWinding spaced = single_layer();
  spaced.pitch = 3 * spaced.Cu;
  const CoilAtFrequency c = coil_at_frequency(spaced, 1, 1e7);
  EXPECT_EQ(c.self_capacitance,
            single_layer_capacitance(20 * (3 * spaced.Cu), spaced.d + spaced.Cu, 3 * spaced.Cu, 1));
  const CoilAtFrequency t = coil_at_frequency(touching, 1, 1e7);
  EXPECT_LT(c.at->proximity_factor, t.at->proximity_factor);
  EXPECT_GT(c.at->proximity_factor, 1);
  // A pitch below Cu is Cu: the same bits as none.
  WoundWinding under = single_layer();
  under.pitch = 0.5 * under.Cu;
  EXPECT_EQ(coil_at_frequency(under, 1, 1e7).at->proximity_factor, t.at->proximity_factor);
  touching.layer_turns = spaced.layer_turns = {20, 20, 20};
  const double delta = skin_depth(1e5);
  EXPECT_EQ(coil_at_frequency(spaced, 1, 1e5).at->proximity_factor,
            dowell_factor(3, spaced.copper, 3 * spaced.Cu, delta) /
                skin_factor(spaced.copper / 2 / delta));
  EXPECT_LT(coil_at_frequency(spaced, 1, 1e5).at->proximity_factor,
            coil_at_frequency(touching, 1, 1e5).at->proximity_factor);
}

// Insulation between layers: its permittivity is not known, so the lower
// end counts it as air, well below the touching layers', and the upper
// closes the gap, the layers only further out: a little above theirs.
TEST(CoilAtFrequency, InsulationBetweenLayersIsBounded) {
  WoundWinding bare = single_layer();
  bare.layer_turns = {20, 20, 20};
  WoundWinding insulated = bare;
  insulated.interlayer = 0.1e-3;
  const CoilAtFrequency b = coil_at_frequency(bare, 1, std::nullopt);
  const CoilAtFrequency i = coil_at_frequency(insulated, 1, std::nullopt);
  EXPECT_TRUE(i.insulated);
  EXPECT_FALSE(b.insulated);
  EXPECT_EQ(i.capacitance_model, CapacitanceModel::layers);
  EXPECT_LT(i.self_capacitance_low, b.self_capacitance_low / 2);
  EXPECT_GT(i.self_capacitance, b.self_capacitance);
  EXPECT_LT(i.self_capacitance, b.self_capacitance * 1.05);
}

// Orthocyclic layers lie closer and each turn touches two below it.
TEST(CoilAtFrequency, OrthocyclicLayersHoldMore) {
  WoundWinding square = single_layer();
  square.layer_turns = {20, 20, 20};
  WoundWinding ortho = square;
  ortho.orthocyclic = true;
  ortho.layer_turns = {20, 19, 20};
  const CoilAtFrequency s = coil_at_frequency(square, 1, std::nullopt);
  const CoilAtFrequency o = coil_at_frequency(ortho, 1, std::nullopt);
  EXPECT_EQ(o.capacitance_model, CapacitanceModel::layers);
  EXPECT_GT(o.self_capacitance, 1.8 * s.self_capacitance);
  EXPECT_LT(o.self_capacitance, 2 * s.self_capacitance);
}

// Sections in series, each its own coil: two equal single layers are half
// of one; unequal ones weigh each by its share of the turns squared; a
// section too short for Medhurst's measurements leaves no figure.
TEST(CoilAtFrequency, SectionsInSeries) {
  WoundWinding one = single_layer();
  one.layer_turns = {10};
  const double ten = coil_at_frequency(one, 1, std::nullopt).self_capacitance;
  one.layer_turns = {11};
  const double eleven = coil_at_frequency(one, 1, std::nullopt).self_capacitance;
  WoundWinding w = single_layer();
  w.layer_turns = {10};
  w.sections = {{10}, {10}};
  const CoilAtFrequency two = coil_at_frequency(w, 1, std::nullopt);
  EXPECT_EQ(two.capacitance_model, CapacitanceModel::sections);
  EXPECT_EQ(two.sections, 2);
  EXPECT_NEAR(two.self_capacitance / (ten / 2), 1, 1e-15);
  EXPECT_EQ(two.self_capacitance_low, two.self_capacitance);
  w.layer_turns = {11};
  w.sections = {{11}, {10}, {10}};
  const double share11 = 11.0 / 31;
  const double share10 = 10.0 / 31;
  EXPECT_NEAR(coil_at_frequency(w, 1, std::nullopt).self_capacitance /
                  ((eleven * share11 * share11) + (2 * ten * share10 * share10)),
              1, 1e-15);
  // Fewer turns than sections: the empty ones hold no voltage.
  w.layer_turns = {10};
  w.sections = {{10}, {10}, {}};
  EXPECT_EQ(coil_at_frequency(w, 1, std::nullopt).self_capacitance, two.self_capacitance);
  w.sections = {{10}, {10}, {0}};
  EXPECT_EQ(coil_at_frequency(w, 1, std::nullopt).self_capacitance, two.self_capacitance);
  w.layer_turns = {1};
  w.sections = {{1}, {1}};
  const CoilAtFrequency short_ones = coil_at_frequency(w, 1, 1e6);
  EXPECT_EQ(short_ones.capacitance_model, CapacitanceModel::too_short);
  EXPECT_TRUE(std::isnan(short_ones.self_capacitance));
  EXPECT_TRUE(std::isnan(short_ones.self_resonance));
}

// Medhurst's table at its nodes, and the join: his value from d/delta = 10
// up, continuous there, to 1 toward DC.
TEST(Proximity, MedhurstTableAndItsJoin) {
  EXPECT_DOUBLE_EQ(medhurst_factor(1, 1), 5.55);
  EXPECT_DOUBLE_EQ(medhurst_factor(0, 2), 1.44);
  EXPECT_NEAR(medhurst_factor(1e9, 1), 3.41, 1e-8);
  EXPECT_NEAR(medhurst_factor(0.5, 1), (5.65 + 5.80) / 2, 1e-12);
  EXPECT_NEAR(medhurst_factor(3, 1e6), 1, 1e-5);
  for (const double x : {5.0, 10.0, 100.0}) {
    EXPECT_DOUBLE_EQ(single_layer_proximity(1, 1, x), 5.55);
  }
  EXPECT_NEAR(single_layer_proximity(1, 1, 5 * (1 - 1e-12)), 5.55, 1e-9);
  EXPECT_LT(single_layer_proximity(1, 1, 1), 5.55);
  EXPECT_NEAR(single_layer_proximity(1, 1, 0.001), 1, 1e-10);
}

// Dowell toward DC is 1, and for one layer it is its own skin factor's
// 1-D cousin; many layers lose more.
TEST(Proximity, DowellsFactor) {
  EXPECT_NEAR(dowell_factor(5, 1e-3, 1.05e-3, 1), 1, 1e-9);
  EXPECT_GT(dowell_factor(5, 1e-3, 1.05e-3, 1e-4), dowell_factor(2, 1e-3, 1.05e-3, 1e-4));
  // One layer far into the skin effect: X = (h / delta) sqrt(eta), F = X.
  const double h = std::sqrt(std::numbers::pi) / 2 * 1e-3;
  const double X = h / 1e-6 * std::sqrt(h / 1.05e-3);
  EXPECT_NEAR(dowell_factor(1, 1e-3, 1.05e-3, 1e-6), X, 1e-9 * X);
}

}  // namespace
}  // namespace aircoil
