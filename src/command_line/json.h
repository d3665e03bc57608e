// The command line's answers as one JSON object on one line: keys in
// English, numbers in SI units (m, H, ohm, kg), floats written so that they
// read back to the same value, and nothing that is not a JSON number.
#pragma once

#include <string>

#include "command_line/coil_figures.h"
#include "formula/winding.h"

namespace aircoil {

// The two result lines: turns and wire length.
std::string plain_json(const CoilValues& v, const Winding& w);
std::string report_json(const CoilValues& v, const ReportFigures& r);
std::string turns_json(const CoilValues& v, const TurnsFigures& t);

}  // namespace aircoil
