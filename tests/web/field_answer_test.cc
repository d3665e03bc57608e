/*
 * Follows the name=value lines of a form to the JSON envelope that answers them. The lines are
 * read into fields, the fields are checked, and the check gives either a coil to be answered or
 * the problems found. The coil's answer is held against the one the command line gives for the
 * same values. The whole path is then run through field_answer, where status 0 comes with an
 * answer, 1 with a message about a coil that cannot be had, and 2 with a list of field problems.
 * The last test pins how single figures are rounded and given their units.
 */
#include "web/field_answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/command_line.h"
#include "report/answer.h"
#include "web/field_check.h"
#include "web/field_values.h"
#include "web/figure_kinds.h"

namespace aircoil {
namespace {

// A line is split at its first equals sign, so wire=a=b has the value a=b. A line without one is
// passed over, and so is a name that is no field. The first three names are ones that JavaScript
// objects have built in; here they must be as unknown as any other.
TEST(FieldValues, KnownNamesOnlyAndTheFirstOfEach) {
  const FieldValues v = read_field_values(
      "__proto__=1\nconstructor=x\ntoString=2\nd=20\nd=99\nno equals\nwire=a=b\nn=");
  // The later d=99 must not replace the value already read.
  EXPECT_EQ(v[Field::d], "20");
  EXPECT_EQ(v[Field::wire], "a=b");
  // A field sent with nothing after its equals sign is present and holds an empty text, while l
  // and mode, which were not sent at all, test false. The last line has no line feed after it and
  // is read all the same.
  EXPECT_EQ(v[Field::n], "");
  EXPECT_FALSE(v[Field::l]);
  EXPECT_FALSE(v[Field::mode]);
}

// The same values as fields and as a command line give the same bytes,
// status and all: the fields reach the program's own answer.
struct Same {
  // Lines parted by line feeds. The last one needs none.
  const char* fields;
  // The views point at string literals, which last as long as the program, so the rows may keep
  // them without owning the text.
  std::vector<std::string_view> args;
};

// Each row goes two ways: the fields through read_field_values, check_fields and answer_coil, the
// arguments through parse_command_line and answer_command_line. A field that the mode has no use
// for must leave no trace, as with ind=7 when counting from turns or sections=2 in a design:
// neither has a counterpart among the arguments.
TEST(FieldAnswer, TheCommandLinesAnswerForTheSameValues) {
  // A unit field is joined to a bare number, so ind=1000 with unit=uH equals 1000uH, but a unit
  // written in the value wins: f=7MHz stays 7 MHz beside funit=Hz. A missing mode means coil, and
  // a missing inductance unit means mH.
  const std::vector<Same> rows{
      {"d=20\nl=30\nwire=0.5\nind=1", {"--report", "--json", "20", "30", "0.5", "1"}},
      {"mode=coil\nd=20\nl=30\nwire=0.5\ncopper=0.45\nind=1000\nunit=uH",
       {"--report", "--json", "--copper", "0.45", "20", "30", "0.5", "1000uH"}},
      {"d=2cm\nl=30\nwire=18awg/single\nind=1\nunit=mH",
       {"--report", "--json", "2cm", "30", "18awg/single", "1"}},
      {"d=20\nl=30\nwire=0.5/g1\nind=1\nunit=µH",
       {"--report", "--json", "20", "30", "0.5/g1", "1µH"}},
      {"mode=turns\nn=100\nd=20\nl=30\nwire=24swg\nind=7",
       {"--turns", "--json", "100", "20", "30", "24swg"}},
      {"mode=design\nind=1\nwire=0.5", {"--design", "1", "--json", "--wire", "0.5"}},
      {"mode=design\nind=1\nohm=2\nfamily=awg\nl=30",
       {"--design", "1", "--json", "--max-ohm", "2", "--family", "awg", "--length", "30"}},
      {"mode=design\nind=1\nwire=0.5\ncopper=0.45\nd=20\nohm=0.5",
       {"--design", "1", "--json", "--wire", "0.5", "--copper", "0.45", "--inner", "20",
        "--max-ohm", "0.5"}},
      // The working frequency in the unit beside it, or in its own text.
      {"d=20\nl=30\nwire=0.5\nind=1\nf=100\nfunit=kHz\neps=2.5",
       {"--report", "--json", "20", "30", "0.5", "1", "--frequency", "100kHz",
        "--former-permittivity", "2.5"}},
      {"mode=turns\nn=20\nd=20\nl=30\nwire=0.5\nf=7MHz\nfunit=Hz",
       {"--turns", "--json", "20", "20", "30", "0.5", "--frequency", "7MHz"}},
      // How it is wound, in every form that takes it.
      {"d=20\nl=30\nwire=0.5\nind=1\nkind=orthocyclic\nleads=100\nouter=40",
       {"--report", "--json", "20", "30", "0.5", "1", "--winding", "orthocyclic", "--leads", "100",
        "--max-outer", "40"}},
      {"mode=turns\nn=50\nd=20\nl=30\nwire=0.5\npitch=1\ninter=0.1\nsections=2\ngap=3",
       {"--turns", "--json", "50", "20", "30", "0.5", "--pitch", "1", "--interlayer", "0.1",
        "--sections", "2", "--section-gap", "3"}},
      {"mode=design\nind=0.1\nwire=0.5\nkind=orthocyclic\nsections=2",
       {"--design", "0.1", "--json", "--wire", "0.5", "--winding", "orthocyclic"}},
      // The turn limit: a status and a message, no answer.
      {"d=20\nl=30\nwire=0.5\nind=1e6", {"--report", "--json", "20", "30", "0.5", "1e6"}},
  };
  for (const Same& row : rows) {
    SCOPED_TRACE(row.fields);
    const FieldReading reading = check_fields(read_field_values(row.fields));
    // The coil is dereferenced on the next line, so a row refused by the check has to end the test
    // here and not merely be noted.
    ASSERT_TRUE(reading.coil);
    // Both sides get the same character set and language, so a difference can only come from how
    // the values were read.
    const Answer mine = answer_coil(*reading.coil, Charset::utf8, Language::english);
    const Answer theirs =
        answer_command_line(parse_command_line(row.args), Charset::utf8, Language::english);
    EXPECT_EQ(mine.out, theirs.out);
    EXPECT_EQ(mine.err, theirs.err);
    EXPECT_EQ(mine.status, theirs.status);
  }
}

TEST(FieldAnswer, AnEnvelopeWithTheProgramsBytes) {
  // These fields are all valid, so the problems stay empty and the failure goes into the message.
  // With no unit the inductance is in mH: 1e6 asks for 1000 H, more than the largest turn count,
  // 32767, can give.
  const std::string answer = field_answer("d=20\nl=30\nwire=0.5\nind=1e6\n", Language::english);
  EXPECT_EQ(
      answer,
      R"({"status":1,"problems":[],"message":"32767 turns do not reach the inductance wanted","answer":""})");
  EXPECT_EQ(
      field_answer("mode=design\nind=1000\nohm=0.0001\n", Language::hungarian),
      R"({"status":1,"problems":[],"message":"A család egyik huzalával sem érhető el a megengedett ellenállás.","answer":""})");
  // An outer limit of 22 mm on a 20 mm former leaves 1 mm each side, room for two layers of 0.5 mm
  // wire. A length of 30 mm takes 60 turns a layer, hence the 120 turns of the message.
  EXPECT_EQ(
      field_answer("d=20\nl=30\nwire=0.5\nind=1\nouter=22\n", Language::english),
      R"({"status":1,"problems":[],"message":"Outer limit: the winding passes it; 120 turns fit within it.","answer":""})");
  // No turn fitting at all is still reported as a passed limit with status 1, not as a fault of
  // the outer field.
  EXPECT_EQ(
      field_answer("mode=design\nind=1\nwire=0.5\nouter=15\n", Language::hungarian),
      R"({"status":1,"problems":[],"message":"Külső határ: a tekercs túllépi; azon belül 0 menet fér el.","answer":""})");
  // The answer is itself JSON, carried as a string, so its quotes arrive escaped. Only its two
  // ends are compared, which leaves the figures free to change without touching this test.
  const std::string good = field_answer("d=20\nl=30\nwire=0.5\nind=1\n", Language::english);
  EXPECT_TRUE(
      good.starts_with(R"({"status":0,"problems":[],"message":"","answer":"{\"inner_diameter\":)"))
      << good;
  // In a raw string this is a backslash and an n: the escaped line feed that closes the answer.
  EXPECT_TRUE(good.ends_with(R"(}\n"})")) << good;
}

// A field's text is a value: an option's name, a keyword of the page's
// language or a slip is a problem of that field, in its own words; every
// field at fault is named at once.
struct Fault {
  // The same kind of lines as above, here with at least one fault in each row.
  const char* fields;
  Language language;
  const char* problems;
};

// A field left out is reported like an empty one. A fault between two fields is put on one of
// them: wire thicker than the length is a problem of wire. Where no single field is to blame, as
// in a design with neither wire nor resistance, the name given is form. Four sections with 1 mm
// gaps on a 3 mm length have three gaps, which leave nothing to wind on. The length 1e39 is too
// large because a float ends near 3.4e38.
TEST(FieldAnswer, EachFieldAtFaultInItsOwnWords) {
  const Language en = Language::english;
  const Language hu = Language::hungarian;
  // clang-format off
  const std::vector<Fault> rows{
      {"d=20\nl=30\nwire=0,5\nind=1", en,
       R"([{"field":"wire","message":"Wire: write 0.5, not 0,5."}])"},
      {"d=20\nl=30\nwire=0,5\nind=1", hu,
       R"([{"field":"wire","message":"Huzal: tizedesponttal írja: 0.5, nem 0,5."}])"},
      {"d=--help\nl=30\nwire=0.5\nind=--version", en,
       R"([{"field":"d","message":"Inner diameter: “--help” is not a number."},)"
       R"({"field":"ind","message":"Inductance: “--version” is not a number."}])"},
      {"d=\nl=30\nwire=0.5", en,
       R"([{"field":"d","message":"Inner diameter: the field is empty."},)"
       R"({"field":"ind","message":"Inductance: the field is empty."}])"},
      {"d=\nl=30\nwire=0.5\nind=1", hu,
       R"([{"field":"d","message":"Belső átmérő: a mező üres."}])"},
      {"d=-1\nl=1e39\nwire=0.5\nind=0", en,
       R"([{"field":"d","message":"Inner diameter: must not be negative."},)"
       R"({"field":"l","message":"Length: “1e39” is too large."},)"
       R"({"field":"ind","message":"Inductance: must be more than 0."}])"},
      {"d=20\nl=30\nwire=0.5\nind=1\nunit=constructor", en,
       R"([{"field":"unit","message":"Unit: “constructor” is not one of the choices."}])"},
      {"mode=__proto__\nd=20", en,
       R"([{"field":"mode","message":"What to work out: “__proto__” is not one of the choices."}])"},
      {"d=20\nl=0.4\nwire=0.5\nind=1", en,
       R"([{"field":"wire","message":"Wire: thicker than the bobbin is long."}])"},
      {"d=20\nl=30\nwire=47awg\nind=1", en,
       R"([{"field":"wire","message":"Wire: no such gauge: “47awg”."}])"},
      {"d=20\nl=30\nwire=18awg\ncopper=1\nind=1", en,
       R"([{"field":"copper","message":"Bare copper: a gauge names its own copper; leave this empty."}])"},
      {"d=20\nl=30\nwire=0.5\ncopper=0.6\nind=1", en,
       R"([{"field":"copper","message":"Bare copper: thicker than the wire."}])"},
      {"d=20m\nl=30\nwire=0.5\nind=1", en,
       R"([{"field":"d","message":"Inner diameter: its unit may only be mm, cm, in."}])"},
      {"mode=turns\nn=1.5\nd=20\nl=30\nwire=0.5", en,
       R"([{"field":"n","message":"Turns: a whole number from 1 to 32767."}])"},
      {"mode=turns\nd=20\nl=30\nwire=0.5\nind=1", hu,
       R"([{"field":"n","message":"Menetszám: a mező üres."}])"},
      {"mode=design\nind=1", en,
       R"([{"field":"form","message":"Give the wire, the resistance allowed, or both."}])"},
      {"mode=design\nind=1\nohm=2\nfamily=toString", en,
       R"([{"field":"family","message":"Wire family: “toString” is not one of the choices."}])"},
      {"d=20\nl=30\nwire=0.5\nind=1\nf=1MHz\nfunit=kHz\neps=0.5", en,
       R"([{"field":"f","message":"Frequency: its unit may only be Hz, kHz, MHz or GHz."},)"
       R"({"field":"eps","message":"Former's permittivity: must be at least 1, air's."}])"},
      {"d=20\nl=30\nwire=0.5\nind=1\nf=--help\nfunit=valueOf", hu,
       R"([{"field":"funit","message":"Frekvencia mértékegysége: “valueOf” nem választható."}])"},
      {"d=20\nl=30\nwire=0.5\nind=1\nf=1,5", hu,
       R"([{"field":"f","message":"Frekvencia: tizedesponttal írja: 1.5, nem 1,5."}])"},
      {"d=20\nl=30\nwire=0.5\nind=1\npitch=0.4", en,
       R"([{"field":"pitch","message":"Pitch: must be at least the wire's diameter."}])"},
      {"d=20\nl=30\nwire=0.5\nind=1\npitch=0.6\nkind=orthocyclic", hu,
       R"([{"field":"pitch","message":"Menetemelkedés: ortociklikus tekercselésnél a huzal átmérője, vagy hagyja üresen."}])"},
      {"d=20\nl=30\nwire=0.5\nind=1\ninter=0.1\nkind=orthocyclic", en,
       R"([{"field":"inter","message":"Insulation between layers: an orthocyclic winding has none; leave this empty."}])"},
      {"d=20\nl=30\nwire=0.5\nind=1\nkind=__proto__", en,
       R"([{"field":"kind","message":"Winding: “__proto__” is not one of the choices."}])"},
      {"mode=turns\nn=5\nd=20\nl=3\nwire=0.5\nsections=4\ngap=1", en,
       R"([{"field":"sections","message":"Sections: so many would each be shorter than the wire is thick."}])"},
      {"mode=turns\nn=5\nd=20\nl=3\nwire=0.5\ngap=1", hu,
       R"([{"field":"gap","message":"Szekciók közötti hézag: csak szekciókkal adható meg."}])"},
      {"d=20\nl=30\nwire=0.5\nind=1\nleads=-1\nouter=--help", en,
       R"([{"field":"leads","message":"Leads: must not be negative."}])"},
      {"mode=design\nind=1\nwire=0.5\nl=0.3", en,
       R"([{"field":"wire","message":"Wire: thicker than the bobbin is long."}])"},
  };
  // clang-format on
  for (const Fault& row : rows) {
    SCOPED_TRACE(row.fields);
    const std::string answer = field_answer(row.fields, row.language);
    // Only the problems differ from row to row; status 2 and the empty message and answer are the
    // same for all. The std::string is needed because two plain literals or char pointers cannot
    // be added.
    EXPECT_EQ(answer, std::string(R"({"status":2,"problems":)") + row.problems +
                          R"(,"message":"","answer":""})");
  }
}

// The page's figures are the report's: the same function, the same digits.
TEST(FigureText, TheReportsFigureText) {
  const Language en = Language::english;
  // Lengths keep four significant digits, and the unit follows the size: 1842.4 m becomes 1.842
  // km.
  EXPECT_EQ(figure_text("m", 20.9712, en), "20.97 m");
  EXPECT_EQ(figure_text("m", 1842.4, en), "1.842 km");
  // The value is in metres. It starts as a float and is widened, so it is really a little under
  // 0.02, and the rounding must still give 20.00.
  EXPECT_EQ(figure_text("mm_float", double{0.02F}, en), "20.00 mm");
  EXPECT_EQ(figure_text("mass", 0.03618, en), "36.18 g");
  EXPECT_EQ(figure_text("ohm", 1.8424, en), "1.842 Ω");
  EXPECT_EQ(figure_text("henries", 0.00100134, en), "1.001 mH");
  // A share of one is shown as a whole percentage, so 0.834 gives 83.
  EXPECT_EQ(figure_text("percent", 0.834, en), "83 %");
  // Wire sizes keep three significant digits, so a thin wire gains a decimal: 0.0800 mm. A huge
  // value turns to exponent form instead of a long row of digits.
  EXPECT_EQ(figure_text("wire_mm_float", double{0.0005F}, en), "0.500 mm");
  EXPECT_EQ(figure_text("wire_mm_float", double{0.00008F}, en), "0.0800 mm");
  EXPECT_EQ(figure_text("wire_mm_float", double{1e35F}, en), "1e+38 mm");
  EXPECT_EQ(figure_text("shortest_float", 0.5, en), "0.5");
  // What is not a number gets words in the caller's language, with no unit after them.
  EXPECT_EQ(figure_text("m", std::nan(""), Language::hungarian), "nem számítható ki");
  EXPECT_EQ(figure_text("F", 1.0124088e-12, en), "1.012 pF");
  // The closing zero is kept, since it is the fourth significant digit.
  EXPECT_EQ(figure_text("Hz", 125038310.7, en), "125.0 MHz");
  EXPECT_EQ(figure_text("prefixed_m", 0.00020898, en), "209.0 µm");
  EXPECT_EQ(figure_text("H", 0.0010046, en), "1.005 mH");
  EXPECT_EQ(figure_text("four", 26.658364, en), "26.66");
  // An unknown kind gives an empty text, even when its name is one JavaScript objects have.
  EXPECT_EQ(figure_text("constructor", 1, en), "");
}

}  // namespace
}  // namespace aircoil
