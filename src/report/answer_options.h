// How an answer is given beyond the coil itself: the units of its text.
#pragma once

#include <cstdint>

namespace aircoil {

// The units of the text's figures: metric (mm, m, g, kg), or imperial
// (inches, feet, mils, ounces, pounds). JSON is in SI whatever is asked.
enum class UnitSystem : std::uint8_t { metric, imperial };

struct AnswerOptions {
  UnitSystem units = UnitSystem::metric;
  // The wire's temperature, °C, for its resistance beside the one at 20
  // °C (wire/copper.h); the text shows it where it was asked.
  float temperature = 20;
  bool temperature_asked = false;
};

}  // namespace aircoil
