#include "inductance/deep_layers.h"

#include <cmath>
#include <limits>

namespace aircoil {

namespace {

// The Chebyshev points of the second kind, (1 - cos(pi i / 15)) / 2, in
// units of 2^-20 of a block's span: integers, so that every machine puts
// the nodes on the same layers.
constexpr std::int64_t kNodeFractions[kIncrementNodes] = {
    0,      11457,  45327,  100130, 173471, 262144,  362274,  469485,
    579091, 686302, 786432, 875105, 948446, 1003249, 1037119, 1048576};

// The interpolant through values[i] at nodes[i], in barycentric form
// (Berrut and Trefethen, Barycentric Lagrange interpolation, SIAM Review
// 2004), the nodes' spread scaled to [0, 2] so that the weights' products
// neither overflow nor underflow.
class Interpolant {
 public:
  Interpolant(const std::int32_t* nodes, const double* values, std::int32_t span)
      : scale_(2.0 / span) {
    for (int i = 0; i < kIncrementNodes; ++i) {
      t_[i] = (nodes[i] - nodes[0]) * scale_;
      values_[i] = values[i];
    }
    first_ = nodes[0];
    for (int i = 0; i < kIncrementNodes; ++i) {
      double product = 1;
      for (int j = 0; j < kIncrementNodes; ++j) {
        if (j != i) product *= t_[i] - t_[j];
      }
      weights_[i] = 1 / product;
    }
  }

  double at(std::int32_t q) const {
    const double t = (q - first_) * scale_;
    double above = 0;
    double below = 0;
    for (int i = 0; i < kIncrementNodes; ++i) {
      const double apart = t - t_[i];
      if (apart == 0) return values_[i];
      const double w = weights_[i] / apart;
      above += w * values_[i];
      below += w;
    }
    return above / below;
  }

 private:
  double scale_;
  std::int32_t first_ = 0;
  double t_[kIncrementNodes] = {};
  double values_[kIncrementNodes] = {};
  double weights_[kIncrementNodes] = {};
};

}  // namespace

void interpolate_increments(LayerStack& stack, std::int32_t first, std::int32_t last,
                            std::int32_t n, std::vector<double>& whole, double guard) {
  // Layer q's own whole increment, over the q layers below it.
  const auto own = [&](std::int32_t q) {
    stack.wind_to(q, n);
    stack.offer(n, LayerSum::whole);
    return stack.whole_increment();
  };
  interpolate_every(first, last, 1, own, whole, guard);
}

namespace {

// The block of the indices lo .. hi of the layers first + stride i: one
// interpolant through its nodes where two checks between them agree with
// their own increments, else its two halves, each as a block; a block too
// short for the nodes is left out, its layers summed by themselves.
void every_block(const std::function<double(std::int32_t)>& own, std::int32_t first,
                 std::int32_t stride, std::int32_t lo, std::int32_t hi, double guard,
                 std::vector<double>& whole) {
  // Fewer layers than kLeastInterpolatedBlock would put two nodes on one.
  if (hi - lo + 1 < kLeastInterpolatedBlock) {
    for (std::int32_t i = lo; i <= hi; ++i) {
      whole[static_cast<std::size_t>(i)] = std::numeric_limits<double>::quiet_NaN();
    }
    return;
  }
  const std::int64_t span = hi - lo;
  std::int32_t nodes[kIncrementNodes];
  double values[kIncrementNodes];
  for (int i = 0; i < kIncrementNodes; ++i) {
    nodes[i] = lo + static_cast<std::int32_t>((span * kNodeFractions[i] + (1 << 19)) >> 20);
    values[i] = own(first + stride * nodes[i]);
  }
  const Interpolant interpolant(nodes, values, static_cast<std::int32_t>(span));
  // The checks, one where the nodes lie close and one in the middle,
  // where they lie furthest apart.
  bool agree = true;
  for (const std::int32_t check : {(nodes[2] + nodes[3]) / 2, (nodes[7] + nodes[8]) / 2}) {
    const double value = own(first + stride * check);
    if (!(std::abs(interpolant.at(check) - value) <= guard * std::abs(value))) agree = false;
  }
  if (!agree) {
    const std::int32_t middle = lo + (hi - lo + 1) / 2;
    every_block(own, first, stride, lo, middle - 1, guard, whole);
    every_block(own, first, stride, middle, hi, guard, whole);
    return;
  }
  for (std::int32_t i = lo; i <= hi; ++i) whole[static_cast<std::size_t>(i)] = interpolant.at(i);
}

}  // namespace

void interpolate_every(std::int32_t first, std::int32_t last, std::int32_t stride,
                       const std::function<double(std::int32_t)>& own, std::vector<double>& whole,
                       double guard) {
  whole.clear();
  if (last < first) return;
  const std::int32_t count = (last - first) / stride + 1;
  whole.assign(static_cast<std::size_t>(count), 0.0);
  every_block(own, first, stride, 0, count - 1, guard, whole);
}

}  // namespace aircoil
