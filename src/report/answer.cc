/*
 * Turns a described coil into the bytes of an answer, an exit status or a fault, without writing
 * to a stream. answer_coil picks a path by the coil's form. The plain, report and turns paths take
 * their values from described_values, compute the winding, and return early when the search
 * stopped, before a figure is written. The design path leaves the deciding to design_answer and
 * adds the encoding and the error prefix. Text is encoded here, at the end of each path, while
 * JSON goes out as it was built.
 */
#include "report/answer.h"

#include <string_view>
#include <utility>

#include "console/float_text.h"
#include "formula/winding.h"
#include "report/coil_figures.h"
#include "report/frequency_report.h"
#include "report/json.h"
#include "report/report.h"
#include "report/winding_report.h"
#include "runtime/exit_status.h"

namespace aircoil {

namespace {

// An answer on standard output, status 0.
Answer result(std::string out) {
  Answer a;
  a.out = std::move(out);
  return a;
}

// The output stays empty, so the words go to the error stream alone.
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
  // Both stops return before N and M are written, so neither result line shows the figures of a
  // search that broke off.
  if (w.stop == WindingStop::fault) return fault(w.condition);
  if (w.stop == WindingStop::turn_limit) return turn_limit(charset, language);
  if (json) return result(plain_json(v, w));
  std::string text = "A menetszám : ";
  text += std::to_string(w.N);
  text += "\nA szükséges vezetékhossz : ";
  text += FloatText(w.M).view();
  text += " méter\n";
  // The model's two lines keep their bytes in an ASCII locale too, as they
  // always have: UTF-8.
  return result(encode_lines(text, charset == Charset::ascii ? Charset::utf8 : charset));
}

// A winding past its flange is refused like one out of reach.
Answer past_flange(std::int32_t turns, Charset charset, Language language) {
  Answer a;
  a.err = "aircoil: " + encode_lines(flange_text(turns, language), charset) + "\n";
  a.status = kExitTurnLimit;
  return a;
}

// The coil to wind at its working frequency: the report's count to wind,
// the given turns as wound.
Answer report(const CoilValues& v, const FrequencyAsk& ask, bool json, Charset charset,
              Language language, const AnswerOptions& options) {
  // When the search does not reach, report_figures fills in nothing but the search, so its stop is
  // checked before other figures are read.
  const ReportFigures r = report_figures(v);
  if (r.search.stop == WindingStop::fault) return fault(r.search.condition);
  if (r.search.stop == WindingStop::turn_limit) return turn_limit(charset, language);
  if (r.flange_turns) return past_flange(*r.flange_turns, charset, language);
  // side_by_side points into r, or is null when the summed search gave no count; r must therefore
  // outlive this call.
  const auto at = frequency_figures(v, count_to_wind(v, r).side_by_side, ask);
  return result(json ? report_json(v, r, options, frequency_json(at))
                     : encode_lines(report_text(v, r, language, charset, options) +
                                        frequency_text(at, ask, language, charset),
                                    charset));
}

Answer turns(const CoilValues& v, std::int16_t N, const FrequencyAsk& ask, bool json,
             Charset charset, Language language, const AnswerOptions& options) {
  const TurnsFigures t = turns_figures(v, N);
  if (t.wound.winding.stop == WindingStop::fault) return fault(t.wound.winding.condition);
  if (t.flange_turns) return past_flange(*t.flange_turns, charset, language);
  // The count is given here, so the frequency figures get the summed winding itself and not a
  // pointer that may be null, as in report.
  const auto at = frequency_figures(v, &t.summed, ask);
  return result(json ? turns_json(v, t, options, frequency_json(at))
                     : encode_lines(turns_text(v, t, language, charset, options) +
                                        frequency_text(at, ask, language, charset),
                                    charset));
}

Answer design(const DesignAsk& ask, bool json, Charset charset, Language language,
              const AnswerOptions& options) {
  const DesignAnswer d = design_answer(ask, json, language, charset, options);
  Answer a;
  a.status = d.status;
  a.fault = d.fault;
  // Each stream is filled only when it has words: a fault, which has none, must not leave a bare
  // "aircoil: " on the error stream.
  if (!d.out.empty()) a.out = json ? d.out : encode_lines(d.out, charset);
  if (!d.err.empty()) a.err = "aircoil: " + encode_lines(d.err, charset) + "\n";
  return a;
}

}  // namespace

// The plain form skips wound_as, so the winding options do not touch its two lines.
CoilValues described_values(const DescribedCoil& coil) {
  const CoilValues v = coil_values(coil.values, coil.copper, coil.wire, coil.typed);
  return coil.form == Form::plain ? v : wound_as(v, coil.winding);
}

Answer answer_coil(const DescribedCoil& coil, Charset charset, Language language) {
  switch (coil.form) {
    case Form::plain: return calculate(described_values(coil), coil.json, charset, language);
    case Form::report:
      return report(described_values(coil), coil.frequency, coil.json, charset, language,
                    coil.options);
    case Form::turns:
      return turns(described_values(coil), coil.N, coil.frequency, coil.json, charset, language,
                   coil.options);
    case Form::design: return design(coil.design, coil.json, charset, language, coil.options);
  }
  // Reached only by a form outside the enumerators, and gives an empty answer with status 0.
  return {};
}

}  // namespace aircoil
