/*
 * Turns computed figures into the text a person reads, in English or Hungarian. Both forms start
 * with the values as given, then format each figure into a cell with its unit and let one table
 * function align the cells. The full report sets two or three windings side by side and adds the
 * notes that its flags call for; the turns form shows a single winding without a header. The
 * figures arrive ready: only units and digits are settled here.
 */
#include "command_line/report.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "console/float_chars.h"
#include "console/float_text.h"

namespace aircoil {

namespace {

// Numbers in the C locale's notation whatever the locale.
std::string fixed(double value, int decimals) { return fixed_text(value, decimals); }

// The shortest text that reads back as the float: a value as it was given.
std::string shortest(float value) { return shortest_text(value); }

std::string general(double value, int digits) { return general_text(value, digits); }

// Characters, not bytes, for aligning UTF-8.
std::size_t width(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a character and are not counted: "réz" is four bytes but
  // three wide.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void pad(std::string& out, std::size_t n) { out.append(n, ' '); }

// A sentence in lines of at most 78 characters, broken at blanks.
void wrap(std::string& out, std::string_view text) {
  constexpr std::size_t kColumns = 78;
  while (width(text) > kColumns) {
    std::size_t cut = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Width grows with i, so the last blank that passes gives the longest line that fits. The
      // blank itself may be the 79th character, as it is not written.
      if (text[i] == ' ' && width(text.substr(0, i)) <= kColumns) cut = i;
    }
    // No blank to break at within the limit: the rest goes out as one long line. Without this the
    // loop would never end, as a cut of 0 at a text without a leading blank makes no progress.
    if (cut == 0) break;
    out += text.substr(0, cut);
    out += '\n';
    text.remove_prefix(cut + 1);
  }
  out += text;
  out += '\n';
}

// The label is only a view, so its text must outlive the row; the cells own theirs.
struct Row {
  std::string_view label;
  std::vector<std::string> cells;
};

// Labels left, every column right-aligned under its header, two blanks
// between columns.
std::string table(const std::vector<std::string>& header, const std::vector<Row>& rows) {
  std::size_t label_width = 0;
  // One width for each header entry, and the rows index into it unchecked: a row may have fewer
  // cells than the header, but not more.
  std::vector<std::size_t> widths(header.size());
  for (std::size_t c = 0; c < header.size(); ++c) widths[c] = width(header[c]);
  for (const Row& row : rows) {
    label_width = std::max(label_width, width(row.label));
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      widths[c] = std::max(widths[c], width(row.cells[c]));
    }
  }
  std::string out;
  const auto line = [&](std::string_view label, const std::vector<std::string>& cells) {
    out += label;
    pad(out, label_width - width(label));
    for (std::size_t c = 0; c < cells.size(); ++c) {
      // widths[c] is the maximum over the header and the rows, so this unsigned difference cannot
      // wrap below zero. With a widest cell of 8 characters, one of 5 gets 2 + 3 blanks before it.
      pad(out, 2 + widths[c] - width(cells[c]));
      out += cells[c];
    }
    out += '\n';
  };
  line("", header);
  for (const Row& row : rows) line(row.label, row.cells);
  return out;
}

// Hundredths of a millimetre for any bobbin a hand can wind; beyond that
// (a kilometre across, or under a hundredth) four digits, as for the
// other quantities, not thirty digits of a float's bits or a bare 0.00.
std::string millimetres(double metres) {
  const double mm = metres * 1e3;
  const bool handy = mm == 0 || (std::abs(mm) >= 0.01 && std::abs(mm) < 1e6);
  return (handy ? fixed(mm, 2) : general(mm, 4)) + " mm";
}
std::string millihenries(double henries) { return general(henries * 1e3, 5) + " mH"; }
std::string ohms(double ohm) { return general(ohm, 4) + " Ohm"; }
std::string grams(double kg) { return general(kg * 1e3, 4) + " g"; }
std::string metres(float m) { return std::string(FloatText(m).view()) + " m"; }
// The search's own length exactly as the plain line writes it.
std::string length(const WindingFigures& f) {
  // A winding without a search length has its summed one narrowed to float, so that both kinds are
  // written by the same float formatting.
  return metres(f.search_length ? *f.search_length : static_cast<float>(f.wire_length));
}
std::string percent(double fraction) { return fixed(fraction * 100, 0) + " %"; }
std::string count(std::int64_t n) { return std::to_string(n); }

// The values as given: "D 20 mm, L 30 mm, CU 0.5 mm".
std::string given_line(const CoilValues& v, Language language) {
  // Left without a line end, because each caller goes on with its own last value, IND or N.
  std::string out = "D " + shortest(v.given[0]) + " mm, L " + shortest(v.given[1]) + " mm, CU " +
                    shortest(v.given[2]) + " mm";
  // Present only where the copper diameter is known apart from CU, as in "CU 0.5 mm (copper 0.45
  // mm)".
  if (v.copper) {
    out += language == Language::hungarian ? " (réz " : " (copper ";
    out += shortest(*v.copper) + " mm)";
  }
  return out;
}

// Filled by position in the two tables below, so a new or moved member needs the same change in
// both. All members have one type, and two swapped texts would compile without complaint.
struct Labels {
  std::string_view formula, summed, spread;
  std::string_view turns, layers, capacity, last_turns, last_fill, thickness, outer, length,
      resistance, mass, inductance, ratio, formula_inductance;
  std::string_view length_note, summed_limit, spread_limit;
  std::string_view under_half, two_layers, part_filled, deeper;
};

// clang-format off
constexpr Labels kEnglish = {
  "formula", "summed", "spread evenly",
  "turns", "layers", "turns a full layer holds", "turns in the last layer",
  "last layer full", "winding thickness", "outer diameter", "wire length",
  "DC resistance at 20 °C", "copper mass", "inductance, summed", "summed / wanted",
  "inductance, formula",
  "Wire length: the formula's own in its column; elsewhere the turns as laid, each layer at "
  "its mean diameter.",
  "32767 turns laid side by side do not reach it.",
  "Spread evenly, one layer of turns does not reach it.",
  "Note: the last layer is under half full; the formula counts it as a full one, and such "
  "coils come out up to 21 % low.",
  "Note: two layers are the formula's weakest case of several, from 20 % low to 15 % high.",
  "Note: the formula spreads the turns over the whole bobbin; spread them evenly over it.",
  "Note: the winding is deeper than it is long; such thick windings come out a few per cent "
  "below the formula.",
};

// Neighbouring literals join into one text, and only a comma ends a member. A comma lost between
// two labels would merge them, shift those after them by one and leave the last member empty.
constexpr Labels kHungarian = {
  "képlet", "összegezve", "egyenletesen",
  "menetszám", "rétegek", "menet egy teli rétegben", "menet az utolsó rétegben",
  "az utolsó réteg telítettsége", "a tekercselés vastagsága", "külső átmérő",
  "vezetékhossz", "egyenáramú ellenállás 20 °C-on", "a réz tömege",
  "induktivitás, összegezve", "összegezve / kívánt", "induktivitás, képlet",
  "Vezetékhossz: a képlet oszlopában a képlet saját értéke, a többiben a lerakott meneteké, "
  "minden réteg a közepes átmérőjén.",
  "32767 egymás mellé tekert menet sem éri el.",
  "Egyenletesen elosztva egy réteg menet sem éri el.",
  "Megjegyzés: az utolsó réteg félig sincs tele; a képlet teljesnek veszi, és az ilyen "
  "tekercs akár 21 %-kal kisebb lesz.",
  "Megjegyzés: a két réteg a képlet leggyengébb többrétegű esete, 20 %-kal kevesebb és "
  "15 %-kal több között.",
  "Megjegyzés: a képlet a meneteket a csévetest teljes hosszán elosztva számolja; tekerje "
  "őket egyenletesen elosztva.",
  "Megjegyzés: a tekercselés vastagabb, mint amilyen hosszú; az ilyen vastag tekercs "
  "néhány százalékkal a képlet értéke alatt marad.",
};
// clang-format on

const Labels& labels(Language language) {
  return language == Language::hungarian ? kHungarian : kEnglish;
}

}  // namespace

