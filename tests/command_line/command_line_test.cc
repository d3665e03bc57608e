/*
 * Feeds argument lists to the command line parser and compares the request, values, options and
 * problems it returns. The test cases go through parse(), which hands over the arguments without a
 * program name; dialogue_language() and language_of() are called directly, for the language when
 * no calculation is asked for and for the choice from the environment. Successful readings have
 * tests of their own that look at the converted values, while the table kRows mostly pins down
 * which problem is reported when several could be. An argument list with two mistakes is therefore
 * a test of precedence, and reordering the parser's checks shows up there first.
 */
#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "command_line/language_option.h"
#include "command_line/usage.h"

namespace aircoil {
namespace {

// Takes the vector by value so that a test can pass a braced list. The vector is gone when the
// call returns, but its views point at string literals, which last for the whole run, so comparing
// the culprit afterwards is sound.
CommandLine parse(std::vector<std::string_view> args) { return parse_command_line(args); }

// No arguments at all is a request of its own, not a wrong count: a single "20" is refused with
// argument_count, an empty list is not.
TEST(CommandLine, NoArgumentsIsTheDialogue) { EXPECT_EQ(parse({}).request, Request::dialogue); }

TEST(CommandLine, FourNumbersInTheOrderOfThePrompts) {
  const CommandLine c = parse({"20", "30", "0.5", "1"});
  // The positions are D, L, CU and IND, the names under which problems are reported. The four
  // inputs are exact in binary, so comparing the arrays for equality leaves no rounding to allow
  // for.
  EXPECT_EQ(c.request, Request::calculate);
  EXPECT_EQ(c.values, (std::array<float, 4>{20, 30, 0.5F, 1}));
}

// A leading minus makes an option only when no digit or point follows it;
// a negative value is then read as a number, and refused by its rule.
TEST(CommandLine, NegativeValuesAreNumbersNotOptions) {
  // A digit or a point after the minus is enough to make a value, hence "-.5" beside "-0.5".
  for (const std::string_view first : {"-0.5", "-.5", "-20"}) {
    SCOPED_TRACE(first);
    const CommandLine c = parse({first, "20", "0.5", "1"});
    EXPECT_EQ(c.request, Request::wrong);
    // The first value may be zero, so its problem is negative; the same "-0.5" given as CU in the
    // table below is not_positive, since zero is refused there too.
    EXPECT_EQ(c.problem, Problem::negative);
    EXPECT_EQ(c.name, "D");
    EXPECT_EQ(c.culprit, first);
  }
  // Only the character after the minus decides between option and value: "-5x" is taken as a value
  // and then fails as a number, whereas "-e5" in the table below is an unknown option.
  const CommandLine c = parse({"-5x", "20", "0.5", "1"});
  EXPECT_EQ(c.request, Request::wrong);
  EXPECT_EQ(c.problem, Problem::not_a_number);
}

TEST(CommandLine, ReportTurnsJsonAndCopper) {
  // Options may stand on both sides of the values. Each later assignment replaces the whole
  // result, so nothing set by one parse can carry over into the checks on the next.
  CommandLine c = parse({"--report", "20", "30", "0.5", "1", "--json"});
  EXPECT_EQ(c.request, Request::report);
  EXPECT_TRUE(c.json);
  EXPECT_EQ(c.values, (std::array<float, 4>{20, 30, 0.5F, 1}));
  EXPECT_FALSE(c.copper.has_value());

  // The option --turns takes 298 for itself, which leaves three values: D is 20, L is 30 and CU is
  // 0.5. The inductance is not given in this form, so the fourth element is left unchecked.
  c = parse({"--turns", "298", "20", "30", "0.5", "--copper=0.45"});
  EXPECT_EQ(c.request, Request::turns);
  EXPECT_FALSE(c.json);
  EXPECT_EQ(c.N, 298);
  EXPECT_EQ(c.values[0], 20);
  EXPECT_EQ(c.values[2], 0.5F);
  // 0.45 has no exact binary form; the F suffix makes the expectation the nearest float, and a
  // double here would not compare equal to it.
  EXPECT_EQ(c.copper, 0.45F);

  // The copper as a separate argument, and before the option --report that makes it acceptable:
  // whether it suits the form can be judged only once all options are read.
  c = parse({"--copper", "0.45", "--json", "--report", "20", "30", "0.5", "1"});
  EXPECT_EQ(c.request, Request::report);
  EXPECT_TRUE(c.json);
  EXPECT_EQ(c.copper, 0.45F);
}

// After "--" every argument is a value, one that looks like an option too.
TEST(CommandLine, DoubleDashEndsTheOptions) {
  CommandLine c = parse({"--", "20", "30", "0.5", "1"});
  EXPECT_EQ(c.request, Request::calculate);
  c = parse({"--report", "20", "--", "30", "0.5", "1"});
  EXPECT_EQ(c.request, Request::report);
  // Four values stand after the first "--", so the count is right and "--help" gets as far as
  // being read as a number, where it fails.
  c = parse({"--", "--help", "30", "0.5", "1"});
  EXPECT_EQ(c.request, Request::wrong);
  EXPECT_EQ(c.problem, Problem::not_a_number);
  EXPECT_EQ(c.culprit, "--help");
  // Only the first "--" is a separator. The second is itself a value, so the count is 4 + 1 = 5.
  c = parse({"--", "20", "30", "0.5", "1", "--"});
  EXPECT_EQ(c.problem, Problem::argument_count);
  EXPECT_EQ(c.count, 5);
}

// One line of the table below. The last three fields are compared only when the request is wrong;
// in other rows {} and "" merely fill the places. The name is empty where the problem is not tied
// to one named value, and also for not_a_number, where the culprit alone tells what was typed.
struct Row {
  std::vector<std::string_view> args;
  Request request;
  Problem problem;  // when wrong
  std::string_view name;
  std::string_view culprit;
};

// Units read as if typed in mm and mH; a gauge gives CU its pitch and the
// wire its copper.
TEST(CommandLine, UnitsAndGauges) {
  const CommandLine c = parse({"--report", "2cm", "1.2in", "18awg", "1000uH"});
  EXPECT_EQ(c.request, Request::report);
  // 2 cm is 20 mm, 1.2 in is 1.2 x 25.4 = 30.48 mm and 1000 uH is 1 mH. A bare "18awg" means the
  // heavy build, whose overall diameter of 1.1003 mm becomes the pitch. The comparison is exact,
  // so a conversion that rounds the last bit differently fails.
  EXPECT_EQ(c.values, (std::array<float, 4>{20, 30.48F, 1.1003F, 1}));
  // An assertion rather than an expectation, because the next line reads through the wire and must
  // not run when there is none.
  ASSERT_TRUE(c.wire);
  EXPECT_EQ(c.wire->copper, 1.0237F);
  // The copper of a gauge is kept with the wire; this field is for the --copper option alone, and
  // giving both is refused as copper_with_gauge.
  EXPECT_FALSE(c.copper);
  EXPECT_FALSE(parse({"20", "30", "0.5", "1"}).wire);
}

// The first of --help, --version and an unknown option decides, wherever
// it stands; then the count; then the first value that is not a number or
// breaks its rule; then the wire against the bobbin, and the copper.
// clang-format off
const Row kRows[] = {
  // args                                  request            problem                   name   culprit
  {{"--help"},                             Request::help,     {},                       "",    ""},
  {{"--version"},                          Request::version,  {},                       "",    ""},
  {{"20", "--help"},                       Request::help,     {},                       "",    ""},
  {{"--version", "--help"},                Request::version,  {},                       "",    ""},
  {{"--help", "--bogus"},                  Request::help,     {},                       "",    ""},
  {{"--report", "--help"},                 Request::help,     {},                       "",    ""},
  {{"--bogus", "--help"},                  Request::wrong,    Problem::unknown_option,  "",    "--bogus"},
  {{"-h"},                                 Request::help,     {},                       "",    ""},
  {{"20", "-h", "--bogus"},                Request::help,     {},                       "",    ""},
  {{"--he"},                               Request::wrong,    Problem::unknown_option,  "",    "--he"},
  {{"-"},                                  Request::wrong,    Problem::unknown_option,  "",    "-"},
  {{"-e5", "1", "2", "3"},                 Request::wrong,    Problem::unknown_option,  "",    "-e5"},
  {{"--copper"},                           Request::wrong,    Problem::missing_value,   "",    "--copper"},
  {{"--turns", "1", "2", "3", "4", "--report"}, Request::wrong, Problem::exclusive_options, "", "--report"},
  {{"20"},                                 Request::wrong,    Problem::argument_count,  "",    ""},
  {{"20", "30", "0.5"},                    Request::wrong,    Problem::argument_count,  "",    ""},
  {{"20", "30", "0.5", "1", "2"},          Request::wrong,    Problem::argument_count,  "",    ""},
  {{"x", "y"},                             Request::wrong,    Problem::argument_count,  "",    ""},
  {{"--turns", "20", "30", "0.5"},         Request::wrong,    Problem::turns_argument_count, "", ""},
  {{"20", "30x", "0.5", "y"},              Request::wrong,    Problem::not_a_number,    "",    "30x"},
  {{"20,5", "30", "0.5", "1"},             Request::wrong,    Problem::decimal_comma,   "D",   "20,5"},
  {{"20", "30", "0.5", ""},                Request::wrong,    Problem::not_a_number,    "",    ""},
  {{"20", "30", "0.5", "0"},               Request::wrong,    Problem::not_positive,    "IND", "0"},
  {{"20", "0", "0.5", "1"},                Request::wrong,    Problem::not_positive,    "L",   "0"},
  {{"20", "30", "-0.5", "1"},              Request::wrong,    Problem::not_positive,    "CU",  "-0.5"},
  {{"1e999", "30", "0.5", "1"},            Request::wrong,    Problem::too_large,       "D",   "1e999"},
  {{"20", "30", "0.5", "1e-99"},           Request::wrong,    Problem::too_small,       "IND", "1e-99"},
  {{"20", "30", "30.5", "1"},              Request::wrong,    Problem::wire_too_thick,  "CU",  "30.5"},
  {{"--turns", "0", "20", "30", "0.5"},    Request::wrong,    Problem::turn_count,      "N",   "0"},
  {{"--turns", "0.5", "20", "30", "0.5"},  Request::wrong,    Problem::turn_count,      "N",   "0.5"},
  {{"--turns", "2", "20", "0.5", "30"},    Request::wrong,    Problem::wire_too_thick,  "CU",  "30"},
  {{"--report", "--copper", "0.6", "20", "30", "0.5", "1"}, Request::wrong, Problem::copper_too_thick, "--copper", "0.6"},
  {{"--copper=0", "20", "30", "0.5", "1"}, Request::wrong,    Problem::not_positive,    "--copper", "0"},
  {{"20", "30", "0.5", "1", "--copper", "x"}, Request::wrong, Problem::not_a_number,    "",    "x"},
  // The plain form's two lines have no copper to take.
  {{"--copper", "0.4", "20", "30", "0.5", "1"}, Request::wrong, Problem::not_for_the_plain_form, "", "--copper"},
  {{"--json", "--copper=0.4", "20", "30", "0.5", "1"}, Request::wrong, Problem::not_for_the_plain_form, "", "--copper"},
  // Each option's value is checked as it is read, before the values and
  // whatever follows it; an option is no option's value.
  {{"--copper=x", "20", "30", "0.5", "0"}, Request::wrong,    Problem::not_a_number,    "",    "x"},
  {{"--report", "--copper", "x", "--copper", "0.4", "20", "30", "0.5", "1"}, Request::wrong, Problem::not_a_number, "", "x"},
  {{"--copper", "--json", "--copper", "0.4", "20", "30", "0.5", "1"}, Request::wrong, Problem::missing_value, "", "--copper"},
  {{"--design", "1mH", "--inner", "--json", "--wire", "1"}, Request::wrong, Problem::missing_value, "", "--inner"},
  {{"--report", "--copper", "-0.4", "20", "30", "0.5", "1"}, Request::wrong, Problem::not_positive, "--copper", "-0.4"},
  // Units and gauges.
  {{"20m", "30", "0.5", "1"},              Request::wrong,    Problem::unknown_length_unit, "D", "20m"},
  {{"20", "30", "0.5", "1uF"},             Request::wrong,    Problem::unknown_inductance_unit, "IND", "1uF"},
  {{"20", "30", "0.5mH", "1"},             Request::wrong,    Problem::unknown_length_unit, "CU", "0.5mH"},
  {{"--copper=1H", "20", "30", "0.5", "1"}, Request::wrong,   Problem::unknown_length_unit, "--copper", "1H"},
  {{"20", "30", "47awg", "1"},             Request::wrong,    Problem::no_such_gauge,   "CU",  "47awg"},
  {{"20", "30", "18awg/g2", "1"},          Request::wrong,    Problem::wrong_enamel,    "CU",  "18awg/g2"},
  {{"20", "30", "0.51/g2", "1"},           Request::wrong,    Problem::no_such_wire_size, "CU", "0.51/g2"},
  {{"20", "1", "18awg", "1"},              Request::wrong,    Problem::wire_too_thick,  "CU",  "18awg"},
  {{"--report", "--copper", "0.4", "20", "30", "24awg", "1"}, Request::wrong, Problem::copper_with_gauge, "--copper", "0.4"},
  {{"20", "30", "awg22", "1"},             Request::wrong,    Problem::number_after_system, "CU", "awg22"},
  {{"20", "30", "SWG24/g1", "1"},          Request::wrong,    Problem::number_after_system, "CU", "SWG24/g1"},
  {{"20", "30", "0.5mm/g2", "1"},          Request::wrong,    Problem::size_with_unit,  "CU",  "0.5mm/g2"},
  // The language.
  {{"--lang", "de", "20", "30", "0.5", "1"}, Request::wrong,  Problem::unknown_language, "--lang", "de"},
  {{"--lang=", "20", "30", "0.5", "1"},    Request::wrong,    Problem::unknown_language, "--lang", ""},
  {{"20", "30", "0.5", "1", "--lang"},     Request::wrong,    Problem::missing_value,   "",    "--lang"},
  {{"--lang", "hu", "20", "30", "0.5", "1"}, Request::calculate, {},                    "",    ""},
  {{"--units", "inch", "20", "30", "0.5", "1"}, Request::wrong, Problem::unknown_units, "--units", "inch"},
  {{"--units", "--report", "20", "30", "0.5", "1"}, Request::wrong, Problem::missing_value, "", "--units"},
  {{"--units=imperial", "--report", "20", "30", "0.5", "1"}, Request::report, {},       "",    ""},
  {{"--units=imperial", "20", "30", "0.5", "1"}, Request::wrong, Problem::not_for_the_plain_form, "", "--units"},
  {{"20", "30", "0.5", "1", "--temperature", "85"}, Request::wrong, Problem::not_for_the_plain_form, "", "--temperature"},
  {{"--temperature", "1084.62", "--report", "20", "30", "0.5", "1"}, Request::wrong, Problem::temperature_range, "--temperature", "1084.62"},
  {{"--temperature=-234.46", "--report", "20", "30", "0.5", "1"}, Request::wrong, Problem::temperature_range, "--temperature", "-234.46"},
  {{"--temperature", "warm", "--report", "20", "30", "0.5", "1"}, Request::wrong, Problem::not_a_number, "", "warm"},
  {{"--temperature", "-40", "--report", "20", "30", "0.5", "1"}, Request::report, {},   "",    ""},
};
// clang-format on

TEST(CommandLine, WhatTheArgumentsAskFor) {
  for (const Row& row : kRows) {
    // The trace reads the first argument, so every row needs at least one; the empty list has its
    // own test above.
    SCOPED_TRACE(testing::Message()
                 << row.args.size() << " arguments, first '" << row.args.front() << "'");
    // Some rows traced: "--turns 20 30 0.5" spends 20 on the turns and has two values left where
    // three are needed. "--turns 2 20 0.5 30" has a wire of 30 mm on a length of 0.5 mm. "20 1
    // 18awg 1" fails likewise, as the pitch of 1.1003 mm exceeds the length of 1 mm.
    const CommandLine c = parse(row.args);
    EXPECT_EQ(c.request, row.request);
    if (row.request == Request::wrong) {
      EXPECT_EQ(c.problem, row.problem);
      EXPECT_EQ(c.name, row.name);
      // The culprit is the text as typed, unit and letter case included, as in "20m" and
      // "SWG24/g1".
      EXPECT_EQ(c.culprit, row.culprit);
    }
  }
}

// --lang over the locale, wherever it stands, --help's too; alone, the
// dialogue in that language.
TEST(CommandLine, LanguageAsked) {
  EXPECT_EQ(parse({"--lang", "en", "20", "30", "0.5", "1"}).language, Language::english);
  EXPECT_EQ(parse({"20", "30", "0.5", "1", "--lang=hu"}).language, Language::hungarian);
  // Given twice, the later language wins.
  EXPECT_EQ(parse({"--lang=hu", "--lang=en", "20", "30", "0.5", "1"}).language, Language::english);
  EXPECT_FALSE(parse({"20", "30", "0.5", "1"}).language.has_value());
  // --help settles the request, yet a --lang after it still counts, so the help can appear in the
  // language asked for.
  CommandLine c = parse({"--help", "--lang", "hu"});
  EXPECT_EQ(c.request, Request::help);
  EXPECT_EQ(c.language, Language::hungarian);
  // Behind "--" the same two arguments are values, and no language is set.
  EXPECT_FALSE(parse({"--help", "--", "--lang", "hu"}).language.has_value());

  // The dialogue's language is taken only when a valid --lang, in either spelling, is the whole
  // command line. A further value, an unknown language or another option each gives no answer.
  const std::vector<std::string_view> en{"--lang", "en"}, hu{"--lang=hu"},
      more{"--lang", "en", "20"}, wrong{"--lang", "de"}, none{"--report"};
  EXPECT_EQ(dialogue_language(en), Language::english);
  EXPECT_EQ(dialogue_language(hu), Language::hungarian);
  EXPECT_FALSE(dialogue_language(more).has_value());
  EXPECT_FALSE(dialogue_language(wrong).has_value());
  EXPECT_FALSE(dialogue_language(none).has_value());
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides, as in the C library's lookup of a locale category.
TEST(MessageLanguage, FirstSetVariableDecides) {
  // Short names keep the table's columns narrow.
  constexpr auto hu = Language::hungarian;
  constexpr auto en = Language::english;
  // clang-format off
  struct { const char* lc_all; const char* lc_messages; const char* lang; Language want; } rows[] = {
    // LC_ALL          LC_MESSAGES     LANG            language
    {nullptr,          nullptr,        nullptr,        en},
    {nullptr,          nullptr,        "hu_HU.UTF-8",  hu},
    {nullptr,          "hu_HU",        "en_US.UTF-8",  hu},
    {"C",              "hu_HU",        "hu_HU",        en},
    {"",               "hu_HU",        "en_US",        hu},
    {"",               "",             "hu",           hu},
    {"hu_HU.ISO-8859-2", nullptr,      nullptr,        hu},
    {"C.UTF-8",        nullptr,        nullptr,        en},
    {"en_HU",          nullptr,        nullptr,        en},
  };
  // clang-format on
  for (const auto& r : rows) {
    // An unset variable is shown as "-" and an empty one as nothing, so the trace tells apart two
    // cases that are both passed over in the lookup.
    SCOPED_TRACE(testing::Message()
                 << (r.lc_all ? r.lc_all : "-") << " " << (r.lc_messages ? r.lc_messages : "-")
                 << " " << (r.lang ? r.lang : "-"));
    // "C" in LC_ALL is set, so it decides for English although both others say Hungarian. In
    // "en_HU" the language part counts, not the territory.
    EXPECT_EQ(language_of(r.lc_all, r.lc_messages, r.lang), r.want);
  }
}

}  // namespace
}  // namespace aircoil
