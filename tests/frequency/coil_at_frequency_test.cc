#include "frequency/coil_at_frequency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "frequency/proximity.h"
#include "frequency/round_wire.h"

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
