/*
 * Designs a coil for a wanted inductance and writes it as text or JSON, or hands it on as values.
 * Both public entries, design_answer and designed_coil, go through decide, which runs the searches
 * and returns either an Outcome or the problem that ends the design. The searches work in metres
 * and henries, while the ask and the printed command stay in mm and mH. Whatever coil a search
 * picks is reckoned again by chosen as --report would, so that the figures shown are those of the
 * command printed under them. Text is returned unencoded, for the caller to encode.
 */
#include "report/design_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <variant>
#include <vector>

#include "design/coil_design.h"
#include "design/highest_q.h"
#include "design/search_budget.h"
#include "design/wire_choice.h"
#include "formula/milli.h"
#include "report/coil_figures.h"
#include "report/figure_text.h"
#include "report/frequency_report.h"
#include "report/json.h"
#include "report/json_keys.h"
#include "report/report.h"
#include "report/winding_report.h"
#include "report/wire_argument.h"
#include "runtime/exit_status.h"
#include "wire/copper.h"
#include "wire/gauges.h"
#include "wire/wire.h"

namespace aircoil {

namespace key = json_key;

namespace {

// Rows of cells, each column padded to its widest, two blanks between; the
// first two columns (a label, a name) left, the numbers after them right.
std::string columns(const std::vector<std::vector<std::string>>& rows, bool numbers = true) {
  // Widths come from width() and not from the byte count, since a label such as "belső átmérő"
  // takes more bytes in UTF-8 than it has letters.
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    // Rows may differ in length: the list grows to the longest row so far and never shrinks, so an
    // earlier row's columns are kept.
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], width(row[c]));
  }
  std::string out;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // Cannot wrap below zero, though unsigned: widths[c] is the maximum over the rows, this one
      // included.
      const std::size_t gap = widths[c] - width(row[c]);
      if (c > 0) line += "  ";
      // With `numbers` false every column is left-aligned, for the two-column table of labels and
      // values that coil_text builds.
      const bool right = numbers && c > 1;
      if (right) line.append(gap, ' ');
      line += row[c];
      // No padding after the last cell. A row that ends in empty cells still gathers blanks, which
      // the loop below strips.
      if (!right && c + 1 < row.size()) line.append(gap, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + '\n';
  }
  return out;
}

// The words of one language, as views of string literals, so they stay valid for the program's
// life. The two tables name the fields in the order declared here, as designated initializers
// must. A field left out of a table is still valid code and prints as nothing, so a new field
// needs its words in both.
struct Words {
  std::string_view design, brooks, length_chosen, inner_chosen, given, lightest, least_wire;
  std::string_view one_layer;
  std::string_view bobbin, inner, length, wire, copper, at_most, interpolated, heavy_bound,
      quad_bound;
  std::string_view turns, in_layer, in_layers, outer, laid, resistance, mass, inductance;
  std::string_view allowed, met, not_met, lightest_meeting, on, none_meets;
  std::string_view candidates, short_turns, short_resistance, short_mass;
  std::string_view family_iec, family_awg, family_swg;
  std::string_view whole;
  std::string_view no_wire;          // on the error stream
  std::string_view one_layer_short;  // on the error stream
  std::string_view not_summed;       // on the error stream
  std::string_view too_long;         // on the error stream, then the options to give
  std::string_view or_word;
  std::string_view no_fit;  // on the error stream
  // With a frequency: the form, F in place of %F; the rows of the coil's
  // Q and resonance; no coil with a Q, on the error stream.
  std::string_view highest_q, q_at, resonance, no_q;
};

// The error texts carry neither the "aircoil: " prefix nor a line end: the caller adds both, and
// the CSV row takes the words bare. `on` starts with its own blank because it follows the wire's
// argument directly, as in "18awg on 20 x 10 mm".
constexpr Words kEnglish = {
    .design = "Design",
    .brooks = "the Brooks coil: inner diameter 2c, length c, at most c deep",
    .length_chosen = "the inner diameter given, the length for the least wire",
    .inner_chosen = "the length given, the inner diameter for the least wire",
    .given = "the bobbin given",
    .lightest = "the lightest coil of the family that keeps to R",
    .least_wire = "the bobbin for the least wire",
    .one_layer = "one layer",
    .bobbin = "bobbin",
    .inner = "inner diameter",
    .length = "length",
    .wire = "wire",
    .copper = "copper",
    .at_most = "overall at most",
    .interpolated = "the overall diameter interpolated between the tables' sizes",
    .heavy_bound = "the overall diameter the heavy build's maximum, which bounds it",
    .quad_bound = "the overall diameter the quad build's maximum, which bounds it",
    .turns = "turns",
    .in_layer = "layer",
    .in_layers = "layers",
    .outer = "outer diameter",
    .laid = "wire as laid",
    .resistance = "DC resistance at 20 °C",
    .mass = "copper mass",
    .inductance = "inductance, summed",
    .allowed = "resistance allowed",
    .met = "met",
    .not_met = "not met",
    .lightest_meeting = "the lightest coil of the family that keeps to R",
    .on = " on",
    .none_meets = "no wire of the family meets it",
    .candidates = "each wire's lightest coil, thinnest first (> the chosen one)",
    .short_turns = "turns",
    .short_resistance = "resistance",
    .short_mass = "mass",
    .family_iec = "IEC 60317 grade 2, R20 sizes",
    .family_awg = "AWG heavy build",
    .family_swg = "SWG, IEC grade 2",
    .whole = "The whole winding:",
    .no_wire = "no wire of the family meets the resistance allowed",
    .one_layer_short = "one layer does not reach the inductance wanted",
    .not_summed =
        "the summed inductance cannot be computed for this coil: the wire is too thin beside "
        "the bobbin's diameter",
    .too_long = "this design's search is too long to answer at once; narrow it with",
    .or_word = "or",
    .no_fit = "no coil within the flange (--max-outer) reaches the inductance wanted",
    .highest_q = "the coil of highest Q at %F",
    .q_at = "Q at %F",
    .resonance = "self-resonance",
    .no_q =
        "no coil the options allow has a Q at %F: each is past 0.8 of its self-resonance, has "
        "no self-capacitance, or does not reach the inductance wanted",
};

