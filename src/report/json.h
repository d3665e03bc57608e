// The command line's answers as one JSON object on one line: keys in
// English, numbers in SI units (m, H, ohm, kg), floats written so that they
// read back to the same value, and nothing that is not a JSON number.
#pragma once

#include <string>

#include "formula/winding.h"
#include "report/coil_figures.h"

namespace aircoil {

// A JSON number: the shortest text that reads back as the same float or
// double; null for what is not finite, a figure that cannot be given.
std::string json_number(double value);
std::string json_number(float value);

// The two result lines: turns and wire length.
std::string plain_json(const CoilValues& v, const Winding& w);
std::string report_json(const CoilValues& v, const ReportFigures& r);
std::string turns_json(const CoilValues& v, const TurnsFigures& t);

}  // namespace aircoil
