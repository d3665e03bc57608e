// The coil at its working frequency against the report without it, in the
// same run: --report F with --frequency over --report (at most 2 for the
// README's coils, 10 for the deep ones), and --report, which now gives the
// self-capacitance, over the report's figures alone (the capacitance's and
// the text's share). The ratios of CPU times are the measure; absolute
// times on a shared machine are context only.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/command_line.h"
#include "ratio_reporter.h"
#include "report/coil_figures.h"

namespace {

struct Case {
  const char* name;
  std::vector<std::string_view> values;  // D L CU IND
  double goal;                           // --frequency over --report, at most
};

const std::vector<Case> kCases = {
    {"radio_1uH", {"10", "10", "1", "0.001"}, 2},
    {"radio_10uH", {"10", "20", "0.5", "0.01"}, 2},
    {"radio_100uH", {"10", "30", "0.3", "0.1"}, 2},
    {"crossover_1mH", {"20", "30", "0.5", "1"}, 2},
    {"crossover_10mH_18awg", {"40", "40", "18awg", "10"}, 2},
    {"deep_20_30_0.5", {"20", "30", "0.5", "222000"}, 10},
};

aircoil::CommandLine line(const Case& c, bool at_frequency) {
  std::vector<std::string_view> args{"--report"};
  args.insert(args.end(), c.values.begin(), c.values.end());
  if (at_frequency) args.insert(args.end(), {"--frequency", "1MHz"});
  aircoil::CommandLine l = aircoil::parse_command_line(args);
  if (l.request != aircoil::Request::report) std::abort();
  return l;
}

void answer(benchmark::State& state, const Case& c, bool at_frequency) {
  const aircoil::CommandLine l = line(c, at_frequency);
  for (auto _ : state) {
    const aircoil::CommandLine* p = &l;
    benchmark::DoNotOptimize(p);
    const aircoil::Answer a =
        aircoil::answer_command_line(*p, aircoil::Charset::utf8, aircoil::Language::english);
    benchmark::DoNotOptimize(a);
  }
}

void figures(benchmark::State& state, const Case& c) {
  const aircoil::CommandLine l = line(c, false);
  const aircoil::CoilValues v = aircoil::coil_values(l.values, l.copper, l.wire);
  for (auto _ : state) {
    const aircoil::CoilValues* p = &v;
    benchmark::DoNotOptimize(p);
    const aircoil::ReportFigures r = aircoil::report_figures(*p);
    benchmark::DoNotOptimize(r);
  }
}

// The ratios of the CPU times for each case, after the console table.
void print_ratios(const aircoil::bench::RatioReporter& reporter, std::ostream& out) {
  for (const Case& c : kCases) {
    const double at = reporter.time(std::string("frequency/") + c.name).value_or(0);
    const double report = reporter.time(std::string("report/") + c.name).value_or(0);
    const double bare = reporter.time(std::string("figures/") + c.name).value_or(0);
    if (report <= 0 || bare <= 0) continue;
    aircoil::bench::print(out,
                          "%-22s  --frequency / --report %6.3f (goal at most %g)   "
                          "--report / figures %6.3f\n",
                          c.name, at / report, c.goal, report / bare);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("frequency/") + c.name).c_str(), answer, c, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("report/") + c.name).c_str(), answer, c, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("figures/") + c.name).c_str(), figures, c)
        ->Unit(benchmark::kMicrosecond);
  }
  return aircoil::bench::run_with_ratios(argc, argv, print_ratios);
}
