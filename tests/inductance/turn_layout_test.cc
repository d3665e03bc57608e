#include "inductance/turn_layout.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "extended/extended.h"
#include "formula/milli.h"
#include "formula/winding.h"

namespace aircoil {
namespace {

struct Layers {
  float d, l, Cu;  // as typed, mm
  std::int32_t N;
  std::vector<std::int32_t> layer_turns;
};

// The layers of tools/model_accuracy.py's own table: capacities just below
// a whole number (59.999996, 66.666662), a wire thicker than the bobbin is
// long, and a part-filled first layer.
TEST(LayTurns, LayersAsTheSearchBeginsThem) {
  // clang-format off
  const Layers cases[] = {
    //      d   l   Cu     N     layer_turns
    Layers{20, 30, 0.5F,  298,  {60, 60, 60, 60, 58}},
    Layers{10, 20, 0.3F,  151,  {67, 67, 17}},
    Layers{20, 30, 0.5F,  10,   {10}},
    Layers{20, 30, 0.5F,  60,   {60}},
    Layers{20, 30, 0.5F,  61,   {60, 1}},
    Layers{5,  10, 1,     48,   {10, 10, 10, 10, 8}},
    Layers{10, 10, 20,    4,    {1, 1, 1, 1}},
    Layers{5,  10, 0.2F,  68,   {50, 18}},
    Layers{40, 40, 1.2F,  110,  {34, 33, 33, 10}},
    Layers{20, 30, 0.5F,  0,    {}},
  };
  // clang-format on
  for (const Layers& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.l << " " << c.Cu << " " << c.N);
    EXPECT_EQ(lay_turns(from_milli(c.l), from_milli(c.Cu), c.N).layer_turns, c.layer_turns);
  }
}

// The coil as wound holds floor(l / Cu) turns a layer, the typed ratio's
// whole part even where the floats' quotient falls just below it
// (59.999996 for 30 / 0.5): the layers of the formula that hold one turn
// more than fit, from 123 of 858 bobbin and wire pairs, hold no more here.
TEST(LayWoundTurns, WholeTurnsThatFit) {
  struct Fit {
    float l, Cu;  // as typed, mm
    std::int32_t fit;
  };
  // clang-format off
  const Fit cases[] = {
    //  l     Cu      fit
    Fit{30,   0.5F,   60},   // 59.999996 in floats
    Fit{40,   1.25F,  32},   // the formula lays 33
    Fit{25,   0.3F,   83},   // the formula lays 84
    Fit{20,   0.3F,   66},   // 66.666662
    Fit{10,   0.1F,   100},
    Fit{1,    0.3F,   3},
    Fit{0.4F, 0.5F,   0},    // a wire wider than the bobbin
    Fit{29.99F, 0.5F, 59},   // just short of 60, well beyond the tolerance
  };
  // clang-format on
  for (const Fit& c : cases) {
    SCOPED_TRACE(testing::Message() << c.l << " " << c.Cu);
    EXPECT_EQ(whole_turns_that_fit(from_milli(c.l), from_milli(c.Cu)), c.fit);
  }
  EXPECT_EQ(whole_turns_that_fit(1e30F, 1e-30F), kMaxWholeTurns);
}

// As typed, the decimals' own quotient decides: past a million turns a
// layer, the floats' relative tolerance is more than a turn.
TEST(LayWoundTurns, WholeTurnsOfTheDecimalsAsTyped) {
  struct Fit {
    ExactDecimal l, Cu;
    std::int32_t fit;
  };
  // clang-format off
  const Fit cases[] = {
    {{30, 0},       {5, -1},    60},
    {{30, 0},       {3, -5},    1000000},    // the tolerance said 1000001
    {{10000, 0},    {15, -6},   666666666},  // the tolerance said 666667357
    {{2999, -2},    {5, -1},    59},
    {{4, -1},       {5, -1},    0},
    {{1, 0},        {3, -1},    3},
    {{1, 30},       {1, -30},   kMaxWholeTurns},
    {{1, -30},      {1, 30},    0},
    {{999999999999999999, -18}, {999999999999999998, -18}, 1},
    {{999999999999999998, -18}, {999999999999999999, -18}, 0},
  };
  // clang-format on
  for (const Fit& c : cases) {
    SCOPED_TRACE(testing::Message() << c.l.significand << "e" << c.l.exponent << " / "
                                    << c.Cu.significand << "e" << c.Cu.exponent);
    EXPECT_EQ(whole_quotient(c.l, c.Cu), c.fit);
    EXPECT_EQ(whole_turns_that_fit(1, 1, TypedLengths{c.l, c.Cu}), c.fit);
  }
  // Where the tolerance was right, the decimals agree with it.
  EXPECT_EQ(
      whole_turns_that_fit(from_milli(40), from_milli(1.25F), TypedLengths{{40, 0}, {125, -2}}),
      whole_turns_that_fit(from_milli(40), from_milli(1.25F)));
  EXPECT_EQ(lay_wound_turns(1, 1, 2000001, TypedLengths{{30, 0}, {3, -5}}).layer_turns,
            (std::vector<std::int32_t>{1000000, 1000000, 1}));
}

TEST(LayWoundTurns, LayersHoldTheTurnsThatFit) {
  // clang-format off
  const Layers cases[] = {
    //      d    l   Cu     N     layer_turns
    Layers{40,  40, 1.25F, 129,  {32, 32, 32, 32, 1}},
    Layers{400, 25, 0.3F,  400,  {83, 83, 83, 83, 68}},
    Layers{20,  30, 0.5F,  298,  {60, 60, 60, 60, 58}},
    Layers{20,  30, 0.5F,  60,   {60}},
    Layers{20,  30, 0.5F,  61,   {60, 1}},
    Layers{10,  10, 20,    4,    {1, 1, 1, 1}},   // one turn a layer, though none fits
    Layers{20,  30, 0.5F,  0,    {}},
  };
  // clang-format on
  for (const Layers& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.l << " " << c.Cu << " " << c.N);
    EXPECT_EQ(lay_wound_turns(from_milli(c.l), from_milli(c.Cu), c.N).layer_turns, c.layer_turns);
  }
}

