// --design's answer: the coil designed from what it must do, as text in the
// help's language or as JSON, with the report of the chosen coil inside.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "console/charset.h"
#include "console/language.h"
#include "extended/extended.h"
#include "frequency/frequency_ask.h"
#include "report/answer_options.h"
#include "report/coil_figures.h"
#include "report/winding_choice.h"
#include "wire/gauges.h"
#include "wire/wire.h"

namespace aircoil {

// What a design is asked: the inductance and what the coil is held to, as
// given (mH, mm, ohm).
struct DesignAsk {
  float L = 0;
  std::optional<Wire> wire;                     // a diameter (with its copper) or a gauge, mm
  std::optional<float> inner;                   // the bobbin's inner diameter, fixed
  std::optional<float> length;                  // the bobbin's length, fixed
  std::optional<float> max_ohm;                 // the resistance allowed at 20 °C
  WireFamily family = WireFamily::iec_grade_2;  // the family searched, else the given gauge's
  WindingChoice winding;                        // how it is wound (not in sections)
  bool one_layer = false;                       // the turns held to a single layer
  // With a frequency, the coil of highest Q there (design/highest_q.h);
  // the former's permittivity for every design's coil.
  FrequencyAsk frequency;
};

// What a request writes and the status it ends with: `out` for standard
// output, `err` for the line after "aircoil: " on standard error (empty
// when there is none). UTF-8, LF line ends. A search that faulted writes
// nothing: `fault` names its condition, whose report ends the program.
struct DesignAnswer {
  int status = 0;
  std::string out;
  std::string err;
  std::optional<FpCondition> fault;
};

// The design, or the turn limit (status kExitTurnLimit), or no wire of the
// family meeting the resistance (the same status), or the fault of a
// search. As text, or as JSON with `json`. The ohm sign where the charset
// has it, "Ohm" where it does not.
// The text's figures in `options.units`.
DesignAnswer design_answer(const DesignAsk& a, bool json, Language language, Charset charset,
                           const AnswerOptions& options = {});

// The refusal of a design whose search would pass its budget
// (design/search_budget.h): the options that narrow it, those not given,
// for a coil of highest Q `--layers 1` among them.
std::string too_long_text(const DesignAsk& a, Language language);

// The coil the design chose, as the --report line its answer names takes
// it: that line's values and report. `meets`: whether it keeps to the
// resistance allowed, where one was given. Or the problem that ends the
// design instead, as design_answer ends it (with nothing in `out`).
struct DesignedCoil {
  CoilValues values;
  ReportFigures report;
  std::optional<bool> meets;
};
std::variant<DesignedCoil, DesignAnswer> designed_coil(const DesignAsk& a, Language language);

}  // namespace aircoil
