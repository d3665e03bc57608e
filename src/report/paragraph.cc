#include "report/paragraph.h"

#include <algorithm>
#include <iterator>

namespace aircoil {

bool before_unit(std::string_view text, std::size_t i) {
  if (i == 0 || text[i - 1] < '0' || text[i - 1] > '9') return false;
  std::string_view word = text.substr(i + 1);
  word = word.substr(0, word.find(' '));
  while (!word.empty() && std::string_view(".,;:)").find(word.back()) != std::string_view::npos) {
    word.remove_suffix(1);
  }
  static constexpr std::string_view kUnits[] = {"mm", "m",  "km", "g",   "kg",   "nH", "µH",
                                                "uH", "mH", "H",  "Ω",   "Ohm",  "°C", "deg",
                                                "%",  "in", "ft", "mil", "mils", "oz", "lb"};
  return std::any_of(std::begin(kUnits), std::end(kUnits), [&](std::string_view unit) {
    return word == unit || (word.starts_with(unit) && word[unit.size()] == '-');
  });
}

void append_paragraph(std::string& out, std::string_view text) {
  for (;;) {
    // The last blank with at most kParagraphColumns characters before it,
    // counted as the scan goes (a UTF-8 continuation byte adds none); the
    // scan ends where the line would be too long, or at the text's end.
    std::size_t cut = 0;
    std::size_t columns = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
      if (text[i] == ' ' && columns <= kParagraphColumns && !before_unit(text, i)) cut = i;
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++columns;
      if (columns > kParagraphColumns + 1) break;
    }
    if (columns <= kParagraphColumns || cut == 0) break;
    out += text.substr(0, cut);
    out += '\n';
    text.remove_prefix(cut + 1);
  }
  out += text;
  out += '\n';
}

}  // namespace aircoil