// Kept in UTF-8 like the English table and encoded by the caller. in_layer and in_layers are the
// same word because a Hungarian noun stays singular after a number. `on` begins with a comma here,
// giving "18awg, csévetest 20 x 10 mm".
constexpr Words kHungarian = {
    .design = "Terv",
    .brooks = "Brooks-tekercs: belső átmérő 2c, hossz c, legfeljebb c mély tekercselés",
    .length_chosen = "a belső átmérő adott, a hossz a legkevesebb vezetékre választva",
    .inner_chosen = "a hossz adott, a belső átmérő a legkevesebb vezetékre választva",
    .given = "a csévetest adott",
    .lightest = "a család legkönnyebb tekercse, amely tartja az R-t",
    .least_wire = "a csévetest a legkevesebb vezetékre választva",
    .one_layer = "egy réteg",
    .bobbin = "csévetest",
    .inner = "belső átmérő",
    .length = "hossz",
    .wire = "vezeték",
    .copper = "réz",
    .at_most = "teljes átmérő legfeljebb",
    .interpolated = "a teljes átmérő a táblázatok méretei között interpolálva",
    .heavy_bound = "a teljes átmérő a heavy build legnagyobb átmérője, amely korlátozza",
    .quad_bound = "a teljes átmérő a négyszeres zománc legnagyobb átmérője, amely korlátozza",
    .turns = "menetszám",
    .in_layer = "réteg",
    .in_layers = "réteg",
    .outer = "külső átmérő",
    .laid = "lerakott vezetékhossz",
    .resistance = "egyenáramú ellenállás 20 °C-on",
    .mass = "a réz tömege",
    .inductance = "induktivitás, összegezve",
    .allowed = "megengedett ellenállás",
    .met = "teljesül",
    .not_met = "nem teljesül",
    .lightest_meeting = "a család legkönnyebb tekercse, amely tartja az R-t",
    .on = ", csévetest",
    .none_meets = "a család egyik vezetékével sem teljesül",
    .candidates = "jelöltek, a legvékonyabbtól (> a választott)",
    .short_turns = "menet",
    .short_resistance = "ellenállás",
    .short_mass = "tömeg",
    .family_iec = "IEC 60317, 2. fokozat, R20 méretek",
    .family_awg = "AWG, heavy build",
    .family_swg = "SWG, IEC 2. fokozat",
    .whole = "A teljes tekercselés:",
    .no_wire = "a család egyik vezetékével sem érhető el a megengedett ellenállás",
    .one_layer_short = "egy réteg nem éri el a kívánt induktivitást",
    .not_summed =
        "az összegzett induktivitás erre a tekercsre nem számítható ki: a vezeték túl vékony a "
        "csévetest átmérőjéhez",
    .too_long =
        "ennek a tervnek a keresése túl hosszú ahhoz, hogy azonnal válaszoljon; szűkítse így:",
    .or_word = "vagy",
    .no_fit = "a perem (--max-outer) határán belül egy tekercs sem éri el a kívánt induktivitást",
    .highest_q = "a legnagyobb Q-jú tekercs %F frekvencián",
    .q_at = "Q %F frekvencián",
    .resonance = "saját rezonancia",
    .no_q =
        "a kapcsolók megengedte tekercsek egyikének sincs Q-ja %F frekvencián: mindegyik túl "
        "van saját rezonanciájának 0,8-szeresén, nincs saját kapacitása, vagy nem éri el a "
        "kívánt induktivitást",
};

const Words& words(Language language) {
  // English serves any language that is not Hungarian.
  return language == Language::hungarian ? kHungarian : kEnglish;
}

// `text` with %F replaced by `frequency`.
std::string replaced(std::string_view text, const std::string& frequency) {
  // Replaces the first %F and no later one, so a text may hold it once. "Q at %F" with "1 MHz"
  // gives "Q at 1 MHz"; a text without %F comes back unchanged.
  std::string out(text);
  const std::size_t at = out.find("%F");
  if (at != std::string::npos) out.replace(at, 2, frequency);
  return out;
}

