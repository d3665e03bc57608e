/*
 * Turns computed coil figures into finished plain-text answers: report_text for a wanted
 * inductance, turns_text for a given number of turns. Both take the same path, appending to one
 * string the opening line of values, the wire sentence, an aligned table and the notes that apply.
 * Cells are formatted through a Style, which holds language, charset and units for the whole
 * answer, and only then measured by table(), so a text must have its final spelling before it gets
 * there. The fixed wording comes from two parallel label tables, one for each language.
 */
#include "report/report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "report/figure_text.h"
#include "report/paragraph.h"
#include "report/winding_report.h"
#include "wire/copper.h"
#include "wire/wire.h"

namespace aircoil {

namespace {

// The count is unsigned, so a caller that subtracts widths must take the smaller from the larger;
// table() can, because its column widths are maxima over the same cells.
void pad(std::string& out, std::size_t n) { out.append(n, ' '); }

// One line of the table. It may have fewer cells than the header has columns but never more, since
// table() indexes its widths, sized by the header, with the cell's position.
struct Row {
  std::string label;
  std::vector<std::string> cells;
};

// Labels left, every column right-aligned under its header, two blanks
// between columns.
std::string table(const std::vector<std::string>& header, const std::vector<Row>& rows) {
  // Only the rows' labels count towards this width, because the header line is written with an
  // empty label. Measuring and padding both use width() rather than size(): "külső átmérő" takes
  // more bytes than characters, and padding by bytes would shift its row.
  std::size_t label_width = 0;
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
      // Cannot wrap below zero, as widths[c] is at least the width of this cell. With a column 9
      // wide and a cell of 7, 2 + 9 - 7 gives 4 blanks before it.
      pad(out, 2 + widths[c] - width(cells[c]));
      out += cells[c];
    }
    // A row with its last cells empty (a figure of the formula's alone)
    // ends at its last figure.
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // The feed comes after the trimming, so the loop above stops at the previous row's feed at the
    // latest and cannot eat into that row. A header of one empty cell shrinks to this feed alone,
    // which turns_text relies on.
    out += '\n';
  };
  line("", header);
  for (const Row& row : rows) line(row.label, row.cells);
  return out;
}

std::string percent(double fraction) { return fixed(fraction * 100, 0) + " %"; }
std::string signed_percent(double fraction) {
  return (fraction >= 0 ? "+" : "") + fixed(fraction * 100, 2) + " %";
}

// A plain function taking one double, so that it can be handed to given_or as its formatter, as
// henries is.
std::string ratio(double r) { return fixed(r, 4); }
// The figure's text, or the words that say it cannot be given.
std::string given_or(double figure, std::string (*text)(double), Language language) {
  // The formatter runs only on a figure that passed can_be_given; otherwise the words take the
  // whole cell, without a unit.
  return can_be_given(figure) ? text(figure) : std::string(not_computable_text(language));
}
std::string count(std::int64_t n) { return std::to_string(n); }
// "1 turn", "2 turns"; Hungarian keeps the singular after any number.
std::string turns_of(std::int64_t n) { return count(n) + (n == 1 ? " turn" : " turns"); }

// How the figures are written for one charset: the ohm sign where it has
// one (UTF-8), "Ohm" where it does not; in ASCII, the words as they will
// leave ("deg C"), so that they are measured as they will stand.
struct Style {
  // The order of the fields matters: omega and imperial are initialised from charset and units,
  // which must be declared before them. Callers give the first three in braces and leave the last
  // two to be derived.
  Language language;
  Charset charset;
  UnitSystem units = UnitSystem::metric;
  bool omega = charset == Charset::utf8;
  bool imperial = units == UnitSystem::imperial;
  // The qualified name is needed, because inside Style the plain name finds this member and not
  // the free function.
  std::string ohms(double ohm) const { return aircoil::ohms(ohm, omega); }
  // A bobbin's or a winding's size, the wire's length, the copper's mass.
  std::string size(double m) const { return size_in(m, units); }
  std::string wire(double m) const { return wire_length_in(m, units); }
  std::string weight(double kg) const { return mass_in(kg, units); }
  // A wire's diameter as its table gives it, in mm.
  std::string diameter(float mm) const {
    // Thin wires get a fourth decimal: 0.05 is written "0.0500 mm", while 0.5 is written "0.500
    // mm".
    if (!imperial) return fixed(mm, mm < 0.1F ? 4 : 3) + " mm";
    // inches and mils take metres, hence the division by 1000, done in double so that the float's
    // value is not rounded once more.
    return inches(double{mm} / 1000) + " (" + mils(double{mm} / 1000) + ")";
  }
  std::string words(std::string_view text) const {
    return charset == Charset::ascii ? encode_lines(text, charset) : std::string(text);
  }
};

