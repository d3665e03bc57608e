// The windings laid at a pitch, with insulation between layers and
// orthocyclic, against a plain double loop over every pair of turns at the
// positions the kinds' definitions give, written out here from them alone.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "inductance/coaxial_rings.h"
#include "inductance/summed_inductance.h"
#include "inductance/turn_layout.h"
#include "inductance/winding_geometry.h"

namespace aircoil {
namespace {

struct Turn {
  double a, z;
};

// Millimetres to metres as a float in memory: where floats are evaluated
// wider (i386's x87 unit), a float kept in a register would hold more bits
// than the one the sum is handed, and the positions below would lie
// elsewhere by a few parts in 1e8.
float metres(float mm) {
  const volatile float m = mm / 1000;
  return m;
}

// The turns in metres: layer j's turns at pitch P from its first, touching
// one end of the bobbin (z = Cu/2), odd orthocyclic layers Cu/2 further
// along; each layer holds as many as fit with their whole wire inside l.
std::vector<Turn> positions(double d, double l, double Cu, double P, double T, bool ortho,
                            std::int32_t N) {
  std::vector<Turn> turns;
  for (std::int32_t j = 0; static_cast<std::int32_t>(turns.size()) < N; ++j) {
    const double a =
        ortho ? d / 2 + Cu / 2 + j * (std::sqrt(3.0) / 2) * Cu : d / 2 + Cu / 2 + j * (Cu + T);
    const double first = Cu / 2 + (ortho && j % 2 == 1 ? Cu / 2 : 0);
    for (std::int32_t i = 0; static_cast<std::int32_t>(turns.size()) < N; ++i) {
      const double z = first + i * P;
      if (i > 0 && z + Cu / 2 > l * (1 + 1e-6)) break;
      turns.push_back({a, z});
    }
  }
  return turns;
}

double direct_sum(const std::vector<Turn>& turns, double rho) {
  double sum = 0;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    sum += ring_self_inductance(turns[i].a, rho);
    for (std::size_t k = 0; k < i; ++k) {
      sum += 2 * coaxial_mutual(turns[i].a, turns[k].a, std::abs(turns[i].z - turns[k].z));
    }
  }
  return sum;
}

struct Case {
  const char* name;
  float d, l, Cu;  // mm
  float pitch, interlayer;
  bool ortho;
  std::int32_t N;
};

// Deep enough that the square winding's far rows and blocks come in (over
// 64 layers, rows of eight turns and more), small enough for an emulator.
const Case kCases[] = {
    {"pitch_three_cu_single_layer", 20, 30, 0.5, 1.5, 0, false, 17},
    {"pitch_three_cu_three_layers", 20, 30, 0.5, 1.5, 0, false, 50},
    {"pitch_three_cu_deep", 2, 5, 0.1, 0.3, 0, false, 1400},
    {"interlayer_part_filled", 20, 30, 0.5, 0, 0.1, false, 200},
    {"interlayer_deep", 2, 1, 0.1, 0, 0.05, false, 900},
    {"orthocyclic_two_layers", 20, 30, 0.5, 0, 0, true, 100},
    {"orthocyclic_full_odd_layers", 20, 30.25, 0.5, 0, 0, true, 250},
    {"orthocyclic_deep", 2, 1, 0.1, 0, 0, true, 1500},
    // 280 layers of three and two turns: each parity's far layers in
    // blocks, and its full layers from 128 on interpolated.
    {"orthocyclic_interpolated_deep", 2, 0.3, 0.1, 0, 0, true, 700},
};

class LaidWinding : public testing::TestWithParam<Case> {};

TEST_P(LaidWinding, SumsAsEveryPairAtItsPosition) {
  const Case& c = GetParam();
  const float d = metres(c.d), l = metres(c.l), Cu = metres(c.Cu);
  WindingLaying laying;
  laying.pitch = metres(c.pitch);
  laying.interlayer = metres(c.interlayer);
  laying.orthocyclic = c.ortho;
  const double rho = double{Cu} / 2;
  const double P = laying.pitch > Cu ? double{laying.pitch} : double{Cu};
  const std::vector<Turn> turns = positions(d, l, Cu, P, double{laying.interlayer}, c.ortho, c.N);
  const double want = direct_sum(turns, rho);
  const double got = summed_inductance(d, l, Cu, laying, c.N, rho);
  EXPECT_NEAR(got, want, 1e-12 * want);
  // The layers as the layout counts them, against the positions'.
  std::vector<std::int32_t> per_layer;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    if (i == 0 || turns[i].a != turns[i - 1].a) per_layer.push_back(0);
    ++per_layer.back();
  }
  EXPECT_EQ(lay_wound_turns(l, Cu, laying, c.N).layer_turns, per_layer);
  // The search finds the fewest turns whose sum reaches what these reach.
  const auto L = static_cast<float>(want * (1 - 1e-7));
  const SummedSearch s = summed_search(d, l, Cu, laying, L, rho);
  EXPECT_EQ(s.stop, WindingStop::reached);
  EXPECT_EQ(s.N, c.N);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LaidWinding, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Sections: section k's turns as a bobbin of its own of length
// (l - (K - 1) G) / K, k (that length + G) along; N turns ceil(N / K) to the
// first N mod K sections, floor(N / K) to the rest.
struct SectionCase {
  const char* name;
  float d, l, Cu, pitch, gap;  // mm
  bool ortho;
  std::int32_t K, N;
};

const SectionCase kSectionCases[] = {
    {"part_filled_last_section", 20, 30, 0.5, 0, 1, false, 3, 100},
    {"fewer_turns_than_sections", 20, 30, 0.5, 0, 2, false, 4, 3},
    {"orthocyclic_pies", 10, 12, 0.2, 0, 0.5, true, 4, 310},
    {"pitch_in_sections", 20, 30, 0.3, 0.9, 3, false, 2, 41},
    // 280 layers of a turn in each of three sections: far layers in
    // blocks, rows by their rules, deep layers interpolated.
    {"one_turn_sections_deep", 2, 0.36, 0.1, 0, 0.025, false, 3, 840},
};

class SectionedWinding : public testing::TestWithParam<SectionCase> {};

TEST_P(SectionedWinding, SumsAsEveryPairAtItsPosition) {
  const SectionCase& c = GetParam();
  const float d = metres(c.d), l = metres(c.l), Cu = metres(c.Cu);
  WindingLaying laying;
  laying.pitch = metres(c.pitch);
  laying.orthocyclic = c.ortho;
  laying.sections = c.K;
  laying.section_gap = metres(c.gap);
  const double rho = double{Cu} / 2;
  const double P = laying.pitch > Cu ? double{laying.pitch} : double{Cu};
  // Each step in memory, as above.
  const volatile double room = double{l} - (c.K - 1) * double{laying.section_gap};
  const volatile double each = room / c.K;
  const volatile float section = static_cast<float>(each);
  const float ls = section;
  std::vector<Turn> turns;
  for (std::int32_t k = 0; k < c.K; ++k) {
    const std::int32_t n = c.N / c.K + (k < c.N % c.K ? 1 : 0);
    const double along = k * (double{ls} + double{laying.section_gap});
    for (const Turn& t : positions(d, ls, Cu, P, 0, c.ortho, n)) {
      turns.push_back({t.a, t.z + along});
    }
  }
  const double want = direct_sum(turns, rho);
  EXPECT_NEAR(summed_inductance(d, l, Cu, laying, c.N, rho), want, 1e-12 * want);
  const auto L = static_cast<float>(want * (1 - 1e-7));
  const SummedSearch s = summed_search(d, l, Cu, laying, L, rho);
  EXPECT_EQ(s.stop, WindingStop::reached);
  EXPECT_EQ(s.N, c.N);
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionedWinding, testing::ValuesIn(kSectionCases),
                         [](const testing::TestParamInfo<SectionCase>& info) {
                           return info.param.name;
                         });

// The default laying is the square winding to the bit, at depth too.
TEST(LaidWindingDefault, IsTheSquareWindingToTheBit) {
  for (const std::int32_t N : {1, 59, 298, 5000}) {
    const double square = summed_inductance(0.002F, 0.001F, 0.0001F, N, 0.00005);
    const double laid = summed_inductance(0.002F, 0.001F, 0.0001F, WindingLaying{}, N, 0.00005);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(square), std::bit_cast<std::uint64_t>(laid)) << N;
  }
}

