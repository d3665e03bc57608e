// --lang en|hu: the language of every form, the dialogue's among them,
// whatever the locale says.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "console/language.h"

namespace aircoil {

// What reading args[i] as --lang gave: whether it was --lang at all, how
// many arguments it took, the language or, for a value that is neither,
// nothing (the value, or "--lang" where it has none, is then at fault).
struct LanguageOption {
  bool matched = false;
  std::size_t taken = 0;
  std::optional<Language> language;
  std::string_view culprit;
};
LanguageOption read_language_option(std::span<const std::string_view> args, std::size_t i);

// The language that a valid --lang among `args` asks for, the last one
// before any "--": --help heeds one after it too.
std::optional<Language> language_among(std::span<const std::string_view> args);

// The language of a command line that asks for the dialogue, --lang and
// its value and nothing else; nullopt for any other.
std::optional<Language> dialogue_language(std::span<const std::string_view> args);

}  // namespace aircoil
