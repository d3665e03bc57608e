/*
 * Turns a wound coil into the inputs of the frequency calculation and writes the result out, as
 * text in two languages or as a JSON object. frequency_figures fills a WoundWinding and calls
 * coil_at_frequency; the optional it returns goes to frequency_text or frequency_json, which only
 * choose words and format figures. A figure that is not finite is the signal they share: the text
 * puts words in its place, the JSON null. The sentences come from two tables of one shape, whose
 * marks, such as %C, are filled in by name.
 */
#include "report/frequency_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "inductance/turn_layout.h"
#include "report/figure_text.h"
#include "report/json.h"
#include "report/paragraph.h"

namespace aircoil {

namespace {

// Both tables fill these fields by position, so a text added, dropped or moved here has to change
// at the same place in each of them. Neighbouring literals join into one text: a comma forgotten
// between two entries still compiles, but shifts every later text up by one field and leaves the
// last one empty.
struct Words {
  std::string_view single, layers, insulated, sections, sections_insulated, unknown, too_short,
      no_inductance, resonance, end_condition, at, skin_depth, skin_factor, proximity_factor,
      medhurst, dowell, none, ac_resistance, q, apparent_inductance, apparent_resistance,
      not_lumped, no_resonance;
};

// clang-format off
constexpr Words kEnglish = {
  "Self-capacitance %C (one layer: Knight's formula, fitted to Medhurst's measurements, with "
  "the former's permittivity %E inside the winding and air outside)",
  "Self-capacitance about %L to %C (an estimate: the energy between adjacent layers, through "
  "the enamel and the air between the wires, for an enamel permittivity from 3 to 4)",
  "Self-capacitance about %L to %C (an estimate: the energy between adjacent layers, through "
  "the enamel, the insulation and the air between the wires, for an enamel permittivity from 3 "
  "to 4; the insulation's permittivity is not known, so the lower end counts it as air and the "
  "upper as closing the gap)",
  "Self-capacitance about %R (an estimate: the %K sections in series, each with its own "
  "self-capacitance, shared as the voltage spreads over their turns; the capacitance across the "
  "gaps between sections is left out%I)",
  "; the insulation between layers, its permittivity not known, counted as air at the lower end "
  "and as closing the gap at the upper",
  "Self-capacitance: for several layers it needs the enamel's thickness; name the wire by "
  "gauge, or give --copper",
  "Self-capacitance: a layer shorter than a tenth of its diameter is outside Medhurst's "
  "measurements (l/D from 0.1 to 50), on which Knight's formula stands",
  "; self-resonance: cannot be computed without the summed inductance.",
  "; self-resonance %F",
  ", across the ends with one of them earthed.",
  "at", "skin depth", "skin factor", "proximity factor", " (Medhurst)", " (Dowell)", "",
  "AC resistance", "Q", "apparent inductance", "apparent resistance",
  "At %F the coil is past 0.8 of its self-resonance: it is no lumped inductance there, so Q "
  "and the apparent inductance and resistance are not given.",
  "Without its self-resonance the coil's Q and apparent inductance and resistance are not "
  "given.",
};

// The marks are the same as in the English table and may stand in another order, since they are
// looked up by name. Endings matter too: the code adds words straight after a text, so a
// continuation brings its own "; " or ", ".
constexpr Words kHungarian = {
  "Saját kapacitás %C (egy réteg: Knight képlete, Medhurst méréseihez illesztve, a "
  "tekercsen belül a csévetest %E permittivitásával, kívül levegővel)",
  "Saját kapacitás körülbelül %L és %C között (becslés: a szomszédos rétegek közötti "
  "energia a zománcon és a vezetékek közötti levegőn át, 3 és 4 közötti zománcpermittivitással)",
  "Saját kapacitás körülbelül %L és %C között (becslés: a szomszédos rétegek közötti "
  "energia a zománcon, a szigetelésen és a vezetékek közötti levegőn át, 3 és 4 közötti "
  "zománcpermittivitással; a szigetelés permittivitása nem ismert, ezért az alsó érték "
  "levegőnek veszi, a felső úgy, mintha a rés nem volna)",
  "Saját kapacitás körülbelül %R (becslés: a %K szekció sorba kötve, mindegyik a saját "
  "kapacitásával, ahogy a feszültség a meneteken eloszlik; a szekciók közötti réseken át "
  "jelentkező kapacitást nem vettük figyelembe%I)",
  "; a rétegek közötti szigetelést, mivel permittivitása nem ismert, az alsó érték levegőnek "
  "veszi, a felső úgy, mintha a rés nem volna",
  "Saját kapacitás: több rétegnél a zománc vastagsága kell hozzá; adja meg a vezetéket "
  "huzalszámmal, vagy adja meg a --copper értékét",
  "Saját kapacitás: az átmérője tizedénél rövidebb réteg kívül esik Medhurst mérésein "
  "(l/D 0,1 és 50 között), amelyekre Knight képlete épül",
  "; saját rezonancia: az összegzett induktivitás nélkül nem számítható ki.",
  "; saját rezonancia %F",
  ", a két vége között, az egyik földelve.",
  "frekvencia", "behatolási mélység", "szkinhatás szorzója", "közelségi szorzó",
  " (Medhurst)", " (Dowell)", "",
  "váltakozó áramú ellenállás", "jósági tényező (Q)", "látszólagos induktivitás",
  "látszólagos ellenállás",
  "%F frekvencián a tekercs túl van saját rezonanciájának 0,8-szeresén: ott már nem "
  "koncentrált induktivitás, ezért a Q-t, a látszólagos induktivitást és ellenállást nem "
  "adjuk meg.",
  "Saját rezonancia nélkül a tekercs Q-ját, látszólagos induktivitását és ellenállását nem "
  "adjuk meg.",
};
// clang-format on

std::string replaced(std::string_view text, std::string_view mark, const std::string& by) {
  // Only the first occurrence is filled, and a text without the mark comes back unchanged. Nested
  // calls search the text already filled in, so what is put in must not itself contain a mark
  // still to be replaced.
  std::string out(text);
  const std::size_t at = out.find(mark);
  if (at != std::string::npos) out.replace(at, mark.size(), by);
  return out;
}

}  // namespace

std::string prefixed(double value, std::string_view unit, bool utf8) {
  static constexpr std::array<std::string_view, 9> kPrefixes{"p", "n", "µ", "m", "",
                                                             "k", "M", "G", "T"};
  // Index 4 is the empty prefix; each step down or up the table is a factor of 1000.
  int i = 4;
  double scaled = value;
  // The bounds are those of the figure rounded to four digits, not 1 and 1000 themselves: 0.99996
  // stays as it is and reads 1.000, where a bound of 1 would have scaled it to 999.96 and printed
  // 1000 of the smaller prefix. For 4.7e-11 the loop runs four times, to 47 and index 0: 47.00 p.
  while (i > 0 && std::fabs(scaled) < 0.99995) {
    scaled *= 1000;
    --i;
  }
  // The upper bound is the lower one times 1000, so this loop does not undo the one above. 999.96
  // would round to 1000 and becomes 1.000 k instead.
  while (i < 8 && std::fabs(scaled) >= 999.95) {
    scaled /= 1000;
    ++i;
  }
  // Far beyond the prefixes, the value itself in four digits: 1.000e-40 Hz
  // (but 0.7636 pF).
  if (std::fabs(scaled) < 0.001 || std::fabs(scaled) >= 9999.5) {
    // Small values get here only from the "p" end and large ones only from the "T" end, as the
    // loops stop nowhere else outside the range. Zero also ends here, scaled down to index 0 and
    // still zero, and is written without a prefix.
    return four_digits(value) + " " + std::string(unit);
  }
  const auto index = static_cast<std::size_t>(i);
  const std::string_view prefix = (index == 2 && !utf8) ? "u" : kPrefixes[index];
  return four_digits(scaled) + " " + std::string(prefix) + std::string(unit);
}

std::optional<CoilAtFrequency> frequency_figures(const CoilValues& v, const WindingFigures* f,
                                                 const FrequencyAsk& ask) {
  // A null winding is answered before anything is read from it; the writers below take the empty
  // optional as nothing to say.
  if (f == nullptr) return std::nullopt;
  WoundWinding w;
  w.layer_turns = f->layer_turns;
  w.d = v.d;
  w.Cu = v.Cu;
  w.copper = v.copper_diameter;
  // This may be not a number, when the summed inductance is outside its domain. It is passed on as
  // it is, and the text has its own ending for a resonance that cannot be given.
  w.inductance = f->inductance;
  w.resistance = f->resistance;
  w.pitch = v.laying.pitch;
  w.interlayer = v.laying.interlayer;
  w.orthocyclic = v.laying.orthocyclic;
  const std::int32_t K = v.laying.sections;
  // Each section is laid by itself, with its own length and its own share of the turns, and only
  // its turns per layer are kept. With a single section the condition fails at once and w.sections
  // stays empty; w.layer_turns describes the whole coil in both cases.
  for (std::int32_t k = 0; K > 1 && k < K; ++k) {
    w.sections.push_back(lay_wound_turns(section_length(v.l, v.laying), v.Cu, one_section(v.laying),
                                         section_turns(f->N, K, k))
                             .layer_turns);
  }
  // A frequency not asked for travels as an empty optional, not as 0 Hz.
  std::optional<double> at;
  if (ask.at) at = *ask.at;
  return coil_at_frequency(w, ask.former_permittivity, at);
}

std::string frequency_text(const std::optional<CoilAtFrequency>& c, const FrequencyAsk& ask,
                           Language language, Charset charset) {
  if (!c) return "";
  const bool hu = language == Language::hungarian;
  const Words& t = hu ? kHungarian : kEnglish;
  const bool utf8 = charset == Charset::utf8;
  const bool ask_insulated = c->insulated;
  std::string sentence;
  // The sentences chosen here have no full stop yet; the block after the switch ends them,
  // according to what could be computed.
  switch (c->capacitance_model) {
    case CapacitanceModel::single_layer:
      sentence = replaced(replaced(t.single, "%C", prefixed(c->self_capacitance, "F", utf8)), "%E",
                          shortest(ask.former_permittivity));
      break;
    case CapacitanceModel::layers:
      // %C takes the upper end of the estimate and %L the lower, though %L is read first in the
      // sentence.
      sentence = replaced(replaced(ask_insulated ? t.insulated : t.layers, "%C",
                                   prefixed(c->self_capacitance, "F", utf8)),
                          "%L", prefixed(c->self_capacitance_low, "F", utf8));
      break;
    case CapacitanceModel::sections: {
      // When both ends are the same number, one figure is written instead of a range from a value
      // to itself. Otherwise 4e-11 and 5e-11 give "40.00 pF to 50.00 pF", or in Hungarian "40.00
      // pF és 50.00 pF között", where the closing word belongs to the range and so is added here,
      // not in the table.
      const bool one = c->self_capacitance_low == c->self_capacitance;
      const std::string range =
          one ? prefixed(c->self_capacitance, "F", utf8)
              : prefixed(c->self_capacitance_low, "F", utf8) + (hu ? " és " : " to ") +
                    prefixed(c->self_capacitance, "F", utf8) + (hu ? " között" : "");
      sentence =
          replaced(replaced(replaced(t.sections, "%R", range), "%K", std::to_string(c->sections)),
                   "%I", c->insulated ? std::string(t.sections_insulated) : "");
      break;
    }
    case CapacitanceModel::unknown: sentence = std::string(t.unknown); break;
    case CapacitanceModel::too_short: sentence = std::string(t.too_short); break;
  }
  // The ending depends on the figures, not on the model: a capacitance with a resonance, a
  // capacitance without one, or neither. The first two endings bring their own full stop, the last
  // gets it here.
  if (std::isfinite(c->self_capacitance)) {
    if (std::isfinite(c->self_resonance)) {
      sentence += replaced(t.resonance, "%F", prefixed(c->self_resonance, "Hz", utf8));
      sentence += t.end_condition;
    } else {
      sentence += t.no_inductance;
    }
  } else {
    sentence += ".";
  }
  std::string out = "\n";
  append_paragraph(out, sentence);
  if (!c->at) return out;

  const AtFrequency& a = *c->at;
  const std::string_view model = c->proximity_model == ProximityModel::medhurst ? t.medhurst
                                 : c->proximity_model == ProximityModel::dowell ? t.dowell
                                                                                : t.none;
  const std::string not_given(not_computable_text(language));
  // The text is an argument and so is built before the test, even for a value that is not finite.
  // prefixed has to cope with that: with not a number its comparisons are all false and the loops
  // do not run, and with infinity the index stops at 8.
  const auto or_not = [&](double value, const std::string& text) {
    return std::isfinite(value) ? text : not_given;
  };
  // The rows are complete before any is written, because the column widths are taken from all of
  // them.
  const std::vector<std::pair<std::string, std::string>> rows{
      {std::string(t.at), prefixed(a.at, "Hz", utf8)},
      {std::string(t.skin_depth), prefixed(a.skin_depth, "m", utf8)},
      {std::string(t.skin_factor), four_digits(a.skin_factor)},
      {std::string(t.proximity_factor) + std::string(model), four_digits(a.proximity_factor)},
      {std::string(t.ac_resistance), ohms(a.ac_resistance, utf8)},
      {std::string(t.q), or_not(a.q, four_digits(a.q))},
      {std::string(t.apparent_inductance),
       or_not(a.apparent_inductance, prefixed(a.apparent_inductance, "H", utf8))},
      {std::string(t.apparent_resistance),
       or_not(a.apparent_resistance, ohms(a.apparent_resistance, utf8))},
  };
  std::size_t label_width = 0;
  std::size_t value_width = 0;
  for (const auto& [label, value] : rows) {
    label_width = std::max(label_width, width(label));
    value_width = std::max(value_width, width(value));
  }
  out += '\n';
  for (const auto& [label, value] : rows) {
    out += label;
    // Labels stand left and values right, at least two spaces apart. With a widest label of 19 and
    // a widest value of 8, "Q" and "85.20" get 19 - 1 + 2 + 8 - 5 = 23 spaces. The widths count
    // characters, as Ω, µ and the accented letters take more than one byte. Read from left to
    // right, the unsigned sum does not drop below zero.
    out.append(label_width - width(label) + 2 + value_width - width(value), ' ');
    out += value;
    out += '\n';
  }
  // Two cases share this flag, and the resonance tells them apart: if it is finite, the note names
  // the working frequency as too close to it; if not, the note says that the resonance is missing.
  if (!a.lumped) {
    out += '\n';
    append_paragraph(out, std::isfinite(c->self_resonance)
                              ? replaced(t.not_lumped, "%F", prefixed(a.at, "Hz", utf8))
                              : std::string(t.no_resonance));
  }
  return out;
}

std::string frequency_json(const std::optional<CoilAtFrequency>& c) {
  if (!c) return "null";
  std::string out = "{\"self_capacitance\":" + json_number(c->self_capacitance);
  out += ",\"self_resonance\":" + json_number(c->self_resonance);
  // The names carry their own quotes, so that null can be written bare through the same variable.
  // Both cases without a capacitance give null and are not told apart here.
  std::string_view model = "null";
  switch (c->capacitance_model) {
    case CapacitanceModel::single_layer: model = "\"single_layer\""; break;
    case CapacitanceModel::layers: model = "\"layers_estimate\""; break;
    case CapacitanceModel::sections: model = "\"sections_estimate\""; break;
    case CapacitanceModel::unknown:
    case CapacitanceModel::too_short: model = "null"; break;
  }
  out += ",\"capacitance_model\":";
  out += model;
  if (c->at) {
    const AtFrequency& a = *c->at;
    // The frequency as the float it was given as: 0.001, not its double's
    // seventeen digits.
    out += ",\"at\":" + json_number(static_cast<float>(a.at));
    // The order here is the order of the keys. These and "at" are left out altogether when no
    // frequency was asked, while a figure that cannot be given keeps its key, with null.
    const std::pair<std::string_view, double> figures[] = {
        {"skin_depth", a.skin_depth},
        {"ac_resistance", a.ac_resistance},
        {"skin_factor", a.skin_factor},
        {"proximity_factor", a.proximity_factor},
        {"q", a.q},
        {"apparent_inductance", a.apparent_inductance},
        {"apparent_resistance", a.apparent_resistance}};
    for (const auto& [key, value] : figures) {
      out += ",\"";
      out += key;
      out += "\":";
      out += json_number(value);
    }
  }
  // There is no line feed, because the object is set as a value inside the answer's own object.
  return out + "}";
}

}  // namespace aircoil
