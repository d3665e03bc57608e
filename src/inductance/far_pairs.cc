#include "inductance/far_pairs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

#include "inductance/elementary.h"

namespace aircoil {

int far_nodes(std::int32_t distance, std::int32_t length) {
  if (distance <= 0 || length < 8) return 0;
  // The row's interval [0, length - 1] mapped onto [-1, 1]; the
  // singularity at s = i distance lands at t = -1 + i y, y = 2 distance /
  // (length - 1). The Bernstein ellipse through it (foci -1 and 1) has the
  // semi-major axis a = (|t + 1| + |t - 1|) / 2 = (y + hypot(2, y)) / 2 and
  // rho = a + sqrt(a^2 - 1), the same as |t + sqrt(t^2 - 1)| on the branch
  // outside the unit circle, in real operations alone. a - 1 is formed
  // without the cancellation: hypot(2, y) - 2 = y^2 / (hypot(2, y) + 2).
  // For distance 10, length 60: y = 0.339, a - 1 = 0.184, rho = 1.817,
  // m = 27, rounded to 28 points.
  const double y = 2.0 * distance / (length - 1);
  const double a_minus_1 = (y + y * y / (elementary::hypot(2.0, y) + 2)) / 2;
  const double rho = 1 + a_minus_1 + std::sqrt(a_minus_1 * (a_minus_1 + 2));
  const int m = static_cast<int>(std::ceil(elementary::log(1e14) / (2 * elementary::log(rho))));
  // Rounded up to an even count: fewer rules to make, and nearly nothing
  // more to evaluate.
  const int rounded = (m + 1) / 2 * 2;
  return 2 * rounded < length ? rounded : 0;
}

namespace {

// The eigenvalues of the symmetric tridiagonal matrix of diagonal d and
// off-diagonal e (e[i] between i and i + 1), and the first component of
// each normalised eigenvector, by the implicit QL method with Wilkinson's
// shift (Numerical Recipes' tqli, after the Handbook's tql2): d becomes the
// eigenvalues, first the components.
void tridiagonal_eigen(std::vector<double>& d, std::vector<double> e, std::vector<double>& first) {
  const int n = static_cast<int>(d.size());
  first.assign(d.size(), 0.0);
  first[0] = 1;
  e.resize(d.size(), 0.0);
  for (int l = 0; l < n; ++l) {
    for (int iteration = 0; iteration < 64; ++iteration) {
      int m = l;
      for (; m < n - 1; ++m) {
        const double scale = std::abs(d[m]) + std::abs(d[m + 1]);
        if (std::abs(e[m]) <= 1e-17 * scale) break;
      }
      if (m == l) break;
      double g = (d[l + 1] - d[l]) / (2 * e[l]);
      double r = elementary::hypot(g, 1.0);
      g = d[m] - d[l] + e[l] / (g + std::copysign(r, g));
      double s = 1;
      double c = 1;
      double p = 0;
      bool underflow = false;
      for (int i = m - 1; i >= l; --i) {
        const double f = s * e[i];
        const double b = c * e[i];
        r = elementary::hypot(f, g);
        e[i + 1] = r;
        if (r == 0) {
          d[i + 1] -= p;
          e[m] = 0;
          underflow = true;
          break;
        }
        s = f / r;
        c = g / r;
        g = d[i + 1] - p;
        r = (d[i] - g) * s + 2 * c * b;
        p = s * r;
        d[i + 1] = g + p;
        g = c * r - b;
        const double top = first[i + 1];
        first[i + 1] = s * first[i] + c * top;
        first[i] = c * first[i] - s * top;
      }
      if (underflow) continue;
      d[l] -= p;
      e[l] = g;
      e[m] = 0;
    }
  }
}

// Golub and Welsch: the points are the Jacobi matrix's eigenvalues (on
// [-1, 1], scaled back by half), each weight the total times the square of
// its eigenvector's first component.
GaussRule rule_of_jacobi_matrix(std::vector<double> alpha, const std::vector<double>& off,
                                double half, double total) {
  const int m = static_cast<int>(alpha.size());
  std::vector<double> first;
  tridiagonal_eigen(alpha, off, first);
  std::vector<std::pair<double, double>> rule;
  rule.reserve(static_cast<std::size_t>(m));
  for (int k = 0; k < m; ++k) {
    rule.emplace_back(alpha[k] * half + half, total * first[k] * first[k]);
  }
  std::sort(rule.begin(), rule.end());
  GaussRule out;
  for (const auto& [point, w_k] : rule) {
    out.points.push_back(point);
    out.weights.push_back(w_k);
  }
  return out;
}

}  // namespace

GaussRule discrete_gauss_rule(const std::vector<double>& weight, int m) {
  const std::size_t size = weight.size();
  const double total = std::accumulate(weight.begin(), weight.end(), 0.0);
  // The points on [-1, 1], for conditioning; the measure normalised.
  const double half = (static_cast<double>(size) - 1) / 2;
  std::vector<double> t(size);
  std::vector<double> w(size);
  for (std::size_t s = 0; s < size; ++s) {
    t[s] = (static_cast<double>(s) - half) / half;
    w[s] = weight[s] / total;
  }
  // Stieltjes: q(k+1) = ((t - alpha(k)) q(k) - beta(k) q(k-1)) / beta(k+1),
  // orthonormal in the measure, alpha(k) = <t q(k), q(k)>.
  std::vector<double> alpha(static_cast<std::size_t>(m));
  std::vector<double> beta(static_cast<std::size_t>(m), 0.0);  // beta[k]: between k - 1 and k
  std::vector<double> before(size, 0.0);
  std::vector<double> now(size, 1.0);
  std::vector<double> next(size);
  for (int k = 0; k < m; ++k) {
    double a = 0;
    for (std::size_t s = 0; s < size; ++s) a += w[s] * t[s] * now[s] * now[s];
    alpha[k] = a;
    if (k + 1 == m) break;
    double norm = 0;
    for (std::size_t s = 0; s < size; ++s) {
      next[s] = (t[s] - a) * now[s] - beta[k] * before[s];
      norm += w[s] * next[s] * next[s];
    }
    beta[k + 1] = std::sqrt(norm);
    for (std::size_t s = 0; s < size; ++s) next[s] /= beta[k + 1];
    std::swap(before, now);
    std::swap(now, next);
  }
  std::vector<double> off(static_cast<std::size_t>(m), 0.0);
  for (int k = 0; k + 1 < m; ++k) off[k] = beta[k + 1];
  return rule_of_jacobi_matrix(alpha, off, half, total);
}

GaussRule uniform_gauss_rule(std::int32_t size, int m) {
  // On t = (s - half) / half, as above: alpha(k) = 0, and the orthonormal
  // recurrence's off-diagonal sqrt(beta(k)) / half.
  const double half = (static_cast<double>(size) - 1) / 2;
  std::vector<double> alpha(static_cast<std::size_t>(m), 0.0);
  std::vector<double> off(static_cast<std::size_t>(m), 0.0);
  const auto size2 = static_cast<std::int64_t>(size) * size;
  for (int k = 1; k < m; ++k) {
    const std::int64_t k2 = static_cast<std::int64_t>(k) * k;
    const double beta = static_cast<double>(k2) * static_cast<double>(size2 - k2) /
                        static_cast<double>(4 * (4 * k2 - 1));
    off[k - 1] = std::sqrt(beta) / half;
  }
  return rule_of_jacobi_matrix(alpha, off, half, static_cast<double>(size));
}

}  // namespace aircoil
