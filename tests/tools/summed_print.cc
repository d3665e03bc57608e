// For tests/tools/test_summed_inductance.py: reads coils as typed, one a
// line ("D L CU IND": mm, mm, mm, mH), and for each writes the formula
// search's turn count, the layers of the coil as wound, and
// the summed and evenly spread inductances of those turns (henries, 17
// significant digits), or "limit" when the formula search reaches the turn
// limit. The Python side sums the same winding with tools/model_accuracy.py.
#include <cstdio>
#include <cstdlib>

#include "formula/milli.h"
#include "formula/winding.h"
#include "inductance/summed_inductance.h"

int main() {
  float values[4];
  while (std::scanf("%f %f %f %f", &values[0], &values[1], &values[2], &values[3]) == 4) {
    const float d = aircoil::from_milli(values[0]);
    const float l = aircoil::from_milli(values[1]);
    const float Cu = aircoil::from_milli(values[2]);
    const float L = aircoil::from_milli(values[3]);
    const aircoil::Winding w = aircoil::wind(d, l, Cu, L);
    if (w.stop != aircoil::WindingStop::reached) {
      std::printf("limit\n");
      continue;
    }
    const double rho = Cu / 2.0;
    std::printf("%d", w.N);
    for (const std::int32_t n : aircoil::lay_wound_turns(l, Cu, w.N).layer_turns)
      std::printf(" %d", n);
    std::printf(" : %.17g %.17g\n", aircoil::summed_inductance(d, l, Cu, w.N, rho),
                aircoil::spread_inductance(d, l, Cu, w.N, rho));
  }
  return 0;
}
