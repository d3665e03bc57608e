/*
 * Splits standard input into lines, parses each as a command line and writes the answers in input
 * order. run_batch reads its own options first, then repeats a cycle: fill a chunk of lines, let
 * threads answer them through answer_batch_line, join, write. The threads share the chunk's lines,
 * one slot per answer and an atomic index that hands out the work. A refused line becomes a row or
 * object of its own and the batch goes on; its status counts toward the highest one, which
 * run_batch returns.
 */
#include "command_line/batch.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>
#include <vector>

#include "command_line/command_line.h"
#include "command_line/language_option.h"
#include "command_line/number_argument.h"
#include "command_line/whole_number.h"
#include "console/posix_io.h"
#include "report/csv.h"
#include "report/json.h"
#include "runtime/exit_status.h"
#include "runtime/fp_environment.h"
#include "runtime/program_end.h"

namespace aircoil {

namespace {

// Quotes the text as one CSV cell, so commas in a message do not split it. An inner quote is
// doubled: a"b becomes "a""b".
std::string csv_text(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    out += ch;
    if (ch == '"') out += '"';
  }
  return out + "\"";
}

// The cells a refused row leaves empty in `columns`: one comma fewer than
// the columns.
std::string empty_cells(std::string_view columns) {
  // For three columns this gives two commas; the separators on either side come from the caller.
  return std::string(static_cast<std::size_t>(std::count(columns.begin(), columns.end(), ',')),
                     ',');
}

// The CSV cells must keep the order of batch_csv_header: line, status, the coil's columns, error,
// the design columns. A column added to one has to be added to the other.
BatchLine refused(std::size_t line, int status, std::string_view error, bool csv) {
  BatchLine b;
  b.status = status;
  if (csv) {
    b.out = std::to_string(line) + ',' + std::to_string(status) + ',' + empty_cells(csv_columns()) +
            ',' + csv_text(error) + ',' + empty_cells(csv_design_columns()) + '\n';
  } else {
    b.out = "{\"line\":" + std::to_string(line) + ",\"status\":" + std::to_string(status) +
            ",\"error\":" + json_string(error) + "}\n";
  }
  return b;
}

// The message of a wrong command line, or of a turn limit: its first line
// after "aircoil: ".
std::string message(const std::string& err) {
  std::string_view line(err);
  // Without a line break find gives npos, and substr then keeps the whole text.
  line = line.substr(0, line.find('\n'));
  constexpr std::string_view kName = "aircoil: ";
  if (line.starts_with(kName)) line.remove_prefix(kName.size());
  return std::string(line);
}

std::string fault_text(FpCondition condition) {
  return std::string("Floating point error: ") + fault_name(condition) + ".";
}

// Splits at blanks, tabs and carriage returns, so a line ending in CR LF leaves no stray character
// on its last word. Quotes have no special meaning here. The words are views into the line, which
// must outlive them.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (true) {
    i = line.find_first_not_of(" \t\r", i);
    if (i == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r", i), line.size());
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

}  // namespace

// The search ends at "--": a --batch after it does not count.
bool asks_for_batch(std::span<const std::string_view> args) {
  for (const std::string_view arg : args) {
    if (arg == "--") return false;
    if (arg == "--batch") return true;
  }
  return false;
}

std::string_view batch_csv_header() {
  static const std::string header = "line,status," + std::string(csv_columns()) + ",error," +
                                    std::string(csv_design_columns()) + "\n";
  // The view stays valid after the return because the string is static, built at the first call.
  return header;
}

BatchLine answer_batch_line(std::string_view line, std::size_t line_number, bool csv,
                            Language language) {
  std::vector<std::string_view> words = words_of(line);
  // The empty answer has status 0, so a skipped line writes nothing and does not raise the batch's
  // status.
  if (words.empty() || words.front().starts_with('#')) return {};
  // The program's name may lead, as in a shell's line.
  if (words.front() == "aircoil") words.erase(words.begin());
  CommandLine c = parse_command_line(words);
  c.json = true;
  // A language named on the line itself wins over the batch's.
  const Language said = c.language.value_or(language);
  switch (c.request) {
    case Request::calculate:
    case Request::report:
    case Request::turns:
    case Request::design: break;
    case Request::wrong:
      return refused(line_number, kExitUsage,
                     message(answer_command_line(c, Charset::utf8, language).err), csv);
    default:
      return refused(
          line_number, kExitUsage,
          said == Language::hungarian ? "a sor nem ír le tekercset" : "the line describes no coil",
          csv);
  }
  if (csv) {
    const CsvAnswer a = csv_answer(described_coil(c), said);
    if (a.fault) return refused(line_number, kExitAbnormal, fault_text(*a.fault), csv);
    if (a.status != 0) return refused(line_number, a.status, a.error, csv);
    // The two commas in a row enclose the empty error cell.
    return {std::to_string(line_number) + ",0," + a.cells + ",," + a.design_cells + '\n', 0};
  }
  const Answer a = answer_command_line(c, Charset::utf8, language);
  if (a.fault) return refused(line_number, kExitAbnormal, fault_text(*a.fault), csv);
  if (a.status != 0) return refused(line_number, a.status, message(a.err), csv);
  return {a.out, 0};
}

int run_batch(std::span<const std::string_view> args, Language language) {
  bool csv = false;
  // hardware_concurrency may return 0 when the count is unknown; one thread is the least.
  unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::string_view bad;
    if (arg == "--batch") continue;
    if (arg == "--csv") {
      csv = true;
    } else if (const LanguageOption lang = read_language_option(args, i); lang.matched) {
      if (!lang.language) bad = lang.taken == 0 ? arg : lang.culprit;
      if (lang.language) language = *lang.language;
      // The loop's own ++i steps over one argument, so only the rest are skipped here: taken 2
      // adds 1.
      i += lang.taken > 0 ? lang.taken - 1 : 0;
    } else if (arg == "--jobs" || arg.starts_with("--jobs=")) {
      std::string_view value;
      if (arg == "--jobs") {
        value = i + 1 < args.size() ? args[++i] : std::string_view();
      } else {
        value = arg.substr(std::string_view("--jobs=").size());
      }
      const std::optional<float> n = number_argument(value);
      // The whole-number test reads the text, since a fraction such as 1.99999999 rounds to 2 as a
      // float. The range keeps the cast to unsigned exact.
      if (!n || !names_whole_number(value) || *n < 1 || *n > 1024) {
        bad = value.empty() ? arg : value;
      } else {
        jobs = static_cast<unsigned>(*n);
      }
    } else {
      bad = arg;
    }
    if (!bad.empty()) {
      const std::string line = "aircoil: " +
                               std::string(language == Language::hungarian
                                               ? "a --batch mellé csak --jobs N (1-1024), --csv "
                                                 "és --lang adható meg: '"
                                               : "--batch takes only --jobs N (1 to 1024), --csv "
                                                 "and --lang: '") +
                               std::string(bad) + "'\n";
      (void)write_all(::write, STDERR_FILENO, line.data(), line.size());
      return kExitUsage;
    }
  }

