#include "report/answer.h"

#include <string_view>
#include <utility>

#include "console/float_text.h"
#include "formula/winding.h"
#include "report/coil_figures.h"
#include "report/json.h"
#include "report/report.h"
#include "runtime/exit_status.h"

namespace aircoil {

namespace {

// An answer on standard output, status 0.
Answer result(std::string out) {
  Answer a;
  a.out = std::move(out);
  return a;
}

Answer turn_limit(Charset charset, Language language) {
  Answer a;
  a.err = "aircoil: " + encode_lines(turn_limit_text(language), charset) + "\n";
  a.status = kExitTurnLimit;
  return a;
}

// A search that faulted answers nothing but its condition.
Answer fault(FpCondition condition) {
  Answer a;
  a.status = kExitAbnormal;
  a.fault = condition;
  return a;
}

Answer calculate(const CoilValues& v, bool json, Charset charset, Language language) {
  const Winding w = wind(v.d, v.l, v.Cu, v.L);
  if (w.stop == WindingStop::fault) return fault(w.condition);
  if (w.stop == WindingStop::turn_limit) return turn_limit(charset, language);
  if (json) return result(plain_json(v, w));
  std::string text = "A menetszám : ";
  text += std::to_string(w.N);
  text += "\nA szükséges vezetékhossz : ";
  text += FloatText(w.M).view();
  text += " méter\n";
  return result(encode_lines(text, charset));
}

Answer report(const CoilValues& v, bool json, Charset charset, Language language) {
  const ReportFigures r = report_figures(v);
  if (r.search.stop == WindingStop::fault) return fault(r.search.condition);
  if (r.search.stop == WindingStop::turn_limit) return turn_limit(charset, language);
  return result(json ? report_json(v, r)
                     : encode_lines(report_text(v, r, language, charset), charset));
}

Answer turns(const CoilValues& v, std::int16_t N, bool json, Charset charset, Language language) {
  const TurnsFigures t = turns_figures(v, N);
  if (t.wound.winding.stop == WindingStop::fault) return fault(t.wound.winding.condition);
  return result(json ? turns_json(v, t)
                     : encode_lines(turns_text(v, t, language, charset), charset));
}

Answer design(const DesignAsk& ask, bool json, Charset charset, Language language) {
  const DesignAnswer d = design_answer(ask, json, language, charset);
  Answer a;
  a.status = d.status;
  a.fault = d.fault;
  if (!d.out.empty()) a.out = json ? d.out : encode_lines(d.out, charset);
  if (!d.err.empty()) a.err = "aircoil: " + encode_lines(d.err, charset) + "\n";
  return a;
}

}  // namespace

Answer answer_coil(const DescribedCoil& coil, Charset charset, Language language) {
  switch (coil.form) {
    case Form::plain:
      return calculate(coil_values(coil.values, coil.copper, coil.wire), coil.json, charset,
                       language);
    case Form::report:
      return report(coil_values(coil.values, coil.copper, coil.wire), coil.json, charset, language);
    case Form::turns:
      return turns(coil_values(coil.values, coil.copper, coil.wire), coil.N, coil.json, charset,
                   language);
    case Form::design: return design(coil.design, coil.json, charset, language);
  }
  return {};
}

}  // namespace aircoil
