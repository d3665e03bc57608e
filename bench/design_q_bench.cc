// The design of highest Q at a frequency (--design ... --frequency F)
// against the plain design of the same target without it, in the same
// run: the ratio of their CPU times is the measure (the goal: at most 20),
// the time of one design beside it.
#include <benchmark/benchmark.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/command_line.h"
#include "ratio_reporter.h"
#include "report/design_report.h"

namespace {

// One design target, with its frequency kept apart so that the same arguments serve both the run
// with it and the run without.
struct Case {
  const char* name;
  std::vector<std::string_view> target;  // the plain design's arguments
  std::string_view frequency;
};

// A bare number after --design is in millihenries: 0.01 is the 10 uH of the case's name.
const std::vector<Case> kCases = {
    {"rf_10uH_1mm_10MHz", {"--design", "0.01", "--wire", "1"}, "10MHz"},
    {"rf_1uH_1mm_30MHz", {"--design", "0.001", "--wire", "1"}, "30MHz"},
    {"rf_10uH_0.5g2_1MHz", {"--design", "0.01", "--wire", "0.5/g2"}, "1MHz"},
    {"lf_1mH_0.5g2_100kHz", {"--design", "1", "--wire", "0.5/g2"}, "100kHz"},
    {"lf_1mH_0.5g2_1kHz", {"--design", "1", "--wire", "0.5/g2"}, "1kHz"},
    {"one_layer_10uH_1mm_10MHz", {"--design", "0.01", "--wire", "1", "--layers", "1"}, "10MHz"},
    {"inner10_1uH_1mm_30MHz", {"--design", "0.001", "--wire", "1", "--inner", "10"}, "30MHz"},
    {"length4_2uH_1g2_100kHz", {"--design", "0.002", "--wire", "1/g2", "--length", "4"}, "100kHz"},
    {"iec_1uH_1ohm_30MHz", {"--design", "0.001", "--max-ohm", "1"}, "30MHz"},
};

// Works on a copy, so the case's target stays as the plain run needs it; the views point at string
// literals and outlive the call.
std::vector<std::string_view> arguments(const Case& c, bool at_frequency) {
  std::vector<std::string_view> args = c.target;
  if (at_frequency) args.insert(args.end(), {"--frequency", c.frequency});
  return args;
}

void design(benchmark::State& state, const Case& c, bool at_frequency) {
  // Built before the loop, so the time covers reading the arguments and answering them, not
  // putting them together.
  const std::vector<std::string_view> args = arguments(c, at_frequency);
  for (auto _ : state) {
    const std::vector<std::string_view>* p = &args;
    // With the pointer escaped, the compiler can't treat the arguments as known and move the work
    // out of the loop.
    benchmark::DoNotOptimize(p);
    const aircoil::CommandLine line = aircoil::parse_command_line(*p);
    const aircoil::DesignAnswer a = aircoil::design_answer(
        line.design, line.json, aircoil::Language::english, aircoil::Charset::utf8);
    benchmark::DoNotOptimize(a);
  }
}

void print_ratios(const aircoil::bench::RatioReporter& reporter, std::ostream& out) {
  for (const Case& c : kCases) {
    // The names must match those registered in main, prefix included, or the lookup finds nothing.
    const std::optional<double> q = reporter.time(std::string("highest_q/") + c.name);
    const std::optional<double> plain = reporter.time(std::string("plain/") + c.name);
    // A case is left out when a filter or an error leaves either time missing; a zero divisor is
    // kept out too.
    if (!q || !plain || *plain <= 0) continue;
    // Times arrive in microseconds, the unit set in main: 250000 against 12500 prints 0.2500 s and
    // 20.0. The goal is printed, not enforced.
    aircoil::bench::print(out,
                          "%-28s  highest Q %9.4f s  over the plain design %9.1f   (goal %g)\n",
                          c.name, *q * 1e-6, *q / *plain, 20.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("highest_q/") + c.name).c_str(), design, c, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("plain/") + c.name).c_str(), design, c, false)
        ->Unit(benchmark::kMicrosecond);
  }
  return aircoil::bench::run_with_ratios(argc, argv, print_ratios);
}
