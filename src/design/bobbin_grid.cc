#include "design/bobbin_grid.h"

#include <charconv>
#include <cmath>

#include "formula/milli.h"

namespace aircoil {

std::string tenths_text(Tenths tenths) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    text += '.';
    text += static_cast<char>('0' + tenths % 10);
  }
  return text;
}

float tenths_millimetres(Tenths tenths) {
  // from_chars rounds correctly, as the reader does for such short decimals;
  // tenths / 10.0 would round twice (to double, then to float).
  const std::string text = tenths_text(tenths);
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

float tenths_metres(Tenths tenths) { return from_milli(tenths_millimetres(tenths)); }

Tenths tenths_at_least(float metres) {
  auto tenths = static_cast<Tenths>(std::ceil(double{metres} * 1e4));
  if (tenths < 1) tenths = 1;
  // The float grid may put a step a hair below a value it should reach.
  while (tenths > 1 && tenths_metres(tenths - 1) >= metres) --tenths;
  while (tenths_metres(tenths) < metres) ++tenths;
  return tenths;
}

}  // namespace aircoil
