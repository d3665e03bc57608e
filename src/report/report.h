// The texts of --report and --turns: labels in the help's language, the
// figures aligned in columns. UTF-8, LF line ends.
#pragma once

#include <string>

#include "console/charset.h"
#include "console/language.h"
#include "report/coil_figures.h"

namespace aircoil {

// The values, the wire, the count to wind in one sentence; the formula's
// answer and the winding that really reaches the wanted inductance side
// by side, and the evenly spread one where it applies; then the notes.
// For a report whose search reached.
// The ohm sign where the charset has it, "Ohm" where it does not.
std::string report_text(const CoilValues& v, const ReportFigures& r, Language language,
                        Charset charset);

// For a turn count that did not fault.
std::string turns_text(const CoilValues& v, const TurnsFigures& f, Language language,
                       Charset charset);

// The line after "aircoil: " when 32767 turns do not reach the inductance.
std::string_view turn_limit_text(Language language);

}  // namespace aircoil
