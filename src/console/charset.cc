/*
 * Picks an output encoding from the locale's codeset name and converts UTF-8 text to it. ASCII
 * other than the line feed, and all other bytes when the output is UTF-8, are copied as they
 * stand; for the two single-byte sets a character is decoded to its code point and looked up in a
 * small table. The line-by-line variant calls the same encoder on pieces without line feeds, so
 * that none becomes CR LF.
 */
#include "console/charset.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <clocale>

namespace aircoil {

namespace {

// The search through these rows is linear, so their order is free; a new row needs the array's
// count raised.
struct Letter {
  char32_t code;
  unsigned char cp852;
  unsigned char latin2;
};

// The letters of Hungarian beyond ASCII, and the degree sign of the
// command line's report.
// clang-format off
constexpr std::array<Letter, 19> kLetters{{
  // code    cp852  latin2
  {U'á',     0xA0,  0xE1},
  {U'é',     0x82,  0xE9},
  {U'í',     0xA1,  0xED},
  {U'ó',     0xA2,  0xF3},
  {U'ö',     0x94,  0xF6},
  {U'ő',     0x8B,  0xF5},
  {U'ú',     0xA3,  0xFA},
  {U'ü',     0x81,  0xFC},
  {U'ű',     0xFB,  0xFB},
  {U'Á',     0xB5,  0xC1},
  {U'É',     0x90,  0xC9},
  {U'Í',     0xD6,  0xCD},
  {U'Ó',     0xE0,  0xD3},
  {U'Ö',     0x99,  0xD6},
  {U'Ő',     0x8A,  0xD5},
  {U'Ú',     0xE9,  0xDA},
  {U'Ü',     0x9A,  0xDC},
  {U'Ű',     0xEB,  0xDB},
  {U'°',     0xF8,  0xB0},
}};
// clang-format on

// Decodes one UTF-8 character at text[i], advancing i. The texts are ours
// and well formed; a stray byte decodes as itself so nothing is lost.
char32_t next_code(std::string_view text, std::size_t& i) {
  // The bytes C3 A1 give 3 from the lead, then 3 * 64 + 0x21 = 0xE1, which is U'á'.
  const auto lead = static_cast<unsigned char>(text[i++]);
  int extra = 0;
  char32_t code = lead;
  if ((lead & 0xE0U) == 0xC0U) {
    extra = 1;
    code = lead & 0x1FU;
  } else if ((lead & 0xF0U) == 0xE0U) {
    extra = 2;
    code = lead & 0x0FU;
  } else if ((lead & 0xF8U) == 0xF0U) {
    extra = 3;
    code = lead & 0x07U;
  }
  // The size test stops a sequence cut off by the end of the text from reading past it.
  for (; extra > 0 && i < text.size(); --extra) {
    code = (code << 6U) | (static_cast<unsigned char>(text[i++]) & 0x3FU);
  }
  return code;
}

std::string upper(std::string_view s) {
  std::string r(s);
  std::transform(r.begin(), r.end(), r.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return r;
}

}  // namespace

Charset charset_named(std::string_view codeset) {
  const std::string name = upper(codeset);
  if (name == "IBM852" || name == "CP852" || name == "IBM-852") return Charset::cp852;
  if (name == "ISO-8859-2" || name == "ISO8859-2" || name == "ISO_8859-2") {
    return Charset::latin2;
  }
  return Charset::utf8;
}

Charset charset_from_locale() {
  // This must come before nl_langinfo: a C program starts in the "C" locale, whose codeset would
  // be reported instead. Null means that the environment's locale could not be set.
  if (std::setlocale(LC_CTYPE, "") == nullptr) return Charset::utf8;
  return charset_named(nl_langinfo(CODESET));
}

void encode(std::string_view text, Charset charset, std::string& out) {
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      out += "\r\n";
      ++i;
    } else if (static_cast<unsigned char>(c) < 0x80 || charset == Charset::utf8) {
      out += c;
      ++i;
    } else {
      const char32_t code = next_code(text, i);
      const auto* letter = std::find_if(kLetters.begin(), kLetters.end(),
                                        [code](const Letter& l) { return l.code == code; });
      // `next_code` has moved past the whole character, so one "?" stands for it, not one for each
      // byte.
      if (letter == kLetters.end()) {
        out += '?';
      } else {
        out += static_cast<char>(charset == Charset::cp852 ? letter->cp852 : letter->latin2);
      }
    }
  }
}

std::string encode_lines(std::string_view text, Charset charset) {
  std::string out;
  for (std::size_t start = 0; start < text.size();) {
    // For "a\nb" the first end is 1 and the next start 2; then find fails, the end becomes 3, and
    // no line feed is added after "b".
    const std::size_t end = std::min(text.find('\n', start), text.size());
    encode(text.substr(start, end - start), charset, out);
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace aircoil
