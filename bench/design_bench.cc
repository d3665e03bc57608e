// A design (--design) against one report (--report) of the coil it
// chooses, in the same run: the ratio of their CPU times is the measure,
// whatever the summed search's own speed (absolute times on a shared
// machine are context only).
#include <benchmark/benchmark.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/command_line.h"
#include "ratio_reporter.h"
#include "report/coil_figures.h"
#include "report/design_report.h"

namespace {

struct Case {
  const char* name;
  std::vector<std::string_view> args;  // after the program's name
  double goal;                         // the ratio aimed at; 0: reported, not bounded
};

const std::vector<Case> kCases = {
    {"brooks_1mH_0.5", {"--design", "1", "--wire", "0.5"}, 20},
    {"brooks_10mH_1", {"--design", "10", "--wire", "1"}, 20},
    {"brooks_100mH_0.3", {"--design", "100", "--wire", "0.3"}, 20},
    {"brooks_0.1mH_0.1", {"--design", "0.1", "--wire", "0.1"}, 20},
    {"inner20_1mH_0.5", {"--design", "1", "--wire", "0.5", "--inner", "20"}, 0},
    {"length10_1mH_0.5", {"--design", "1", "--wire", "0.5", "--length", "10"}, 0},
    {"iec_1mH_0.3ohm", {"--design", "1", "--max-ohm", "0.3"}, 200},
    {"iec_10mH_1ohm", {"--design", "10", "--max-ohm", "1"}, 200},
    {"iec_0.1mH_0.05ohm", {"--design", "0.1", "--max-ohm", "0.05"}, 200},
    {"iec_1mH_0.5ohm", {"--design", "1", "--max-ohm", "0.5"}, 200},
    // Family designs that the budget refuses (design/search_budget.h).
    {"iec_100mH_1ohm", {"--design", "100", "--max-ohm", "1"}, 0},
    {"awg_42mH_77.1ohm", {"--design", "42", "--max-ohm", "77.1", "--family", "awg"}, 0},
    // The lightest coil where the thinnest wire's Brooks coil is not it.
    {"lightest_0.01mH_0.0101ohm", {"--design", "0.01", "--max-ohm", "0.0101"}, 0},
    {"lightest_1mH_6.631ohm", {"--design", "1", "--max-ohm", "6.631"}, 0},
    {"one_layer_1mH_1ohm", {"--design", "1", "--max-ohm", "1", "--layers", "1"}, 0},
    // Designs that took seconds to minutes, or never ended, before the
    // searches had their bounds (each to answer within 2 s; the time of
    // one design is printed with the ratio).
    {"huge_wire", {"--design", "1", "--wire", "1e9"}, 0},
    {"huge_wire_inner", {"--design", "1", "--wire", "1e9", "--inner", "10"}, 0},
    {"slow_1", {"--design", "0.00136", "--max-ohm", "2.37", "--inner", "42.6"}, 0},
    {"slow_2", {"--design", "24.1", "--max-ohm", "20.6", "--length", "1.49"}, 0},
    {"slow_3", {"--design", "0.0229", "--inner", "42.9", "--max-ohm", "4.49"}, 0},
    {"slow_4", {"--design", "100H", "--length", "15.2", "--family", "iec", "--max-ohm", "1.27"}, 0},
    {"slow_5", {"--design", "6.94e+03", "--length", "7.12", "--max-ohm", "23.4"}, 0},
    {"slow_6", {"--design", "0.00957", "--max-ohm", "13", "--length", "1e4"}, 0},
    {"slow_7", {"--design", "8.75", "--max-ohm", "44.6", "--inner", "1e5"}, 0},
    {"slow_8", {"--design", "8.27e-07", "--inner", "35.1", "--max-ohm", "0.0422"}, 0},
    {"slow_9", {"--design", "4.7µH", "--length", "2.3e+03", "--max-ohm", "3"}, 0},
    {"slow_10",
     {"--design", "225", "--inner", "0.0207", "--max-ohm", "0.39", "--family", "swg"},
     0},
    {"slow_11",
     {"--design", "1e3H", "--wire", "0.428", "--max-ohm", "2.84", "--length", "52.3"},
     0},
    {"slow_12", {"--design", "5.73e+03", "--length", "1.22", "--wire", "0.315/g2"}, 0},
    {"slow_13", {"--design", "221", "--max-ohm", "3.34", "--family", "awg", "--inner", "5.33"}, 0},
    {"slow_14", {"--design", "1e3H", "--length=504", "--wire=4/0Awg"}, 0},
    {"slow_15", {"--design", "1.19e+08", "--length", "103", "--wire", "1.92"}, 0},
    {"slow_16",
     {"--design", "0.0439", "--family", "awg", "--inner", "4.51e+03", "--max-ohm", "0.278"},
     0},
    {"slow_17",
     {"--design", "0.0291", "--length", "1e4", "--max-ohm", "1.85", "--wire", "0.025/g3"},
     0},
    {"least_wire_51.3mH_1.25_3.8", {"--design", "51.3", "--wire", "1.25", "--length", "3.8"}, 0},
    // Past the search's budget (design/search_budget.h): refused with what
    // narrows it, once a run of over 30 s.
    {"budget_100H_1e6ohm", {"--design", "1e5", "--max-ohm", "1e6"}, 0},
};

aircoil::CommandLine parsed(const Case& c) { return aircoil::parse_command_line(c.args); }

// The command line read and, where it asks for a design, answered: a
// refused one (a wire wider than the grid) is timed as the refusal.
void design(benchmark::State& state, const Case& c) {
  for (auto _ : state) {
    const Case* p = &c;
    benchmark::DoNotOptimize(p);
    const aircoil::CommandLine line = parsed(*p);
    if (line.request != aircoil::Request::design) {
      benchmark::DoNotOptimize(line);
      continue;
    }
    const aircoil::DesignAnswer a = aircoil::design_answer(
        line.design, line.json, aircoil::Language::english, aircoil::Charset::utf8);
    benchmark::DoNotOptimize(a);
  }
}

// The report of the design's coil: its bobbin and wire read back from the
// design's own --report command, as a user would give them.
void report(benchmark::State& state, const Case& c) {
  if (parsed(c).request != aircoil::Request::design) {
    state.SkipWithError("refused");
    return;
  }
  const aircoil::DesignAnswer a = aircoil::design_answer(
      parsed(c).design, false, aircoil::Language::english, aircoil::Charset::utf8);
  const std::string_view marker = "aircoil --report ";
  const std::size_t at = a.out.rfind(marker);
  if (at == std::string::npos) {
    state.SkipWithError("no design");
    return;
  }
  std::string command = a.out.substr(at + marker.size());
  command.pop_back();  // the line feed
  std::vector<std::string> words;
  for (std::size_t start = 0; start <= command.size();) {
    const std::size_t end = std::min(command.find(' ', start), command.size());
    words.push_back(command.substr(start, end - start));
    start = end + 1;
  }
  std::vector<std::string_view> args{"--report"};
  args.insert(args.end(), words.begin(), words.end());
  const aircoil::CommandLine line = aircoil::parse_command_line(args);
  if (line.request != aircoil::Request::report) {
    state.SkipWithError("the design's command is no report");
    return;
  }
  const aircoil::CoilValues v = aircoil::coil_values(line.values, line.copper);
  for (auto _ : state) {
    const aircoil::CoilValues* p = &v;
    benchmark::DoNotOptimize(p);
    const aircoil::ReportFigures r = aircoil::report_figures(*p);
    benchmark::DoNotOptimize(r);
  }
}

// The ratio of the CPU times for each case, after the console table.
void print_ratios(const aircoil::bench::RatioReporter& reporter, std::ostream& out) {
  for (const Case& c : kCases) {
    const std::optional<double> a = reporter.time(std::string("design/") + c.name);
    const std::optional<double> wall = reporter.wall_time(std::string("design/") + c.name);
    const std::optional<double> b = reporter.time(std::string("report/") + c.name);
    if (!a || !wall) continue;
    if (!b || *b <= 0) {
      // A design refused or out of reach: no coil to report.
      aircoil::bench::print(out, "%-28s  design %8.4f s, %8.4f s CPU   (no coil)\n", c.name,
                            *wall * 1e-6, *a * 1e-6);
      continue;
    }
    if (c.goal > 0) {
      aircoil::bench::print(
          out, "%-28s  design %8.4f s, %8.4f s CPU  CPU / report  %8.1f   (goal at most %g)\n",
          c.name, *wall * 1e-6, *a * 1e-6, *a / *b, c.goal);
    } else {
      aircoil::bench::print(
          out,
          "%-28s  design %8.4f s, %8.4f s CPU  CPU / report  %8.1f   (reported, not bounded)\n",
          c.name, *wall * 1e-6, *a * 1e-6, *a / *b);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Case& c : kCases) {
    // A family's table is searched on threads: the CPU time is the
    // process's, theirs included; the time on the clock is printed beside.
    benchmark::RegisterBenchmark((std::string("design/") + c.name).c_str(), design, c)
        ->Unit(benchmark::kMicrosecond)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark((std::string("report/") + c.name).c_str(), report, c)
        ->Unit(benchmark::kMicrosecond);
  }
  return aircoil::bench::run_with_ratios(argc, argv, print_ratios);
}
