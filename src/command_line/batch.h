// aircoil --batch [--jobs N] [--csv]: many coils in one call. Each line of
// standard input is one command line in its own words ("--report 20 30 0.5
// 1", "--design 1mH --max-ohm 0.5"), and each gives one line of JSON, in
// the order of the input: the bytes of that command with --json, or for a
// line refused {"line": n, "status": s, "error": "..."}, s the status the
// command would end with. With --csv, one CSV row a line under a header.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/language.h"

namespace aircoil {

// Whether the arguments ask for a batch: --batch among them.
bool asks_for_batch(std::span<const std::string_view> args);

// The JSON line (or CSV row) of input line `line_number` (from 1), and the
// status its command ends with. A blank line, or one that begins with "#",
// gives nothing.
struct BatchLine {
  std::string out;
  int status = 0;
};
BatchLine answer_batch_line(std::string_view line, std::size_t line_number, bool csv,
                            Language language);

// The CSV header, for --csv.
std::string_view batch_csv_header();

// Reads standard input to its end in chunks of lines, answers each chunk's
// lines on `jobs` threads (the cores, where not given) and writes their
// answers in input order before it reads on: memory is bounded by a chunk,
// whatever the input's length. Returns the highest status met, or the
// status of a wrong batch command line (kExitUsage) or of lost output.
int run_batch(std::span<const std::string_view> args, Language language);

}  // namespace aircoil
