#include "command_line/usage.h"

#include <cstdlib>

namespace aircoil {

namespace {

bool set(const char* value) { return value != nullptr && *value != '\0'; }

constexpr std::string_view kHelpEnglish =
    "Usage: aircoil\n"
    "       aircoil D L CU IND\n"
    "       aircoil --help | --version\n"
    "\n"
    "How many turns an air-core coil on a cylindrical bobbin needs for a wanted\n"
    "inductance, and how many metres of wire they take.\n"
    "\n"
    "With no arguments a dialogue in Hungarian asks for the four values at the\n"
    "terminal, and offers to start again after each result.\n"
    "\n"
    "With four arguments it does one calculation, writes the two result lines\n"
    "and ends; this is the way to use it from a script:\n"
    "  D    inner diameter of the bobbin, mm\n"
    "  L    length of the bobbin (the width of one layer), mm\n"
    "  CU   diameter of the wire, mm\n"
    "  IND  inductance wanted, mH\n"
    "Each is a number as the dialogue reads it, with a decimal point, never a\n"
    "comma: 20, 0.5, .5, -0.5, 1e-3.\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version and the licence\n"
    "\n"
    "Exit status: 0 done; 1 the inductance is out of reach of 32767 turns;\n"
    "2 a wrong command line; 3 a floating-point error; 4 output lost (a write\n"
    "error, such as a full disk); 128+n ended by signal n.\n"
    "\n"
    "Example: aircoil 20 30 0.5 1\n";

constexpr std::string_view kHelpHungarian =
    "Használat: aircoil\n"
    "           aircoil D L CU IND\n"
    "           aircoil --help | --version\n"
    "\n"
    "Hány menet kell egy hengeres csévetestre tekert légmagos tekercshez a kívánt\n"
    "induktivitás eléréséhez, és hány méter vezeték kell hozzá.\n"
    "\n"
    "Argumentum nélkül magyar nyelvű párbeszédben kéri a négy értéket a\n"
    "terminálon, és minden eredmény után felajánlja az újrakezdést.\n"
    "\n"
    "Négy argumentummal egyszer számol, kiírja a két eredménysort, és befejeződik;\n"
    "parancsfájlból így érdemes használni:\n"
    "  D    a csévetest belső átmérője, mm\n"
    "  L    a csévetest hossza (egy réteg szélessége), mm\n"
    "  CU   a vezeték átmérője, mm\n"
    "  IND  a kívánt induktivitás, mH\n"
    "Mindegyik szám úgy, ahogy a párbeszéd olvassa, tizedesponttal, nem\n"
    "vesszővel: 20, 0.5, .5, -0.5, 1e-3.\n"
    "\n"
    "  --help     ez a szöveg\n"
    "  --version  a verziószám és a licenc\n"
    "\n"
    "Kilépési kód: 0 kész; 1 a kívánt induktivitás 32767 menettel sem érhető el;\n"
    "2 hibás parancssor; 3 lebegőpontos hiba; 4 a kimenet elveszett (írási hiba,\n"
    "például megtelt a lemez); 128+n az n-edik jelzés vetett véget a futásnak.\n"
    "\n"
    "Példa: aircoil 20 30 0.5 1\n";

// The version is the build's, from its project version.
constexpr std::string_view kVersion =
    "aircoil " AIRCOIL_VERSION
    "\n"
    "Copyright (c) 2026 The aircoil developers\n"
    "License: MIT (Expat) <https://opensource.org/license/mit>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace

Language language_of(const char* lc_all, const char* lc_messages, const char* lang) {
  const char* name = set(lc_all) ? lc_all : set(lc_messages) ? lc_messages : lang;
  if (set(name) && std::string_view(name).starts_with("hu")) return Language::hungarian;
  return Language::english;
}

Language language_from_environment() {
  return language_of(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string_view help_text(Language language) {
  return language == Language::hungarian ? kHelpHungarian : kHelpEnglish;
}

std::string_view version_text() { return kVersion; }

std::string_view problem_text(Problem problem, Language language) {
  const bool hu = language == Language::hungarian;
  switch (problem) {
    case Problem::unknown_option: return hu ? "ismeretlen kapcsoló: " : "unknown option: ";
    case Problem::argument_count:
      return hu ? "4 érték kell (D L CU IND), megadva: " : "4 values wanted (D L CU IND), given: ";
    case Problem::not_a_number: return hu ? "nem szám: " : "not a number: ";
  }
  return "";
}

std::string_view write_error_text(Language language) {
  return language == Language::hungarian ? "írási hiba" : "write error";
}

std::string_view try_help_line(Language language) {
  return language == Language::hungarian ? "Próbálja ki: 'aircoil --help'."
                                         : "Try 'aircoil --help'.";
}

}  // namespace aircoil
