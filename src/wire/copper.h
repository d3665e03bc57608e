// Annealed copper at 20 °C, as the wire's resistance and mass take it.
#pragma once

namespace aircoil {

// IEC 60028, the International Annealed Copper Standard: resistivity
// 1/58 ohm mm^2/m (100 % IACS), density 8.89 g/cm^3, and a temperature
// coefficient of resistance at 20 °C of 0.00393 /K,
// R(T) = R20 (1 + 0.00393 (T - 20 °C)). Checked against a maker's table:
// 30 AWG (0.254 mm) is 0.3403 ohm/m, 103.7 ohm per 1000 ft, as listed.
inline constexpr double kCopperResistivity = 1e-6 / 58;           // ohm m
inline constexpr double kCopperDensity = 8890;                    // kg/m^3
inline constexpr double kCopperTemperatureCoefficient = 0.00393;  // 1/K, at 20 °C

// The DC resistance at 20 °C, in ohms, and the mass, in kilograms, of a
// length of round copper of a diameter, both in metres. 20.121885 m of
// 0.5 mm copper: 1.767 ohm and 35.1 g.
double wire_resistance(double length, double diameter);
double wire_mass(double length, double diameter);

// The resistance at `celsius` of copper whose resistance at 20 °C is r20,
// by the linear law above: 1.842 ohm is 2.311 ohm at 85 °C. It holds
// between kCopperZeroResistance, where the law's resistance reaches 0,
// and copper's freezing point, 1084.62 °C (ITS-90's fixed point, 1357.77
// K), far from 20 °C only as the rough figure a linear law gives.
inline constexpr double kCopperZeroResistance = 20 - 1 / kCopperTemperatureCoefficient;  // °C
inline constexpr double kCopperFreezingPoint = 1084.62;                                  // °C
double resistance_at(double r20, double celsius);

}  // namespace aircoil
