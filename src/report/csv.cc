#include "report/csv.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "report/coil_figures.h"
#include "report/design_report.h"
#include "report/json.h"
#include "report/report.h"
#include "report/winding_report.h"
#include "report/wire_argument.h"
#include "runtime/exit_status.h"

namespace aircoil {

namespace {

// A number as JSON writes it; empty for one that cannot be given.
template <class T>
std::string cell(T value) {
  return std::isfinite(value) ? json_number(value) : std::string();
}

std::string_view form_name(Form form) {
  switch (form) {
    case Form::plain: return "plain";
    case Form::report: return "report";
    case Form::turns: return "turns";
    case Form::design: return "design";
  }
  return "";
}

// The wire's cells: what the row says of the coil before its answer.
std::string given(Form form, const CoilValues& v) {
  std::string out(form_name(form));
  for (const std::string& c : {cell(v.d), cell(v.l), cell(v.Cu), cell(v.copper_diameter)}) {
    out += ',' + c;
  }
  // A wire's argument has no comma or quote: "0.5", "18awg/single", "0.5/g2".
  out += ',' + wire_argument(v.wire);
  return out;
}

std::string winding(const WindingFigures& f) {
  return std::to_string(f.N) + ',' + std::to_string(f.layer_turns.size()) + ',' +
         cell(f.wire_length) + ',' + cell(f.resistance) + ',' + cell(f.mass) + ',' +
         cell(f.inductance);
}

// The report's cells after the wire's: the inductance wanted and the
// count to wind, summed.
std::string count_cells(const CoilValues& v, const ReportFigures& r) {
  const CountToWind c = count_to_wind(v, r);
  return cell(v.L) + ',' + (c.side_by_side != nullptr ? winding(*c.side_by_side) : ",,,,,");
}

CsvAnswer stopped(const Winding& w, Language language) {
  CsvAnswer a;
  if (w.stop == WindingStop::fault) {
    a.status = kExitAbnormal;
    a.fault = w.condition;
  } else {
    a.status = kExitTurnLimit;
    a.error = turn_limit_text(language);
  }
  return a;
}

// A winding past its flange is refused, as the command refuses it.
CsvAnswer past_flange(std::int32_t turns, Language language) {
  CsvAnswer a;
  a.status = kExitTurnLimit;
  a.error = flange_text(turns, language);
  return a;
}

// The coil a design chose, in the cells of the --report line that gives it;
// or the design's problem, as its command ends with it.
CsvAnswer design_row(const DesignAsk& ask, Language language) {
  CsvAnswer a;
  std::variant<DesignedCoil, DesignAnswer> decided = designed_coil(ask, language);
  if (DesignAnswer* problem = std::get_if<DesignAnswer>(&decided)) {
    a.status = problem->status;
    a.error = std::move(problem->err);
    a.fault = problem->fault;
    return a;
  }
  const DesignedCoil& d = std::get<DesignedCoil>(decided);
  a.cells = given(Form::design, d.values) + ',' + count_cells(d.values, d.report);
  a.design_cells = (ask.max_ohm ? cell(*ask.max_ohm) : std::string()) + ',' +
                   (d.meets ? (*d.meets ? "true" : "false") : "");
  return a;
}

}  // namespace

std::string_view csv_columns() {
  return "form,inner_diameter,length,wire_diameter,copper_diameter,wire,inductance_wanted,turns,"
         "layers,wire_length,resistance,mass,inductance";
}

std::string_view csv_design_columns() { return "max_ohm,meets"; }

CsvAnswer csv_answer(const DescribedCoil& coil, Language language) {
  if (coil.form == Form::design) return design_row(coil.design, language);
  CsvAnswer a;
  a.design_cells = ",";
  // Wound as its options say, as the command winds it.
  const CoilValues v = described_values(coil);
  a.cells = given(coil.form, v) + ',';
  if (coil.form == Form::plain) {
    const Winding w = wind(v.d, v.l, v.Cu, v.L);
    if (w.stop != WindingStop::reached) return stopped(w, language);
    a.cells += cell(v.L) + ',' + std::to_string(w.N) + ",," + cell(w.M) + ",,,";
  } else if (coil.form == Form::report) {
    const ReportFigures r = report_figures(v);
    if (r.search.stop != WindingStop::reached) return stopped(r.search, language);
    if (r.flange_turns) return past_flange(*r.flange_turns, language);
    a.cells += count_cells(v, r);
  } else {
    const TurnsFigures t = turns_figures(v, coil.N);
    if (t.wound.winding.stop == WindingStop::fault) return stopped(t.wound.winding, language);
    if (t.flange_turns) return past_flange(*t.flange_turns, language);
    a.cells += ',' + winding(t.summed);
  }
  return a;
}

}  // namespace aircoil