// The values as given: "D 20 mm, L 30 mm, CU 0.5 mm".
std::string given_line(const CoilValues& v, Language language) {
  // Holds only the first three given values, CU last, and has no line end: report_text adds IND
  // from given[3], turns_text adds N, and each closes the line itself. The numbers are echoed in
  // millimetres as given, whatever units the rest of the answer uses.
  std::string out = "D " + shortest(v.given[0]) + " mm, L " + shortest(v.given[1]) + " mm, CU " +
                    shortest(v.given[2]) + " mm";
  if (v.copper) {
    out += language == Language::hungarian ? " (réz " : " (copper ";
    out += shortest(*v.copper) + " mm)";
  }
  out += winding_given_text(v, language);
  return out;
}

// What the wire is: a gauge's name, its copper and its overall diameter;
// or what a plain CU is taken to be.
std::string wire_line(const CoilValues& v, const Style& s) {
  const Language language = s.language;
  const bool hu = language == Language::hungarian;
  const Wire& w = v.wire;
  // A plain CU has no gauge name and no table entry, so both of its cases return here and the code
  // below deals with gauges only.
  if (w.system == GaugeSystem::diameter) {
    if (v.copper) {
      return hu ? "Vezeték: CU a zománccal együtt mért átmérő, a réz " + shortest(w.copper) + " mm."
                : "Wire: CU is the overall diameter, enamel included; the copper is " +
                      shortest(w.copper) + " mm.";
    }
    return hu ? "Vezeték: CU a zománccal együtt mért átmérő; a réz átmérőjét a --copper adja meg, "
                "nélküle a réz is CU."
              : "Wire: CU is the overall diameter, enamel included; --copper gives the bare "
                "copper's, which is otherwise taken as CU.";
  }
  const NameLanguage name = hu ? NameLanguage::hungarian : NameLanguage::english;
  std::string out = (hu ? "Vezeték: " : "Wire: ") + wire_name(w, name) + ": ";
  out += (hu ? "réz " : "copper ") + s.diameter(w.copper) + ", ";
  out += (hu ? "a zománccal legfeljebb " : "overall at most ") + s.diameter(w.pitch) + ".";
  // The source of the overall diameter has one value, so at most one of the three explanations
  // from here on is added. Any other source adds nothing, and the sentence ends with the
  // diameters.
  if (w.overall == OverallSource::interpolated) {
    out += hu ? " A táblázatokban ennek a méretnek nincs legnagyobb külső átmérője: a zománc "
                "vastagságát a szomszédos méretekből interpoláltuk."
              : " The tables give no overall diameter for this size: the enamel's increase is "
                "interpolated from the neighbouring sizes.";
  }
  if (w.overall == OverallSource::heavy_bound) {
    out += hu ? " A táblázatokban ennek a méretnek nincs legnagyobb külső átmérője, és csak az "
                "egyik oldalán van ilyen méret: a heavy build legnagyobb átmérője korlátozza, "
                "ezt vettük, hogy a menetek biztosan elférjenek."
              : " The tables give no overall diameter for this size, and have one on one side "
                "only: the heavy build's maximum bounds it, and is taken, so that the turns "
                "surely fit.";
  }
  if (w.overall == OverallSource::quad_bound) {
    out += hu ? " A táblázatokban ennek a méretnek nincs legnagyobb külső átmérője, és csak az "
                "egyik oldalán van ilyen méret: a négyszeres zománc legnagyobb átmérője "
                "korlátozza, ezt vettük, hogy a menetek biztosan elférjenek."
              : " The tables give no overall diameter for this size, and have one on one side "
                "only: the quad build's maximum bounds it, and is taken, so that the turns "
                "surely fit.";
  }
  return out;
}

