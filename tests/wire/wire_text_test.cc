/*
 * Checks the three outcomes of read_wire: a reading with a wire and no problem, a reading that
 * carries a problem, and an empty optional for text that is not taken as a wire at all. The first
 * two tests walk a table and trace the row's text, so a failure names the input that caused it.
 */
#include "wire/wire_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "wire/gauges.h"

namespace aircoil {
namespace {

// Each form names the wire its table gives, in either case, with its
// family's default enamel where none is named.
TEST(ReadWire, EachForm) {
  struct Form {
    std::string_view text;
    // For a plain number, the expected size is in thousandths of what is written: 0.5, 0.50 and .5
    // all give 500, 5 gives 5000 and 0.018 gives 18.
    std::optional<Wire> wire;
  };
  // clang-format off
  const Form forms[] = {
    {"18awg",        awg_wire(18, Enamel::heavy_build)},
    {"18AWG",        awg_wire(18, Enamel::heavy_build)},
    {"18awg/heavy",  awg_wire(18, Enamel::heavy_build)},
    {"18awg/single", awg_wire(18, Enamel::single_build)},
    {"30AWG/Triple", awg_wire(30, Enamel::triple_build)},
    {"46awg",        awg_wire(46, Enamel::heavy_build)},
    {"24swg",        swg_wire("24", Enamel::grade_2)},
    {"24swg/g1",     swg_wire("24", Enamel::grade_1)},
    {"0.5/g1",       iec_wire(500, Enamel::grade_1)},
    {"0.50/g2",      iec_wire(500, Enamel::grade_2)},
    {".5/g3",        iec_wire(500, Enamel::grade_3)},
    {"5/g2",         iec_wire(5000, Enamel::grade_2)},
    {"0.018/g1",     iec_wire(18, Enamel::grade_1)},
  };
  // clang-format on
  for (const Form& f : forms) {
    SCOPED_TRACE(f.text);
    // A fatal assertion guards the dereferences below, but it also ends the test, so later rows do
    // not run.
    ASSERT_TRUE(f.wire);
    const std::optional<WireReading> r = read_wire(f.text);
    ASSERT_TRUE(r);
    ASSERT_FALSE(r->problem);
    EXPECT_EQ(r->wire.system, f.wire->system);
    EXPECT_EQ(r->wire.size, f.wire->size);
    EXPECT_EQ(r->wire.enamel, f.wire->enamel);
    EXPECT_EQ(r->wire.pitch, f.wire->pitch);
    EXPECT_EQ(r->wire.copper, f.wire->copper);
  }
}

TEST(ReadWire, Refused) {
  struct Refusal {
    // A slash can belong to the size as well as precede the enamel: 7/0SWG/G3 is size 7/0 with
    // enamel G3. An empty enamel, as in 18awg/, is refused and does not fall back to the default.
    std::string_view text;
    WireProblem problem;
  };
  // clang-format off
  const Refusal refusals[] = {
    // Named right, but no source gives or bounds the enamelled diameter.
    {"4/0awg",      WireProblem::no_overall_diameter},
    {"0000awg",     WireProblem::no_overall_diameter},
    {"0awg",        WireProblem::no_overall_diameter},
    {"1/0awg",      WireProblem::no_overall_diameter},
    {"7/0SWG/G3",   WireProblem::no_overall_diameter},
    {"0000swg",     WireProblem::no_overall_diameter},
    {"47awg",       WireProblem::no_such_gauge},
    {"5/0awg",      WireProblem::no_such_gauge},
    {"awg",         WireProblem::no_such_gauge},
    {"-1awg",       WireProblem::no_such_gauge},
    {"18.5awg",     WireProblem::no_such_gauge},
    {"51swg",       WireProblem::no_such_gauge},
    {"8/0swg",      WireProblem::no_such_gauge},
    {"18awg/g2",    WireProblem::wrong_enamel},
    {"18awg/quad",  WireProblem::wrong_enamel},
    {"18awg/",      WireProblem::wrong_enamel},
    {"18awgx",      WireProblem::wrong_enamel},
    {"24swg/heavy", WireProblem::wrong_enamel},
    {"0.5/g4",      WireProblem::wrong_enamel},
    {"0.5/g",       WireProblem::wrong_enamel},
    {"0.51/g2",     WireProblem::no_such_size},
    {"0.0185/g2",   WireProblem::no_such_size},
    {"6/g2",        WireProblem::no_such_size},
    {"x/g2",        WireProblem::no_such_size},
    {"/g2",         WireProblem::no_such_size},
    // The order or a unit at fault, not the size.
    {"awg22",       WireProblem::number_after_system},
    {"awg4/0",      WireProblem::number_after_system},
    {"swg24/g1",    WireProblem::number_after_system},
    {"0.5mm/g2",    WireProblem::size_with_unit},
    {"1in/g1",      WireProblem::size_with_unit},
    {"awgx",        WireProblem::wrong_enamel},
  };
  // clang-format on
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.text);
    const std::optional<WireReading> reading = read_wire(r.text);
    ASSERT_TRUE(reading);
    // An empty problem compares unequal to any value, so a row that is wrongly accepted fails here
    // too.
    EXPECT_EQ(reading->problem, r.problem);
  }
}

// The grade suffix makes the difference: 0.5 gives no reading, while 0.5/g1 is a wire and 0.5mm/g2
// is a refusal.
TEST(ReadWire, PlainDiametersAreNoGauge) {
  for (const std::string_view text : {"0.5", "1e-3", "0.5mm", "0.02in", "abc", ""}) {
    EXPECT_FALSE(read_wire(text)) << text;
  }
}

}  // namespace
}  // namespace aircoil
