// A described coil's answer as one CSV row, for a spreadsheet: the coil's
// values and the count to wind with its wire, in SI units like the JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/language.h"
#include "extended/extended.h"
#include "report/answer.h"

namespace aircoil {

// The columns after "line,status" and before "error": form, inner_diameter,
// length, wire_diameter, copper_diameter, wire (the argument that names
// it), inductance_wanted, turns, layers, wire_length, resistance, mass,
// inductance. The plain form's are its two lines (the model's wire
// length); --report's the count to wind, summed; --turns' the given count,
// summed. A figure that cannot be given is empty.
std::string_view csv_columns();

// The row's cells in those columns, or what ends it instead: the turn
// limit (status kExitTurnLimit, `error` its words), a fault of the search,
// or a design, which has its rows in JSON only (status kExitUsage).
struct CsvAnswer {
  std::string cells;
  int status = 0;
  std::string error;
  std::optional<FpCondition> fault;
};
CsvAnswer csv_answer(const DescribedCoil& coil, Language language);

}  // namespace aircoil