// The wire in metres, wound as asked.
DesignWire in_metres(const Wire& wire, const WindingChoice& winding) {
  // Goes through from_milli, as coil_values does, so that the search and the report start from the
  // same floats. Leads and flange are set only where they were given; otherwise the DesignWire
  // keeps its defaults for them.
  DesignWire w{from_milli(wire.pitch), from_milli(wire.copper)};
  w.laying = winding_laying(winding);
  if (winding.leads) w.leads = from_milli(*winding.leads);
  if (winding.max_outer) w.max_outer = from_milli(*winding.max_outer);
  return w;
}

// The options of how it is wound, as --report takes them back.
std::string winding_arguments(const WindingChoice& c) {
  // Each option brings its own leading blank, so the result can follow "--report" directly and is
  // empty when nothing was given. A pitch of 0.6 and leads of 100 give " --pitch 0.6 --leads 100".
  std::string out;
  if (c.pitch) out += " --pitch " + shortest(*c.pitch);
  // kind_given tells a typed "square" from the default, so the printed command repeats the kind
  // only when the user chose it.
  if (c.kind_given) out += c.orthocyclic ? " --winding orthocyclic" : " --winding square";
  if (c.interlayer) out += " --interlayer " + shortest(*c.interlayer);
  if (c.leads) out += " --leads " + shortest(*c.leads);
  if (c.max_outer) out += " --max-outer " + shortest(*c.max_outer);
  return out;
}

// `family`: the wire chosen from the family, for a resistance.
std::string_view form_words(DesignForm form, bool family, const Words& w) {
  // The words for highest_q still hold %F, which the caller must replace. DesignForm::lightest has
  // two readings: with the wire chosen from a family it is the lightest coil, with the wire given
  // it is the bobbin that takes the least wire.
  switch (form) {
    case DesignForm::brooks: return w.brooks;
    case DesignForm::length_chosen: return w.length_chosen;
    case DesignForm::inner_chosen: return w.inner_chosen;
    case DesignForm::given: return w.given;
    case DesignForm::lightest: return family ? w.lightest : w.least_wire;
    case DesignForm::highest_q: return w.highest_q;
  }
  return {};
}

// Values for programs to read in the JSON, so they do not follow the language as form_words does.
std::string_view form_key(DesignForm form) {
  switch (form) {
    case DesignForm::brooks: return "brooks";
    case DesignForm::length_chosen: return "length_chosen";
    case DesignForm::inner_chosen: return "inner_chosen";
    case DesignForm::given: return "given";
    case DesignForm::lightest: return "lightest";
    case DesignForm::highest_q: return "highest_q";
  }
  return {};
}

std::string_view family_words(WireFamily family, const Words& w) {
  switch (family) {
    case WireFamily::iec_grade_2: return w.family_iec;
    case WireFamily::awg_heavy: return w.family_awg;
    case WireFamily::swg_grade_2: return w.family_swg;
  }
  return {};
}

// The wire in one line or two: "0.5 mm", "0.5 mm, copper 0.45 mm", or
// "18awg: 18 AWG heavy build" and "copper 1.0237 mm, overall at most
// 1.1003 mm".
std::vector<std::string> wire_words(const Wire& wire, const Words& w, Language language,
                                    UnitSystem units) {
  // As typed back in mm; in inches and mils.
  const auto size = [&](float mm) {
    // The imperial helpers take metres, hence the division, done in double so that it adds no
    // float rounding: 0.5 mm goes in as 0.0005.
    if (units == UnitSystem::metric) return shortest(mm) + " mm";
    return inches(double{mm} / 1000) + " (" + mils(double{mm} / 1000) + ")";
  };
  if (wire.system == GaugeSystem::diameter) {
    std::string out = size(wire.pitch);
    // Equal diameters mean that no separate copper was given. chosen and report_command make the
    // same comparison; if one of them changed alone, the printed command would no longer describe
    // the coil shown.
    if (wire.copper != wire.pitch) {
      out += ", ";
      out += w.copper;
      out += " " + size(wire.copper);
    }
    return {out};
  }
  // The argument comes before the name, so the reader sees what to type to get this wire again.
  std::string name = wire_argument(wire) + ": ";
  name += wire_name(
      wire, language == Language::hungarian ? NameLanguage::hungarian : NameLanguage::english);
  std::string sizes(w.copper);
  sizes += " " + size(wire.copper) + ", ";
  sizes += w.at_most;
  sizes += " " + size(wire.pitch);
  // A third line is added only where the overall diameter is interpolated or is a build's maximum.
  // The last two sources have nothing to add and leave the switch for the two-line answer.
  switch (wire.overall) {
    case OverallSource::interpolated: return {name, sizes, std::string(w.interpolated)};
    case OverallSource::heavy_bound: return {name, sizes, std::string(w.heavy_bound)};
    case OverallSource::quad_bound: return {name, sizes, std::string(w.quad_bound)};
    case OverallSource::table:
    case OverallSource::none: break;
  }
  return {name, sizes};
}

