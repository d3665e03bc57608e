/*
 * Turns figures in SI units into text with a unit attached, and supplies a few bilingual phrases
 * that go with them. Most figures pass through four_digits, which rounds first and then picks the
 * decimals; the unit functions only scale the value before it. The functions taking a UnitSystem
 * choose between a metric and an imperial formatter. Nothing here keeps state, so calls may come
 * in any order.
 */
#include "report/figure_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "console/float_chars.h"

namespace aircoil {

namespace {

// The decimal exponent of a number's scientific text, "9.999e-05": -5.
// Read as an integer: the WebAssembly toolchain's library has no
// floating-point from_chars.
int exponent_of(std::string_view scientific) {
  const std::string_view digits = scientific.substr(scientific.find('e') + 1);
  int exponent = 0;
  // from_chars takes a leading minus but not a plus, so the plus of "e+03" is stepped over. Text
  // with no exponent, such as that of an infinity, would leave 0 here, so callers turn non-finite
  // values away first.
  std::from_chars(digits.data() + (digits.front() == '+' ? 1 : 0), digits.data() + digits.size(),
                  exponent);
  return exponent;
}

}  // namespace

std::string fixed(double value, int decimals) { return fixed_text(value, decimals); }

std::string general(double value, int digits) { return general_text(value, digits); }

std::string shortest(float value) { return shortest_text(value); }

// Counts code points, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped,
// so "µH" is 3 bytes but 2 wide.
std::size_t width(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string millimetres(double metres) {
  const double mm = metres * 1e3;
  // Two decimals would lose a size under 0.01 mm, so those, and sizes from 1e6 mm up, go by
  // significant digits. NaN fails both comparisons and goes the same way.
  const bool handy = mm == 0 || (std::abs(mm) >= 0.01 && std::abs(mm) < 1e6);
  return (handy ? fixed(mm, 2) : general(mm, 4)) + " mm";
}

std::string four_digits(double value) {
  if (value == 0 || !std::isfinite(value)) return general(value, 4);
  const std::string scientific = scientific_text(value, 3);
  const std::string_view text(scientific);
  // The exponent is read after rounding: 9.9996 becomes 1.000e+01, so it gets 2 decimals and reads
  // 10.00, not 10.000.
  const int exponent = exponent_of(text);
  if (exponent < -4 || exponent > 3) return std::string(text);
  return fixed(value, 3 - exponent);
}

std::string henries(double h) {
  if (h == 0 || !std::isfinite(h)) return general(h, 4) + " H";
  // The unit of the value rounded to four digits: 999.96 uH is 1.000 mH.
  // Its decimal exponent decides, the mantissa being in [1, 10): nH below
  // 1e-6, µH below 1e-3, mH below 1, H from there on.
  struct Unit {
    double scale;
    std::string_view name;
  };
  static constexpr std::array<Unit, 4> kUnits{{{1e-9, "nH"}, {1e-6, "µH"}, {1e-3, "mH"}, {1, "H"}}};
  const int exponent = exponent_of(scientific_text(std::abs(h), 3));
  // 4.7e-5 H has exponent -5, and (-5 + 9) / 3 = 1 picks µH. Exponents below -9 are held at 0,
  // since a negative index would wrap when cast; the min below keeps 1000 H and more in H.
  const int thousands = exponent >= -9 ? (exponent + 9) / 3 : 0;
  const Unit* unit = &kUnits[static_cast<std::size_t>(std::min(thousands, 3))];
  return four_digits(h / unit->scale) + " " + std::string(unit->name);
}

std::string metres(double m) {
  return std::abs(m) < 1000 ? four_digits(m) + " m" : four_digits(m / 1000) + " km";
}

std::string mass(double kg) {
  return std::abs(kg) < 1 ? four_digits(kg * 1e3) + " g" : four_digits(kg) + " kg";
}

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kKilogramsPerPound = 0.45359237;
constexpr double kOuncesPerPound = 16;

}  // namespace

std::string inches(double metres) { return four_digits(metres / kMetresPerInch) + " in"; }

std::string feet(double metres) { return four_digits(metres / kMetresPerFoot) + " ft"; }

std::string mils(double metres) { return four_digits(metres / kMetresPerInch * 1000) + " mil"; }

std::string ounces_or_pounds(double kg) {
  const double pounds = kg / kKilogramsPerPound;
  // 0.1 kg is 0.2205 lb, under one pound, so it reads 3.527 oz.
  return std::abs(pounds) < 1 ? four_digits(pounds * kOuncesPerPound) + " oz"
                              : four_digits(pounds) + " lb";
}

std::string size_in(double metres, UnitSystem units) {
  return units == UnitSystem::imperial ? inches(metres) : millimetres(metres);
}

std::string wire_length_in(double metres, UnitSystem units) {
  // The parameter hides the function of the same name, hence the qualified call.
  return units == UnitSystem::imperial ? feet(metres) : aircoil::metres(metres);
}

std::string mass_in(double kg, UnitSystem units) {
  return units == UnitSystem::imperial ? ounces_or_pounds(kg) : mass(kg);
}

std::string resistance_label(float celsius, Language language) {
  return language == Language::hungarian ? "egyenáramú ellenállás " + shortest(celsius) + " °C-on"
                                         : "DC resistance at " + shortest(celsius) + " °C";
}

std::string ohms(double ohm, bool omega) { return four_digits(ohm) + (omega ? " Ω" : " Ohm"); }

// False for infinities and NaN alike.
bool can_be_given(double figure) { return std::isfinite(figure); }

std::string_view not_computable_text(Language language) {
  return language == Language::hungarian ? "nem számítható ki" : "cannot be computed";
}

std::string_view summed_not_computable_note(Language language) {
  return language == Language::hungarian
             ? "Az összegzett induktivitás ilyen tekercselésre nem számítható ki: a vezeték a "
               "csévetest átmérőjéhez képest olyan vékony, hogy kettős pontossággal a rétegei "
               "nem különböztethetők meg."
             : "The summed inductance cannot be computed for such a winding: the wire is so "
               "thin beside the bobbin's diameter that double precision cannot tell its layers "
               "apart.";
}

}  // namespace aircoil
