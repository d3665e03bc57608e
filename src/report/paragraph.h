// A paragraph of the answer's text in lines a terminal shows whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace aircoil {

inline constexpr std::size_t kParagraphColumns = 78;

// Whether the blank at text[i] stands between a number and its unit,
// "0.009982 Ω." or "21 %-kal", where no line may break.
bool before_unit(std::string_view text, std::size_t i);

// Appends `text` (UTF-8) in lines of at most kParagraphColumns characters,
// each followed by a line feed, broken at the last blank that fits and
// never between a number and its unit; a word longer than a line stands
// on a line of its own. One pass over each line's characters.
void append_paragraph(std::string& out, std::string_view text);

}  // namespace aircoil
