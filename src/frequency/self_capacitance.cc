#include "frequency/self_capacitance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include "inductance/coaxial_rings.h"
#include "inductance/elementary.h"

namespace aircoil {

namespace {

constexpr double kLight = 299792458;  // m/s, exact

// asin s for 0 <= s <= 0.26, by its series
//   asin s = sum_k (2k)! / (4^k k!^2 (2k + 1)) s^(2k + 1),
// whose terms fall by more than s^2 = 0.068 each: 16 of them reach 1e-19.
double small_asin(double s) {
  const double s2 = s * s;
  double term = s;  // (2k)! / (4^k k!^2) s^(2k+1)
  double sum = 0;
  for (int k = 0; k < 16; ++k) {
    sum += term / ((2.0 * k) + 1);
    term = term * s2 * ((2.0 * k) + 1) / ((2.0 * k) + 2);
  }
  return sum;
}

// atan x for x >= 0: halved by atan x = 2 atan(x / (1 + sqrt(1 + x^2)))
// until x is below 0.1, then by its series sum_k (-1)^k x^(2k+1) / (2k+1),
// whose terms fall by x^2 = 0.01 each: 10 of them reach 1e-20.
double plain_atan(double x) {
  double scale = 1;
  while (x >= 0.1) {
    x = x / (1 + std::sqrt(1 + (x * x)));
    scale *= 2;
  }
  const double x2 = x * x;
  double term = x;
  double sum = 0;
  for (int k = 0; k < 10; ++k) {
    sum += term / ((2.0 * k) + 1);
    term = -term * x2;
  }
  return scale * sum;
}

}  // namespace

double vacuum_permittivity() { return 1 / (kMu0 * kLight * kLight); }

double single_layer_capacitance(double length, double diameter, double pitch,
                                double former_permittivity) {
  const double q = diameter / length;
  const double kc = (0.717439 * q) + (0.933048 * q * std::sqrt(q)) + (0.106 * q * q);
  const double tan_psi = pitch / (std::numbers::pi * diameter);
  const double sec2 = 1 + (tan_psi * tan_psi);
  return 4 * vacuum_permittivity() * length / std::numbers::pi *
         (1 + (kc * (1 + former_permittivity) / 2)) * sec2;
}

double turn_to_turn_capacitance(double copper, double overall, double enamel_permittivity) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  if (!(overall > copper)) return kNaN;
  const double ln = elementary::log(overall / copper);
  const double one_minus_u = ln / enamel_permittivity;  // 1 - cos theta
  // 1 - cos 30 degrees: beyond it the cell's wedge is gone.
  if (one_minus_u > 1 - (std::sqrt(3.0) / 2)) return kNaN;
  // theta = arccos u = 2 asin sqrt((1 - u) / 2); cot(theta/2) =
  // sqrt((1 + u) / (1 - u)); cot(pi/12) = 2 + sqrt 3.
  const double theta = 2 * small_asin(std::sqrt(one_minus_u / 2));
  const double cot_half = std::sqrt((2 - one_minus_u) / one_minus_u);
  return vacuum_permittivity() *
         ((enamel_permittivity * theta / ln) + cot_half - (2 + std::sqrt(3.0)));
}

double turn_to_turn_capacitance(double copper, double overall, double enamel_permittivity,
                                double gap) {
  if (!(gap > 0)) return turn_to_turn_capacitance(copper, overall, enamel_permittivity);
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  if (!(overall > copper)) return kNaN;
  const double ln = elementary::log(overall / copper);
  if (ln / enamel_permittivity > 1 - (std::sqrt(3.0) / 2)) return kNaN;
  const double g = gap / overall;
  const double a = 1 + g;
  const double root = std::sqrt((a * a) - 1);
  const double k = std::sqrt((a + 1) / (a - 1));
  // tan(pi/12) = 2 - sqrt 3; tan(theta/2) = sqrt((1 - cos) / (1 + cos)).
  const double one_minus_u = std::max(0.0, (ln / enamel_permittivity) - g);
  const double theta = 2 * small_asin(std::sqrt(one_minus_u / 2));
  const double tan_half = std::sqrt(one_minus_u / (2 - one_minus_u));
  const double air = 2 / root * (plain_atan(k * (2 - std::sqrt(3.0))) - plain_atan(k * tan_half));
  return vacuum_permittivity() * ((enamel_permittivity * theta / ln) + air);
}

double laid_layers_capacitance(const std::vector<std::int32_t>& layer_turns, double d, double Cu,
                               double step, bool orthocyclic, double turn_to_turn) {
  const std::size_t m = layer_turns.size();
  double sum = 0;
  for (std::size_t j = 0; j + 1 < m; ++j) {
    double touching = std::min(layer_turns[j], layer_turns[j + 1]);
    if (orthocyclic) {
      // Odd layers are the shifted ones.
      const std::int32_t s = j % 2 == 1 ? layer_turns[j] : layer_turns[j + 1];
      const std::int32_t u = j % 2 == 1 ? layer_turns[j + 1] : layer_turns[j];
      touching = std::min(s, u) + std::min(s, u - 1);
    }
    const double radius = (d / 2) + (Cu / 2) + ((static_cast<double>(j) + 0.5) * step);
    sum += touching * turn_to_turn * 2 * std::numbers::pi * radius;
  }
  const auto layers = static_cast<double>(m);
  return 4.0 / 3 * sum / (layers * layers);
}

double layered_capacitance(const std::vector<std::int32_t>& layer_turns, double d, double Cu,
                           double turn_to_turn) {
  const std::size_t m = layer_turns.size();
  double sum = 0;
  for (std::size_t j = 0; j + 1 < m; ++j) {
    const double facing = std::min(layer_turns[j], layer_turns[j + 1]);
    // Between layer j's radius d/2 + (j + 1/2) Cu and the next one's.
    const double radius = (d / 2) + ((static_cast<double>(j) + 1) * Cu);
    sum += facing * turn_to_turn * 2 * std::numbers::pi * radius;
  }
  const auto layers = static_cast<double>(m);
  return 4.0 / 3 * sum / (layers * layers);
}

}  // namespace aircoil
