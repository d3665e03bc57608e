#include "command_line/figure_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "console/float_text.h"

namespace aircoil {

std::string six_digits(double value) {
  const auto narrow = static_cast<float>(value);
  if (narrow == 0 || std::isnormal(narrow)) return std::string(FloatText(narrow).view());
  // Beyond the normal float range the decimal exponent is beyond +-37, so
  // the rule is scientific notation: six decimals, their zeros at the end
  // and a bare point dropped, the exponent with its sign. A subnormal float
  // would have kept fewer digits than six.
  std::array<char, 32> buf{};
  const auto r =
      std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 6);
  const std::string text(buf.data(), r.ptr);
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + text.substr(e);
}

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
