// The cost of a row of coaxial ring pairs, the routine that the summed
// inductance spends nearly all its time in, per pair; beside it, in the
// same run, a loop of one square root and one division per element, the
// operations whose latency bounds the row, as the baseline. The ratio of
// the two (pairs' time over the baseline's) is the measure; nanoseconds on
// a shared machine are context only.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "inductance/coaxial_rings.h"

namespace {

// Two layers of 0.5 mm wire on a 20 mm bobbin, one apart, as in the
// crossover coil; rows of 60 (one layer's width) and 600 distances.
constexpr double kA = 0.01025;
constexpr double kB = 0.01075;
constexpr double kPitch = 0.0005;

struct Rings {
  double a, b, pitch;
};
constexpr Rings kRings = {kA, kB, kPitch};

void row(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<double> out(static_cast<std::size_t>(count));
  for (auto _ : state) {
    // The radii through a pointer the compiler cannot see through: given a
    // double itself, DoNotOptimize lets g++ pass it through an integer
    // register, which garbles it, and the row it times is then one of
    // pairs that all come out zero.
    const Rings* rings = &kRings;
    benchmark::DoNotOptimize(rings);
    aircoil::coaxial_mutual_row(rings->a, rings->b, rings->pitch, 0, count, out.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  // The pairs timed are the pairs meant: the last iteration's row, element
  // by element, as each pair comes out alone (within the row's few units
  // of the last place, coaxial_rings.h).
  for (int i = 0; i < count; ++i) {
    const double alone = aircoil::coaxial_mutual(kA, kB, i * kPitch);
    if (!(std::abs(out[static_cast<std::size_t>(i)] - alone) <= 2e-15 * alone)) {
      state.SkipWithError("the row is not the pairs' mutual inductances");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void sqrt_and_division(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<double> in(static_cast<std::size_t>(count));
  std::vector<double> out(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) in[static_cast<std::size_t>(i)] = 1 + i * 1e-3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(in.data());
    for (int i = 0; i < count; ++i) {
      const double x = in[static_cast<std::size_t>(i)];
      out[static_cast<std::size_t>(i)] = std::sqrt(x) / (x + 1);
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(row)->Arg(60)->Arg(600);
BENCHMARK(sqrt_and_division)->Arg(60)->Arg(600);
BENCHMARK_MAIN();