  // A chunk of lines at a time: enough for every thread to have many, few
  // enough for memory to stay small whatever the input's length.
  const std::size_t chunk = 256 * static_cast<std::size_t>(jobs);
  int worst = 0;
  if (csv) {
    const std::string_view header = batch_csv_header();
    (void)write_all(::write, STDOUT_FILENO, header.data(), header.size());
  }
  // Bytes read but not yet split into lines; a line cut off by the end of the buffer waits here
  // for the next read.
  std::string pending;
  std::vector<std::string> lines;
  std::vector<BatchLine> answers;
  std::size_t first_line = 1;
  bool input_done = false;
  char buffer[1 << 16];
  while (!input_done || !pending.empty()) {
    lines.clear();
    while (lines.size() < chunk) {
      const std::size_t end = pending.find('\n');
      if (end != std::string::npos) {
        lines.push_back(pending.substr(0, end));
        pending.erase(0, end + 1);
        continue;
      }
      if (input_done) {
        // A last line without a line break is still answered. The clear that follows matters
        // because a moved-from string has no specified content, and the outer loop tests whether
        // pending is empty.
        if (!pending.empty()) lines.push_back(std::move(pending));
        pending.clear();
        break;
      }
      const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        input_done = true;
      } else {
        pending.append(buffer, static_cast<std::size_t>(n));
      }
    }
    if (lines.empty()) break;
    // The slots exist before any thread starts and each index is claimed by one thread, so the
    // answers need no lock and the vector must not grow meanwhile.
    answers.assign(lines.size(), BatchLine{});
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
      // The floating-point environment belongs to a thread, so each worker sets its own before
      // calculating.
      set_fp_environment();
      for (std::size_t i = next++; i < lines.size(); i = next++) {
        answers[i] = answer_batch_line(lines[i], first_line + i, csv, language);
      }
    };
    std::vector<std::thread> threads;
    // The calling thread works too, hence one fewer: 3 lines with 8 jobs start 2 helpers. There is
    // at least one line here, so the subtraction cannot wrap below zero.
    const std::size_t helpers = std::min<std::size_t>(jobs, lines.size()) - 1;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
    work();
    // The workers hold references to this chunk's lines, answers and index, so all must end before
    // the answers are read or the next chunk is filled.
    for (std::thread& t : threads) t.join();
    std::string out;
    for (const BatchLine& a : answers) {
      out += a.out;
      worst = std::max(worst, a.status);
    }
    (void)write_all(::write, STDOUT_FILENO, out.data(), out.size());
    // Blank and comment lines count as well, so the numbers match the input's: after a first chunk
    // of 2048 lines the next begins at 2049.
    first_line += lines.size();
  }
  return worst;
}

}  // namespace aircoil