// "5 layers, 4 of 60 turns and the last of 57"; "one layer"; "5 layers of
// 60 turns".
std::string layers_phrase(const WindingFigures& f, Language language) {
  // Needs at least one layer. The case of one layer must return first, since the next test reads
  // turns[1].
  const bool hu = language == Language::hungarian;
  const std::vector<std::int32_t>& turns = f.layer_turns;
  const std::size_t n = turns.size();
  if (n == 1) return hu ? "egy rétegben" : "in one layer";
  const std::string layers = count(static_cast<std::int64_t>(n));
  // The test for more than two layers keeps a plain winding of 60 and 57 turns out of this branch,
  // because its second layer differs only by being the last. Layers of 60, 59, 60, 59 and 40 do
  // come here and read "in 5 layers of 60 and 59 turns in turn, the last of 40".
  if (turns[1] != turns[0] && n > 2) {
    // Orthocyclic, the shifted layers one turn shorter.
    return hu ? layers + " rétegben, felváltva " + count(turns[0]) + " és " + count(turns[1]) +
                    " menettel, az utolsó " + count(turns.back()) + " menettel"
              : "in " + layers + " layers of " + count(turns[0]) + " and " + count(turns[1]) +
                    " turns in turn, the last of " + count(turns.back());
  }
  // Comparing the first layer with the last is enough here, as longer windings whose second layer
  // differs have already returned.
  if (turns.back() == turns.front()) {
    return hu ? layers + " rétegben, rétegenként " + count(turns.front()) + " menet"
              : "in " + layers + " layers of " + turns_of(turns.front());
  }
  // What remains has a last layer that differs from the first. Layers of 60, 60, 60, 60 and 57
  // give full = 4, so "in 5 layers, 4 of 60 turns and the last of 57".
  const std::string full = count(static_cast<std::int64_t>(n - 1));
  return hu ? layers + " rétegben (" + full + " réteg " + count(turns.front()) +
                  " menettel, az utolsó " + count(turns.back()) + " menettel)"
            : "in " + layers + " layers, " + full + " of " + turns_of(turns.front()) +
                  " and the last of " + count(turns.back());
}

// The sentence that says what to wind.
std::string count_sentence(const CoilValues& v, const ReportFigures& r, const Style& s) {
  // count_to_wind picks the winding to recommend, and perhaps an evenly spread alternative.
  // Without a side-by-side winding the result is empty, which report_text takes as a sign to leave
  // out both the paragraph and its blank line.
  const bool hu = s.language == Language::hungarian;
  const CountToWind c = count_to_wind(v, r);
  if (c.side_by_side == nullptr) return "";
  const WindingFigures& f = *c.side_by_side;
  // The comparison is in metres, but the text shows the option's own millimetres. Reading the
  // option without a check rests on winding_laying, which sets the laying's pitch only from it, so
  // a pitch above CU means that it was given. A pitch equal to CU leaves the text empty and reads
  // as "side by side".
  const std::string pitch = v.laying.pitch > v.Cu ? shortest(*v.winding.pitch) : "";
  const std::string how = pitch.empty() ? (hu ? "szorosan egymás mellé " : "side by side ")
                          : hu          ? pitch + " mm menetemelkedéssel "
                                        : "at a pitch of " + pitch + " mm ";
  std::string how_laid = how;
  if (v.laying.sections > 1) {
    // The layers phrase is the first section's.
    const std::string k = count(v.laying.sections);
    how_laid += hu ? k + " szekcióban, az elsőt " : "in " + k + " sections, the first ";
  }
  // Turns of 60, 60, 60, 60 and 57 at the wire's own pitch read "Wind 297 turns side by side in 5
  // layers, 4 of 60 turns and the last of 57", then the wire's length and its resistance. There is
  // no full stop yet, since the alternative may follow.
  std::string out = hu ? "Tekerjen " + count(f.N) + " menetet " + how_laid +
                             layers_phrase(f, s.language) + ": " + s.wire(f.wire_length) +
                             " vezeték, " + s.ohms(f.resistance)
                       : "Wind " + turns_of(f.N) + " " + how_laid + layers_phrase(f, s.language) +
                             ": " + s.wire(f.wire_length) + " of wire, " + s.ohms(f.resistance);
  // The alternative joins the same sentence after a semicolon, and has its own wire length and
  // resistance because its number of turns may differ.
  if (c.spread != nullptr) {
    const WindingFigures& e = *c.spread;
    out += hu ? "; vagy " + count(e.N) + " menetet egyenletesen elosztva a csévetesten, " +
                    s.size(c.spacing) + " menettávolsággal: " + s.wire(e.wire_length) + ", " +
                    s.ohms(e.resistance)
              : "; or " + count(e.N) + " turns spread evenly over the bobbin, " +
                    s.size(c.spacing) + " apart centre to centre: " + s.wire(e.wire_length) + ", " +
                    s.ohms(e.resistance);
  }
  return out + ".";
}

