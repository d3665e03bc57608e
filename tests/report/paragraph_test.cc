#include "report/paragraph.h"

#include <gtest/gtest.h>

#include <string>

namespace aircoil {
namespace {

std::string paragraph(const std::string& text) {
  std::string out;
  append_paragraph(out, text);
  return out;
}

// 78 characters of words: "aaaa aaaa ... aaaa" with `words` words of four.
std::string words(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i == 0 ? "" : " ") + std::string("aaaa");
  return out;
}

TEST(Paragraph, ALineThatFitsStandsWhole) {
  EXPECT_EQ(paragraph(""), "\n");
  const std::string full = words(15) + " abc";  // 78 characters
  ASSERT_EQ(full.size(), 78U);
  EXPECT_EQ(paragraph(full), full + "\n");
}

TEST(Paragraph, BreaksAtTheLastBlankThatFits) {
  const std::string text = words(15) + " abcd";  // 79 characters
  EXPECT_EQ(paragraph(text), words(15) + "\nabcd\n");
}

TEST(Paragraph, CountsCharactersNotBytes) {
  // 78 characters, more than 78 bytes: the ohm sign is two.
  const std::string text = words(15) + " 1 Ω";
  ASSERT_GT(text.size(), 78U);
  EXPECT_EQ(paragraph(text), text + "\n");
}

TEST(Paragraph, NeverBetweenANumberAndItsUnit) {
  // The blank before "Ω." would end a 78-character line; the line breaks
  // before the number instead.
  const std::string head = words(14) + " 0.00998";  // 77 characters
  EXPECT_EQ(paragraph(head + " Ω."), words(14) + "\n0.00998 Ω.\n");
  EXPECT_TRUE(before_unit("21 %-kal", 2));
  EXPECT_TRUE(before_unit("5 µH,", 1));
  EXPECT_FALSE(before_unit("5 turns", 1));
  EXPECT_FALSE(before_unit("a m", 1));
}

TEST(Paragraph, AWordLongerThanALineStandsAlone) {
  const std::string word(90, 'x');
  EXPECT_EQ(paragraph(word), word + "\n");
  EXPECT_EQ(paragraph("ab " + word + " cd"), "ab\n" + word + " cd\n");
}

}  // namespace
}  // namespace aircoil
