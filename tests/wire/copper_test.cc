#include "wire/copper.h"

#include <gtest/gtest.h>

namespace aircoil {
namespace {

// A maker's table (MWS Wire Industries, "Copper Magnet Wire Data") against
// IEC 60028's constants: 30 AWG, 0.0100 in, 103.7 ohm per 1000 ft; 10 AWG,
// 0.1019 in, 0.9988 ohm and 31.43 lb per 1000 ft.
TEST(Copper, AgainstAMakersTable) {
  const double foot = 0.3048;
  const double inch = 0.0254;
  EXPECT_NEAR(wire_resistance(1000 * foot, 0.0100 * inch), 103.7, 0.05);
  EXPECT_NEAR(wire_resistance(1000 * foot, 0.1019 * inch), 0.9988, 0.0005);
  EXPECT_NEAR(wire_mass(1000 * foot, 0.1019 * inch) / 0.45359237, 31.43, 0.005);
}

// The coil 20 30 0.5 1: 20.121885 m of 0.5 mm copper.
TEST(Copper, TheFormulasCoil) {
  EXPECT_NEAR(wire_resistance(20.121885, 0.0005), 1.767, 0.0005);
  EXPECT_NEAR(wire_mass(20.121885, 0.0005), 0.0351, 0.00005);
}

}  // namespace
}  // namespace aircoil