// The bobbin on the grid's tenths of a millimetre, as typed back; in
// inches to four digits.
std::string bobbin_words(const CoilDesign& d, const Words& w, UnitSystem units) {
  // Inches alone here, without the mils that wire_words adds for a wire.
  const auto size = [&](float mm) {
    return units == UnitSystem::imperial ? inches(double{mm} / 1000) : shortest(mm) + " mm";
  };
  std::string out(w.inner);
  out += " " + size(d.inner) + ", ";
  out += w.length;
  out += " " + size(d.length);
  return out;
}

// The command that gives the whole winding of the design.
std::string report_command(const CoilDesign& d, const Wire& wire, float L,
                           const WindingChoice& winding, const FrequencyAsk& frequency) {
  // Sizes are written in mm and the inductance in mH whatever units the text uses, since this line
  // is to be typed back. A 20 mm by 10 mm bobbin, 0.5 mm wire with 0.45 mm copper and 1 mH give
  // "aircoil --report --copper 0.45 20 10 0.5 1".
  std::string out = "aircoil --report" + winding_arguments(winding);
  if (frequency.at) out += " --frequency " + shortest(*frequency.at);
  // A permittivity of 1 is left out of the command, so an ask that holds 1 prints a shorter line.
  if (frequency.former_permittivity != 1) {
    out += " --former-permittivity " + shortest(frequency.former_permittivity);
  }
  // A gauge wire gets no --copper: its argument names the wire, and the copper comes with it.
  if (wire.system == GaugeSystem::diameter && wire.copper != wire.pitch) {
    out += " --copper " + shortest(wire.copper);
  }
  return out + " " + shortest(d.inner) + " " + shortest(d.length) + " " + wire_argument(wire) +
         " " + shortest(L);
}

// One wire on one bobbin with the full report of that coil. `design` is what the search returned
// and supplies the bobbin; the electrical figures shown come from `report`, reckoned again from
// `values`.
struct Chosen {
  Wire wire;
  CoilDesign design;
  ReportFigures report;
  CoilValues values;
  std::optional<CoilAtFrequency> at;  // as its report gives it at the frequency asked
};

// The report of the design's coil, as --report makes it of the same values.
Chosen chosen(const Wire& wire, const CoilDesign& design, float L, const WindingChoice& winding,
              const FrequencyAsk& frequency) {
  // report, values and at start empty and are filled below in the order they depend on each other.
  Chosen c{wire, design, {}, {}, std::nullopt};
  // In the order coil_values expects, d, l, Cu, L, in mm and mH; it does the conversion to metres
  // and henries.
  const std::array<float, 4> given{design.inner, design.length, wire.pitch, L};
  // A gauge wire is passed whole, so that it keeps its name and its own copper. A plain one is
  // passed as its diameter with an optional copper, just as the command line would give it.
  if (wire.system != GaugeSystem::diameter) {
    c.values = coil_values(given, std::nullopt, wire);
  } else {
    c.values = coil_values(
        given, wire.copper != wire.pitch ? std::optional<float>(wire.copper) : std::nullopt);
  }
  // Must come before report_figures, which reads the values as wound; otherwise the report would
  // ignore the pitch, the laying and the other winding options.
  c.values = wound_as(c.values, winding);
  c.report = report_figures(c.values);
  // count_to_wind returns pointers into c.report, so the report has to be in its final place
  // before this call.
  c.at = frequency_figures(c.values, count_to_wind(c.values, c.report).side_by_side, frequency);
  return c;
}

// Charset::ascii writes "deg C" for the degree sign: its label is measured
// so, for the column after it to stand where it will.
std::string coil_text(const Chosen& c, const Words& w, Language language, Charset charset,
                      const AnswerOptions& options) {
  const UnitSystem units = options.units;
  // Only UTF-8 output gets the Ω sign; in the other charsets ohms is told to do without it.
  const bool omega = charset == Charset::utf8;
  const std::string resistance =
      charset == Charset::ascii ? encode_lines(w.resistance, charset) : std::string(w.resistance);
  // The summed winding, side by side, supplies the rows, not the formula's turn count, which can
  // differ from it.
  const WindingFigures& s = c.report.summed;
  std::vector<std::vector<std::string>> rows{
      {std::string(w.bobbin), bobbin_words(c.design, w, units)},
  };
  const std::vector<std::string> wire = wire_words(c.wire, w, language, units);
  // Only the first line carries the label. The others get an empty first cell, so they line up
  // under the first value.
  for (std::size_t i = 0; i < wire.size(); ++i) {
    rows.push_back({i == 0 ? std::string(w.wire) : std::string(), wire[i]});
  }
  const std::vector<std::vector<std::string>> figures{
      {std::string(w.turns), std::to_string(s.N) + ", " + std::to_string(s.layer_turns.size()) +
                                 " " +
                                 std::string(s.layer_turns.size() == 1 ? w.in_layer : w.in_layers)},
      {std::string(w.outer), size_in(s.outer_diameter, units)},
      {std::string(w.laid), wire_length_in(s.wire_length, units)},
      {resistance, ohms(s.resistance, omega)},
      {std::string(w.mass), mass_in(s.mass, units)},
      {std::string(w.inductance), henries(s.inductance)},
  };
  rows.insert(rows.end(), figures.begin(), figures.end());
  // At the frequency a design chose for: the coil's resonance and its Q,
  // as its report gives them.
  if (c.at && c.at->at) {
    // The innermost `at` is the frequency itself, put in place of %F in the label of the Q row.
    const bool utf8 = charset == Charset::utf8;
    rows.push_back({std::string(w.resonance), prefixed(c.at->self_resonance, "Hz", utf8)});
    rows.push_back(
        {replaced(w.q_at, prefixed(c.at->at->at, "Hz", utf8)), four_digits(c.at->at->q)});
  }
  if (options.temperature_asked) {
    const std::string label = resistance_label(options.temperature, language);
    rows.insert(rows.end() - 2, {charset == Charset::ascii ? encode_lines(label, charset) : label,
                                 ohms(resistance_at(s.resistance, options.temperature), omega)});
  }
  // Left-aligned throughout, because the values mix words with figures.
  return columns(rows, false);
}

