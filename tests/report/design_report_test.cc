#include "report/design_report.h"

#include <gtest/gtest.h>

#include <string>

namespace aircoil {
namespace {

// A design refused as too long names the options that would narrow it:
// the dimensions and the wire not given, and for the coil of highest Q a
// single layer, which is how an RF coil is designed, unless it was asked.
TEST(DesignRefusal, TooLongNamesWhatWouldNarrowIt) {
  const std::string prefix = "this design's search is too long to answer at once; narrow it with ";
  struct Row {
    bool wire, inner, length, frequency, one_layer;
    const char* narrow;
  };
  const Row rows[] = {
      {false, false, false, false, false, "--wire, --inner or --length"},
      {true, false, false, false, false, "--inner or --length"},
      {true, true, false, false, false, "--length"},
      {false, false, false, true, false, "--wire, --inner, --length or --layers 1"},
      {false, false, false, true, true, "--wire, --inner or --length"},
      {true, false, true, true, false, "--inner or --layers 1"},
      {false, false, false, false, true, "--wire, --inner or --length"},
  };
  for (const Row& r : rows) {
    DesignAsk a;
    a.L = 1;
    if (r.wire) a.wire = Wire{GaugeSystem::diameter, "0.5", Enamel::as_given, 0.5F, 0.5F};
    if (r.inner) a.inner = 10;
    if (r.length) a.length = 10;
    if (r.frequency) a.frequency.at = 1e7F;
    a.one_layer = r.one_layer;
    EXPECT_EQ(too_long_text(a, Language::english), prefix + r.narrow) << r.narrow;
  }
  DesignAsk a;
  a.L = 1;
  a.frequency.at = 1e7F;
  EXPECT_EQ(too_long_text(a, Language::hungarian),
            "ennek a tervnek a keresése túl hosszú ahhoz, hogy azonnal válaszoljon; szűkítse "
            "így: --wire, --inner, --length vagy --layers 1");
}

}  // namespace
}  // namespace aircoil
