// The cost of the search with each implementation of the extended format,
// against a baseline measured in the same run: a plain loop of the same
// arithmetic on the hardware's long double, with float stores and no check
// of any kind, which gives the same bits. Absolute times are not stable on
// a shared machine; the ratios printed at the end are. Coils of every
// magnitude, so that the integer search is held to the hardware's speed on
// each.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "formula/milli.h"
#include "formula/model_constants.h"
#include "formula/winding.h"
#include "ratio_reporter.h"

namespace {

using aircoil::Winding;

struct Coil {
  const char* name;
  float d, l, Cu, L;  // metres and henries
};

// Values as typed, in millimetres and millihenries, converted as the
// dialogue converts them; `times` conversions for the values a dialogue
// reaches after a failed read (d = 0 and the rest converted once per
// cycle).
Coil typed(const char* name, float d, float l, float Cu, float L, int times = 1) {
  for (int i = 0; i < times; ++i) {
    d = aircoil::from_milli(d);
    l = aircoil::from_milli(l);
    Cu = aircoil::from_milli(Cu);
    L = aircoil::from_milli(L);
  }
  return {name, d, l, Cu, L};
}

// Coils of every magnitude: the integer search must keep up with the
// hardware on each.
const std::vector<Coil> kCoils = {
    // 298 turns in five layers.
    typed("298_turns", 20, 30, 0.5F, 1),
    // 1000 H are out of reach: the search runs to its 32767-turn limit.
    typed("turn_limit", 20, 30, 0.5F, 1e6F),
    // A wire wider than the bobbin is long: every turn begins a layer,
    // 13754 of them to reach 1000 H, and 32767 where 1e6 H are out of
    // reach.
    typed("wide_wire", 20, 0.4F, 0.5F, 1e6F),
    typed("wide_limit", 20, 0.4F, 0.5F, 1e9F),
    // No inner diameter: 721 turns in 19 layers.
    typed("zero_d", 0, 20, 0.5F, 1),
    // Values of a millionth of a millimetre and less, d = 0: 3607 turns in
    // 19 layers, and 231 turns in 41.
    typed("tiny", 0, 1.3866e-05F, 7.2749e-08F, 1e-06F),
    typed("tiny_layers", 0, 5.552e-07F, 9.6672e-08F, 1.3327e-07F),
    // The dialogue's values three and thirteen cycles after a failed read:
    // 961 turns each, the second with a subnormal wire diameter.
    typed("cycle_3", 0, 30, 0.5F, 1, 3),
    typed("cycle_13", 0, 30, 0.5F, 1, 13),
    // A small coil far below a millimetre with an inner diameter.
    typed("small", 2e-20F, 3e-20F, 5e-22F, 1e-21F),
};

#if defined(__x86_64__) || defined(__i386__)

using aircoil::model::k045;
using aircoil::model::k064;
using aircoil::model::k084;
using aircoil::model::kMu;

// The checked search with every check taken out and nothing else changed:
// each turn evaluates the whole model again.
[[gnu::noinline]] Winding plain_loop(float d, float l, float Cu, float L) {
  using E = long double;
  const float pi = 3.1415927F;
  float u = 1;
  std::int16_t N = 0;
  float M = 0;
  float Vd = aircoil::x87_store(E{d} + Cu);
  float t = Cu;
  Winding w;
  for (;;) {
    ++N;
    const E D = E{d} + t;
    E K = D * k045 / l;
    K = K + 1.0;
    const E sum_td = E{t} + d;
    K = K + E{t} * k064 / sum_td;
    const E over_l = E{t} * k084 / l;
    K = K + over_l;
    const E denominator = K * l;
    const E r = E{t} * 0.5 + E{d} * 0.5;
    E numerator = E{4.0} * pi;
    numerator = numerator * kMu;
    numerator = numerator * N;
    numerator = numerator * N;
    numerator = numerator * (r * r);
    numerator = numerator * pi;
    const float Lpr = aircoil::x87_store(numerator / denominator);
    M = aircoil::x87_store(M + E{pi} * Vd);
    if (E{l} / Cu * u < N) {
      Vd = aircoil::x87_store(E{Vd} + Cu);
      u = aircoil::x87_store(E{u} + 1.0);
      t = aircoil::x87_store(E{t} + Cu);
    }
    if (!(Lpr < L)) break;
    if (N == aircoil::kMaxTurns) {
      w.stop = aircoil::WindingStop::turn_limit;
      break;
    }
  }
  w.N = N;
  w.M = M;
  w.u = u;
  return w;
}

#endif

using Search = Winding (*)(float, float, float, float);

bool same(const Winding& a, const Winding& b) {
  return a.stop == b.stop && a.condition == b.condition && a.N == b.N &&
         std::bit_cast<std::uint32_t>(a.M) == std::bit_cast<std::uint32_t>(b.M) &&
         std::bit_cast<std::uint32_t>(a.u) == std::bit_cast<std::uint32_t>(b.u);
}

void run(benchmark::State& state, Search search, const Coil& c) {
  // Every contender must give the checked search's bits, or its time means
  // nothing.
  if (!same(search(c.d, c.l, c.Cu, c.L),
            aircoil::wind_checked<aircoil::Ext>(c.d, c.l, c.Cu, c.L))) {
    state.SkipWithError("not the checked search's result");
    return;
  }
  int turns = 0;
  for (auto _ : state) {
    // The coil through a pointer the compiler cannot see through: given a
    // float itself, DoNotOptimize lets g++ pass it through an integer
    // register, which garbles it.
    const Coil* coil = &c;
    benchmark::DoNotOptimize(coil);
    const Winding w = search(coil->d, coil->l, coil->Cu, coil->L);
    benchmark::DoNotOptimize(w);
    turns = w.N;
  }
  // Seconds per turn, next to the time of the whole search.
  state.counters["per_turn"] = benchmark::Counter(
      turns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

struct Contender {
  const char* name;
  Search search;
};

std::vector<Contender> contenders() {
  std::vector<Contender> all;
#if defined(__x86_64__) || defined(__i386__)
  all.push_back({"plain_loop", plain_loop});
  all.push_back({"x87_checked", aircoil::wind_checked<aircoil::X87Extended>});
  all.push_back({"x87_search", aircoil::wind_in<aircoil::X87Extended>});
#endif
  all.push_back({"soft_search", aircoil::wind_in<aircoil::SoftExtended>});
  return all;
}

// Each ratio of CPU times from this run, after the console table. The
// repetitions of all benchmarks are interleaved in a random order (see
// main), so that a spell of another speed, of the machine or of the
// process, falls on every contender alike; each ratio is the median over
// the repetitions of the ratio of the two contenders' times in the same
// repetition, with the lowest and the highest of those ratios beside it.
void ratio(const aircoil::bench::RatioReporter& reporter, std::ostream& out, const Coil& c,
           const std::string& top, const std::string& bottom, const char* note) {
  const auto s = reporter.spread(top + "/" + c.name, bottom + "/" + c.name);
  if (!s) return;
  aircoil::bench::print(out, "%-11s  %-11s / %-11s  %6.3f   [%.3f, %.3f]   (%s)\n", c.name,
                        top.c_str(), bottom.c_str(), s->median, s->lowest, s->highest, note);
}

void print_ratios(const aircoil::bench::RatioReporter& reporter, std::ostream& out) {
  out << "coil         contender   / baseline     median   [lowest, highest]\n";
  for (const Coil& c : kCoils) {
    ratio(reporter, out, c, "x87_search", "plain_loop", "goal at most 1.05");
    ratio(reporter, out, c, "x87_checked", "plain_loop", "the fallback, checked at each operation");
    ratio(reporter, out, c, "soft_search", "x87_search",
          std::string(c.name).starts_with("wide") ? "goal at most 5" : "goal at most 3");
    ratio(reporter, out, c, "soft_search", "x87_checked", "against the hardware fallback");
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Coil& c : kCoils) {
    for (const Contender& k : contenders()) {
      const std::string name = std::string(k.name) + "/" + c.name;
      benchmark::RegisterBenchmark(name.c_str(), run, k.search, c)->Unit(benchmark::kMicrosecond);
    }
  }
  // Ten short repetitions of each benchmark in a random order, unless the
  // command line says otherwise: a flag given later wins.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=10";
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  std::string min_time = "--benchmark_min_time=0.05";
  args.insert(args.begin() + 1, {repetitions.data(), interleaving.data(), min_time.data()});
  return aircoil::bench::run_with_ratios(static_cast<int>(args.size()), args.data(), print_ratios);
}
