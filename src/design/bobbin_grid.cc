#include "design/bobbin_grid.h"

#include <cmath>
#include <cstdint>

#include "extended/bit_cast.h"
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
  // The float nearest tenths / 10, as the reader rounds such a short
  // decimal. tenths / 10.0 to double, then to float, would round twice, so
  // that float is only a guess: of it and its neighbours the nearest wins,
  // judged by |10 c - tenths|, which a double holds exactly (24 bits of c
  // times 10). A tie would need tenths / 10 to take 25 bits exactly, beyond
  // 8 km of bobbin; it goes to the even significand.
  const auto t = static_cast<double>(tenths);
  const auto guess = static_cast<float>(t / 10.0);
  float best = guess;
  for (const float c : {std::nextafter(guess, -INFINITY), std::nextafter(guess, INFINITY)}) {
    const double off = std::abs(10.0 * double{c} - t);
    const double best_off = std::abs(10.0 * double{best} - t);
    if (off < best_off || (off == best_off && (bit_cast<std::uint32_t>(c) & 1U) == 0)) best = c;
  }
  return best;
}

float tenths_metres(Tenths tenths) { return from_milli(tenths_millimetres(tenths)); }

Tenths tenths_at_least(float metres) {
  // Beyond the grid the count would not fit its type, and the steps below
  // would walk for ever.
  if (!(metres <= tenths_metres(kLargestTenths))) return kLargestTenths + 1;
  auto tenths = static_cast<Tenths>(std::ceil(double{metres} * 1e4));
  if (tenths < 1) tenths = 1;
  // The float grid may put a step a hair below a value it should reach.
  while (tenths > 1 && tenths_metres(tenths - 1) >= metres) --tenths;
  while (tenths_metres(tenths) < metres) ++tenths;
  return tenths;
}

}  // namespace aircoil
