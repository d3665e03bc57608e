#include "web/field_answer.h"

#include "console/charset.h"
#include "report/answer.h"
#include "report/json.h"
#include "report/report.h"
#include "runtime/exit_status.h"
#include "runtime/program_end.h"
#include "web/field_check.h"
#include "web/field_messages.h"
#include "web/field_values.h"

namespace aircoil {

namespace {

std::string envelope(int status, const std::string& problems, std::string_view message,
                     std::string_view answer) {
  std::string out = "{\"status\":" + std::to_string(status) + ",\"problems\":" + problems;
  out += ",\"message\":";
  out += json_string(message);
  out += ",\"answer\":";
  out += json_string(answer);
  return out + "}";
}

// Why a coil has no answer, in the form's words: the turn limit, as the
// program says it, a winding past its flange, or a design's family without
// a wire that keeps to the resistance, which the program words for its own
// users.
std::string stop_message(const Answer& a, Language language) {
  if (a.status == 0) return "";
  const std::string_view limit = turn_limit_text(language);
  if (a.err.find(limit) != std::string::npos) return std::string(limit);
  // A winding past the flange: the program names its option, and after it
  // the turns that fit.
  if (const std::size_t flange = a.err.find("(--max-outer)"); flange != std::string::npos) {
    const std::size_t from = a.err.find_first_of("0123456789", flange);
    const std::size_t to = a.err.find_first_not_of("0123456789", from);
    const std::string n = from == std::string::npos ? "" : a.err.substr(from, to - from);
    return language == Language::hungarian
               ? "Külső határ: a tekercs túllépi; azon belül " + n + " menet fér el."
               : "Outer limit: the winding passes it; " + n + " turns fit within it.";
  }
  return language == Language::hungarian
             ? "A család egyik huzalával sem érhető el a megengedett ellenállás."
             : "No wire of the family keeps to the resistance allowed.";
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
      problems += json_string(f.field == Field::form ? "form" : field_name(f.field));
      problems += ",\"message\":";
      problems += json_string(field_message(f, language));
      problems += '}';
    }
    return envelope(kExitUsage, problems + "]", "", "");
  }
  const Answer a = answer_coil(*reading.coil, Charset::utf8, language);
  if (a.fault) return envelope(kExitAbnormal, "[]", fault_message(*a.fault, language), "");
  return envelope(a.status, "[]", stop_message(a, language), a.out);
}

}  // namespace aircoil
