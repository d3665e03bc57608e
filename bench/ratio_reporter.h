// The console table of a benchmark run as usual, then the lines a bench
// prints of the ratios of CPU times measured in the same run: on a shared
// machine the ratios are the measure, the absolute times context only.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace aircoil::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // What a bench prints after the table, from this run's times.
  using Lines = std::function<void(const RatioReporter&, std::ostream&)>;

  // Colours only on a terminal: the reporter given to the library does not
  // follow --benchmark_color.
  explicit RatioReporter(Lines lines)
      : ConsoleReporter(isatty(STDOUT_FILENO) == 1 ? OO_ColorTabular : OO_Tabular),
        lines_(std::move(lines)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) {
        auto& times = repetitions_[name];
        const auto index =
            static_cast<std::size_t>(std::max<std::int64_t>(run.repetition_index, 0));
        if (times.size() <= index) times.resize(index + 1, 0);
        times[index] = run.GetAdjustedCPUTime();
      }
      const bool wanted =
          run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
      if (wanted) {
        times_[name] = run.GetAdjustedCPUTime();
        walls_[name] = run.GetAdjustedRealTime();
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    lines_(*this, GetOutputStream());
  }

  // The CPU time of the benchmark `name`: the median when repetitions were
  // asked for, else its single run's; none where it did not run or failed.
  [[nodiscard]] std::optional<double> time(const std::string& name) const {
    const auto found = times_.find(name);
    if (found == times_.end()) return std::nullopt;
    return found->second;
  }

  // The same for the time on the clock, for a benchmark whose work runs on
  // threads too (its CPU time then theirs and its own, where it measures
  // the process's).
  [[nodiscard]] std::optional<double> wall_time(const std::string& name) const {
    const auto found = walls_.find(name);
    if (found == walls_.end()) return std::nullopt;
    return found->second;
  }

  // The ratios of `top`'s CPU time to `bottom`'s within each repetition:
  // their median, with the lowest and the highest of them. A spell of
  // another speed then falls on both alike, where the repetitions of all
  // benchmarks are interleaved (--benchmark_enable_random_interleaving).
  struct Spread {
    double median, lowest, highest;
  };
  [[nodiscard]] std::optional<Spread> spread(const std::string& top,
                                             const std::string& bottom) const {
    const auto a = repetitions_.find(top);
    const auto b = repetitions_.find(bottom);
    if (a == repetitions_.end() || b == repetitions_.end()) return std::nullopt;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < a->second.size() && i < b->second.size(); ++i) {
      if (a->second[i] > 0 && b->second[i] > 0) ratios.push_back(a->second[i] / b->second[i]);
    }
    if (ratios.empty()) return std::nullopt;
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    const double median = n % 2 != 0 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    return Spread{median, ratios.front(), ratios.back()};
  }

 private:
  Lines lines_;
  std::map<std::string, double> times_;
  std::map<std::string, double> walls_;
  // The CPU time of each repetition, in the order of the repetitions.
  std::map<std::string, std::vector<double>> repetitions_;
};

// What main does once its benchmarks are registered: runs them as the
// command line asks, the table and then `lines` on standard output, and
// returns the exit status.
inline int run_with_ratios(int argc, char** argv, RatioReporter::Lines lines) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(lines));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

// One line of the ratios, as printf writes it.
[[gnu::format(printf, 2, 3)]] inline void print(std::ostream& out, const char* format, ...) {
  char line[200];
  std::va_list values;
  va_start(values, format);
  std::vsnprintf(line, sizeof line, format, values);
  va_end(values);
  out << line;
}

}  // namespace aircoil::bench
