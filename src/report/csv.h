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
// summed; a design's those of the coil it chose, the cells of the --report
// line its answer names, form "design". A figure that cannot be given is
// empty.
std::string_view csv_columns();

// The columns after "error", which a design alone fills: max_ohm (the
// resistance allowed, ohm, where given) and meets (true or false, whether
// the chosen coil keeps to it). After the error, so that the columns
// before them keep their places for a script that reads them so.
std::string_view csv_design_columns();

// The row's cells in those columns (`cells` before the error, `design_cells`
// after it), or what ends it instead: the turn limit or a winding past its
// flange (status kExitTurnLimit, `error` its words), a design that answers
// with no coil (its status and words), or a fault of the search.
struct CsvAnswer {
  std::string cells;
  std::string design_cells;
  int status = 0;
  std::string error;
  std::optional<FpCondition> fault;
};
CsvAnswer csv_answer(const DescribedCoil& coil, Language language);

}  // namespace aircoil
