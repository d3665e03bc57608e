/*
 * Writes the answers of the command line as JSON text. Each object is built by a JsonObject, whose
 * keys come out in the order of the calls; inner objects and lists are finished as strings first
 * and then set in with raw, which checks nothing. The public plain_json, report_json and
 * turns_json share the small helpers above them, so that the same thing has the same keys in each
 * answer. Numbers go through shortest, which writes null for what is not finite.
 */
#include "report/json.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "console/float_chars.h"
#include "formula/milli.h"
#include "report/json_keys.h"
#include "report/winding_report.h"
#include "report/wire_argument.h"
#include "wire/copper.h"
#include "wire/wire.h"

namespace aircoil {

namespace key = json_key;

namespace {

template <class T>
std::string shortest(T value) {
  // JSON has no notation for infinity or not a number. The type of the argument decides the
  // digits: 0.1 held as a float gives 0.1, but the same float widened to double first would give
  // 0.10000000149011612.
  if (!std::isfinite(value)) return "null";
  return shortest_text(value);
}

// A figure that is a float's value as that float: the layer capacity that
// the search would store, 59.999996, not its 17 digits as a double.
std::string float_where_one(double value) {
  // The comparison is made in double, so it holds only where narrowing lost nothing. A third
  // computed in double fails it and keeps its double's digits; not a number equals nothing, and
  // gets its null from the second branch.
  const auto narrow = static_cast<float>(value);
  return narrow == value ? shortest(narrow) : shortest(value);
}

// An empty list gives "[]", and 30 and 12 give "[30,12]".
std::string integers(const std::vector<std::int32_t>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(values[i]);
  }
  return out + "]";
}

std::string string(std::string_view text) { return json_string(text); }

// These names are part of the output and need not match the enumerators: iec is written
// "iec60317". The empty string is for a value that no case takes.
std::string_view system_key(GaugeSystem system) {
  switch (system) {
    case GaugeSystem::diameter: return "diameter";
    case GaugeSystem::awg: return "awg";
    case GaugeSystem::swg: return "swg";
    case GaugeSystem::iec: return "iec60317";
  }
  return "";
}

std::string_view enamel_key(Enamel enamel) {
  switch (enamel) {
    case Enamel::as_given: return "as_given";
    case Enamel::single_build: return "single_build";
    case Enamel::heavy_build: return "heavy_build";
    case Enamel::triple_build: return "triple_build";
    case Enamel::grade_1: return "grade_1";
    case Enamel::grade_2: return "grade_2";
    case Enamel::grade_3: return "grade_3";
  }
  return "";
}

// The values given; how the coil is laid, where the form lays it (not the
// plain form's two lines, which know only the model's layers).
JsonObject& given(JsonObject& o, const CoilValues& v, bool laid = true) {
  // The object itself is returned, so callers chain their own keys on, and these come first.
  o.number(key::inner_diameter, v.d).number(key::length, v.l).number(key::wire_diameter, v.Cu);
  o.number(key::copper_diameter, v.copper_diameter).raw(key::wire, wire_json(v.wire));
  if (laid) o.raw(key::winding, winding_json(v));
  return o;
}

// The resistance at 20 °C, and at the temperature asked beside it.
JsonObject& resistance(JsonObject& o, double r20, float celsius) {
  // The three keys are written together, so a resistance does not appear without the temperature
  // that its second figure belongs to.
  return o.number(key::resistance, r20)
      .number(key::temperature, celsius)
      .number(key::resistance_at_temperature, resistance_at(r20, celsius));
}

std::string trim(const std::optional<Trim>& t) {
  if (!t) return "null";
  JsonObject o;
  return o.number(key::one_more, t->one_more).number(key::one_less, t->one_less).str();
}

// One shape serves the formula's winding, the summed one and the spread one. What only some of
// them have, model_wire_length and formula_inductance, is left out when absent, not written as
// null.
std::string winding(const WindingFigures& f, float celsius) {
  JsonObject o;
  o.integer(key::turns, f.N)
      .integer(key::layers, std::ssize(f.layer_turns))
      .raw(key::layer_turns, integers(f.layer_turns));
  // The formula's capacity is its quotient l / Cu; the coil as wound's a
  // whole number of turns.
  if (f.model_layers) {
    o.raw(key::layer_capacity, float_where_one(f.capacity));
  } else {
    o.number(key::layer_capacity, f.capacity);
  }
  o.number(key::last_layer_fill, f.last_fill)
      .number(key::thickness, f.thickness)
      .number(key::outer_diameter, f.outer_diameter)
      .number(key::wire_length, f.wire_length);
  if (f.model_length) o.number(key::model_wire_length, *f.model_length);
  resistance(o, f.resistance, celsius).number(key::mass, f.mass);
  if (f.formula_inductance) o.number(key::formula_inductance, *f.formula_inductance);
  o.number(key::inductance, f.inductance).number(key::ratio, f.ratio);
  // There are three answers here: without a finite inductance, whether the wanted value was
  // reached is not known, and null says so where false would claim a miss.
  o.raw(key::reached, std::isfinite(f.inductance) ? (f.reached ? "true" : "false") : "null");
  return o.str();
}

// What to wind: the report's opening sentence as an object.
std::string wind(const CoilValues& v, const ReportFigures& r, float celsius) {
  // Either pointer can be null. Without a side-by-side count there is nothing to wind and the
  // whole object is null; without a spread one only its key is.
  const CountToWind c = count_to_wind(v, r);
  if (c.side_by_side == nullptr) return "null";
  // The keys that both ways of winding share. The caller adds what differs: the turns of each
  // layer side by side, the spacing when spread.
  const auto part = [&](JsonObject& o, const WindingFigures& f) -> JsonObject& {
    o.integer(key::turns, f.N).number(key::wire_length, f.wire_length);
    return resistance(o, f.resistance, celsius).number(key::mass, f.mass);
  };
  JsonObject o;
  part(o, *c.side_by_side).raw(key::layer_turns, integers(c.side_by_side->layer_turns));
  if (c.spread != nullptr) {
    JsonObject e;
    part(e, *c.spread).number(key::spacing, c.spacing);
    o.raw(key::spread, e.str());
  } else {
    o.raw(key::spread, "null");
  }
  o.raw(key::trim, trim(r.trim));
  return o.str();
}

// Only the names whose condition holds are written, in the order of the list: with the second and
// fourth of the report's notes on, ["two_layers","deeper_than_long"]. The names are not escaped,
// so they must be plain words.
std::string notes(std::initializer_list<std::pair<bool, std::string_view>> all) {
  std::string out = "[";
  for (const auto& [on, name] : all) {
    if (!on) continue;
    // The opening bracket is one character, so a longer text means that a name is already there
    // and needs a comma after it.
    if (out.size() > 1) out += ',';
    out += '"';
    out += name;
    out += '"';
  }
  return out + "]";
}

}  // namespace