// The tables below fill these fields by position, and the fields share one type, so a swapped pair
// still compiles and puts a label on the wrong figure. A new field needs its text at the same
// place in both tables. The views point at string literals, which live as long as the program.
struct Labels {
  std::string_view formula, summed, spread;
  std::string_view turns, layers, capacity, last_turns, last_fill, thickness, outer, length,
      model_length, resistance, mass, inductance, ratio, formula_inductance, one_more, one_less;
  std::string_view length_note, summed_limit, spread_limit;
  std::string_view under_half, two_layers, part_filled, deeper, overfull, tight;
};

// clang-format off
constexpr Labels kEnglish = {
  "formula", "summed", "spread evenly",
  "turns", "layers", "turns a full layer holds", "turns in the last layer",
  "last layer full", "winding thickness", "outer diameter", "wire length",
  "wire length, formula's", "DC resistance at 20 °C", "copper mass", "inductance, summed",
  "summed / wanted", "inductance, formula", "one turn more", "one turn less",
  "Wire length, resistance and mass: the turns as wound, each at its layer's centre "
  "diameter. The formula's own length widens each layer by one CU instead of two.",
  "32767 turns laid side by side do not reach it.",
  "Spread evenly, one layer of turns does not reach it.",
  "Note: the last layer is under half full; the formula counts it as a full one, and such "
  "coils come out up to 21 % low.",
  "Note: two layers are the formula's weakest case of several, from 20 % low to 15 % high.",
  "Note: the formula spreads the turns over the whole bobbin; spread them evenly over it.",
  "Note: the winding is deeper than it is long; such thick windings come out a few per cent "
  "below the formula.",
  "Note: a layer of the formula holds more turns than fit on the bobbin; the coil as wound "
  "holds only the whole turns that fit.",
  "Note: the innermost turns' radius is under five times the copper's; a turn's own "
  "inductance is outside the ring formula's assumptions there, and the summed value is rough.",
};

// Follows kEnglish entry by entry. Neighbouring literals without a comma between them join into
// one text, so a comma lost at the end of an entry would merge it with the next and shift the
// entries after it.
constexpr Labels kHungarian = {
  "képlet", "összegezve", "egyenletesen",
  "menetszám", "rétegek", "menet egy teli rétegben", "menet az utolsó rétegben",
  "az utolsó réteg telítettsége", "a tekercselés vastagsága", "külső átmérő",
  "vezetékhossz", "vezetékhossz, a képlet szerint", "egyenáramú ellenállás 20 °C-on",
  "a réz tömege", "induktivitás, összegezve", "összegezve / kívánt", "induktivitás, képlet",
  "egy menettel több", "egy menettel kevesebb",
  "Vezetékhossz, ellenállás és tömeg: a feltekert meneteké, mindegyik a rétege közepes "
  "átmérőjén. A képlet saját vezetékhossza rétegenként egy CU-val bővül kettő helyett.",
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
  "Megjegyzés: a képlet egy rétegébe több menet jut, mint amennyi elfér a csévetesten; a "
  "valódi tekercsben egy rétegben csak az elférő egész menetek vannak.",
  "Megjegyzés: a legbelső menetek sugara kisebb a réz sugarának ötszörösénél; ott a menet "
  "saját induktivitása kívül esik a gyűrűképlet feltevésein, az összegzett érték durva.",
};
// clang-format on

const Labels& labels(Language language) {
  // Anything but Hungarian gets the English table. The reference stays valid, as both tables are
  // static.
  return language == Language::hungarian ? kHungarian : kEnglish;
}

// The formula's quotient to four digits; the coil as wound's whole turns,
// in four digits only where they pass any count a winder makes.
std::string capacity_cell(const WindingFigures& f) {
  // The limit also keeps the cast below defined: a double beyond the range of int64 must not be
  // converted. The cast drops a fraction, so 60.9 would show as 60.
  if (f.model_layers || f.capacity >= 1e15) return four_digits(f.capacity);
  return count(static_cast<std::int64_t>(f.capacity));
}

}  // namespace

