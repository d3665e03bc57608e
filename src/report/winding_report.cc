/*
 * Words the winding options in three forms: a tail for the report's opening line, a JSON object
 * and the refusal of a winding too large for its flange. The text echoes the millimetres given and
 * skips absent options, while the JSON gives lengths in metres and keeps all its keys.
 */
#include "report/winding_report.h"

#include "report/figure_text.h"
#include "report/json.h"

namespace aircoil {

std::string winding_given_text(const CoilValues& v, Language language) {
  const bool hu = language == Language::hungarian;
  const WindingChoice& w = v.winding;
  std::string out;
  if (w.pitch) out += (hu ? ", menetemelkedés " : ", pitch ") + shortest(*w.pitch) + " mm";
  // Asks whether the option was given, not what it holds, so a square winding is named only when
  // it was asked for.
  if (w.kind_given) {
    out +=
        w.orthocyclic ? (hu ? ", ortociklikus" : ", orthocyclic") : (hu ? ", soros" : ", square");
  }
  if (w.interlayer) {
    out += (hu ? ", rétegszigetelés " : ", interlayer ") + shortest(*w.interlayer) + " mm";
  }
  if (w.sections) {
    out += ", " + std::to_string(*w.sections) + (hu ? " szekció" : " sections");
    // The gap is echoed only as part of the sections, since it means nothing without them.
    if (w.section_gap) {
      out += " " + shortest(*w.section_gap) + (hu ? " mm közzel" : " mm apart");
    }
  }
  if (w.leads) out += (hu ? ", kivezetések " : ", leads ") + shortest(*w.leads) + " mm";
  if (w.max_outer) {
    out += (hu ? ", legfeljebb " : ", at most ") + shortest(*w.max_outer) +
           (hu ? " mm külső átmérő" : " mm across");
  }
  return out;
}

std::string winding_json(const CoilValues& v) {
  const WindingChoice& w = v.winding;
  // Converts a given length from millimetres, so 1.5 is written as 0.0015 metres; an absent one
  // becomes a JSON null.
  const auto metres = [](const std::optional<float>& mm) {
    return mm ? json_number(from_milli(*mm)) : std::string("null");
  };
  std::string out = "{\"pitch\":";
  // Without the option the pitch is the wire's own CU, already in metres, so this key always holds
  // a number.
  out += w.pitch ? json_number(v.laying.pitch) : json_number(v.Cu);
  out += ",\"kind\":";
  out += w.orthocyclic ? "\"orthocyclic\"" : "\"square\"";
  out += ",\"interlayer\":" + metres(w.interlayer);
  out += ",\"sections\":" + (w.sections ? std::to_string(*w.sections) : std::string("null"));
  out += ",\"section_gap\":" + metres(w.section_gap);
  out += ",\"leads\":" + metres(w.leads);
  out += ",\"max_outer\":" + metres(w.max_outer);
  return out + "}";
}

std::string flange_text(std::int32_t turns, Language language) {
  const std::string n = std::to_string(turns);
  return language == Language::hungarian
             ? "a tekercs túllépi a megengedett külső átmérőt (--max-outer); azon belül " + n +
                   " menet fér el"
             : "the winding passes the outer diameter allowed (--max-outer); " + n +
                   " turns fit within it";
}

}  // namespace aircoil
