/*
 * Turns one fault found by check_fields into the sentence the page shows beside the field, in
 * English or Hungarian. field_message writes the field's label and a colon, then picks the words
 * by the kind of trouble; only a broken rule goes on to rule_words, which chooses by Problem. The
 * label is the grammatical start of the sentence, so what follows continues it in lower case or
 * opens with the quoted text. The fault's text is a view of the submitted fields, which must still
 * be alive during the call; the returned string holds its own copy.
 */
#include "web/field_messages.h"

#include <array>
#include <string_view>

#include "command_line/argument_check.h"
#include "command_line/units.h"
#include "formula/winding.h"

namespace aircoil {

namespace {

// The labels of the fields as the form shows them, by Field.
constexpr std::array<std::string_view, kFieldCount> kEnglishLabels{"What to work out",
                                                                   "Inner diameter",
                                                                   "Length",
                                                                   "Wire",
                                                                   "Bare copper",
                                                                   "Inductance",
                                                                   "Unit",
                                                                   "Turns",
                                                                   "Resistance allowed",
                                                                   "Wire family",
                                                                   "Frequency",
                                                                   "Frequency unit",
                                                                   "Former's permittivity",
                                                                   "Pitch",
                                                                   "Winding",
                                                                   "Insulation between layers",
                                                                   "Sections",
                                                                   "Gap between sections",
                                                                   "Leads",
                                                                   "Outer limit"};
// Both label tables are indexed by the numeric value of Field, so a new field needs its label at
// the same position in each. One initializer too few still compiles and leaves an empty label at
// the end, while one too many does not compile.
constexpr std::array<std::string_view, kFieldCount> kHungarianLabels{"Mit számoljon",
                                                                     "Belső átmérő",
                                                                     "Hossz",
                                                                     "Huzal",
                                                                     "Csupasz réz",
                                                                     "Induktivitás",
                                                                     "Mértékegység",
                                                                     "Menetszám",
                                                                     "Megengedett ellenállás",
                                                                     "Huzalcsalád",
                                                                     "Frekvencia",
                                                                     "Frekvencia mértékegysége",
                                                                     "A csévetest permittivitása",
                                                                     "Menetemelkedés",
                                                                     "Tekercselés",
                                                                     "Rétegszigetelés",
                                                                     "Szekciók",
                                                                     "Szekciók közötti hézag",
                                                                     "Kivezetések",
                                                                     "Külső határ"};

// Both languages get the same curly marks. Nothing is escaped here: field_answer passes the
// finished message through json_string.
std::string quoted(std::string_view text) { return "\u201c" + std::string(text) + "\u201d"; }

// The words after the label.
std::string rule_words(const FieldFault& f, bool hu) {
  // Quoted once for the cases that name the text as a thing, such as “abc” is not a number. Cases
  // that set a right spelling against the typed one use f.text bare instead.
  const std::string t = quoted(f.text);
  switch (f.problem) {
    case Problem::not_a_number: return hu ? t + " nem szám." : t + " is not a number.";
    // For a wire typed as 0,5 the whole message is "Wire: write 0.5, not 0,5." The fallback to an
    // empty string keeps the optional from being dereferenced when no pointed form comes back.
    case Problem::decimal_comma: {
      const std::string pointed = with_decimal_point(f.text).value_or("");
      return hu ? "tizedesponttal írja: " + pointed + ", nem " + std::string(f.text) + "."
                : "write " + pointed + ", not " + std::string(f.text) + ".";
    }
    case Problem::too_large: return hu ? t + " túl nagy." : t + " is too large.";
    case Problem::too_small: return hu ? t + " túl kicsi." : t + " is too small.";
    case Problem::negative: return hu ? "nem lehet negatív." : "must not be negative.";
    case Problem::not_positive:
      return hu ? "0-nál nagyobbnak kell lennie." : "must be more than 0.";
    // The upper limit is printed from kMaxTurns, so the sentence follows the constant when it
    // changes.
    case Problem::turn_count: {
      const std::string most = std::to_string(kMaxTurns);
      return hu ? "egész szám 1 és " + most + " között." : "a whole number from 1 to " + most + ".";
    }
    // One sentence serves both forms: bobbin_given reports the first problem and design the
    // second, each against the wire field when its pitch exceeds the length.
    case Problem::wire_too_thick:
    case Problem::wire_longer_than_bobbin:
      return hu ? "vastagabb, mint a csévetest hossza." : "thicker than the bobbin is long.";
    case Problem::copper_too_thick:
      return hu ? "vastagabb, mint a huzal." : "thicker than the wire.";
    // The parentheses are needed because + binds tighter than ?:, and without them the unit list
    // would be joined to the English branch alone.
    case Problem::unknown_length_unit:
      return (hu ? "mértékegysége csak " : "its unit may only be ") +
             std::string(unit_list(Dimension::length)) + ".";
    // Also the likely answer to a unit given twice: 10mH typed with uH chosen is checked as
    // 10mHuH, though the fault keeps only the typed 10mH.
    case Problem::unknown_inductance_unit:
      return (hu ? "mértékegysége csak " : "its unit may only be ") +
             std::string(unit_list(Dimension::inductance)) + ".";
    case Problem::no_such_gauge:
      return hu ? "nincs ilyen huzalszám: " + t + "." : "no such gauge: " + t + ".";
    case Problem::no_such_wire_size:
      return hu ? t + " nem IEC 60317 szerinti névleges méret."
                : t + " is not a nominal size of IEC 60317.";
    case Problem::wrong_enamel:
      return hu ? "ehhez a mérethez nincs ilyen zománc: " + t + "."
                : "that size has no such enamel: " + t + ".";
    // These units are spelled out here rather than taken from unit_list, so they have to be kept
    // in step with the ones Reader::frequency accepts.
    case Problem::unknown_frequency_unit:
      return hu ? "mértékegysége csak Hz, kHz, MHz vagy GHz lehet."
                : "its unit may only be Hz, kHz, MHz or GHz.";
    case Problem::permittivity_below_one:
      return hu ? "legalább 1 legyen, a levegőé." : "must be at least 1, air's.";
    case Problem::pitch_below_wire:
      return hu ? "nem lehet kisebb a huzal átmérőjénél." : "must be at least the wire's diameter.";
    case Problem::orthocyclic_pitch:
      return hu ? "ortociklikus tekercselésnél a huzal átmérője, vagy hagyja üresen."
                : "an orthocyclic winding's is the wire's diameter; leave this empty.";
    case Problem::orthocyclic_interlayer:
      return hu ? "ortociklikus tekercselésnél nincs rétegszigetelés; hagyja üresen."
                : "an orthocyclic winding has none; leave this empty.";
    case Problem::sections_too_short:
      return hu ? "ennyi szekció a huzalnál rövidebb lenne."
                : "so many would each be shorter than the wire is thick.";
    case Problem::gap_needs_sections:
      return hu ? "csak szekciókkal adható meg." : "only with sections.";
    // Reader::copper reports this whenever the wire was not given as a plain diameter, whatever
    // the copper's value, so the cure is to empty the field.
    case Problem::copper_with_gauge:
      return hu ? "a huzalszám a rezet is megadja; hagyja üresen."
                : "a gauge names its own copper; leave this empty.";
    // 22awg is a fixed example, not worked out from the input: the text awg30 gives "22awg, not
    // awg30".
    case Problem::number_after_system:
      return hu ? "a huzalszám elöl áll: 22awg, nem " + std::string(f.text) + "."
                : "the gauge's number comes first: 22awg, not " + std::string(f.text) + ".";
    case Problem::size_with_unit:
      return hu ? "az IEC-méret milliméterben, egység nélkül: 0.5/g2, nem " + std::string(f.text) +
                      "."
                : "an IEC size is in millimetres, written bare: 0.5/g2, not " +
                      std::string(f.text) + ".";
    case Problem::no_overall_diameter:
      return hu ? "ennek a méretnek a zománcos átmérőjét egy forrás sem adja meg; adja meg a "
                  "huzal teljes átmérőjét, és a csupasz rezet külön."
                : "no source gives this size's enamelled diameter; give the wire's overall "
                  "diameter, and the bare copper beside it.";
    // Problems without words of their own end in the general sentence below. Because of this
    // default, a compiler's check for unhandled enumerators will usually stay quiet about a newly
    // added Problem, so its case has to be remembered here.
    default: break;
  }
  return hu ? t + " nem megfelelő." : t + " will not do.";
}

}  // namespace

std::string field_message(const FieldFault& f, Language language) {
  const bool hu = language == Language::hungarian;
  // Answered before the lookup because the form has no label in the tables. Neither the trouble
  // nor the problem is consulted.
  if (f.field == Field::form) {
    // The one fault of the form as a whole: a design needs a wire or a
    // resistance to keep to.
    return hu ? "Adja meg a huzalt, a megengedett ellenállást vagy mindkettőt."
              : "Give the wire, the resistance allowed, or both.";
  }
  // The tables are read with at(), so a Field value past their end throws std::out_of_range
  // instead of reading beyond the array.
  const auto i = static_cast<std::size_t>(f.field);
  std::string out(hu ? kHungarianLabels.at(i) : kEnglishLabels.at(i));
  out += ": ";
  // f.problem is read for a broken rule only. An empty field or a bad choice may carry a merely
  // default value there, which would produce unrelated words.
  switch (f.trouble) {
    case FieldTrouble::empty: out += hu ? "a mező üres." : "the field is empty."; break;
    case FieldTrouble::choice:
      out += quoted(f.text) + (hu ? " nem választható." : " is not one of the choices.");
      break;
    case FieldTrouble::rule: out += rule_words(f, hu); break;
  }
  return out;
}

}  // namespace aircoil