// Puts the whole report together. The columns are chosen first, because the rows, the trim and the
// table's header depend on which of them are there; the notes come last and look at the flags in
// r.
std::string report_text(const CoilValues& v, const ReportFigures& r, Language language,
                        Charset charset, const AnswerOptions& options) {
  const Labels& t = labels(language);
  const Style style{language, charset, options.units};
  std::vector<std::string> header{style.words(t.formula)};
  // header and columns grow in step, so that entry i of one names entry i of the other. The
  // pointers refer into r, which outlives this call, and their addresses later tell which column
  // is the summed one.
  std::vector<const WindingFigures*> columns{&r.formula};
  if (r.summed_computable) {
    header.push_back(style.words(t.summed));
    columns.push_back(&r.summed);
  }
  if (r.spread) {
    header.push_back(style.words(t.spread));
    columns.push_back(&*r.spread);
  }
  // Builds one cell for each chosen column, so a row matches the header however many columns there
  // are. The cell function is called once for each column and must return an empty string where
  // that winding has no such figure.
  const auto row = [&](std::string_view label, auto cell) {
    Row out{style.words(label), {}};
    for (const WindingFigures* f : columns) out.cells.push_back(cell(*f));
    return out;
  };
  // The order here is the order on the page, and the insertion below counts on it: resistance is
  // at index 9 and mass at index 10. Each winding shown must have at least one layer, as the cells
  // read layer_turns.back().
  std::vector<Row> rows{
      row(t.turns, [](const WindingFigures& f) { return count(f.N); }),
      row(t.layers, [](const WindingFigures& f) { return count(std::ssize(f.layer_turns)); }),
      row(t.capacity, capacity_cell),
      row(t.last_turns, [](const WindingFigures& f) { return count(f.layer_turns.back()); }),
      row(t.last_fill, [](const WindingFigures& f) { return percent(f.last_fill); }),
      row(t.thickness, [&](const WindingFigures& f) { return style.size(f.thickness); }),
      row(t.outer, [&](const WindingFigures& f) { return style.size(f.outer_diameter); }),
      row(t.length, [&](const WindingFigures& f) { return style.wire(f.wire_length); }),
      row(t.model_length,
          [&](const WindingFigures& f) {
            // An empty cell keeps the later columns in their place; if it is the last in its row,
            // table() trims the blanks it leaves.
            return f.model_length ? style.wire(*f.model_length) : std::string();
          }),
      row(t.resistance, [&](const WindingFigures& f) { return style.ohms(f.resistance); }),
      row(t.mass, [&](const WindingFigures& f) { return style.weight(f.mass); }),
      row(t.formula_inductance,
          [](const WindingFigures& f) {
            return f.formula_inductance ? henries(*f.formula_inductance) : std::string();
          }),
      row(t.inductance,
          [&](const WindingFigures& f) { return given_or(f.inductance, henries, language); }),
      row(t.ratio, [&](const WindingFigures& f) { return given_or(f.ratio, ratio, language); }),
  };
  if (options.temperature_asked) {
    const std::string label = resistance_label(options.temperature, language);
    // Position 10 is just after the resistance at 20 °C and before the mass. Adding or removing a
    // row above it means changing this number, and the insertion must come before the trim rows
    // only in the sense that they are appended at the end.
    rows.insert(rows.begin() + 10, row(label, [&](const WindingFigures& f) {
                  return style.ohms(resistance_at(f.resistance, options.temperature));
                }));
  }
  // The trim of the count to wind, in its column: "+0.53 %", "-0.55 %".
  if (r.trim) {
    // Both rows are built alike from label and fraction pairs, one turn more first. The fractions
    // belong to the summed winding, so its column alone gets a figure.
    for (const auto& [label, fraction] :
         {std::pair{t.one_more, r.trim->one_more}, std::pair{t.one_less, r.trim->one_less}}) {
      Row trim{style.words(label), {}};
      for (const WindingFigures* f : columns) {
        // The column is recognised by its address in r, not by its position, which would tie this
        // to the order of the pushes above. The other cells are empty but must be there, or the
        // figure would slide to the left.
        trim.cells.push_back(f == &r.summed ? signed_percent(fraction) : std::string());
      }
      rows.push_back(std::move(trim));
    }
  }

  // This line is added directly and not through append_paragraph, so it is never broken, however
  // many options it echoes.
  std::string out = given_line(v, language) + ", IND " + shortest(v.given[3]) + " mH\n";
  append_paragraph(out, style.words(wire_line(v, style)));
  out += '\n';
  // The blank line belongs to the sentence and goes with it; otherwise an empty one would leave
  // two blank lines before the table.
  if (const std::string sentence = count_sentence(v, r, style); !sentence.empty()) {
    append_paragraph(out, style.words(sentence));
    out += '\n';
  }
  out += table(header, rows);
  out += '\n';
  append_paragraph(out, style.words(t.length_note));
  // Whether the summed search reached its goal is asked only when the sum could be computed; the
  // other case has its own note just below.
  if (r.summed_computable && !r.summed.reached) append_paragraph(out, style.words(t.summed_limit));
  // One note serves two cases: a sum that was not computed, where the column is missing, and a
  // formula column whose inductance is given in words.
  if (!r.summed_computable || !can_be_given(r.formula.inductance)) {
    append_paragraph(out, style.words(summed_not_computable_note(language)));
  }
  if (r.spread_out_of_reach) append_paragraph(out, style.words(t.spread_limit));
  // The weak cases are tested one by one and not as alternatives, so several notes can follow each
  // other, each starting on a line of its own.
  if (r.weak.last_layer_under_half) append_paragraph(out, style.words(t.under_half));
  if (r.weak.two_layers) append_paragraph(out, style.words(t.two_layers));
  if (r.weak.part_filled_layer) append_paragraph(out, style.words(t.part_filled));
  if (r.weak.deeper_than_long) append_paragraph(out, style.words(t.deeper));
  if (r.weak.model_layer_overfull) append_paragraph(out, style.words(t.overfull));
  if (r.weak.tight_turns) append_paragraph(out, style.words(t.tight));
  return out;
}

