// The number reader on a ten-million-digit number arriving through 512-byte
// reads, against the C library's strtof on the same text in memory. Both are
// timed in the same iteration, one after the other, so the ratio holds on a
// busy machine where the absolute times do not.
#include <benchmark/benchmark.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "console/in_stream.h"

namespace {

constexpr std::size_t kDigits = 10'000'000;

// Pseudo-random digits, led by a nonzero one: with no pattern in them, no
// shortcut for repeated digits helps either side.
std::string random_digits(std::size_t count) {
  std::mt19937 random(20261222);
  std::string s(count, '0');
  for (char& c : s) c = static_cast<char>('0' + random() % 10);
  s[0] = '7';
  return s;
}

// The number and the line feed after it, as a pipe hands them on; the copy
// into the reader's buffer counts as the reader's time.
const std::string* text = nullptr;
std::size_t offset = 0;

ssize_t read_text(int /*fd*/, void* buf, std::size_t count) {
  if (offset > text->size()) return 0;
  if (offset == text->size()) {
    *static_cast<char*>(buf) = '\n';
    ++offset;
    return 1;
  }
  const std::size_t n = std::min(count, text->size() - offset);
  std::memcpy(buf, text->data() + offset, n);
  offset += n;
  return static_cast<ssize_t>(n);
}

using Clock = std::chrono::steady_clock;

void run(benchmark::State& state, const std::string& number) {
  text = &number;
  Clock::duration reader_time{};
  Clock::duration strtof_time{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    offset = 0;
    aircoil::InStream in(0, nullptr, read_text);
    float v = 0;
    in >> v;
    benchmark::DoNotOptimize(v);
    const auto t1 = Clock::now();
    float w = std::strtof(number.c_str(), nullptr);
    benchmark::DoNotOptimize(w);
    const auto t2 = Clock::now();
    if (in.fail()) state.SkipWithError("the reader failed");
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    reader_time += t1 - t0;
    strtof_time += t2 - t1;
  }
  state.counters["strtof_ms"] =
      benchmark::Counter(std::chrono::duration<double, std::milli>(strtof_time).count() /
                         static_cast<double>(state.iterations()));
  state.counters["over_strtof"] = benchmark::Counter(std::chrono::duration<double>(reader_time) /
                                                     std::chrono::duration<double>(strtof_time));
}

// Ten million digits before the point: the value is above the largest float.
void BM_ReaderIntegerDigits(benchmark::State& state) {
  static const std::string number = random_digits(kDigits);
  run(state, number);
}

// Ten million digits after the point.
void BM_ReaderFractionDigits(benchmark::State& state) {
  static const std::string number = "0." + random_digits(kDigits);
  run(state, number);
}

BENCHMARK(BM_ReaderIntegerDigits)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderFractionDigits)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