// Header and columns are built in parallel: entry c of one belongs to entry c of the other. The
// columns are pointers into `r`, which outlives them, so no figures are copied.
std::string report_text(const CoilValues& v, const ReportFigures& r, Language language) {
  const Labels& t = labels(language);
  std::vector<std::string> header{std::string(t.formula), std::string(t.summed)};
  std::vector<const WindingFigures*> columns{&r.formula, &r.summed};
  // Without the evenly spread winding the table has two columns, and no cell is left blank for a
  // third.
  if (r.spread) {
    header.emplace_back(t.spread);
    columns.push_back(&*r.spread);
  }
  // Calls `cell` once for each column, which gives every row exactly as many cells as the header
  // has entries, as the table requires.
  const auto row = [&](std::string_view label, auto cell) {
    Row out{label, {}};
    for (const WindingFigures* f : columns) out.cells.push_back(cell(*f));
    return out;
  };
  // The rows appear in this order. The last layer's turns come from layer_turns.back(), so each
  // winding passed in must have at least one layer.
  std::vector<Row> rows{
      row(t.turns, [](const WindingFigures& f) { return count(f.N); }),
      row(t.layers, [](const WindingFigures& f) { return count(std::ssize(f.layer_turns)); }),
      row(t.capacity,
          [](const WindingFigures& f) { return std::string(FloatText(f.capacity).view()); }),
      row(t.last_turns, [](const WindingFigures& f) { return count(f.layer_turns.back()); }),
      row(t.last_fill, [](const WindingFigures& f) { return percent(f.last_fill); }),
      row(t.thickness, [](const WindingFigures& f) { return millimetres(f.thickness); }),
      row(t.outer, [](const WindingFigures& f) { return millimetres(f.outer_diameter); }),
      row(t.length, [](const WindingFigures& f) { return length(f); }),
      row(t.resistance, [](const WindingFigures& f) { return ohms(f.resistance); }),
      row(t.mass, [](const WindingFigures& f) { return grams(f.mass); }),
      row(t.inductance, [](const WindingFigures& f) { return millihenries(f.inductance); }),
      row(t.ratio, [](const WindingFigures& f) { return fixed(f.ratio, 4); }),
  };

  // The wanted inductance is already in mH and is printed as given, while the computed ones are in
  // henries and pass through millihenries().
  std::string out = given_line(v, language) + ", IND " + shortest(v.given[3]) + " mH\n\n";
  out += table(header, rows);
  out += '\n';
  wrap(out, t.length_note);
  // The conditions are independent, so several sentences can follow one another, each starting on
  // its own line. The note on wire length above is unconditional.
  if (!r.summed.reached) wrap(out, t.summed_limit);
  if (r.spread_out_of_reach) wrap(out, t.spread_limit);
  if (r.weak.last_layer_under_half) wrap(out, t.under_half);
  if (r.weak.two_layers) wrap(out, t.two_layers);
  if (r.weak.part_filled_layer) wrap(out, t.part_filled);
  if (r.weak.deeper_than_long) wrap(out, t.deeper);
  return out;
}