// The wire: how it was named, as the arguments name it, and its two
// diameters in metres (the floats the program computes with).
std::string wire_json(const Wire& w) {
  JsonObject o;
  // A plain diameter has neither a name nor a size, and both keys are then null; the argument,
  // system and enamel are written in either case.
  const bool named = w.system != GaugeSystem::diameter;
  o.raw(key::name, named ? string(wire_name(w, NameLanguage::english)) : "null");
  // interpolated and bound both read w.overall, which holds one source at a time: an interpolated
  // diameter has a null bound, and a bounded one has interpolated false.
  o.raw(key::argument, string(wire_argument(w)))
      .raw(key::system, string(system_key(w.system)))
      .raw(key::size, named ? string(w.size) : "null")
      .raw(key::enamel, string(enamel_key(w.enamel)))
      .number(key::overall_diameter, from_milli(w.pitch))
      .number(key::copper_diameter, from_milli(w.copper))
      .boolean(key::interpolated, w.overall == OverallSource::interpolated)
      .raw(key::bound, w.overall == OverallSource::heavy_bound  ? string("heavy_build_max")
                       : w.overall == OverallSource::quad_bound ? string("quad_build_max")
                                                                : "null");
  return o.str();
}

// Gives code outside this file the same three keys as the local helper.
JsonObject& resistance_json(JsonObject& o, double r20, float celsius) {
  return resistance(o, r20, celsius);
}

// Two overloads, not one for double, so that a float keeps its short digits. An integer would fit
// both equally and not compile; whole numbers go through JsonObject::integer.
std::string json_number(double value) { return shortest(value); }
std::string json_number(float value) { return shortest(value); }

std::string plain_json(const CoilValues& v, const Winding& w) {
  JsonObject o;
  given(o, v, false)
      .number(key::inductance_wanted, v.L)
      .integer(key::turns, w.N)
      .number(key::wire_length, w.M);
  return o.str() + "\n";
}

// `frequency` must already be JSON, as frequency_json gives it, because it is set in unquoted and
// unchecked.
std::string report_json(const CoilValues& v, const ReportFigures& r, const AnswerOptions& options,
                        std::string_view frequency) {
  const float celsius = options.temperature;
  JsonObject o;
  given(o, v).number(key::inductance_wanted, v.L);
  o.raw(key::wind, wind(v, r, celsius));
  o.raw(key::formula, winding(r.formula, celsius));
  o.raw(key::summed, r.summed_computable ? winding(r.summed, celsius) : "null");
  o.raw(key::spread, r.spread ? winding(*r.spread, celsius) : "null");
  o.raw(key::notes, notes({{r.weak.last_layer_under_half, "last_layer_under_half"},
                           {r.weak.two_layers, "two_layers"},
                           {r.weak.part_filled_layer, "part_filled_layer"},
                           {r.weak.deeper_than_long, "deeper_than_long"},
                           {r.weak.model_layer_overfull, "model_layer_overfull"},
                           {r.weak.tight_turns, "tight_turns"}}));
  o.raw(key::frequency, frequency);
  return o.str() + "\n";
}

// Figures from two sources: the turn count, the formula's inductance and the model's wire length
// come from t.wound, everything about the coil as laid from t.summed.
std::string turns_json(const CoilValues& v, const TurnsFigures& t, const AnswerOptions& options,
                       std::string_view frequency) {
  const WindingFigures& s = t.summed;
  JsonObject o;
  given(o, v).integer(key::turns, t.wound.winding.N);
  o.number(key::formula_inductance, t.wound.Lpr).number(key::summed_inductance, s.inductance);
  o.integer(key::layers, std::ssize(s.layer_turns)).raw(key::layer_turns, integers(s.layer_turns));
  o.number(key::thickness, s.thickness).number(key::outer_diameter, s.outer_diameter);
  o.number(key::wire_length, s.wire_length).number(key::model_wire_length, t.wound.winding.M);
  resistance(o, s.resistance, options.temperature).number(key::mass, s.mass);
  o.raw(key::trim, trim(t.trim));
  o.raw(key::notes, notes({{t.tight_turns, "tight_turns"}}));
  o.raw(key::frequency, frequency);
  return o.str() + "\n";
}

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    // char may be signed. Compared as it is, a UTF-8 byte from 0x80 up would then be negative,
    // fall below 0x20 and be escaped as a control character.
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          constexpr std::string_view kHex = "0123456789abcdef";
          out += "\\u00";
          out += kHex[byte >> 4U];
          out += kHex[byte & 0xFU];
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

}  // namespace aircoil
