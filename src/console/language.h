// The language of the program's own words: the help, the messages and the
// report. The dialogue speaks Hungarian whatever the locale.
#pragma once

#include <cstdint>

namespace aircoil {

enum class Language : std::uint8_t { english, hungarian };

// The language of the messages, looked up as the C library looks up the
// locale's: LC_ALL, else LC_MESSAGES, else LANG, the first that is set and
// not empty. Hungarian when it begins with "hu", English otherwise.
Language language_of(const char* lc_all, const char* lc_messages, const char* lang);
Language language_from_environment();

}  // namespace aircoil
