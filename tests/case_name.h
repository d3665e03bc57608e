// Names for value-parameterized tests made from a case's four inputs, so
// that a test names the coil it is about ("d20_l30_Cu0p5_L1") instead of
// the bytes of a struct, padding and all.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace aircoil::testing_names {

// A value as a part of a name. gtest takes letters, digits and underscores
// only: a point becomes "p", a minus "m", and a plus is dropped, so 0.5 is
// "0p5", 1e-40 is "1em40" and 3e+38 is "3e38".
inline std::string name_part(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  std::string name;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '.') {
      name += 'p';
    } else if (*p == '-') {
      name += 'm';
    } else if (*p != '+') {
      name += *p;
    }
  }
  return name;
}

// The generator for a case with the fields d, l, Cu and L, as typed.
struct CoilName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    const Case& c = info.param;
    return "d" + name_part(c.d) + "_l" + name_part(c.l) + "_Cu" + name_part(c.Cu) + "_L" +
           name_part(c.L);
  }
};

}  // namespace aircoil::testing_names
