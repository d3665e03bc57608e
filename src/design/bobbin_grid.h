// The grid a designed bobbin is chosen on: whole tenths of a millimetre, each
// as the float its printed text reads back as, so that a design given back
// to the command line ("--report 15.2 7.6 ...") winds the very same coil.
#pragma once

#include <cstdint>
#include <string>

namespace aircoil {

// Millimetres a tenth of one step: 152 is 15.2 mm.
using Tenths = std::int32_t;

// No bobbin on the grid is larger: 100 m. A design that needs one is beyond
// the turn limit long before, and every search's range ends here.
inline constexpr Tenths kLargestTenths = 1'000'000;

// "15.2" for 152, "0.1" for 1, "40" for 400: the shortest text of the value.
std::string tenths_text(Tenths tenths);

// The float nearest to the value, in millimetres: what the number reader
// makes of tenths_text (it rounds short decimals correctly), and so what a
// user who types the printed value gets.
float tenths_millimetres(Tenths tenths);

// The same in the search's metres, converted as every entry to the search
// converts millimetres (formula/milli.h).
float tenths_metres(Tenths tenths);

// The fewest tenths that are at least `metres` (a float in metres, as the
// search takes lengths); at least 1, and kLargestTenths + 1 for anything
// beyond the grid (not a number included).
Tenths tenths_at_least(float metres);

}  // namespace aircoil
