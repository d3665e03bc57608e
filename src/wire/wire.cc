/*
 * Makes a wire from a plain diameter, and joins a gauge wire's size, system suffix and enamel text
 * into its name.
 */
#include "wire/wire.h"

#include <string_view>

namespace aircoil {

// System and enamel keep their defaults, so wire_name gives this wire an empty name.
Wire wire_of_diameter(float diameter) {
  Wire w;
  w.pitch = diameter;
  w.copper = diameter;
  return w;
}

namespace {

std::string_view enamel_name(Enamel enamel, NameLanguage language) {
  const bool hu = language == NameLanguage::hungarian;
  switch (enamel) {
    case Enamel::as_given: return "";
    case Enamel::single_build: return hu ? "egyszeres zománc (single build)" : "single build";
    case Enamel::heavy_build: return hu ? "kétszeres zománc (heavy build)" : "heavy build";
    case Enamel::triple_build: return hu ? "háromszoros zománc (triple build)" : "triple build";
    case Enamel::grade_1: return hu ? "IEC 60317, 1. fokozat" : "IEC 60317 grade 1";
    case Enamel::grade_2: return hu ? "IEC 60317, 2. fokozat" : "IEC 60317 grade 2";
    case Enamel::grade_3: return hu ? "IEC 60317, 3. fokozat" : "IEC 60317 grade 3";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

}  // namespace

std::string wire_name(const Wire& wire, NameLanguage language) {
  const bool hu = language == NameLanguage::hungarian;
  std::string name = wire.size;
  switch (wire.system) {
    // Returns before the separator, which would otherwise stand alone.
    case GaugeSystem::diameter: return "";
    case GaugeSystem::awg: name += " AWG"; break;
    case GaugeSystem::swg: name += " SWG"; break;
    case GaugeSystem::iec: name += " mm"; break;
  }
  // "0.5 mm, IEC 60317, 2. fokozat" in Hungarian, "0.5 mm IEC 60317 grade 2" in English.
  name += hu ? ", " : " ";
  name += enamel_name(wire.enamel, language);
  return name;
}

}  // namespace aircoil