std::string candidates_text(const std::vector<WireCandidate>& candidates,
                            const std::vector<Wire>& family, std::size_t chosen_index,
                            const WindingChoice& winding, const Words& w, bool omega,
                            UnitSystem units) {
  // Seven columns, the first without a heading for the mark of the chosen wire. The rows below
  // must fill the same seven, or their figures would stand under the wrong heading.
  std::vector<std::vector<std::string>> rows{
      {"", std::string(w.wire), std::string(w.bobbin), std::string(w.short_turns),
       std::string(w.short_resistance), std::string(w.short_mass), std::string(w.outer)}};
  for (const WireCandidate& c : candidates) {
    const WoundCoil& coil = c.design.coil;
    // index counts in `family`, not in `candidates`, and so does chosen_index; the two can be
    // compared directly.
    std::vector<std::string> row{c.index == chosen_index ? ">" : "",
                                 wire_argument(family[c.index])};
    if (coil.stop == WindingStop::reached) {
      // Needs the wire as wound, not only its diameter, since the laying is part of what in_metres
      // passes on.
      const double outer = wound_outer_diameter(coil.d, in_metres(family[c.index], winding),
                                                coil.layer_turns.size());
      row.push_back(units == UnitSystem::imperial
                        ? inches(double{c.design.inner} / 1000) + " x " +
                              inches(double{c.design.length} / 1000)
                        : shortest(c.design.inner) + " x " + shortest(c.design.length) + " mm");
      row.push_back(std::to_string(coil.N));
      row.push_back(ohms(coil.resistance, omega));
      // The mass follows from the bare copper's diameter, not from the overall one that sets the
      // pitch.
      row.push_back(
          mass_in(wire_mass(coil.wire_length, from_milli(family[c.index].copper)), units));
      row.push_back(size_in(outer, units));
    } else {
      // Five dashes for the five columns after the wire: bobbin, turns, resistance, mass and outer
      // diameter. A wire that does not reach the inductance keeps its row.
      row.insert(row.end(), {"-", "-", "-", "-", "-"});
    }
    rows.push_back(std::move(row));
  }
  return columns(rows);
}

std::string bobbin_json(const CoilDesign& d) {
  JsonObject o;
  o.number(key::inner_diameter, from_milli(d.inner)).number(key::length, from_milli(d.length));
  // `c` belongs to the Brooks proportions alone. It is written as null for the other forms, so
  // that a bobbin object has the same keys throughout.
  o.raw(key::c, d.form == DesignForm::brooks ? json_number(tenths_metres(d.c)) : "null");
  return o.str();
}

std::string candidates_json(const std::vector<WireCandidate>& candidates,
                            const std::vector<Wire>& family, std::size_t chosen_index,
                            const WindingChoice& winding, float celsius) {
  std::string out = "[";
  for (const WireCandidate& c : candidates) {
    // A length above 1 means that something already follows the opening bracket, so the first
    // element gets no comma before it.
    if (out.size() > 1) out += ',';
    const WoundCoil& coil = c.design.coil;
    const Wire& wire = family[c.index];
    JsonObject o;
    o.raw(key::wire, wire_json(wire))
        .boolean(key::chosen, c.index == chosen_index)
        .boolean(key::meets, c.meets);
    if (coil.stop == WindingStop::reached) {
      const double outer =
          wound_outer_diameter(coil.d, in_metres(wire, winding), coil.layer_turns.size());
      // The keys written in this branch, those of resistance_json included, are the ones the other
      // branch gives as null; a key added here belongs in that list too.
      o.raw(key::bobbin, bobbin_json(c.design)).integer(key::turns, coil.N);
      resistance_json(o, coil.resistance, celsius)
          .number(key::mass, wire_mass(coil.wire_length, from_milli(wire.copper)))
          .number(key::outer_diameter, outer);
    } else {
      // Nulls instead of absent keys, so that a reader can index each candidate the same way
      // whether or not it reached the inductance.
      for (const std::string_view k :
           {key::bobbin, key::turns, key::resistance, key::temperature,
            key::resistance_at_temperature, key::mass, key::outer_diameter}) {
        o.raw(k, "null");
      }
    }
    out += o.str();
  }
  return out + "]";
}

