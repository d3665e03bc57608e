/*
 * Picks the message language from three locale strings, apart from the environment lookup that
 * supplies them.
 */
#include "console/language.h"

#include <cstdlib>
#include <string_view>

namespace aircoil {

namespace {

bool set(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

Language language_of(const char* lc_all, const char* lc_messages, const char* lang) {
  const char* name = set(lc_all) ? lc_all : set(lc_messages) ? lc_messages : lang;
  // set(name) also keeps a null lang from reaching string_view; "hu_HU.UTF-8" passes the prefix
  // test.
  if (set(name) && std::string_view(name).starts_with("hu")) return Language::hungarian;
  return Language::english;
}

Language language_from_environment() {
  return language_of(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace aircoil
