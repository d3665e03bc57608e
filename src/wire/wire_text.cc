#include "wire/wire_text.h"

#include <algorithm>
#include <string>

#include "wire/gauges.h"

namespace aircoil {

namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return out;
}

// Empty text does not count as digits, so small_number never gives std::stoi an empty string.
bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "4/0" and "0000" alike: the count of zeros of a gauge above 0, or
// nullopt. "1/0" and "0" are both one.
std::optional<int> zeros(std::string_view size) {
  if (size.size() == 3 && size[0] >= '1' && size[0] <= '9' && size.substr(1) == "/0") {
    return size[0] - '0';
  }
  if (!size.empty() && std::all_of(size.begin(), size.end(), [](char c) { return c == '0'; })) {
    return static_cast<int>(size.size());
  }
  return std::nullopt;
}

// A small whole number's value, or -1 beyond three digits.
int small_number(std::string_view digits) {
  // Three digits cannot overflow std::stoi. Leading zeros are dropped: "018" is 18.
  if (!all_digits(digits) || digits.size() > 3) return -1;
  return std::stoi(std::string(digits));
}

std::optional<Enamel> build_named(std::string_view text) {
  if (text.empty() || text == "heavy") return Enamel::heavy_build;
  if (text == "single") return Enamel::single_build;
  if (text == "triple") return Enamel::triple_build;
  return std::nullopt;
}

// An SWG name may leave its grade out and then has grade 2. For an IEC size the flag is false, and
// empty text is no grade.
std::optional<Enamel> grade_named(std::string_view text, bool default_grade_2) {
  if (text.empty() && default_grade_2) return Enamel::grade_2;
  if (text == "g1") return Enamel::grade_1;
  if (text == "g2") return Enamel::grade_2;
  if (text == "g3") return Enamel::grade_3;
  return std::nullopt;
}

WireReading refused(WireProblem problem) {
  WireReading r;
  r.problem = problem;
  return r;
}

// A wire whose overall diameter nothing bounds is no pitch to wind at.
WireReading found(const Wire& wire) {
  if (wire.overall == OverallSource::none) return refused(WireProblem::no_overall_diameter);
  WireReading r;
  r.wire = wire;
  return r;
}

// A gauge and what follows it after its system's letters: "18" and
// "/heavy" for "18awg/heavy".
WireReading read_awg(std::string_view size, std::string_view enamel) {
  const std::optional<Enamel> build = build_named(enamel);
  // The enamel is judged before the size, so "47awg/g2" is a wrong enamel, not a missing gauge.
  if (!build) return refused(WireProblem::wrong_enamel);
  std::int32_t n = 0;
  if (const std::optional<int> z = zeros(size)) {
    // One zero is gauge 0 and each further zero is one lower: "4/0" gives 1 - 4 = -3, the n of 4/0
    // in the table.
    n = 1 - *z;
  } else {
    n = small_number(size);
    if (n < 1) return refused(WireProblem::no_such_gauge);
  }
  const std::optional<Wire> wire = awg_wire(n, *build);
  return wire ? found(*wire) : refused(WireProblem::no_such_gauge);
}

WireReading read_swg(std::string_view size, std::string_view enamel) {
  const std::optional<Enamel> grade = grade_named(enamel, true);
  if (!grade) return refused(WireProblem::wrong_enamel);
  std::string gauge;
  if (const std::optional<int> z = zeros(size)) {
    // The SWG lookup goes by the written gauge, so both spellings are brought to one: "000"
    // becomes "3/0" and "0" becomes "1/0".
    gauge = std::to_string(*z) + "/0";
  } else {
    const int n = small_number(size);
    if (n < 1) return refused(WireProblem::no_such_gauge);
    gauge = std::to_string(n);
  }
  const std::optional<Wire> wire = swg_wire(gauge, *grade);
  return wire ? found(*wire) : refused(WireProblem::no_such_gauge);
}

// "0.5", "0.50", ".5", "1": a nominal diameter in um, or -1 where it is no
// decimal of whole micrometres up to 5 mm and a little.
std::int32_t micrometres(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  // Either side of the point may be empty, but not both: "" and "." are refused.
  if (whole.empty() && fraction.empty()) return -1;
  if ((!whole.empty() && !all_digits(whole)) || (!fraction.empty() && !all_digits(fraction))) {
    return -1;
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  // Trailing zeros are gone by now, so "0.5000" passes and "0.0005", finer than a micrometre, does
  // not. The two limits keep the result at 99999 or below.
  if (fraction.size() > 3 || whole.size() > 2) return -1;
  std::string digits(fraction);
  // Padded on the right, the fraction counts thousandths: "5" becomes "500" and "05" becomes
  // "050", so 0.05 mm is 50 um.
  digits.resize(3, '0');
  return (whole.empty() ? 0 : std::stoi(std::string(whole))) * 1000 + std::stoi(digits);
}

WireReading read_iec(std::string_view size, std::string_view enamel) {
  const std::optional<Enamel> grade = grade_named(enamel, false);
  const std::int32_t um = micrometres(size);
  // An unreadable size is reported before a bad grade, but a readable one that is not in the table
  // only after it: "0.51/g4" is a wrong enamel.
  if (um < 0) return refused(WireProblem::no_such_size);
  if (!grade) return refused(WireProblem::wrong_enamel);
  const std::optional<Wire> wire = iec_wire(um, *grade);
  return wire ? found(*wire) : refused(WireProblem::no_such_size);
}

}  // namespace

std::optional<WireReading> read_wire(std::string_view text) {
  const std::string name = lower(text);
  const std::string_view view = name;
  for (const std::string_view system : {"awg", "swg"}) {
    const std::size_t at = view.find(system);
    if (at == std::string_view::npos) continue;
    std::string_view rest = view.substr(at + system.size());
    // "awg22": the number after the system's letters, not a build.
    if (at == 0 && !rest.empty() &&
        (all_digits(rest.substr(0, rest.find('/'))) || zeros(rest.substr(0, rest.find('/'))))) {
      return refused(WireProblem::number_after_system);
    }
    if (!rest.empty() && rest.front() != '/') return refused(WireProblem::wrong_enamel);
    if (!rest.empty()) rest.remove_prefix(1);
    if (rest.empty() && at + system.size() < view.size()) {
      return refused(WireProblem::wrong_enamel);  // "18awg/" names no build
    }
    const std::string_view size = view.substr(0, at);
    return system == "awg" ? read_awg(size, rest) : read_swg(size, rest);
  }
  // An IEC nominal size: the last "/g" begins its grade ("0.5/g2").
  const std::size_t slash = view.rfind("/g");
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view size = view.substr(0, slash);
  // "0.5mm/g2": a diameter with a unit, where the size is bare millimetres.
  const std::size_t letter = size.find_first_not_of("0123456789.");
  if (letter != std::string_view::npos && letter > 0 && size.find_first_of("0123456789") < letter &&
      size.substr(letter).find_first_of("0123456789./") == std::string_view::npos) {
    return refused(WireProblem::size_with_unit);
  }
  return read_iec(size, view.substr(slash + 1));
}

}  // namespace aircoil
