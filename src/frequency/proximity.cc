#include "frequency/proximity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "frequency/round_wire.h"

namespace aircoil {

namespace {

// Medhurst's table as it stands in every copy (docs/frequency.md): the
// cell 2.27 at l/D = 10, d/p = 0.7 is printed so although its neighbours
// suggest 2.37; it is kept as printed. Columns: d/p = 1, 0.9, ... 0.1, 0.
constexpr std::size_t kColumns = 11;
constexpr std::array<double, 12> kRows{0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8, 10, 1e300};
constexpr std::array<std::array<double, kColumns>, 12> kPhi{{
    {5.31, 3.73, 2.74, 2.12, 1.74, 1.44, 1.20, 1.16, 1.07, 1.02, 1},
    {5.45, 3.84, 2.83, 2.20, 1.77, 1.48, 1.29, 1.19, 1.08, 1.02, 1},
    {5.65, 3.99, 2.97, 2.28, 1.83, 1.54, 1.33, 1.21, 1.08, 1.03, 1},
    {5.80, 4.11, 3.10, 2.38, 1.89, 1.60, 1.38, 1.22, 1.10, 1.03, 1},
    {5.80, 4.17, 3.20, 2.44, 1.92, 1.64, 1.42, 1.23, 1.10, 1.03, 1},
    {5.55, 4.10, 3.17, 2.47, 1.94, 1.67, 1.45, 1.24, 1.10, 1.03, 1},
    {4.10, 3.36, 2.74, 2.32, 1.98, 1.74, 1.50, 1.28, 1.13, 1.04, 1},
    {3.54, 3.05, 2.60, 2.27, 2.01, 1.78, 1.54, 1.32, 1.15, 1.04, 1},
    {3.31, 2.92, 2.60, 2.29, 2.03, 1.80, 1.56, 1.34, 1.16, 1.04, 1},
    {3.20, 2.90, 2.62, 2.34, 2.08, 1.81, 1.57, 1.34, 1.165, 1.04, 1},
    {3.23, 2.93, 2.65, 2.27, 2.10, 1.83, 1.58, 1.35, 1.17, 1.04, 1},
    {3.41, 3.11, 2.815, 2.51, 2.22, 1.93, 1.65, 1.395, 1.19, 1.05, 1},
}};

// One row at d/p, linearly between its columns.
double row_at(std::size_t row, double copper_over_pitch) {
  const double position = (1 - copper_over_pitch) * 10;  // 0 at d/p = 1, 10 at d/p = 0
  const auto left = static_cast<std::size_t>(std::min(position, 9.0));
  const double t = position - static_cast<double>(left);
  return kPhi[row][left] + (t * (kPhi[row][left + 1] - kPhi[row][left]));
}

// x at d / delta = 10: Medhurst's table from there up.
constexpr double kMedhurstFrom = 5;  // x = a / delta

double excess_ratio(double x) { return x * transverse_field_kernel(x) / skin_factor(x); }

// tanh w for w = (1 + j) X by Lambert's continued fraction,
//   tanh w = w / (1 + w^2 / (3 + w^2 / (5 + ...))),  w^2 = 2j X^2,
// from the bottom up; from X = 20 on it is 1 to within 2 e^-40.
struct Pair {
  double re, im;
};
Pair tanh_diagonal(double X) {
  if (X >= 20) return {1, 0};
  const int depth = static_cast<int>(4 * X) + 40;
  const double w2 = 2 * X * X;  // imaginary
  Pair t{(2.0 * depth) + 1, 0};
  for (int n = depth - 1; n >= 0; --n) {
    // t = (2n + 1) + j w2 / t
    const double m = (t.re * t.re) + (t.im * t.im);
    t = {(2.0 * n) + 1 + (w2 * t.im / m), w2 * t.re / m};
  }
  // w / t with w = X + j X
  const double m = (t.re * t.re) + (t.im * t.im);
  return {((X * t.re) + (X * t.im)) / m, ((X * t.re) - (X * t.im)) / m};
}

// Re{w / tanh w} and Re{w tanh w} for w = (1 + j) X.
double re_w_coth(double X) {
  const Pair t = tanh_diagonal(X);
  const double m = (t.re * t.re) + (t.im * t.im);
  return ((X * t.re) + (X * t.im)) / m;
}
double re_w_tanh(double X) {
  const Pair t = tanh_diagonal(X);
  return (X * t.re) - (X * t.im);
}

}  // namespace

double medhurst_factor(double length_over_diameter, double pitch_over_copper) {
  const double c = std::clamp(1 / pitch_over_copper, 0.0, 1.0);
  const double r = std::max(length_over_diameter, 0.0);
  if (r >= 10) {
    // 1/r from 0.1 at l/D = 10 to 0 for the endless coil.
    const double t = 1 - (10 / r);
    return row_at(10, c) + (t * (row_at(11, c) - row_at(10, c)));
  }
  std::size_t i = 0;
  while (kRows[i + 1] <= r) ++i;
  const double t = (r - kRows[i]) / (kRows[i + 1] - kRows[i]);
  return row_at(i, c) + (t * (row_at(i + 1, c) - row_at(i, c)));
}

double single_layer_proximity(double length_over_diameter, double pitch_over_copper, double x) {
  const double measured = medhurst_factor(length_over_diameter, pitch_over_copper);
  if (x >= kMedhurstFrom) return measured;
  return 1 + ((measured - 1) * excess_ratio(x) / excess_ratio(kMedhurstFrom));
}

double dowell_factor(std::int32_t layers, double copper, double pitch, double delta) {
  const double h = std::sqrt(std::numbers::pi) / 2 * copper;
  const double eta = h / pitch;
  const double X = h / delta * std::sqrt(eta);
  const double m = layers;
  return re_w_coth(X) + ((m * m - 1) / 3 * 4 * re_w_tanh(X / 2));
}

}  // namespace aircoil
