#include "report/design_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <variant>
#include <vector>

#include "design/coil_design.h"
#include "design/wire_choice.h"
#include "formula/milli.h"
#include "report/coil_figures.h"
#include "report/figure_text.h"
#include "report/json.h"
#include "report/report.h"
#include "runtime/exit_status.h"
#include "wire/copper.h"
#include "wire/gauges.h"
#include "wire/wire.h"

namespace aircoil {

namespace {

// Rows of cells, each column padded to its widest, two blanks between; the
// first two columns (a label, a name) left, the numbers after them right.
std::string columns(const std::vector<std::vector<std::string>>& rows, bool numbers = true) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], width(row[c]));
  }
  std::string out;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::size_t gap = widths[c] - width(row[c]);
      if (c > 0) line += "  ";
      const bool right = numbers && c > 1;
      if (right) line.append(gap, ' ');
      line += row[c];
      if (!right && c + 1 < row.size()) line.append(gap, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + '\n';
  }
  return out;
}

struct Words {
  std::string_view design, brooks, length_chosen, inner_chosen, given, lightest, least_wire;
  std::string_view one_layer;
  std::string_view bobbin, inner, length, wire, copper, at_most, interpolated, heavy_bound,
      quad_bound;
  std::string_view turns, in_layers, outer, laid, resistance, mass, inductance;
  std::string_view allowed, met, not_met, lightest_meeting, on, none_meets;
  std::string_view candidates, short_turns, short_resistance, short_mass;
  std::string_view family_iec, family_awg, family_swg;
  std::string_view whole;
  std::string_view no_wire;          // on the error stream
  std::string_view one_layer_short;  // on the error stream
  std::string_view not_summed;       // on the error stream
};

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
};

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
};

const Words& words(Language language) {
  return language == Language::hungarian ? kHungarian : kEnglish;
}

// A wire as --wire (and CU) take it: "0.5" for a plain diameter, "18awg",
// "18awg/single", "24swg", "24swg/g1", "0.5/g2".
std::string wire_argument(const Wire& wire) {
  switch (wire.system) {
    case GaugeSystem::diameter: return shortest(wire.pitch);
    case GaugeSystem::awg: {
      std::string out = wire.size + "awg";
      if (wire.enamel == Enamel::single_build) out += "/single";
      if (wire.enamel == Enamel::triple_build) out += "/triple";
      return out;
    }
    case GaugeSystem::swg:
    case GaugeSystem::iec: {
      std::string out = wire.size + (wire.system == GaugeSystem::swg ? "swg" : "");
      if (wire.enamel == Enamel::grade_1) out += "/g1";
      if (wire.enamel == Enamel::grade_2) out += wire.system == GaugeSystem::swg ? "" : "/g2";
      if (wire.enamel == Enamel::grade_3) out += "/g3";
      return out;
    }
  }
  return {};
}

DesignWire in_metres(const Wire& wire) { return {from_milli(wire.pitch), from_milli(wire.copper)}; }

// `family`: the wire chosen from the family, for a resistance.
std::string_view form_words(DesignForm form, bool family, const Words& w) {
  switch (form) {
    case DesignForm::brooks: return w.brooks;
    case DesignForm::length_chosen: return w.length_chosen;
    case DesignForm::inner_chosen: return w.inner_chosen;
    case DesignForm::given: return w.given;
    case DesignForm::lightest: return family ? w.lightest : w.least_wire;
  }
  return {};
}

