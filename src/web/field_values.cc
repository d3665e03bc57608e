/*
 * Sorts a form's lines into slots by field; kFieldNames ties a name to its Field by position
 * alone, so its order must match the enum's.
 */
#include "web/field_values.h"

#include <algorithm>

namespace aircoil {

namespace {

constexpr std::array<std::string_view, kFieldCount> kFieldNames{
    "mode", "d",     "l",   "wire",  "copper", "ind",   "unit",     "n",   "ohm",   "family",
    "f",    "funit", "eps", "pitch", "kind",   "inter", "sections", "gap", "leads", "outer"};

}  // namespace

std::string_view field_name(Field field) {
  const auto i = static_cast<std::size_t>(field);
  return i < kFieldNames.size() ? kFieldNames.at(i) : "";
}

FieldValues read_field_values(std::string_view lines) {
  FieldValues values;
  for (std::size_t start = 0; start < lines.size();) {
    // An unended last line makes find return npos; min cuts that to the size, since npos + 1 would
    // wrap start to 0 and loop forever.
    const std::size_t end = std::min(lines.find('\n', start), lines.size());
    const std::string_view line = lines.substr(start, end - start);
    start = end + 1;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, equals);
    const auto* known = std::find(kFieldNames.begin(), kFieldNames.end(), name);
    if (known == kFieldNames.end()) continue;
    const auto field = static_cast<Field>(known - kFieldNames.begin());
    // An empty text counts as sent: after "d=", a later "d=5" is ignored.
    if (!values[field]) values.set(field, line.substr(equals + 1));
  }
  return values;
}

}  // namespace aircoil
