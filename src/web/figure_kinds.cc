/*
 * Chooses the report's formatter by the kind's name, once a value that cannot be given has been
 * answered in words and a "_float" ending taken off.
 */
#include "web/figure_kinds.h"

#include "report/figure_text.h"
#include "report/frequency_report.h"

namespace aircoil {

std::string figure_text(std::string_view kind, double value, Language language) {
  if (!can_be_given(value)) return std::string(not_computable_text(language));
  const bool narrow = kind.ends_with("_float");
  if (narrow) {
    kind.remove_suffix(std::string_view("_float").size());
    // The JSON's 0.1 is read as the double nearest 0.1; narrowing restores the float's
    // 0.10000000149, so rounding starts from the same number.
    value = static_cast<float>(value);
  }
  if (kind == "mm") return millimetres(value);
  if (kind == "m") return metres(value);
  if (kind == "mass") return mass(value);
  if (kind == "ohm") return ohms(value, true);
  if (kind == "henries") return henries(value);
  if (kind == "ratio") return fixed(value, 4);
  if (kind == "percent") return fixed(value * 100, 0) + " %";
  if (kind == "capacity") return four_digits(value);
  if (kind == "four") return four_digits(value);
  if (kind == "F" || kind == "Hz" || kind == "H" || kind == "prefixed_m") {
    // These kinds are their own unit symbols, but "prefixed_m" must pass "m".
    return prefixed(value, kind == "prefixed_m" ? "m" : kind, true);
  }
  // Without the "_float" ending, "shortest" and "wire_mm" fall through to "".
  if (kind == "shortest" && narrow) return shortest(static_cast<float>(value));
  if (kind == "wire_mm" && narrow) {
    // Beyond the sizes of any wire, as millimetres() writes them.
    const double mm = value * 1e3;
    if (!(mm >= 1e-4 && mm < 1e6)) return millimetres(value);
    return fixed(mm, mm < 0.1 ? 4 : 3) + " mm";
  }
  return "";
}

}  // namespace aircoil
