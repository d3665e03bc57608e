/*
 * Reads --lang through one function that judges a single position. The scan over all arguments and
 * the test for a dialogue-only command line both build on it, so the two agree on what a valid
 * --lang is.
 */
#include "command_line/language_option.h"

#include "command_line/option_value.h"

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
  if (option_name(args[i]) != "--lang") return o;
  o.matched = true;
  const OptionValue v = option_value(args, i, NextValue::any);
  o.taken = v.taken;
  o.culprit = v.text;
  if (v.taken != 0) o.language = language_named(v.text);
  return o;
}

std::optional<Language> language_among(std::span<const std::string_view> args) {
  std::optional<Language> found;
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    const LanguageOption o = read_language_option(args, i);
    if (o.language) found = o.language;
    // Steps over a value in its own argument, so that it is not read as an option: "--lang --lang
    // en" is one --lang with a bad value, and finds no language.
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
