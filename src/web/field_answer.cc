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
// program says it, or a design's family without a wire that keeps to the
// resistance, which the program words for its own users.
std::string stop_message(const Answer& a, Language language) {
  if (a.status == 0) return "";
  const std::string_view limit = turn_limit_text(language);
  if (a.err.find(limit) != std::string::npos) return std::string(limit);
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
