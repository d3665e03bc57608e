// The character set in which the Hungarian texts leave the program.
//
// The texts are kept in UTF-8 in the source. Every byte that goes to
// standard output or standard error passes through `encode`, which gives
// them the terminal's encoding and turns each line feed into CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace aircoil {

enum class Charset : std::uint8_t { utf8, cp852, latin2 };

// The charset of the locale named by the environment: UTF-8, code page 852
// or ISO-8859-2 where the locale says so, UTF-8 for any other (the C and
// POSIX locales among them). Sets LC_CTYPE from the environment.
Charset charset_from_locale();

// The charset that a locale's codeset name stands for.
Charset charset_named(std::string_view codeset);

// Appends `text` (UTF-8) to `out` in `charset`, each "\n" as "\r\n". A
// character that the charset lacks becomes "?"; the program's own texts
// use none.
void encode(std::string_view text, Charset charset, std::string& out);

// `text` (UTF-8) in `charset` with its line feeds kept as they are: the
// dialogue's CR LF is for the screen, and a script reads plain lines.
std::string encode_lines(std::string_view text, Charset charset);

}  // namespace aircoil
