#include "console/charset.h"

#include <gtest/gtest.h>

#include <string>

namespace aircoil {
namespace {

std::string encoded(std::string_view text, Charset charset) {
  std::string out;
  encode(text, charset, out);
  return out;
}

// A hex escape takes in every hex digit after it, so an expected byte followed by a digit or a
// letter from a to f needs its literal split there.
struct Row {
  const char* text;
  const char* cp852;
  const char* latin2;
};

// Every text of the dialogue with an accented letter, and its bytes in the
// two single-byte encodings of Hungarian.
// clang-format off
constexpr Row kTexts[] = {
  {"Kérem a csévetest belső átmérőjét (mm) : ",
   "K\x82rem a cs\x82vetest bels\x8B \xA0tm\x82r\x8Bj\x82t (mm) : ",
   "K\xE9rem a cs\xE9vetest bels\xF5 \xE1tm\xE9r\xF5j\xE9t (mm) : "},
  {"Kérem a csévetest hosszát (mm) : ",
   "K\x82rem a cs\x82vetest hossz\xA0t (mm) : ",
   "K\xE9rem a cs\xE9vetest hossz\xE1t (mm) : "},
  {"Kérem a vezeték átmérőjét (mm) : ",
   "K\x82rem a vezet\x82k \xA0tm\x82r\x8Bj\x82t (mm) : ",
   "K\xE9rem a vezet\xE9k \xE1tm\xE9r\xF5j\xE9t (mm) : "},
  {"Kérem a légmagos tekercs induktivítását (mH) : ",
   "K\x82rem a l\x82gmagos tekercs induktiv\xA1t\xA0s\xA0t (mH) : ",
   "K\xE9rem a l\xE9gmagos tekercs induktiv\xEDt\xE1s\xE1t (mH) : "},
  {"A menetszám : ", "A menetsz\xA0m : ", "A menetsz\xE1m : "},
  {"A szükséges vezetékhossz : ",
   "A sz\x81ks\x82ges vezet\x82khossz : ",
   "A sz\xFCks\xE9ges vezet\xE9khossz : "},
  {" méter", " m\x82ter", " m\xE9ter"},
  {"Folytatod? (I\\N) ", "Folytatod? (I\\N) ", "Folytatod? (I\\N) "},
  {"Készűlt: ", "K\x82sz\xFBlt: ", "K\xE9sz\xFBlt: "},
  {"A kívánt induktivitás 32767 menettel sem érhető el.",
   "A k\xA1v\xA0nt induktivit\xA0s 32767 menettel sem \x82rhet\x8B el.",
   "A k\xEDv\xE1nt induktivit\xE1s 32767 menettel sem \xE9rhet\xF5 el."},
};
// clang-format on

TEST(Encode, EveryTextInCodePage852AndLatin2) {
  for (const Row& row : kTexts) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(encoded(row.text, Charset::cp852), row.cp852);
    EXPECT_EQ(encoded(row.text, Charset::latin2), row.latin2);
    // No text in the table holds a line feed, so even the carriage return rule leaves these bytes
    // alone.
    EXPECT_EQ(encoded(row.text, Charset::utf8), row.text);
  }
}

// Capitals too, should a text ever use them: the two encodings disagree on
// nearly every one (Í is D6 in one and Ö in the other).
TEST(Encode, CapitalLetters) {
  EXPECT_EQ(encoded("ÁÉÍÓÖŐÚÜŰ", Charset::cp852), "\xB5\x90\xD6\xE0\x99\x8A\xE9\x9A\xEB");
  EXPECT_EQ(encoded("ÁÉÍÓÖŐÚÜŰ", Charset::latin2), "\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB");
}

TEST(Encode, LineFeedBecomesCarriageReturnLineFeedInEveryCharset) {
  for (const Charset c : {Charset::utf8, Charset::cp852, Charset::latin2}) {
    // Adjacent feeds each get their own carriage return, and so does one that ends the text.
    EXPECT_EQ(encoded("\nA\n\n", c), "\r\nA\r\n\r\n");
  }
}

TEST(Encode, LetterOutsideTheCharsetIsAQuestionMark) {
  // The euro sign is three bytes in UTF-8 but gives one question mark: replacement goes by
  // character, not by byte.
  EXPECT_EQ(encoded("x€y", Charset::latin2), "x?y");
  EXPECT_EQ(encoded("x€y", Charset::utf8), "x€y");
}

// An ASCII locale's texts: the accents off, the signs as words, and no
// byte beyond ASCII left; the code pages keep their question marks.
TEST(Encode, AsciiWritesTheSignsAsWords) {
  EXPECT_EQ(encoded("1.842 Ω, 20 °C, 5 µH, 5 μH", Charset::ascii),
            "1.842 Ohm, 20 deg C, 5 uH, 5 uH");
  EXPECT_EQ(encoded("ellenállás 20 °C-on, ŐÚ", Charset::ascii), "ellenallas 20 deg C-on, OU");
  EXPECT_EQ(encoded("x€y\n", Charset::ascii), "x?y\r\n");
  EXPECT_EQ(encoded("Ω µ", Charset::cp852), "? ?");
  EXPECT_EQ(encoded("Ω µ", Charset::latin2), "? ?");
}

// Codesets other than the two single-byte ones, ISO-8859-1 among them, select utf8.
TEST(CharsetNamed, LocaleCodesets) {
  struct {
    const char* codeset;
    Charset charset;
  } const rows[] = {
      {"UTF-8", Charset::utf8},          {"utf8", Charset::utf8},
      {"ANSI_X3.4-1968", Charset::utf8}, {"ISO-8859-1", Charset::utf8},
      {"ISO-8859-2", Charset::latin2},   {"ISO8859-2", Charset::latin2},
      {"IBM852", Charset::cp852},        {"CP852", Charset::cp852},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.codeset);
    EXPECT_EQ(charset_named(row.codeset), row.charset);
  }
}

}  // namespace
}  // namespace aircoil