// The first row is the formula's inductance for the turns wound; the others come from the summed
// winding, so the two inductances stand one above the other for comparison.
std::string turns_text(const CoilValues& v, const TurnsFigures& f, Language language) {
  const Labels& t = labels(language);
  const WindingFigures& s = f.summed;
  const std::vector<Row> rows{
      {t.formula_inductance, {millihenries(f.wound.Lpr)}},
      {t.inductance, {millihenries(s.inductance)}},
      {t.layers, {count(std::ssize(s.layer_turns))}},
      {t.outer, {millimetres(s.outer_diameter)}},
      {t.length, {length(s)}},
      {t.resistance, {ohms(s.resistance)}},
      {t.mass, {grams(s.mass)}},
  };
  std::string out = given_line(v, language) + ", N " + count(f.wound.winding.N) + "\n\n";
  // No header: one column.
  std::string body = table({""}, rows);
  // The table always writes a header line, here nothing but blanks, and this drops it up to and
  // including its line end. The empty header has width 0 and so does not widen the column.
  out += body.substr(body.find('\n') + 1);
  return out;
}

// Returns a view of a literal, valid for the whole run, with no line end of its own.
std::string_view turn_limit_text(Language language) {
  return language == Language::hungarian ? "a kívánt induktivitás 32767 menettel sem érhető el"
                                         : "32767 turns do not reach the inductance wanted";
}

}  // namespace aircoil
