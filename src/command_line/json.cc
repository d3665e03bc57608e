/*
 * Writes the answers of the plain, report and turns forms as JSON, each a single line ended by a
 * newline. An object's text grows by appending, so keys come out in the order of the calls. Nested
 * objects and arrays are finished as strings first and then inserted unchanged through `raw`.
 */
#include "command_line/json.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "console/float_chars.h"

namespace aircoil {

namespace {

// The type is kept because the shortest text depends on it: the float 0.1 gives 0.1, but widened
// to double it would give 0.10000000149011612.
template <class T>
std::string shortest(T value) {
  if (!std::isfinite(value)) return "null";
  return shortest_text(value);
}

// An object written key by key. Numbers take the shortest text that reads
// back to the same float or double (shortest_text), which JSON's grammar
// accepts; a value that is not finite, which no figure should be, is null.
class Object {
 public:
  Object& number(std::string_view key, double value) { return raw(key, shortest(value)); }
  Object& number(std::string_view key, float value) { return raw(key, shortest(value)); }
  Object& integer(std::string_view key, std::int64_t value) {
    return raw(key, std::to_string(value));
  }
  Object& boolean(std::string_view key, bool value) { return raw(key, value ? "true" : "false"); }
  // Empty text means no key has been written yet, which decides between the opening brace and a
  // comma. Nothing is escaped or checked: `key` must need no escaping, and `json` must already be
  // a complete JSON value.
  Object& raw(std::string_view key, std::string_view json) {
    text_ += text_.empty() ? "{\"" : ",\"";
    text_ += key;
    text_ += "\":";
    text_ += json;
    return *this;
  }
  // The closing brace goes on a copy, so `text_` itself stays open.
  std::string str() const { return text_.empty() ? "{}" : text_ + "}"; }

 private:
  std::string text_;
};

std::string integers(const std::vector<std::int32_t>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(values[i]);
  }
  return out + "]";
}

// Returns the caller's own object, so that more keys can be chained on.
Object& given(Object& o, const CoilValues& v) {
  o.number("inner_diameter", v.d).number("length", v.l).number("wire_diameter", v.Cu);
  return o.number("copper_diameter", v.copper_diameter);
}

// The wire length is the search's float where there is one, otherwise the computed figure. The
// layer count is taken from `layer_turns`, so it always matches the array beside it.
std::string winding(const WindingFigures& f) {
  Object o;
  o.integer("turns", f.N)
      .integer("layers", std::ssize(f.layer_turns))
      .raw("layer_turns", integers(f.layer_turns))
      .number("layer_capacity", f.capacity)
      .number("last_layer_fill", f.last_fill)
      .number("thickness", f.thickness)
      .number("outer_diameter", f.outer_diameter)
      .raw("wire_length", f.search_length ? shortest(*f.search_length) : shortest(f.wire_length))
      .number("resistance", f.resistance)
      .number("mass", f.mass)
      .number("inductance", f.inductance)
      .number("ratio", f.ratio)
      .boolean("reached", f.reached);
  return o.str();
}

}  // namespace

std::string plain_json(const CoilValues& v, const Winding& w) {
  Object o;
  o.number("inner_diameter", v.d).number("length", v.l).number("wire_diameter", v.Cu);
  o.number("inductance_wanted", v.L).integer("turns", w.N).number("wire_length", w.M);
  return o.str() + "\n";
}

std::string report_json(const CoilValues& v, const ReportFigures& r) {
  Object o;
  given(o, v).number("inductance_wanted", v.L);
  // The formula's wire length is the search's float, as the plain line.
  o.raw("formula", winding(r.formula)).raw("summed", winding(r.summed));
  // Without a spread winding the key stays, with null as its value.
  o.raw("spread", r.spread ? winding(*r.spread) : "null");
  std::string notes = "[";
  const auto note = [&](bool on, std::string_view name) {
    if (!on) return;
    // A size above 1 means that a name already follows the bracket. With no note set the array is
    // "[]".
    if (notes.size() > 1) notes += ',';
    notes += '"';
    notes += name;
    notes += '"';
  };
  note(r.weak.last_layer_under_half, "last_layer_under_half");
  note(r.weak.two_layers, "two_layers");
  note(r.weak.part_filled_layer, "part_filled_layer");
  note(r.weak.deeper_than_long, "deeper_than_long");
  o.raw("notes", notes + "]");
  return o.str() + "\n";
}

// Turns, formula inductance and wire length come from `wound`, the layers and the remaining
// results from `summed`.
std::string turns_json(const CoilValues& v, const TurnsFigures& t) {
  const WindingFigures& s = t.summed;
  Object o;
  given(o, v).integer("turns", t.wound.winding.N);
  o.number("formula_inductance", t.wound.Lpr).number("summed_inductance", s.inductance);
  o.integer("layers", std::ssize(s.layer_turns)).raw("layer_turns", integers(s.layer_turns));
  o.number("thickness", s.thickness).number("outer_diameter", s.outer_diameter);
  o.number("wire_length", t.wound.winding.M).number("resistance", s.resistance);
  return o.number("mass", s.mass).str() + "\n";
}

}  // namespace aircoil
