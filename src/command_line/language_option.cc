#include "command_line/language_option.h"

namespace aircoil {

namespace {

std::optional<Language> language_named(std::string_view name) {
  if (name == "en") return Language::english;
  if (name == "hu") return Language::hungarian;
  return std::nullopt;
}

}  // namespace

LanguageOption read_language_option(std::span<const std::string_view> args, std::size_t i) {
  LanguageOption o;
  const std::string_view arg = args[i];
  constexpr std::string_view kName = "--lang";
  if (arg == kName) {
    o.matched = true;
    if (i + 1 == args.size()) {
      o.culprit = arg;
      return o;
    }
    o.taken = 2;
    o.culprit = args[i + 1];
  } else if (arg.starts_with("--lang=")) {
    o.matched = true;
    o.taken = 1;
    o.culprit = arg.substr(kName.size() + 1);
  } else {
    return o;
  }
  o.language = language_named(o.culprit);
  return o;
}

std::optional<Language> language_among(std::span<const std::string_view> args) {
  std::optional<Language> found;
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    const LanguageOption o = read_language_option(args, i);
    if (o.language) found = o.language;
    if (o.taken > 1) ++i;
  }
  return found;
}

std::optional<Language> dialogue_language(std::span<const std::string_view> args) {
  if (args.empty()) return std::nullopt;
  const LanguageOption o = read_language_option(args, 0);
  if (!o.matched || !o.language || o.taken != args.size()) return std::nullopt;
  return o.language;
}

}  // namespace aircoil