// m orthocyclic layers reach d + 2 Cu + (m - 1) sqrt(3) Cu across: the last
// layer's radius plus half a wire, twice.
TEST(LaidWindingGeometry, OrthocyclicOuterDiameter) {
  WindingLaying laying;
  laying.orthocyclic = true;
  const double d = 0.02, Cu = 0.0005;
  const WindingGeometry g(d, Cu, laying);
  for (const int m : {1, 2, 7, 40}) {
    const double outer = 2 * (g.radius(m - 1) + Cu / 2);
    EXPECT_NEAR(outer, d + 2 * Cu + (m - 1) * std::sqrt(3.0) * Cu, 1e-15) << m;
  }
  EXPECT_EQ(laid_layer_turns(0.03F, 0.0005F, laying, 0), 60);
  EXPECT_EQ(laid_layer_turns(0.03F, 0.0005F, laying, 1), 59);
  EXPECT_EQ(laid_layer_turns(0.03025F, 0.0005F, laying, 1), 60);
}

// Nagaoka's coefficient of a current sheet of radius a and length b, from
// the complete elliptic integrals of k^2 = 4a^2 / (4a^2 + b^2) by the
// arithmetic-geometric mean (Abramowitz and Stegun 17.6):
// K = pi / (2 AGM(1, k')), E = K (1 - sum 2^(n-1) c_n^2), c_0 = k.
double nagaoka(double a, double b) {
  const double m = 4 * a * a / (4 * a * a + b * b);
  double x = 1, y = std::sqrt(1 - m), c = std::sqrt(m);
  double sum = m / 2, power = 0.5;
  while (std::abs(c) > 1e-17) {
    const double next = (x + y) / 2;
    c = (x - y) / 2;
    y = std::sqrt(x * y);
    x = next;
    power *= 2;
    sum += power * c * c;
  }
  const double K = std::numbers::pi / (2 * x);
  const double E = K * (1 - sum);
  const double k = std::sqrt(m), kp = std::sqrt(1 - m);
  return 4 / (3 * std::numbers::pi * kp) * ((1 - m) / m * (K - E) + E - k);
}

