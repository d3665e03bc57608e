// The cost of one search, and of one turn of it, with each implementation
// of the extended format.
#include <benchmark/benchmark.h>

#include "coil/winding.h"

namespace {

using aircoil::Winding;

template <class X>
void run(benchmark::State& state, float d, float l, float Cu, float L) {
  int turns = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    const Winding w = aircoil::wind_in<X>(d, l, Cu, L);
    benchmark::DoNotOptimize(w);
    turns = w.N;
  }
  // Seconds per turn, next to the time of the whole search.
  state.counters["per_turn"] = benchmark::Counter(
      turns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// 20 mm, 30 mm, 0.5 mm, 1 mH: 298 turns.
template <class X>
void BM_Search298Turns(benchmark::State& state) {
  run<X>(state, 0.02F, 0.03F, 0.0005F, 0.001F);
}

// 1000 H are out of reach: the search runs to its 32767-turn limit.
template <class X>
void BM_SearchToTurnLimit(benchmark::State& state) {
  run<X>(state, 0.02F, 0.03F, 0.0005F, 1000.0F);
}

BENCHMARK(BM_Search298Turns<aircoil::Ext>);
BENCHMARK(BM_SearchToTurnLimit<aircoil::SoftExtended>)->Unit(benchmark::kMicrosecond);
#if defined(__x86_64__) || defined(__i386__)
BENCHMARK(BM_SearchToTurnLimit<aircoil::X87Extended>)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
