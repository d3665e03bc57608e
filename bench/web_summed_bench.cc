// The summed search of the README's coils, timed by the clock alone, so
// that the same source runs natively and as WebAssembly under Node (where
// Google Benchmark is not built). bench/web_ratio.sh runs the two builds in
// turn, in one run, and reports the ratio: absolute times on a shared
// machine are context only.
//
// Output: one line a coil, "name nanoseconds-per-search turns".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "inductance/summed_inductance.h"

namespace {

struct Coil {
  const char* name;
  float d, l, Cu, L;  // metres and henries
  double copper = 0;  // the copper's diameter where it is not Cu, m
};

// The README's examples (18 AWG heavy build: pitch 1.1003 mm, copper
// 1.024 mm; the Brooks coil --design 1 --wire 0.5 chooses), the usual
// sizes, and deeper windings of thousands of turns.
const std::vector<Coil> kCoils = {
    {"20x30x18awg_1mH", 0.02F, 0.03F, 0.0011003F, 0.001F, 0.001024},
    {"15.6x7.8x0.5_1mH", 0.0156F, 0.0078F, 0.0005F, 0.001F},
    {"20x30x0.5_1mH", 0.02F, 0.03F, 0.0005F, 0.001F},  // 297 turns, 5 layers
    {"30x30x1_3.3mH", 0.03F, 0.03F, 0.001F, 0.0033F},  // 12 layers
    {"40x40x1.2_10mH", 0.04F, 0.04F, 0.0012F, 0.01F},  // 514 turns, 16 layers
    {"10x10x0.2_50mH", 0.01F, 0.01F, 0.0002F, 0.05F},  // 2077 turns, 42 layers
    {"20x30x0.5_100mH", 0.02F, 0.03F, 0.0005F, 0.1F},  // deep: thousands of turns
};

// The fastest of several rounds, each of enough searches to take about
// 0.1 s: the least disturbed by the machine's other work.
double nanoseconds_per_search(const Coil& c, int& turns) {
  using clock = std::chrono::steady_clock;
  double best = 1e300;
  int repeat = 1;
  for (int round = 0; round < 7; ++round) {
    const auto start = clock::now();
    for (int i = 0; i < repeat; ++i) {
      const volatile float L = c.L;  // kept from being folded into the loop
      const double copper = c.copper != 0 ? c.copper : c.Cu;
      turns = aircoil::summed_search(c.d, c.l, c.Cu, L, copper / 2.0).N;
    }
    const double ns = std::chrono::duration<double, std::nano>(clock::now() - start).count();
    if (round == 0) {
      repeat = std::max(1, static_cast<int>(1e8 / std::max(ns, 1.0)));
      continue;
    }
    best = std::min(best, ns / repeat);
  }
  return best;
}

}  // namespace

int main() {
  for (const Coil& c : kCoils) {
    int turns = 0;
    const double ns = nanoseconds_per_search(c, turns);
    std::printf("%s %.0f %d\n", c.name, ns, turns);
  }
}
