#include "web/web_answer.h"

#include <gtest/gtest.h>

#include <string>

namespace aircoil {
namespace {

// The envelope carries the command line's bytes unchanged, escaped for
// JSON, and names the argument at fault by its place, so a form can show
// the message beside the field it came from.
struct Row {
  const char* arguments;  // line-feed ended, as the worker sends them
  Language language;
  const char* answer;
};

// clang-format off
const Row kAnswers[] = {
  {"20\n30\n0.5\n1\n", Language::english,
   R"({"status":0,"out":"A menetszám : 298\nA szükséges vezetékhossz : 20.121885 méter\n","err":"","argument":-1})"},
  {"20\n30\nx\n1\n", Language::english,
   R"({"status":2,"out":"","err":"aircoil: not a number: 'x'\nTry 'aircoil --help'.\n","argument":2})"},
  {"--report\n20\n30\n0.5\n-1\n", Language::english,
   R"({"status":2,"out":"","err":"aircoil: IND must be more than 0: '-1'\nTry 'aircoil --help'.\n","argument":4})"},
  {"20\n30\n0.5\n", Language::english,
   R"({"status":2,"out":"","err":"aircoil: 4 values wanted (D L CU IND), given: 3\nTry 'aircoil --help'.\n","argument":-1})"},
  {"--copper=x\n20\n30\n0.5\n1\n", Language::english,
   R"({"status":2,"out":"","err":"aircoil: not a number: 'x'\nTry 'aircoil --help'.\n","argument":0})"},
  {"20\n30\n\"\\\n1\n", Language::english,
   R"({"status":2,"out":"","err":"aircoil: not a number: '\"\\'\nTry 'aircoil --help'.\n","argument":2})"},
};
// clang-format on

TEST(WebAnswer, CommandLineBytesInAnEnvelope) {
  for (const Row& row : kAnswers) {
    SCOPED_TRACE(row.arguments);
    EXPECT_EQ(web_answer(row.arguments, row.language), row.answer);
  }
}

// An empty field is an empty argument, refused as the command line refuses
// "": the form sends every field, filled or not.
TEST(WebAnswer, AnEmptyArgumentIsKept) {
  const std::string answer = web_answer("20\n\n0.5\n1\n", Language::english);
  EXPECT_NE(answer.find(R"("status":2)"), std::string::npos) << answer;
  EXPECT_NE(answer.find(R"("argument":1)"), std::string::npos) << answer;
}

TEST(WebAnswer, TheLanguageIsTheCallers) {
  const std::string hu = web_answer("20\n30\nx\n1\n", Language::hungarian);
  EXPECT_EQ(hu.find("not a number"), std::string::npos) << hu;
  EXPECT_NE(hu.find(R"("argument":2)"), std::string::npos) << hu;
}

}  // namespace
}  // namespace aircoil
