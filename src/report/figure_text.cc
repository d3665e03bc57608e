#include "report/figure_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "console/float_chars.h"

namespace aircoil {

std::string fixed(double value, int decimals) { return fixed_text(value, decimals); }

std::string general(double value, int digits) { return general_text(value, digits); }

std::string shortest(float value) { return shortest_text(value); }

std::size_t width(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string millimetres(double metres) {
  const double mm = metres * 1e3;
  const bool handy = mm == 0 || (std::abs(mm) >= 0.01 && std::abs(mm) < 1e6);
  return (handy ? fixed(mm, 2) : general(mm, 4)) + " mm";
}

std::string four_digits(double value) {
  if (value == 0 || !std::isfinite(value)) return general(value, 4);
  const std::string scientific = scientific_text(value, 3);
  const std::string_view text(scientific);
  int exponent = 0;
  const std::string_view digits = text.substr(text.find('e') + 1);
  std::from_chars(digits.data() + (digits.front() == '+' ? 1 : 0), digits.data() + digits.size(),
                  exponent);
  if (exponent < -4 || exponent > 3) return std::string(text);
  return fixed(value, 3 - exponent);
}

std::string millihenries(double henries) { return general(henries * 1e3, 5) + " mH"; }

std::string metres(double m) {
  return std::abs(m) < 1000 ? four_digits(m) + " m" : four_digits(m / 1000) + " km";
}

std::string mass(double kg) {
  return std::abs(kg) < 1 ? four_digits(kg * 1e3) + " g" : four_digits(kg) + " kg";
}

std::string ohms(double ohm, bool omega) { return four_digits(ohm) + (omega ? " Ω" : " Ohm"); }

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
