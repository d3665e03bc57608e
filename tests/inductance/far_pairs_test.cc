#include "inductance/far_pairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "formula/milli.h"
#include "inductance/coaxial_rings.h"
#include "inductance/summed_inductance.h"

namespace aircoil {
namespace {

std::vector<double> weights_of(std::int32_t n_p, std::int32_t n_q) {
  std::vector<double> weight(static_cast<std::size_t>(std::max(n_p, n_q)));
  for (std::size_t s = 0; s < weight.size(); ++s) {
    weight[s] = static_cast<double>(turn_pairs_at_distance(n_p, n_q, static_cast<std::int64_t>(s)));
  }
  return weight;
}

TEST(TurnPairs, CountedAsEveryPairOfTurns) {
  for (const auto& [n_p, n_q] :
       {std::pair{3, 5}, std::pair{5, 3}, std::pair{60, 60}, std::pair{60, 61}, std::pair{1, 4}}) {
    SCOPED_TRACE(testing::Message() << n_p << " " << n_q);
    std::vector<std::int64_t> counted(static_cast<std::size_t>(std::max(n_p, n_q)), 0);
    for (int i = 0; i < n_p; ++i) {
      for (int j = 0; j < n_q; ++j) ++counted[static_cast<std::size_t>(std::abs(i - j))];
    }
    for (std::size_t s = 0; s < counted.size(); ++s) {
      EXPECT_EQ(turn_pairs_at_distance(n_p, n_q, static_cast<std::int64_t>(s)), counted[s]) << s;
    }
  }
}

// m points integrate every polynomial of degree 2m - 1 against the discrete
// measure exactly: here the powers of (s - c) / c, c the row's middle.
TEST(DiscreteGaussRule, ExactForPolynomialsOfDegreeBelowTwiceItsPoints) {
  struct Case {
    std::int32_t n_p, n_q;
    int m;
  };
  for (const Case& c : {Case{60, 60, 8}, Case{60, 61, 23}, Case{34, 33, 10}, Case{800, 800, 12}}) {
    SCOPED_TRACE(testing::Message() << c.n_p << " " << c.n_q << " " << c.m);
    const std::vector<double> weight = weights_of(c.n_p, c.n_q);
    const GaussRule rule = discrete_gauss_rule(weight, c.m);
    ASSERT_EQ(rule.points.size(), static_cast<std::size_t>(c.m));
    const double middle = (static_cast<double>(weight.size()) - 1) / 2;
    for (int degree = 0; degree < 2 * c.m; ++degree) {
      double exact = 0;
      for (std::size_t s = 0; s < weight.size(); ++s) {
        exact += weight[s] * std::pow((static_cast<double>(s) - middle) / middle, degree);
      }
      double rule_sum = 0;
      for (int k = 0; k < c.m; ++k) {
        rule_sum += rule.weights[k] * std::pow((rule.points[k] - middle) / middle, degree);
      }
      // Odd powers of a nearly symmetric measure nearly vanish: against the
      // total weight.
      EXPECT_NEAR(rule_sum, exact, 1e-13 * weight.size() * weight.size()) << degree;
    }
  }
}

// The uniform measure's rule from its closed-form recurrence is the rule
// the Stieltjes procedure finds for it, within rounding: the blocks' sizes
// and counts, the level's 20 target points among them.
TEST(UniformGaussRule, TheRuleOfEveryWeightOne) {
  struct Case {
    std::int32_t size;
    int m;
  };
  for (const Case& c : {Case{32, 10}, Case{64, 20}, Case{128, 7}, Case{1024, 20}, Case{4096, 33}}) {
    SCOPED_TRACE(testing::Message() << c.size << " " << c.m);
    const GaussRule closed = uniform_gauss_rule(c.size, c.m);
    const GaussRule stieltjes =
        discrete_gauss_rule(std::vector<double>(static_cast<std::size_t>(c.size), 1.0), c.m);
    ASSERT_EQ(closed.points.size(), static_cast<std::size_t>(c.m));
    for (int k = 0; k < c.m; ++k) {
      EXPECT_NEAR(closed.points[k], stieltjes.points[k], 1e-13 * c.size) << k;
      EXPECT_NEAR(closed.weights[k] / stieltjes.weights[k], 1, 1e-12) << k;
    }
  }
}

TEST(FarNodes, OnlyWhereFewerPointsThanTheRow) {
  EXPECT_EQ(far_nodes(1, 60), 0);
  EXPECT_EQ(far_nodes(5, 60), 0);
  EXPECT_GT(far_nodes(10, 60), 0);
  EXPECT_LT(2 * far_nodes(10, 60), 60);
  EXPECT_LE(far_nodes(546, 60), far_nodes(40, 60));
  EXPECT_EQ(far_nodes(1000, 4), 0);  // layers of 3 or 4 turns: the row is cheaper
}

// The count from the ellipse's rho in real operations against rho as the
// complex root gives it, |t + sqrt(t^2 - 1)| with t = -1 + 2i distance /
// (length - 1), over the rows of every bobbin from a few turns wide to the
// widest: a slip in the semi-major axis or its cancellation-free form
// moves the counts.
int far_nodes_by_complex_root(std::int32_t distance, std::int32_t length) {
  if (distance <= 0 || length < 8) return 0;
  const std::complex<double> t(-1.0, 2.0 * distance / (length - 1));
  const std::complex<double> w = t + std::sqrt(t * t - 1.0);
  const double rho = std::max(std::abs(w), 1 / std::abs(w));
  const int m = static_cast<int>(std::ceil(std::log(1e14) / (2 * std::log(rho))));
  const int rounded = (m + 1) / 2 * 2;
  return 2 * rounded < length ? rounded : 0;
}

TEST(FarNodes, TheComplexRootsCounts) {
  int compared = 0;
  for (const std::int32_t length : {8, 9, 20, 59, 60, 61, 200, 800, 4001, 32767}) {
    for (std::int32_t distance = 1; distance <= 32767; distance += distance < 300 ? 1 : 37) {
      ASSERT_EQ(far_nodes(distance, length), far_nodes_by_complex_root(distance, length))
          << "distance " << distance << ", length " << length;
      ++compared;
    }
  }
  EXPECT_GT(compared, 9000);
  EXPECT_EQ(far_nodes(10, 60), 28);  // rho = 1.817: 27 points, made even
}

// A far pair's rule against its whole row, summed directly, on the layer
// pairs of deep windings: 0.5 mm wire on a 20 mm bobbin 30 mm long (547
// layers at the turn limit), 1.2 mm on 40 x 40, 0.2 mm on 5 x 160 (800 turns a
// layer), at every distance the rule is used for and the layers' turn
// counts, equal and one apart.
TEST(FarPairs, WithinTheirBoundOfTheDirectSum) {
  struct Case {
    double d, Cu;  // metres
    std::int32_t n_p, n_q;
    std::int32_t first, last, step;  // the inner layer's distance from the outer
  };
  for (const Case& c :
       {Case{0.02, 0.0005, 60, 60, 1, 546, 5}, Case{0.02, 0.0005, 61, 60, 1, 546, 31},
        Case{0.04, 0.0012, 34, 33, 1, 200, 7}, Case{0.005, 0.0002, 800, 800, 1, 160, 9},
        Case{0.005, 0.0002, 800, 799, 150, 160, 1}}) {
    for (std::int32_t distance = c.first; distance <= c.last; distance += c.step) {
      const std::vector<double> weight = weights_of(c.n_p, c.n_q);
      const int m = far_nodes(distance, static_cast<std::int32_t>(weight.size()));
      if (m == 0) continue;
      SCOPED_TRACE(testing::Message()
                   << c.d << " " << c.Cu << " " << c.n_p << " " << c.n_q << " " << distance);
      // The outer layer the last of 547, or as deep as the distance needs.
      const double a_q = c.d / 2 + (546 + 0.5) * c.Cu;
      const double a_p = a_q - distance * c.Cu;
      std::vector<double> row(weight.size());
      coaxial_mutual_row(a_p, a_q, c.Cu, 0, static_cast<int>(row.size()), row.data());
      double direct = 0;
      for (std::size_t s = 0; s < row.size(); ++s) direct += weight[s] * row[s];
      const GaussRule rule = discrete_gauss_rule(weight, m);
      std::vector<double> z(rule.points.size());
      for (std::size_t k = 0; k < z.size(); ++k) z[k] = rule.points[k] * c.Cu;
      std::vector<double> at(z.size());
      coaxial_mutual_at(a_p, a_q, z.data(), static_cast<int>(z.size()), at.data());
      double far = 0;
      for (std::size_t k = 0; k < at.size(); ++k) far += rule.weights[k] * at[k];
      EXPECT_NEAR(far / direct, 1, kFarPairBound);
    }
  }
}

// A winding of 50 layers of 60 turns, whose layers twenty and more apart
// are summed by their rules: the fewest turns by the exact sums, and the
// sum within the bound.
TEST(FarPairs, SearchOnADeepWinding) {
  const float d = from_milli(20);
  const float l = from_milli(30);
  const float Cu = from_milli(0.5F);
  const double rho = Cu / 2.0;
  for (const std::int32_t N : {2999, 3000}) {
    SCOPED_TRACE(N);
    const double exact = summed_inductance(d, l, Cu, N, rho);
    auto L = static_cast<float>(exact);
    if (L > exact) L = std::nextafter(L, 0.0F);
    const SummedSearch s = summed_search(d, l, Cu, L, rho);
    EXPECT_EQ(s.stop, WindingStop::reached);
    EXPECT_EQ(s.N, N);
    EXPECT_NEAR(s.inductance / exact, 1, kFarPairBound);
    EXPECT_LT(summed_inductance(d, l, Cu, N - 1, rho), L);
  }
}

}  // namespace
}  // namespace aircoil