// The shorter answer for a known number of turns: one column, with the formula's inductance and
// wire length taken from f.wound and the other figures from the summed winding.
std::string turns_text(const CoilValues& v, const TurnsFigures& f, Language language,
                       Charset charset, const AnswerOptions& options) {
  const Labels& t = labels(language);
  const Style style{language, charset, options.units};
  const WindingFigures& s = f.summed;
  // As in report_text, a row's position counts: resistance is at index 7 and mass at index 8,
  // where the insertion below puts the resistance at the asked temperature.
  std::vector<Row> rows{
      {style.words(t.formula_inductance), {henries(f.wound.Lpr)}},
      {style.words(t.inductance), {given_or(s.inductance, henries, language)}},
      {style.words(t.layers), {count(std::ssize(s.layer_turns))}},
      {style.words(t.last_turns), {count(s.layer_turns.back())}},
      {style.words(t.outer), {style.size(s.outer_diameter)}},
      {style.words(t.length), {style.wire(s.wire_length)}},
      {style.words(t.model_length), {style.wire(f.wound.winding.M)}},
      {style.words(t.resistance), {style.ohms(s.resistance)}},
      {style.words(t.mass), {style.weight(s.mass)}},
  };
  if (options.temperature_asked) {
    rows.insert(rows.begin() + 8, {style.words(resistance_label(options.temperature, language)),
                                   {style.ohms(resistance_at(s.resistance, options.temperature))}});
  }
  if (f.trim) {
    rows.push_back({style.words(t.one_more), {signed_percent(f.trim->one_more)}});
    rows.push_back({style.words(t.one_less), {signed_percent(f.trim->one_less)}});
  }
  std::string out = given_line(v, language) + ", N " + count(f.wound.winding.N) + "\n";
  append_paragraph(out, style.words(wire_line(v, style)));
  out += '\n';
  // No header: one column.
  std::string body = table({""}, rows);
  // The single empty header trims down to a bare line feed, so cutting after the first feed
  // removes that line and nothing of the figures.
  out += body.substr(body.find('\n') + 1);
  out += '\n';
  append_paragraph(out, style.words(t.length_note));
  // The inductance cell then holds words instead of a number, and this note goes with them.
  if (!can_be_given(s.inductance)) {
    append_paragraph(out, style.words(summed_not_computable_note(language)));
  }
  if (f.tight_turns) append_paragraph(out, style.words(t.tight));
  return out;
}

// Has no line feed and no prefix, and views a literal, so the caller may keep it.
std::string_view turn_limit_text(Language language) {
  return language == Language::hungarian ? "a kívánt induktivitás 32767 menettel sem érhető el"
                                         : "32767 turns do not reach the inductance wanted";
}

}  // namespace aircoil
