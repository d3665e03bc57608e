// The command line's answers as one JSON object on one line: keys in
// English, numbers in SI units (m, H, ohm, kg), floats written so that they
// read back to the same value, and nothing that is not a JSON number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formula/winding.h"
#include "report/answer_options.h"
#include "report/coil_figures.h"
#include "wire/wire.h"

namespace aircoil {

// A JSON number: the shortest text that reads back as the same float or
// double; null for what is not finite, a figure that cannot be given.
std::string json_number(double value);
std::string json_number(float value);

// A JSON string: the quote, the backslash and the control characters
// escaped (a line feed, a carriage return and a tab by their letters, the
// rest as \u00XX), every other byte as it is: the texts are UTF-8, and a
// culprit's bytes are kept as they came.
std::string json_string(std::string_view text);

// An object written key by key (report/json_keys.h names the keys).
// Numbers take json_number's text, which JSON's grammar accepts; a figure
// that cannot be given, a summed inductance outside its domain, is not a
// number and written null.
class JsonObject {
 public:
  JsonObject& number(std::string_view key, double value) { return raw(key, json_number(value)); }
  JsonObject& number(std::string_view key, float value) { return raw(key, json_number(value)); }
  JsonObject& integer(std::string_view key, std::int64_t value) {
    return raw(key, std::to_string(value));
  }
  JsonObject& boolean(std::string_view key, bool value) {
    return raw(key, value ? "true" : "false");
  }
  JsonObject& raw(std::string_view key, std::string_view json) {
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

// A wire, the same object in every form: its English name (null for a
// plain diameter), the argument that names it ("18awg", "0.5/g2", "0.5"),
// its system, size and enamel, and its two diameters in metres.
std::string wire_json(const Wire& wire);

// The two result lines: turns and wire length.
std::string plain_json(const CoilValues& v, const Winding& w);
// Each resistance at 20 °C with the temperature asked and the resistance
// there beside it; the count to wind, and --turns, with the trim; the coil
// at its working frequency as `frequency` (report/frequency_report.h).
std::string report_json(const CoilValues& v, const ReportFigures& r,
                        const AnswerOptions& options = {}, std::string_view frequency = "null");
std::string turns_json(const CoilValues& v, const TurnsFigures& t,
                       const AnswerOptions& options = {}, std::string_view frequency = "null");
// A resistance at 20 °C, the temperature and the resistance there, in an
// object of the answer.
JsonObject& resistance_json(JsonObject& o, double r20, float celsius);

}  // namespace aircoil
