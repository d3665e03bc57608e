#include "command_line/option_value.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace aircoil {
namespace {

// What each option may take after it stays as it was: the three kinds of
// next argument differ only on "-", "--" and an option, and "=" gives its
// text, empty or holding another "=", whatever the kind.
TEST(OptionValue, TheFormsAndTheNextArgument) {
  struct Case {
    std::vector<std::string_view> args;  // the option at args[0]
    NextValue next;
    std::string_view text;
    std::size_t taken;
  };
  constexpr NextValue kAny = NextValue::any;
  constexpr NextValue kNoOption = NextValue::not_option;
  constexpr NextValue kNoLong = NextValue::not_long_option;
  // clang-format off
  const Case cases[] = {
    {{"--x=1", "2"},      kNoOption, "1",      1},
    {{"--x=", "2"},       kNoOption, "",       1},
    {{"--x=a=b"},         kNoOption, "a=b",    1},
    {{"--x==-"},          kNoLong,   "=-",     1},
    {{"--x", "2"},        kNoOption, "2",      2},
    {{"--x", "-5"},       kNoOption, "-5",     2},
    {{"--x", "-.5"},      kNoLong,   "-.5",    2},
    {{"--x", ""},         kNoOption, "",       2},
    {{"--x"},             kAny,      "--x",    0},
    {{"--x"},             kNoLong,   "--x",    0},
    {{"--x", "--json"},   kAny,      "--json", 2},
    {{"--x", "--json"},   kNoOption, "--x",    0},
    {{"--x", "--json"},   kNoLong,   "--x",    0},
    {{"--x", "--"},       kAny,      "--",     2},
    {{"--x", "--"},       kNoOption, "--x",    0},
    {{"--x", "--"},       kNoLong,   "--",     2},
    {{"--x", "-"},        kNoOption, "--x",    0},
    {{"--x", "-"},        kNoLong,   "-",      2},
    {{"--x", "-h"},       kNoOption, "--x",    0},
    {{"--x", "-h"},       kNoLong,   "-h",     2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args) + " " + std::to_string(static_cast<int>(c.next)));
    const OptionValue v = option_value(c.args, 0, c.next);
    EXPECT_EQ(v.text, c.text);
    EXPECT_EQ(v.taken, c.taken);
  }
}

// The option read in the middle of the arguments takes the one after it,
// not the first.
TEST(OptionValue, AtAnyPlace) {
  const std::vector<std::string_view> args = {"20", "--x", "30", "--y"};
  const OptionValue v = option_value(args, 1, NextValue::not_option);
  EXPECT_EQ(v.text, "30");
  EXPECT_EQ(v.taken, 2U);
  EXPECT_EQ(option_value(args, 3, NextValue::any).taken, 0U);
}

TEST(OptionValue, TheNameIsWhatComesBeforeAnyEquals) {
  EXPECT_EQ(option_name("--units=metric"), "--units");
  EXPECT_EQ(option_name("--units"), "--units");
  EXPECT_EQ(option_name("--a=b=c"), "--a");
  EXPECT_EQ(option_name("=1"), "");
}

}  // namespace
}  // namespace aircoil