// Rosa's corrections of the sheet for round wire (Rosa and Grover 1912,
// formulas (1) to (3) of the single layer): A = 5/4 - ln(2 p / w), a turn
// against a strip one pitch p wide, and B, the turns' mutual inductances
// against the strips', (2/N) sum (N - s) (ln s - <ln |s + u|>) over the
// triangular distribution of u (B is 0.2664 for ten turns, his table).
double rosa_b(std::int32_t N) {
  const auto x2lnx = [](double x) { return x > 0 ? x * x * std::log(x) : 0.0; };
  double sum = 0;
  for (std::int32_t s = 1; s < N; ++s) {
    const double mean_log = (x2lnx(s + 1) - 2 * x2lnx(s) + x2lnx(s - 1)) / 2 - 1.5;
    sum += (N - s) * (std::log(static_cast<double>(s)) - mean_log);
  }
  return 2.0 / N * sum;
}

// A single layer wound at a pitch: the sheet of length N p with Rosa's
// corrections, which hold to about 1e-3 for such coils (Rosa and Grover
// give four figures; their own comparisons agree within it).
TEST(LaidWindingSingleLayer, AgreesWithNagaokaAndRosaAtAPitch) {
  struct Coil {
    float d, l, Cu, pitch;  // mm
    std::int32_t N;
  };
  for (const Coil& c : {Coil{19.5F, 40, 0.5F, 1, 40}, Coil{40, 30, 0.3F, 0.9F, 33},
                        Coil{9.6F, 60, 0.4F, 1.2F, 50}}) {
    const float d = metres(c.d), l = metres(c.l), Cu = metres(c.Cu);
    WindingLaying laying;
    laying.pitch = metres(c.pitch);
    ASSERT_EQ(lay_wound_turns(l, Cu, laying, c.N).layer_turns.size(), 1U);
    const double a = double{d} / 2 + double{Cu} / 2;
    const double p = laying.pitch;
    const double b = c.N * p;
    const double sheet = kMu0 * std::numbers::pi * a * a * c.N * c.N / b * nagaoka(a, b);
    const double A = 1.25 - std::log(2 * p / double{Cu});
    const double rosa = sheet - kMu0 * a * c.N * (A + rosa_b(c.N));
    const double summed = summed_inductance(d, l, Cu, laying, c.N, double{Cu} / 2);
    EXPECT_NEAR(summed / rosa, 1, 1e-3) << c.d << " " << c.pitch;
  }
  EXPECT_NEAR(rosa_b(10), 0.2664, 5e-5);
}

}  // namespace
}  // namespace aircoil
