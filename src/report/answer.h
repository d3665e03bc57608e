// What the program answers for a described coil: the values of one
// calculation, not the text they were typed as. The two result lines, the
// report of the winding, the inductance of a given turn count, or a
// design, each as text or as JSON, with the status it ends with.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "console/charset.h"
#include "console/language.h"
#include "extended/extended.h"
#include "frequency/frequency_ask.h"
#include "inductance/turn_layout.h"
#include "report/answer_options.h"
#include "report/coil_figures.h"
#include "report/design_report.h"
#include "report/winding_choice.h"
#include "wire/wire.h"

namespace aircoil {

// Which answer is asked of the coil.
enum class Form : std::uint8_t {
  plain,   // the turn count and the wire's length, the model's two lines
  report,  // the winding: the model's answer beside the coil as wound
  turns,   // the inductance of `N` turns on the bobbin
  design,  // a coil designed from what it must do
};

// A coil as its values describe it, already checked: lengths in mm, the
// inductance in mH, as given.
struct DescribedCoil {
  Form form = Form::plain;
  std::array<float, 4> values{};  // d, l, Cu, L (no L for turns)
  std::int16_t N = 0;             // the turns, for Form::turns
  std::optional<float> copper;    // the bare copper's diameter, where given
  std::optional<Wire> wire;       // Cu named by gauge or nominal size and enamel
  DesignAsk design;               // for Form::design
  FrequencyAsk frequency;         // for Form::report and Form::turns
  WindingChoice winding;          // how it is wound, for Form::report and Form::turns
  bool json = false;
  std::optional<TypedLengths> typed;  // l and Cu as typed, where they were
  AnswerOptions options;              // the text's units
};

// The values of a coil of the plain, --report or --turns form: those of the
// plain form as typed, the others wound as `winding` says.
CoilValues described_values(const DescribedCoil& coil);

// What an answer is, as bytes: standard output's, standard error's and the
// exit status; or the fault that stopped the search, whose report ends the
// program (runtime/program_end.h).
struct Answer {
  std::string out;
  std::string err;
  int status = 0;
  std::optional<FpCondition> fault;
};

// The answer for `coil`, without touching a descriptor: the texts in
// `charset` with LF line ends, the words in `language`. The turn limit is
// a problem on standard error, status kExitTurnLimit, with nothing on
// standard output, so that a script reads no half answer.
Answer answer_coil(const DescribedCoil& coil, Charset charset, Language language);

}  // namespace aircoil