// The search's wire length, turn by turn in its own arithmetic, for these
// layers: pi Vd a turn, Vd from d + Cu and one Cu more a layer.
float wire_length(float d, float Cu, const std::vector<std::int32_t>& layer_turns) {
  Fpu x;
  const float pi = 3.1415927F;
  float M = 0;
  float Vd = x.store(x.add(d, Cu));
  for (const std::int32_t n : layer_turns) {
    for (std::int32_t k = 0; k < n; ++k) M = x.store(x.add(M, x.mul(pi, Vd)));
    Vd = x.store(x.add(Vd, Cu));
  }
  return M;
}

// Against the search itself: the same turns, the same wire length to the
// bit, and its layer count, which counts a layer begun after the last turn
// too (the layers of one turn more).
void expect_layers_of_the_search(float d, float l, float Cu, float L) {
  SCOPED_TRACE(testing::Message() << std::hexfloat << d << " " << l << " " << Cu << " " << L);
  const Winding w = wind(d, l, Cu, L);
  ASSERT_NE(w.stop, WindingStop::fault);
  const TurnLayout layout = lay_turns(l, Cu, w.N);
  EXPECT_EQ(std::accumulate(layout.layer_turns.begin(), layout.layer_turns.end(), 0), w.N);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(wire_length(d, Cu, layout.layer_turns)),
            std::bit_cast<std::uint32_t>(w.M));
  EXPECT_EQ(static_cast<float>(lay_turns(l, Cu, w.N + 1).layer_turns.size()), w.u);
}

TEST(LayTurns, WireLengthAndLayersOfTheSearchTables) {
  struct Typed {
    float d, l, Cu, L;  // mm, mm, mm, mH
  };
  // The coils of the search's own tests that it winds to the end, and the
  // turn limit.
  for (const Typed& c :
       {Typed{20, 30, 0.5F, 1}, Typed{10, 20, 0.3F, 0.1F}, Typed{20, 30, 0.5F, 0.001F},
        Typed{20, 30, 0.5F, 100}, Typed{5, 10, 1, 0.01F}, Typed{10, 10, 20, 1},
        Typed{20, 30, 0.5F, 0}, Typed{5, 10, 0.2F, 0.01F}, Typed{50, 100, 1, 10},
        Typed{0, 20, 0.5F, 1}, Typed{20, 30, 0.5F, 1000000}, Typed{5, 5, 1.5F, 1000000}}) {
    expect_layers_of_the_search(from_milli(c.d), from_milli(c.l), from_milli(c.Cu),
                                from_milli(c.L));
  }
}

TEST(LayTurns, WireLengthAndLayersOfRandomCoils) {
  std::mt19937 random(20261225);
  const auto pick = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  for (int i = 0; i < 300 && !HasFailure(); ++i) {
    expect_layers_of_the_search(from_milli(pick(0, 60)), from_milli(pick(0.5F, 100)),
                                from_milli(pick(0.02F, 3)), from_milli(pick(-0.1F, 5)));
  }
}

}  // namespace
}  // namespace aircoil
