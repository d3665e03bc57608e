// What the report and the turns' answer say of the coil at its working
// frequency (frequency/coil_at_frequency.h): its self-capacitance and
// resonance always, and at --frequency its skin depth, AC resistance, Q
// and apparent values, as text in both languages and as the JSON object
// "frequency".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/charset.h"
#include "console/language.h"
#include "frequency/coil_at_frequency.h"
#include "frequency/frequency_ask.h"
#include "report/coil_figures.h"

namespace aircoil {

// The coil as wound of `f` at what `ask` asks; nothing without a winding
// (a report whose sum did not reach).
std::optional<CoilAtFrequency> frequency_figures(const CoilValues& v, const WindingFigures* f,
                                                 const FrequencyAsk& ask);

// The paragraph and, at a frequency, the table, UTF-8 with LF; "" for none.
std::string frequency_text(const std::optional<CoilAtFrequency>& c, const FrequencyAsk& ask,
                           Language language, Charset charset);

// Four digits with the prefix that puts them between 1 and 1000: 1.234 pF,
// 12.34 MHz. The micro sign where the charset has it (UTF-8), u elsewhere.
std::string prefixed(double value, std::string_view unit, bool utf8);

// The object, or null for none.
std::string frequency_json(const std::optional<CoilAtFrequency>& c);

}  // namespace aircoil