std::string_view form_key(DesignForm form) {
  switch (form) {
    case DesignForm::brooks: return "brooks";
    case DesignForm::length_chosen: return "length_chosen";
    case DesignForm::inner_chosen: return "inner_chosen";
    case DesignForm::given: return "given";
    case DesignForm::lightest: return "lightest";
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
std::vector<std::string> wire_words(const Wire& wire, const Words& w, Language language) {
  if (wire.system == GaugeSystem::diameter) {
    std::string out = shortest(wire.pitch) + " mm";
    if (wire.copper != wire.pitch) {
      out += ", ";
      out += w.copper;
      out += " " + shortest(wire.copper) + " mm";
    }
    return {out};
  }
  std::string name = wire_argument(wire) + ": ";
  name += wire_name(
      wire, language == Language::hungarian ? NameLanguage::hungarian : NameLanguage::english);
  std::string sizes(w.copper);
  sizes += " " + shortest(wire.copper) + " mm, ";
  sizes += w.at_most;
  sizes += " " + shortest(wire.pitch) + " mm";
  switch (wire.overall) {
    case OverallSource::interpolated: return {name, sizes, std::string(w.interpolated)};
    case OverallSource::heavy_bound: return {name, sizes, std::string(w.heavy_bound)};
    case OverallSource::quad_bound: return {name, sizes, std::string(w.quad_bound)};
    case OverallSource::table:
    case OverallSource::none: break;
  }
  return {name, sizes};
}

std::string bobbin_words(const CoilDesign& d, const Words& w) {
  std::string out(w.inner);
  out += " " + shortest(d.inner) + " mm, ";
  out += w.length;
  out += " " + shortest(d.length) + " mm";
  return out;
}

// The command that gives the whole winding of the design.
std::string report_command(const CoilDesign& d, const Wire& wire, float L) {
  std::string out = "aircoil --report";
  if (wire.system == GaugeSystem::diameter && wire.copper != wire.pitch) {
    out += " --copper " + shortest(wire.copper);
  }
  return out + " " + shortest(d.inner) + " " + shortest(d.length) + " " + wire_argument(wire) +
         " " + shortest(L);
}

struct Chosen {
  Wire wire;
  CoilDesign design;
  ReportFigures report;
  CoilValues values;
};

// The report of the design's coil, as --report makes it of the same values.
Chosen chosen(const Wire& wire, const CoilDesign& design, float L) {
  Chosen c{wire, design, {}, {}};
  const std::array<float, 4> given{design.inner, design.length, wire.pitch, L};
  if (wire.system != GaugeSystem::diameter) {
    c.values = coil_values(given, std::nullopt, wire);
  } else {
    c.values = coil_values(
        given, wire.copper != wire.pitch ? std::optional<float>(wire.copper) : std::nullopt);
  }
  c.report = report_figures(c.values);
  return c;
}

std::string coil_text(const Chosen& c, const Words& w, Language language, bool omega) {
  const WindingFigures& s = c.report.summed;
  std::vector<std::vector<std::string>> rows{
      {std::string(w.bobbin), bobbin_words(c.design, w)},
  };
  const std::vector<std::string> wire = wire_words(c.wire, w, language);
  for (std::size_t i = 0; i < wire.size(); ++i) {
    rows.push_back({i == 0 ? std::string(w.wire) : std::string(), wire[i]});
  }
  const std::vector<std::vector<std::string>> figures{
      {std::string(w.turns), std::to_string(s.N) + ", " + std::to_string(s.layer_turns.size()) +
                                 " " + std::string(w.in_layers)},
      {std::string(w.outer), millimetres(s.outer_diameter)},
      {std::string(w.laid), metres(s.wire_length)},
      {std::string(w.resistance), ohms(s.resistance, omega)},
      {std::string(w.mass), mass(s.mass)},
      {std::string(w.inductance), millihenries(s.inductance)},
  };
  rows.insert(rows.end(), figures.begin(), figures.end());
  return columns(rows, false);
}

std::string candidates_text(const std::vector<WireCandidate>& candidates,
                            const std::vector<Wire>& family, std::size_t chosen_index,
                            const Words& w, bool omega) {
  std::vector<std::vector<std::string>> rows{
      {"", std::string(w.wire), std::string(w.bobbin), std::string(w.short_turns),
       std::string(w.short_resistance), std::string(w.short_mass), std::string(w.outer)}};
  for (const WireCandidate& c : candidates) {
    const WoundCoil& coil = c.design.coil;
    std::vector<std::string> row{c.index == chosen_index ? ">" : "",
                                 wire_argument(family[c.index])};
    if (coil.stop == WindingStop::reached) {
      const double thickness =
          static_cast<double>(coil.layer_turns.size()) * double{from_milli(family[c.index].pitch)};
      row.push_back(shortest(c.design.inner) + " x " + shortest(c.design.length) + " mm");
      row.push_back(std::to_string(coil.N));
      row.push_back(ohms(coil.resistance, omega));
      row.push_back(mass(wire_mass(coil.wire_length, from_milli(family[c.index].copper))));
      row.push_back(millimetres(double{coil.d} + 2 * thickness));
    } else {
      row.insert(row.end(), {"-", "-", "-", "-", "-"});
    }
    rows.push_back(std::move(row));
  }
  return columns(rows);
}

// JSON pieces: numbers in SI units, shortest round-trip text.
std::string json_string(std::string_view s) {
  std::string out = "\"";
  for (char ch : s) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + "\"";
}

std::string wire_json(const Wire& wire) {
  return "{\"name\":" + json_string(wire_argument(wire)) +
         ",\"wire_diameter\":" + json_number(from_milli(wire.pitch)) +
         ",\"copper_diameter\":" + json_number(from_milli(wire.copper)) + "}";
}

std::string bobbin_json(const CoilDesign& d) {
  std::string out = "{\"inner_diameter\":" + json_number(from_milli(d.inner)) +
                    ",\"length\":" + json_number(from_milli(d.length));
  out += ",\"c\":" + (d.form == DesignForm::brooks ? json_number(tenths_metres(d.c)) : "null");
  return out + "}";
}

std::string candidates_json(const std::vector<WireCandidate>& candidates,
                            const std::vector<Wire>& family, std::size_t chosen_index) {
  std::string out = "[";
  for (const WireCandidate& c : candidates) {
    if (out.size() > 1) out += ',';
    const WoundCoil& coil = c.design.coil;
    const Wire& wire = family[c.index];
    out += "{\"wire\":" + wire_json(wire);
    out += ",\"chosen\":";
    out += c.index == chosen_index ? "true" : "false";
    out += ",\"meets\":";
    out += c.meets ? "true" : "false";
    if (coil.stop == WindingStop::reached) {
      const double thickness =
          static_cast<double>(coil.layer_turns.size()) * double{from_milli(wire.pitch)};
      out += ",\"bobbin\":" + bobbin_json(c.design);
      out += ",\"turns\":" + std::to_string(coil.N);
      out += ",\"resistance\":" + json_number(coil.resistance);
      out += ",\"mass\":" + json_number(wire_mass(coil.wire_length, from_milli(wire.copper)));
      out += ",\"outer_diameter\":" + json_number(double{coil.d} + 2 * thickness);
    } else {
      out +=
          ",\"bobbin\":null,\"turns\":null,\"resistance\":null,\"mass\":null,"
          "\"outer_diameter\":null";
    }
    out += "}";
  }
  return out + "]";
}

// What a design decided, before it is written.
struct Outcome {
  Chosen chosen;               // the wire, its design and the report of its coil
  std::optional<bool> meets;   // against --max-ohm, where given
  std::vector<Wire> family;    // searched where a resistance was to be met
  WireChoice choice;           // in that family
  bool family_search = false;  // the wire chosen from the family
};

// The design asked for, or the problem that ends it: the turn limit, or no
// wire of the family meeting the resistance.
std::variant<Outcome, DesignAnswer> decide(const DesignAsk& a, Language language) {
  const float L = from_milli(a.L);
  const BobbinChoice bobbin{a.inner, a.length, a.one_layer};
  // In one layer the turn limit is rather the layer's: on a bobbin given
  // whole, or on any of the grid, one layer does not reach.
  const DesignAnswer turn_limit{
      kExitTurnLimit, "",
      std::string(a.one_layer ? words(language).one_layer_short : turn_limit_text(language)),
      std::nullopt};
  Outcome o;
  std::optional<CoilDesign> design;
  if (a.wire) {
    design = design_coil(L, in_metres(*a.wire), bobbin);
    // A bobbin given whole whose sum cannot tell its layers apart
    // (inductance/summed_domain.h) has no fewest turns to find.
    if (design->coil.stop == WindingStop::fault) {
      return DesignAnswer{kExitTurnLimit, "", std::string(words(language).not_summed),
                          std::nullopt};
    }
    if (design->coil.stop != WindingStop::reached) return turn_limit;
    if (a.max_ohm) o.meets = meets(*design, *a.max_ohm);
  }
  // The family, for the choice, or for the wire that would meet the
  // resistance where the given one does not.
  if (a.max_ohm && (!a.wire || !*o.meets)) {
    o.family = wire_family(a.family);
    std::vector<DesignWire> metres;
    for (const Wire& f : o.family) metres.push_back(in_metres(f));
    o.choice = choose_wire(L, metres, bobbin, *a.max_ohm);
  }
  Wire wire;
  if (a.wire) {
    wire = *a.wire;
  } else {
    if (!o.choice.chosen) {
      if (o.choice.all_at_turn_limit) return turn_limit;
      return DesignAnswer{kExitTurnLimit, "", std::string(words(language).no_wire), std::nullopt};
    }
    o.family_search = true;
    o.meets = true;
    wire = o.family[*o.choice.chosen];
    for (const WireCandidate& candidate : o.choice.candidates) {
      if (candidate.index == *o.choice.chosen) design = candidate.design;
    }
  }
  o.chosen = chosen(wire, *design, a.L);
  if (o.chosen.report.search.stop == WindingStop::fault) {
    return DesignAnswer{kExitAbnormal, "", "", o.chosen.report.search.condition};
  }
  if (o.chosen.report.search.stop != WindingStop::reached) return turn_limit;
  return o;
}

// The family's lightest coil that keeps to the resistance, where there is
// one: among the candidates.
const WireCandidate* lightest_meeting(const Outcome& o) {
  if (!o.choice.chosen) return nullptr;
  for (const WireCandidate& c : o.choice.candidates) {
    if (c.index == *o.choice.chosen) return &c;
  }
  return nullptr;
}

std::string design_json(const Outcome& o, const DesignAsk& a) {
  const CoilDesign& design = o.chosen.design;
  std::string coil = report_json(o.chosen.values, o.chosen.report);
  while (!coil.empty() && coil.back() == '\n') coil.pop_back();
  std::string out = "{\"inductance_wanted\":" + json_number(from_milli(a.L));
  out += ",\"form\":" + json_string(form_key(design.form));
  out += ",\"bobbin\":" + bobbin_json(design);
  out += ",\"wire\":" + wire_json(o.chosen.wire);
  out += ",\"one_layer\":";
  out += a.one_layer ? "true" : "false";
  out += ",\"max_ohm\":" + (a.max_ohm ? json_number(*a.max_ohm) : std::string("null"));
  out += ",\"meets\":";
  out += o.meets ? (*o.meets ? "true" : "false") : "null";
  out += ",\"coil\":" + coil;
  out += ",\"lightest_meeting\":";
  const WireCandidate* named = o.family_search ? nullptr : lightest_meeting(o);
  out += named != nullptr ? "{\"wire\":" + wire_json(o.family[named->index]) +
                                ",\"bobbin\":" + bobbin_json(named->design) + "}"
                          : "null";
  out += ",\"candidates\":";
  out +=
      o.family_search ? candidates_json(o.choice.candidates, o.family, *o.choice.chosen) : "null";
  return out + "}\n";
}

std::string design_text(const Outcome& o, const DesignAsk& a, Language language, bool omega) {
  const Words& w = words(language);
  std::string out(w.design);
  out += ": IND " + shortest(a.L) + " mH; ";
  out += form_words(o.chosen.design.form, o.family_search, w);
  if (a.one_layer) {
    out += "; ";
    out += w.one_layer;
  }
  out += "\n\n";
  out += coil_text(o.chosen, w, language, omega);
  if (a.max_ohm) {
    std::string line(w.allowed);
    line += " " + shortest(*a.max_ohm) + (omega ? " Ω: " : " Ohm: ");
    line += *o.meets ? w.met : w.not_met;
    if (!*o.meets) {
      line += "; ";
      if (const WireCandidate* named = lightest_meeting(o); named != nullptr) {
        line += w.lightest_meeting;
        line += ": " + wire_argument(o.family[named->index]);
        line += w.on;
        line +=
            " " + shortest(named->design.inner) + " x " + shortest(named->design.length) + " mm";
      } else {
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
    out += candidates_text(o.choice.candidates, o.family, *o.choice.chosen, w, omega);
  }
  out += "\n";
  out += w.whole;
  out += " " + report_command(o.chosen.design, o.chosen.wire, a.L) + "\n";
  return out;
}

}  // namespace

DesignAnswer design_answer(const DesignAsk& a, bool json, Language language, Charset charset) {
  std::variant<Outcome, DesignAnswer> decided = decide(a, language);
  if (DesignAnswer* problem = std::get_if<DesignAnswer>(&decided)) return std::move(*problem);
  const Outcome& o = std::get<Outcome>(decided);
  DesignAnswer answer;
  answer.out = json ? design_json(o, a) : design_text(o, a, language, charset == Charset::utf8);
  return answer;
}

}  // namespace aircoil
