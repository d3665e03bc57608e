// The search over the summed inductance against the formula search
// on the same coil, in the same run: the ratio of their CPU times is the
// measure (absolute times on a shared machine are context only).
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "formula/winding.h"
#include "inductance/summed_inductance.h"
#include "ratio_reporter.h"

namespace {

struct Coil {
  const char* name;
  float d, l, Cu, L;  // metres and henries
  double goal;        // the ratio aimed at; 0: reported, not bounded
  double full_goal;   // summed over in full at most this; 0: not timed in full
};

// 1e30 H is out of reach: both searches run to the 32767-turn limit. The
// deep coils are timed in full too, every pair of layers summed
// (summed_inductance_in_full of the limit's turns), as the search summed
// them before far layers came in blocks: the ratio says what the blocks
// save, in the same run.
const std::vector<Coil> kCoils = {
    {"20x30x0.5_1mH", 0.02F, 0.03F, 0.0005F, 0.001F, 10, 0},      // 298 turns, 5 layers
    {"40x40x1.2_10mH", 0.04F, 0.04F, 0.0012F, 0.01F, 10, 0},      // 514 turns, 16 layers
    {"20x30x0.5_3000", 0.02F, 0.03F, 0.0005F, 0.0F, 30, 0},       // 3000 turns, 50 layers
    {"20x30x0.5_limit", 0.02F, 0.03F, 0.0005F, 1e30F, 50, 0},     // 32767 turns, 547 layers
    {"5x5x1.5_limit", 0.005F, 0.005F, 0.0015F, 1e30F, 0, 0.2},    // 10923 layers of 3
    {"wide_wire_limit", 0.02F, 0.0004F, 0.0005F, 1e30F, 0, 0.2},  // a layer a turn
};

// The wanted inductance of the 3000-turn row: what 3000 turns give, so
// that each search stops there. The formula's value, for the formula
// search; the sum's, for the summed one.
float wanted(const Coil& c, bool summed) {
  if (c.L != 0) return c.L;
  if (summed) {
    // The float at or below the sum: a float above it would need turn 3001.
    const double sum = aircoil::summed_inductance(c.d, c.l, c.Cu, 3000, c.Cu / 2.0);
    const auto L = static_cast<float>(sum);
    return L > sum ? std::nextafter(L, 0.0F) : L;
  }
  // The largest L the formula search reaches by turn 3000, by bisection.
  float lo = 0;
  float hi = 1;
  for (int i = 0; i < 100; ++i) {
    const volatile float halfway = lo + (hi - lo) / 2;
    const float mid = halfway;
    (aircoil::wind(c.d, c.l, c.Cu, mid).N <= 3000 ? lo : hi) = mid;
  }
  return lo;
}

void formula(benchmark::State& state, const Coil& c) {
  const float L = wanted(c, false);
  int turns = 0;
  for (auto _ : state) {
    const Coil* coil = &c;
    benchmark::DoNotOptimize(coil);
    const aircoil::Winding w = aircoil::wind(coil->d, coil->l, coil->Cu, L);
    benchmark::DoNotOptimize(w);
    turns = w.N;
  }
  state.counters["turns"] = turns;
}

// Every pair in full, the turn limit's turns: the sum the search made
// before far layers came in blocks.
void in_full(benchmark::State& state, const Coil& c) {
  for (auto _ : state) {
    const Coil* coil = &c;
    benchmark::DoNotOptimize(coil);
    const double sum = aircoil::summed_inductance_in_full(coil->d, coil->l, coil->Cu,
                                                          aircoil::kMaxTurns, coil->Cu / 2.0);
    benchmark::DoNotOptimize(sum);
  }
}

void summed(benchmark::State& state, const Coil& c) {
  const float L = wanted(c, true);
  int turns = 0;
  for (auto _ : state) {
    const Coil* coil = &c;
    benchmark::DoNotOptimize(coil);
    const aircoil::SummedSearch s =
        aircoil::summed_search(coil->d, coil->l, coil->Cu, L, coil->Cu / 2.0);
    benchmark::DoNotOptimize(s);
    turns = s.N;
  }
  state.counters["turns"] = turns;
}

// The ratio of the CPU times for each coil, after the console table.
void print_ratios(const aircoil::bench::RatioReporter& reporter, std::ostream& out) {
  for (const Coil& c : kCoils) {
    const std::optional<double> a = reporter.time(std::string("summed/") + c.name);
    const std::optional<double> b = reporter.time(std::string("formula/") + c.name);
    if (!a || !b || *b <= 0) continue;
    if (c.goal > 0) {
      aircoil::bench::print(out, "%-16s  summed / formula  %8.1f   (goal at most %g)\n", c.name,
                            *a / *b, c.goal);
    } else {
      aircoil::bench::print(out, "%-16s  summed / formula  %8.1f   (reported, not bounded)\n",
                            c.name, *a / *b);
    }
  }
  for (const Coil& c : kCoils) {
    const std::optional<double> a = reporter.time(std::string("summed/") + c.name);
    const std::optional<double> b = reporter.time(std::string("in_full/") + c.name);
    if (!a || !b || *b <= 0) continue;
    aircoil::bench::print(out, "%-16s  summed / in full  %8.4f   (goal at most %g)\n", c.name,
                          *a / *b, c.full_goal);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Coil& c : kCoils) {
    benchmark::RegisterBenchmark((std::string("formula/") + c.name).c_str(), formula, c)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("summed/") + c.name).c_str(), summed, c)
        ->Unit(benchmark::kMicrosecond);
    if (c.full_goal > 0) {
      benchmark::RegisterBenchmark((std::string("in_full/") + c.name).c_str(), in_full, c)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return aircoil::bench::run_with_ratios(argc, argv, print_ratios);
}