// What a design decided, before it is written.
struct Outcome {
  // Filled last, by finish in decide; the other members are set as the searches run.
  Chosen chosen;               // the wire, its design and the report of its coil
  // Set on each path of decide whenever --max-ohm was given, which design_text relies on when it
  // dereferences it.
  std::optional<bool> meets;   // against --max-ohm, where given
  // Also filled for a highest-Q search without a given wire. The indices in `choice` refer to this
  // order, so it must not be sorted or trimmed afterwards.
  std::vector<Wire> family;    // searched where a resistance was to be met
  WireChoice choice;           // in that family
  // Stays false when the wire was given and the family was searched merely to name a better one,
  // and for a highest-Q design. True implies that choice.chosen is set, which both writers
  // dereference without a check.
  bool family_search = false;  // the wire chosen from the family
};

// The design asked for, or the problem that ends it: the turn limit, or no
// wire of the family meeting the resistance.
std::variant<Outcome, DesignAnswer> decide(const DesignAsk& a, Language language) {
  // Henries, for the searches. a.L stays in mH for the report and the printed command.
  const float L = from_milli(a.L);
  const BobbinChoice bobbin{a.inner, a.length, a.one_layer};
  // In one layer the turn limit is rather the layer's: on a bobbin given
  // whole, or on any of the grid, one layer does not reach.
  // With a flange, the searches keep within it, so what does not reach is
  // rather what fits.
  const DesignAnswer turn_limit{kExitTurnLimit, "",
                                std::string(a.one_layer           ? words(language).one_layer_short
                                            : a.winding.max_outer ? words(language).no_fit
                                                                  : turn_limit_text(language)),
                                std::nullopt};
  // A search past its budget (design/search_budget.h) is refused with the
  // options that narrow it, the ones not given.
  const SearchBudget::Open budget;
  // Asked for after each search and before its result is looked at, because a search that ran out
  // of budget may have stopped short of the best coil.
  const auto too_long = [&] {
    return DesignAnswer{kExitTurnLimit, "", too_long_text(a, language), std::nullopt};
  };
  // The chosen coil's report, as its --report line gives it.
  const auto finish = [&](const Wire& wire, const CoilDesign& design,
                          Outcome o) -> std::variant<Outcome, DesignAnswer> {
    // Takes a.L and not L, because coil_values converts it itself: 1 mH passed as 0.001 would be
    // reckoned as 1e-6 H.
    o.chosen = chosen(wire, design, a.L, a.winding, a.frequency);
    // The report runs the formula's own search, which can stop even though the design's search
    // reached, so its outcome is checked again here. A fault has no words, only its condition.
    if (o.chosen.report.search.stop == WindingStop::fault) {
      return DesignAnswer{kExitAbnormal, "", "", o.chosen.report.search.condition};
    }
    if (o.chosen.report.search.stop != WindingStop::reached) return turn_limit;
    // The design's coil past the flange: refused, as --report refuses it.
    if (o.chosen.report.flange_turns) {
      return DesignAnswer{kExitTurnLimit, "", flange_text(*o.chosen.report.flange_turns, language),
                          std::nullopt};
    }
    return o;
  };
  Outcome o;
  std::optional<CoilDesign> design;
  if (a.frequency.at) {
    // The coil of highest Q: over the given wire's bobbins, or the family's
    // wires' too.
    if (!a.wire) o.family = wire_family(a.family);
    // One entry for a given wire, otherwise one for each wire of the family in its order, so that
    // best->wire can index o.family below.
    std::vector<DesignWire> metres;
    if (a.wire) {
      metres.push_back(in_metres(*a.wire, a.winding));
    } else {
      for (const Wire& f : o.family) metres.push_back(in_metres(f, a.winding));
    }
    // Without --max-ohm the bound is infinite, so the resistance excludes no coil.
    const std::optional<HighestQ> best =
        highest_q(L, metres, bobbin, a.frequency,
                  a.max_ohm ? double{*a.max_ohm} : std::numeric_limits<double>::infinity());
    if (SearchBudget::spent()) return too_long();
    if (!best) {
      // The frequency is written for UTF-8 whatever the output's charset, since the caller encodes
      // the whole error text.
      return DesignAnswer{kExitTurnLimit, "",
                          replaced(words(language).no_q, prefixed(*a.frequency.at, "Hz", true)),
                          std::nullopt};
    }
    // No comparison needed: the search was given the limit, so the coil it returns keeps to it.
    if (a.max_ohm) o.meets = true;
    const Wire wire = a.wire ? *a.wire : o.family[best->wire];
    return finish(wire, best->design, std::move(o));
  }
  if (a.wire) {
    // With the wire given, the only thing left to choose is the bobbin, or the parts of it that
    // were not given.
    design = design_coil(L, in_metres(*a.wire, a.winding), bobbin);
    if (SearchBudget::spent()) return too_long();
    // A bobbin given whole whose sum cannot tell its layers apart
    // (inductance/summed_domain.h) has no fewest turns to find.
    if (design->coil.stop == WindingStop::fault) {
      return DesignAnswer{kExitTurnLimit, "", std::string(words(language).not_summed),
                          std::nullopt};
    }
    if (design->coil.stop != WindingStop::reached) return turn_limit;
    // A given wire that misses the resistance is still answered. The design is kept, marked as not
    // meeting it, and the family is searched next for a wire to recommend.
    if (a.max_ohm) o.meets = meets(*design, *a.max_ohm);
  }
  // The family, for the choice, or for the wire that would meet the
  // resistance where the given one does not.
  if (a.max_ohm && (!a.wire || !*o.meets)) {
    // The test above reads *o.meets only for a given wire with --max-ohm, where it has just been
    // set. For a given wire that already meets the limit, the family is not searched.
    o.family = wire_family(a.family);
    std::vector<DesignWire> metres;
    // In the family's order, so that the indices choose_wire returns fit o.family.
    for (const Wire& f : o.family) metres.push_back(in_metres(f, a.winding));
    o.choice = choose_wire(L, metres, bobbin, *a.max_ohm);
    if (SearchBudget::spent()) return too_long();
  }
  Wire wire;
  if (a.wire) {
    wire = *a.wire;
  } else {
    if (!o.choice.chosen) {
      // Two failures look alike here. If every wire ended at the turn limit, the inductance is out
      // of reach; otherwise some wire reaches it, but with too much resistance.
      if (o.choice.all_at_turn_limit) return turn_limit;
      return DesignAnswer{kExitTurnLimit, "", std::string(words(language).no_wire), std::nullopt};
    }
    o.family_search = true;
    o.meets = true;
    wire = o.family[*o.choice.chosen];
    // Matched by index and not by position, since a candidate's place in the list need not be its
    // place in the family. The chosen wire must be among the candidates: *design is read below
    // without a check.
    for (const WireCandidate& candidate : o.choice.candidates) {
      if (candidate.index == *o.choice.chosen) design = candidate.design;
    }
  }
  return finish(wire, *design, std::move(o));
}

