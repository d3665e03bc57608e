// Whether the text of a number names a whole number, decided on its digits:
// a turn count is counted, never rounded.
#pragma once

#include <string_view>

namespace aircoil {

// For `text` that is one number as the reader takes it (an optional sign,
// digits with an optional point, an optional exponent): whether the exact
// value it writes, before any rounding to a float, is a whole number. So
// "298", "298.0", "2.98e2" and "29800e-2" are, and "298.5", "298.00001" and
// "1.99999999" are not, though the float nearest the last is 2.
bool names_whole_number(std::string_view text);

}  // namespace aircoil
