#include "web/field_answer.h"

#include <array>
#include <cstdio>

#include "console/charset.h"
#include "report/answer.h"
#include "runtime/exit_status.h"
#include "runtime/program_end.h"
#include "web/field_check.h"
#include "web/field_messages.h"
#include "web/field_values.h"

namespace aircoil {

namespace {

// A JSON string: the quote, the backslash and the control characters
// escaped, every other byte as it is (the texts are UTF-8).
void append_string(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      std::array<char, 8> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\u%04x", static_cast<unsigned>(c));
      out += escaped.data();
    } else {
      out += c;
    }
  }
  out += '"';
}

std::string envelope(int status, const std::string& problems, std::string_view message,
                     std::string_view answer) {
  std::string out = "{\"status\":" + std::to_string(status) + ",\"problems\":" + problems;
  out += ",\"message\":";
  append_string(out, message);
  out += ",\"answer\":";
  append_string(out, answer);
  return out + "}";
}

// The line the program writes to standard error, without its name and
// line end: "32767 turns do not reach the inductance wanted".
std::string_view problem_line(std::string_view err) {
  constexpr std::string_view kName = "aircoil: ";
  if (err.starts_with(kName)) err.remove_prefix(kName.size());
  return err.substr(0, err.find('\n'));
}

std::string fault_message(FpCondition condition, Language language) {
  return std::string(language == Language::hungarian
                         ? "A számítás lebegőpontos hibával megállt: "
                         : "The calculation stopped on a floating-point fault: ") +
         fault_name(condition) + ".";
}

}  // namespace

std::string field_answer(std::string_view fields, Language language) {
  const FieldReading reading = check_fields(read_field_values(fields));
  if (!reading.coil) {
    std::string problems = "[";
    for (const FieldFault& f : reading.faults) {
      if (problems.size() > 1) problems += ',';
      problems += "{\"field\":";
      append_string(problems, f.field == Field::form ? "form" : field_name(f.field));
      problems += ",\"message\":";
      append_string(problems, field_message(f, language));
      problems += '}';
    }
    return envelope(kExitUsage, problems + "]", "", "");
  }
  const Answer a = answer_coil(*reading.coil, Charset::utf8, language);
  if (a.fault) return envelope(kExitAbnormal, "[]", fault_message(*a.fault, language), "");
  return envelope(a.status, "[]", problem_line(a.err), a.out);
}

}  // namespace aircoil