// The family's lightest coil that keeps to the resistance, where there is
// one: among the candidates.
const WireCandidate* lightest_meeting(const Outcome& o) {
  // Also null when the family was not searched. A pointer that is returned refers into o.choice
  // and lasts as long as `o` does.
  if (!o.choice.chosen) return nullptr;
  for (const WireCandidate& c : o.choice.candidates) {
    if (c.index == *o.choice.chosen) return &c;
  }
  return nullptr;
}

std::string design_json(const Outcome& o, const DesignAsk& a, const AnswerOptions& options) {
  const CoilDesign& design = o.chosen.design;
  // The coil as its own --report gives it, at its working frequency too.
  const CoilValues& values = o.chosen.values;
  const ReportFigures& report = o.chosen.report;
  // report_json ends its text with a line end, as a whole answer needs. It is stripped below
  // because the object is nested here as the value of a key.
  std::string coil = report_json(values, report, options, frequency_json(o.chosen.at));
  while (!coil.empty() && coil.back() == '\n') coil.pop_back();
  JsonObject out;
  // max_ohm and meets are written as null when no resistance was asked for, so the keys are
  // present in any answer.
  out.number(key::inductance_wanted, from_milli(a.L))
      .raw(key::form, json_string(form_key(design.form)))
      .raw(key::bobbin, bobbin_json(design))
      .raw(key::wire, wire_json(o.chosen.wire))
      .raw(key::one_layer, a.one_layer ? "true" : "false")
      .raw(key::max_ohm, a.max_ohm ? json_number(*a.max_ohm) : std::string("null"))
      .raw(key::meets, o.meets ? (*o.meets ? "true" : "false") : "null")
      .raw(key::coil, coil);
  // Unlike the keys above, these two are left out altogether when no frequency was given or the
  // coil has no figures at it.
  if (a.frequency.at && o.chosen.at && o.chosen.at->at) {
    out.number(key::at_frequency, *a.frequency.at).raw(key::q, json_number(o.chosen.at->at->q));
  }
  // When the wire was chosen from the family, the lightest coil that meets the limit is the answer
  // itself, so it is not named a second time. What remains is a given wire that misses the
  // resistance.
  const WireCandidate* named = o.family_search ? nullptr : lightest_meeting(o);
  if (named != nullptr) {
    JsonObject meeting;
    meeting.raw(key::wire, wire_json(o.family[named->index]))
        .raw(key::bobbin, bobbin_json(named->design));
    out.raw(key::lightest_meeting, meeting.str());
  } else {
    out.raw(key::lightest_meeting, "null");
  }
  // The list appears only when the wire was chosen from the family. A search made to recommend
  // another wire shows just its result, under lightest_meeting.
  out.raw(key::candidates, o.family_search
                               ? candidates_json(o.choice.candidates, o.family, *o.choice.chosen,
                                                 a.winding, options.temperature)
                               : "null");
  return out.str() + "\n";
}

