// The report of any coil the command line accepts, extreme ones first of
// all: four floats (and a fifth for --copper) from the input's bytes, kept
// when the argument checks take their shortest text. For each, the text in
// both languages and the JSON carry no infinity and no not-a-number, the
// summed figures are given exactly where the sum's domain says, and where
// the summed search answers, summed_inductance agrees: its N reaches the
// inductance wanted and N - 1 does not.
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "command_line/argument_check.h"
#include "command_line/units.h"
#include "console/charset.h"
#include "formula/winding.h"
#include "inductance/far_pairs.h"
#include "inductance/summed_domain.h"
#include "inductance/summed_inductance.h"
#include "inductance/turn_layout.h"
#include "report/coil_figures.h"
#include "report/json.h"
#include "report/report.h"

namespace {

// The most turns times layers of a coil that is summed: a second's work.
constexpr double kMostPairs = 1e6;

void check(bool ok) {
  if (!ok) std::abort();
}

// The value as the command line would take it from its shortest text, or
// nothing where the checks refuse it: a length in millimetres or an
// inductance in millihenries that would be 0 in metres or henries among
// them, as the command line refuses it.
std::optional<float> accepted(float value, aircoil::Rule rule, aircoil::Dimension dimension) {
  if (!std::isfinite(value)) return std::nullopt;
  std::array<char, 64> text{};
  const auto r = std::to_chars(text.data(), text.data() + text.size(), value);
  const aircoil::CheckedValue c = aircoil::check_value({text.data(), r.ptr}, rule, dimension);
  if (c.problem) return std::nullopt;
  return c.value;
}

// "inf" or "nan" as a word of its own: a figure that went wrong. The
// labels hold neither as a word.
bool has_non_finite_word(std::string_view text) {
  for (const std::string_view word : {"inf", "nan"}) {
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
      const bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
      const std::size_t end = at + word.size();
      const bool ends = end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
      if (starts && ends) return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace aircoil;
  if (size < 16) return 0;
  std::array<float, 5> raw{};
  std::memcpy(raw.data(), data, size >= 20 ? 20 : 16);
  const Rule rules[4] = {Rule::not_negative, Rule::positive, Rule::positive, Rule::positive};
  const Dimension dimensions[4] = {Dimension::length, Dimension::length, Dimension::length,
                                   Dimension::inductance};
  std::array<float, 4> given{};
  for (std::size_t i = 0; i < given.size(); ++i) {
    const std::optional<float> value = accepted(raw.at(i), rules[i], dimensions[i]);
    if (!value) return 0;
    given.at(i) = *value;
  }
  if (given[2] > given[1]) return 0;  // the wire must fit the bobbin
  std::optional<float> copper;
  if (size >= 20) {
    copper = accepted(raw[4], Rule::positive, Dimension::length);
    if (!copper || *copper > given[2]) return 0;
  }

  const CoilValues v = coil_values(given, copper);
  // The sum of N turns on K layers costs about N K mutual inductances: a
  // deep winding of thousands of layers takes seconds under the
  // sanitizers, and tells nothing the extreme values do not. The formula's
  // answer stands for the summed one, which lies near it.
  const Winding w = wind(v.d, v.l, v.Cu, v.L);
  if (w.stop != WindingStop::reached || static_cast<double>(w.N) * w.u > kMostPairs) return 0;
  const ReportFigures r = report_figures(v);
  if (r.search.stop != WindingStop::reached) return 0;  // a fault or the limit: no report

  for (const Language language : {Language::english, Language::hungarian}) {
    for (const Charset charset : {Charset::utf8, Charset::latin2}) {
      check(!has_non_finite_word(report_text(v, r, language, charset)));
    }
  }
  const std::string json = report_json(v, r);
  check(json.find("inf") == std::string::npos && json.find("nan") == std::string::npos);
  check(json.starts_with("{") && json.ends_with("}\n"));

  // The formula's summed inductance exactly where its winding is sound.
  // (The formula's turns summed as they are wound, not in the model's
  // layers that its column shows.)
  check(std::isfinite(r.formula.inductance) ==
        summed_is_sound(v.d, v.Cu, lay_wound_turns(v.l, v.Cu, r.search.N).layer_turns.size()));
  check(std::isfinite(r.formula.capacity) && r.formula.capacity >= 1);

  if (r.summed_computable) {
    const WindingFigures& s = r.summed;
    check(s.N >= 1 && s.N <= kMaxTurns && std::isfinite(s.inductance));
    check(summed_is_sound(v.d, v.Cu, s.layer_turns.size()));
    const double rho = double{v.copper_diameter} / 2;
    // To the bit, or within the far pairs' bound where the search took it.
    const double whole = summed_inductance(v.d, v.l, v.Cu, s.N, rho);
    check(std::abs(whole - s.inductance) <= 2 * kFarPairBound * whole);
    if (s.reached) {
      check(s.inductance >= v.L);
      if (s.N > 1) check(summed_inductance(v.d, v.l, v.Cu, s.N - 1, rho) < v.L);
    }
  }

  // --turns for the formula's answer: the same figures, no infinity either.
  const TurnsFigures t = turns_figures(v, r.search.N);
  check(t.wound.winding.stop != WindingStop::fault);
  check(!has_non_finite_word(turns_text(v, t, Language::english, Charset::utf8)));
  const std::string turns = turns_json(v, t);
  check(turns.find("inf") == std::string::npos && turns.find("nan") == std::string::npos);
  check(std::isfinite(t.summed.inductance) == std::isfinite(r.formula.inductance));
  return 0;
}
