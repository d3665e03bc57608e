/*
 * Resistance divides by the round section and mass multiplies by it, so doubling the diameter
 * quarters one and quadruples the other.
 */
#include "wire/copper.h"

#include <numbers>

namespace aircoil {

namespace {

// 0.0005 m gives 1.963e-7 m^2.
double section(double diameter) { return std::numbers::pi / 4 * diameter * diameter; }

}  // namespace

double resistance_at(double r20, double celsius) {
  return r20 * (1 + kCopperTemperatureCoefficient * (celsius - 20));
}

double wire_resistance(double length, double diameter) {
  return kCopperResistivity * length / section(diameter);
}

double wire_mass(double length, double diameter) {
  return kCopperDensity * section(diameter) * length;
}

}  // namespace aircoil
