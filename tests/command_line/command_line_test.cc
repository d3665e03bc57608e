#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "command_line/usage.h"

namespace aircoil {
namespace {

CommandLine parse(std::vector<std::string_view> args) { return parse_command_line(args); }

TEST(CommandLine, NoArgumentsIsTheDialogue) { EXPECT_EQ(parse({}).request, Request::dialogue); }

TEST(CommandLine, FourNumbersInTheOrderOfThePrompts) {
  const CommandLine c = parse({"20", "30", "0.5", "1"});
  EXPECT_EQ(c.request, Request::calculate);
  EXPECT_EQ(c.values, (std::array<float, 4>{20, 30, 0.5F, 1}));
}

// A leading minus makes an option only when no digit or point follows it.
TEST(CommandLine, NegativeValuesAreNumbersNotOptions) {
  for (const std::string_view first : {"-0.5", "-.5", "-20"}) {
    SCOPED_TRACE(first);
    const CommandLine c = parse({first, "20", "0.5", "1"});
    EXPECT_EQ(c.request, Request::calculate);
    EXPECT_LT(c.values[0], 0);
  }
  const CommandLine c = parse({"-5x", "20", "0.5", "1"});
  EXPECT_EQ(c.request, Request::wrong);
  EXPECT_EQ(c.problem, Problem::not_a_number);
}

struct Row {
  std::vector<std::string_view> args;
  Request request;
  Problem problem;  // when wrong
  std::string_view culprit;
};

// The first option decides, wherever it stands; then the count; then the
// first argument that is not a number.
// clang-format off
const Row kRows[] = {
  // args                                  request            problem                   culprit
  {{"--help"},                             Request::help,     {},                       ""},
  {{"--version"},                          Request::version,  {},                       ""},
  {{"20", "--help"},                       Request::help,     {},                       ""},
  {{"--version", "--help"},                Request::version,  {},                       ""},
  {{"--help", "--bogus"},                  Request::help,     {},                       ""},
  {{"--bogus", "--help"},                  Request::wrong,    Problem::unknown_option,  "--bogus"},
  {{"-h"},                                 Request::wrong,    Problem::unknown_option,  "-h"},
  {{"--he"},                               Request::wrong,    Problem::unknown_option,  "--he"},
  {{"-"},                                  Request::wrong,    Problem::unknown_option,  "-"},
  {{"-e5", "1", "2", "3"},                 Request::wrong,    Problem::unknown_option,  "-e5"},
  {{"20"},                                 Request::wrong,    Problem::argument_count,  ""},
  {{"20", "30", "0.5"},                    Request::wrong,    Problem::argument_count,  ""},
  {{"20", "30", "0.5", "1", "2"},          Request::wrong,    Problem::argument_count,  ""},
  {{"x", "y"},                             Request::wrong,    Problem::argument_count,  ""},
  {{"20", "30x", "0.5", "y"},              Request::wrong,    Problem::not_a_number,    "30x"},
  {{"20,5", "30", "0.5", "1"},             Request::wrong,    Problem::not_a_number,    "20,5"},
  {{"20", "30", "0.5", ""},                Request::wrong,    Problem::not_a_number,    ""},
};
// clang-format on

TEST(CommandLine, WhatTheArgumentsAskFor) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::Message()
                 << row.args.size() << " arguments, first '" << row.args.front() << "'");
    const CommandLine c = parse(row.args);
    EXPECT_EQ(c.request, row.request);
    EXPECT_EQ(c.count, row.args.size());
    if (row.request == Request::wrong) {
      EXPECT_EQ(c.problem, row.problem);
      EXPECT_EQ(c.culprit, row.culprit);
    }
  }
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides, as in the C library's lookup of a locale category.
TEST(MessageLanguage, FirstSetVariableDecides) {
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
    SCOPED_TRACE(testing::Message()
                 << (r.lc_all ? r.lc_all : "-") << " " << (r.lc_messages ? r.lc_messages : "-")
                 << " " << (r.lang ? r.lang : "-"));
    EXPECT_EQ(language_of(r.lc_all, r.lc_messages, r.lang), r.want);
  }
}

}  // namespace
}  // namespace aircoil
