#include "report/json.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "console/float_chars.h"
#include "report/winding_report.h"
#include "wire/wire.h"

namespace aircoil {

namespace {

template <class T>
std::string shortest(T value) {
  if (!std::isfinite(value)) return "null";
  return shortest_text(value);
}

// An object written key by key. Numbers take the shortest text that reads
// back to the same float or double (shortest_text), which JSON's grammar
// accepts; a figure that cannot be given, a summed inductance outside its
// domain, is not a number and written null.
class Object {
 public:
  Object& number(std::string_view key, double value) { return raw(key, shortest(value)); }
  Object& number(std::string_view key, float value) { return raw(key, shortest(value)); }
  Object& integer(std::string_view key, std::int64_t value) {
    return raw(key, std::to_string(value));
  }
  Object& boolean(std::string_view key, bool value) { return raw(key, value ? "true" : "false"); }
  Object& raw(std::string_view key, std::string_view json) {
    text_ += text_.empty() ? "{\"" : ",\"";
    text_ += key;
    text_ += "\":";
    text_ += json;
    return *this;
  }
  std::string str() const { return text_.empty() ? "{}" : text_ + "}"; }

 private:
  std::string text_;
};

// A figure that is a float's value as that float: the layer capacity that
// the search would store, 59.999996, not its 17 digits as a double.
std::string float_where_one(double value) {
  const auto narrow = static_cast<float>(value);
  return narrow == value ? shortest(narrow) : shortest(value);
}

std::string integers(const std::vector<std::int32_t>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(values[i]);
  }
  return out + "]";
}

std::string string(std::string_view text) {
  // The wire's names and the enamel's keys: plain ASCII, no quote or
  // backslash in any of them.
  return "\"" + std::string(text) + "\"";
}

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

// The wire: how it was named, and its two diameters in metres (the floats
// the program computes with).
std::string wire(const CoilValues& v) {
  const Wire& w = v.wire;
  Object o;
  const bool named = w.system != GaugeSystem::diameter;
  o.raw("name", named ? string(wire_name(w, NameLanguage::english)) : "null");
  o.raw("system", string(system_key(w.system)))
      .raw("size", named ? string(w.size) : "null")
      .raw("enamel", string(enamel_key(w.enamel)))
      .number("overall_diameter", v.Cu)
      .number("copper_diameter", v.copper_diameter)
      .boolean("interpolated", w.interpolated);
  return o.str();
}

Object& given(Object& o, const CoilValues& v) {
  o.number("inner_diameter", v.d).number("length", v.l).number("wire_diameter", v.Cu);
  o.number("copper_diameter", v.copper_diameter).raw("wire", wire(v));
  o.raw("winding", winding_json(v));
  return o;
}

std::string winding(const WindingFigures& f) {
  Object o;
  o.integer("turns", f.N)
      .integer("layers", std::ssize(f.layer_turns))
      .raw("layer_turns", integers(f.layer_turns));
  // The formula's capacity is its quotient l / Cu; the coil as wound's a
  // whole number of turns.
  if (f.model_layers) {
    o.raw("layer_capacity", float_where_one(f.capacity));
  } else {
    o.number("layer_capacity", f.capacity);
  }
  o.number("last_layer_fill", f.last_fill)
      .number("thickness", f.thickness)
      .number("outer_diameter", f.outer_diameter)
      .number("wire_length", f.wire_length);
  if (f.model_length) o.number("model_wire_length", *f.model_length);
  o.number("resistance", f.resistance).number("mass", f.mass);
  if (f.formula_inductance) o.number("formula_inductance", *f.formula_inductance);
  o.number("inductance", f.inductance).number("ratio", f.ratio);
  o.raw("reached", std::isfinite(f.inductance) ? (f.reached ? "true" : "false") : "null");
  return o.str();
}

// What to wind: the report's opening sentence as an object.
std::string wind(const CoilValues& v, const ReportFigures& r) {
  const CountToWind c = count_to_wind(v, r);
  if (c.side_by_side == nullptr) return "null";
  const auto part = [](Object& o, const WindingFigures& f) -> Object& {
    return o.integer("turns", f.N)
        .number("wire_length", f.wire_length)
        .number("resistance", f.resistance)
        .number("mass", f.mass);
  };
  Object o;
  part(o, *c.side_by_side).raw("layer_turns", integers(c.side_by_side->layer_turns));
  if (c.spread != nullptr) {
    Object e;
    part(e, *c.spread).number("spacing", c.spacing);
    o.raw("spread", e.str());
  } else {
    o.raw("spread", "null");
  }
  return o.str();
}

std::string notes(std::initializer_list<std::pair<bool, std::string_view>> all) {
  std::string out = "[";
  for (const auto& [on, name] : all) {
    if (!on) continue;
    if (out.size() > 1) out += ',';
    out += '"';
    out += name;
    out += '"';
  }
  return out + "]";
}

}  // namespace

std::string json_number(double value) { return shortest(value); }
std::string json_number(float value) { return shortest(value); }

std::string plain_json(const CoilValues& v, const Winding& w) {
  Object o;
  o.number("inner_diameter", v.d).number("length", v.l).number("wire_diameter", v.Cu);
  o.number("inductance_wanted", v.L).integer("turns", w.N).number("wire_length", w.M);
  return o.str() + "\n";
}

std::string report_json(const CoilValues& v, const ReportFigures& r, std::string_view frequency) {
  Object o;
  given(o, v).number("inductance_wanted", v.L);
  o.raw("wind", wind(v, r));
  o.raw("formula", winding(r.formula));
  o.raw("summed", r.summed_computable ? winding(r.summed) : "null");
  o.raw("spread", r.spread ? winding(*r.spread) : "null");
  o.raw("notes", notes({{r.weak.last_layer_under_half, "last_layer_under_half"},
                        {r.weak.two_layers, "two_layers"},
                        {r.weak.part_filled_layer, "part_filled_layer"},
                        {r.weak.deeper_than_long, "deeper_than_long"},
                        {r.weak.model_layer_overfull, "model_layer_overfull"},
                        {r.weak.tight_turns, "tight_turns"}}));
  o.raw("frequency", frequency);
  return o.str() + "\n";
}

std::string turns_json(const CoilValues& v, const TurnsFigures& t, std::string_view frequency) {
  const WindingFigures& s = t.summed;
  Object o;
  given(o, v).integer("turns", t.wound.winding.N);
  o.number("formula_inductance", t.wound.Lpr).number("summed_inductance", s.inductance);
  o.integer("layers", std::ssize(s.layer_turns)).raw("layer_turns", integers(s.layer_turns));
  o.number("thickness", s.thickness).number("outer_diameter", s.outer_diameter);
  o.number("wire_length", s.wire_length).number("model_wire_length", t.wound.winding.M);
  o.number("resistance", s.resistance).number("mass", s.mass);
  o.raw("notes", notes({{t.tight_turns, "tight_turns"}}));
  o.raw("frequency", frequency);
  return o.str() + "\n";
}

}  // namespace aircoil