std::string design_text(const Outcome& o, const DesignAsk& a, Language language, Charset charset,
                        const AnswerOptions& options) {
  const UnitSystem units = options.units;
  const bool omega = charset == Charset::utf8;
  const Words& w = words(language);
  std::string out(w.design);
  // The inductance is repeated in mH as it was asked, also in imperial text.
  out += ": IND " + shortest(a.L) + " mH; ";
  // Without a frequency the replacement is empty, which does no harm: the words of the other forms
  // hold no %F.
  out += replaced(form_words(o.chosen.design.form, o.family_search, w),
                  a.frequency.at ? prefixed(*a.frequency.at, "Hz", omega) : std::string());
  if (a.one_layer) {
    out += "; ";
    out += w.one_layer;
  }
  out += "\n\n";
  out += coil_text(o.chosen, w, language, charset, options);
  if (a.max_ohm) {
    // *o.meets can be read here because decide sets it on every path that has --max-ohm.
    std::string line(w.allowed);
    line += " " + shortest(*a.max_ohm) + (omega ? " Ω: " : " Ohm: ");
    line += *o.meets ? w.met : w.not_met;
    if (!*o.meets) {
      line += "; ";
      // A recommendation can follow only for a given wire: a coil chosen from the family, or for
      // the highest Q, has met the limit already.
      if (const WireCandidate* named = lightest_meeting(o); named != nullptr) {
        line += w.lightest_meeting;
        line += ": " + wire_argument(o.family[named->index]);
        line += w.on;
        line +=
            " " + shortest(named->design.inner) + " x " + shortest(named->design.length) + " mm";
      } else {
        // The family was searched and no wire chosen, so the line says that and names none.
        line += w.none_meets;
      }
    }
    out += "\n" + line + "\n";
  }
  if (o.family_search) {
    out += "\n";
    out += family_words(a.family, w);
    out += ": ";
    out += w.candidates;
    out += "\n";
    // choice.chosen holds a value here, as family_search is set only after it was checked.
    out += candidates_text(o.choice.candidates, o.family, *o.choice.chosen, a.winding, w, omega,
                           units);
  }
  out += "\n";
  out += w.whole;
  // The command repeats the chosen bobbin, wire and winding options, so that --report gives the
  // same coil layer by layer.
  out += " " + report_command(o.chosen.design, o.chosen.wire, a.L, a.winding, a.frequency) + "\n";
  return out;
}

}  // namespace

std::string too_long_text(const DesignAsk& a, Language language) {
  // The sentence ends where the options are to follow; only those not given yet are listed, since
  // repeating a given one would narrow nothing.
  std::string text(words(language).too_long);
  std::vector<std::string_view> narrow;
  if (!a.wire) narrow.emplace_back("--wire");
  if (!a.inner) narrow.emplace_back("--inner");
  if (!a.length) narrow.emplace_back("--length");
  // The coil of highest Q searches every length of several layers where
  // one layer's coils are a single pass over the diameters: an RF coil is
  // designed in one layer.
  if (a.frequency.at && !a.one_layer) narrow.emplace_back("--layers 1");
  // The first option follows a blank, the last one the word for "or", and those between a comma.
  // Three give "--wire, --inner or --length". The test for the first comes before the test for the
  // last, so a single option gets no "or".
  for (std::size_t i = 0; i < narrow.size(); ++i) {
    if (i == 0) {
      text += ' ';
    } else if (i + 1 == narrow.size()) {
      text += ' ';
      text += words(language).or_word;
      text += ' ';
    } else {
      text += ", ";
    }
    text += narrow[i];
  }
  return text;
}

DesignAnswer design_answer(const DesignAsk& a, bool json, Language language, Charset charset,
                           const AnswerOptions& options) {
  // Holds the outcome or the problem for the rest of the call; `o` below is a reference into it.
  std::variant<Outcome, DesignAnswer> decided = decide(a, language);
  // A problem is returned whole, with its status, words and fault, and nothing is written for the
  // output.
  if (DesignAnswer* problem = std::get_if<DesignAnswer>(&decided)) return std::move(*problem);
  const Outcome& o = std::get<Outcome>(decided);
  DesignAnswer answer;
  // The charset is needed while the text is built, for the Ω sign and the column widths, although
  // the bytes are encoded later by the caller.
  answer.out = json ? design_json(o, a, options) : design_text(o, a, language, charset, options);
  return answer;
}

// The same decision as design_answer, for a caller that lays out the figures itself, such as the
// CSV row. The problem comes back in the same form, so that its status and words agree with the
// command's.
std::variant<DesignedCoil, DesignAnswer> designed_coil(const DesignAsk& a, Language language) {
  std::variant<Outcome, DesignAnswer> decided = decide(a, language);
  if (DesignAnswer* problem = std::get_if<DesignAnswer>(&decided)) return std::move(*problem);
  // Not const, unlike in design_answer, so that the values and the report can be moved out instead
  // of copied.
  Outcome& o = std::get<Outcome>(decided);
  return DesignedCoil{std::move(o.chosen.values), std::move(o.chosen.report), o.meets};
}

}  // namespace aircoil
