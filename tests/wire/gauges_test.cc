#include "wire/gauges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "wire/wire_tables.h"

namespace aircoil {
namespace {

// ASTM B258's definition, d = 0.005 in * 92^((36 - n)/39), against rows of
// the published tables (LPG 4/0, MWS 10 and 30, EL 46) and the definition's
// own fixed points: 36 AWG is 0.005 in, 4/0 is 0.46 in.
TEST(AwgWire, BareDiameterByTheDefinition) {
  struct Row {
    std::int32_t n;
    float formula, published;  // mm
  };
  for (const Row& r :
       {Row{-3, 11.684F, 11.684F}, Row{10, 2.5882F, 2.588F}, Row{18, 1.0237F, 1.024F},
        Row{30, 0.2546F, 0.254F}, Row{36, 0.127F, 0.127F}, Row{46, 0.0398F, 0.0399F}}) {
    SCOPED_TRACE(r.n);
    const std::optional<Wire> w = awg_wire(r.n, Enamel::heavy_build);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->copper, r.formula);
    EXPECT_NEAR(w->copper, r.published, 0.0013);
  }
  for (std::int32_t n = kAwgThickest; n <= kAwgThinnest; ++n) {
    const double definition = 0.127 * std::pow(92.0, (36 - n) / 39.0);
    // Half of the 0.1 um it is rounded to, and the float's own rounding.
    EXPECT_NEAR(awg_wire(n, Enamel::single_build)->copper, definition, 0.00005 + 5e-7) << n;
  }
  EXPECT_FALSE(awg_wire(47, Enamel::heavy_build));
  EXPECT_FALSE(awg_wire(-4, Enamel::heavy_build));
  EXPECT_FALSE(awg_wire(18, Enamel::grade_2));
}

// A table's maximum where it has one, as the float nearest the decimal,
// the same as typing it; the enamel's increase interpolated between the
// neighbouring sizes where it has none, rounded up to 0.1 um; the quad
// build's maximum where an AWG build has a maximum on one side only; none
// where nothing bounds it.
TEST(GaugeWire, OverallDiameterFromTheTableOrInterpolated) {
  constexpr OverallSource table = OverallSource::table;
  constexpr OverallSource interpolated = OverallSource::interpolated;
  constexpr OverallSource quad = OverallSource::quad_bound;
  struct Case {
    std::optional<Wire> wire;
    float pitch, copper;
    OverallSource source;
  };
  // clang-format off
  const Case cases[] = {
    // 30 AWG: NEMA MW 1000 maxima, EL.
    {awg_wire(30, Enamel::single_build), 0.284F,  0.2546F,  table},
    {awg_wire(30, Enamel::heavy_build),  0.302F,  0.2546F,  table},
    {awg_wire(30, Enamel::triple_build), 0.325F,  0.2546F,  table},
    {awg_wire(18, Enamel::single_build), 1.077F,  1.0237F,  table},  // CEN
    // 18 AWG heavy: none between 9 (2.9064 mm, at most 3.020) and 24
    // (0.5106, 0.577); increases 0.1136 and 0.0664 mm, 18 AWG 0.2142 of
    // the way from 24: 0.076509, up to 0.0766.
    {awg_wire(18, Enamel::heavy_build),  1.1003F, 1.0237F,  interpolated},
    // 10 AWG: single and triple build have a maximum on the thinner side
    // only; heavy build's (interpolated, 2.6956 mm) bounds single build's,
    // the quad build's, 2.7889 mm (MWQ), triple build's: no thinner than
    // heavy nor than its nominal (2.703, NE).
    {awg_wire(10, Enamel::single_build), 2.6956F, 2.5882F,  OverallSource::heavy_bound},
    {awg_wire(10, Enamel::heavy_build),  2.6956F, 2.5882F,  interpolated},
    {awg_wire(10, Enamel::triple_build), 2.7889F, 2.5882F,  quad},
    // 4/0 heavy: nothing bounds it.
    {awg_wire(-3, Enamel::heavy_build),  0,       11.684F,  OverallSource::none},
    // IEC 60317: 0.5 mm grade 2 (EL and ML 0.566); 0.53 mm grade 1 half
    // way between 0.500 (0.544) and 0.560 (0.606); grade 3 is tabled there.
    {iec_wire(500, Enamel::grade_2),     0.566F,  0.5F,     table},
    {iec_wire(530, Enamel::grade_1),     0.575F,  0.53F,    interpolated},
    {iec_wire(530, Enamel::grade_3),     0.623F,  0.53F,    table},
    {iec_wire(18, Enamel::grade_1),      0.022F,  0.018F,   table},
    {iec_wire(5000, Enamel::grade_3),    5.186F,  5.0F,     table},
    // 24 SWG, 0.022 in = 0.5588 mm, grade 2: 0.530 has no grade 2; between
    // 0.500 (increase 0.066) and 0.560 (0.070), 0.98 of the way: 0.06992,
    // up to 0.0700.
    {swg_wire("24", Enamel::grade_2),    0.6288F, 0.5588F,  interpolated},
    // 1/0 SWG, 0.324 in: beyond 5 mm, where no IEC size bounds it.
    {swg_wire("1/0", Enamel::grade_2),   0,       8.2296F,  OverallSource::none},
  };
  // clang-format on
  for (const Case& c : cases) {
    ASSERT_TRUE(c.wire);
    SCOPED_TRACE(wire_name(*c.wire, NameLanguage::english));
    EXPECT_EQ(c.wire->pitch, c.pitch);
    EXPECT_EQ(c.wire->copper, c.copper);
    EXPECT_EQ(c.wire->overall, c.source);
  }
  EXPECT_FALSE(iec_wire(510, Enamel::grade_2));
  EXPECT_FALSE(iec_wire(500, Enamel::heavy_build));
  EXPECT_FALSE(swg_wire("51", Enamel::grade_2));
}

// Every size of every build and grade: the overall diameter above the
// copper, and growing with it.
TEST(GaugeWire, EveryOverallDiameterAboveItsCopper) {
  for (const Enamel e : {Enamel::single_build, Enamel::heavy_build, Enamel::triple_build}) {
    float before = 1e9F;
    for (std::int32_t n = kAwgThickest; n <= kAwgThinnest; ++n) {
      const Wire w = *awg_wire(n, e);
      if (n <= 5) {
        EXPECT_EQ(w.overall, OverallSource::none) << n;
        continue;
      }
      EXPECT_GT(w.pitch, w.copper) << n;
      EXPECT_LT(w.pitch, before) << n;
      before = w.pitch;
    }
  }
  for (const Enamel e : {Enamel::grade_1, Enamel::grade_2, Enamel::grade_3}) {
    float before = 0;
    for (const IecRow& row : iec_rows()) {
      const Wire w = *iec_wire(row.nominal, e);
      EXPECT_GT(w.pitch, w.copper) << row.nominal;
      EXPECT_GT(w.pitch, before) << row.nominal;
      before = w.pitch;
    }
  }
}

// At every AWG size: no build thinner than the build below it, none below
// its maker's nominal, none above the quad build's maximum.
TEST(GaugeWire, BuildsWithinTheirBounds) {
  for (const AwgRow& row : awg_rows()) {
    if (row.n <= 5) continue;
    SCOPED_TRACE(row.n);
    const Enamel builds[] = {Enamel::single_build, Enamel::heavy_build, Enamel::triple_build};
    float thinner = 0;
    for (std::size_t b = 0; b < 3; ++b) {
      const Wire w = *awg_wire(row.n, builds[b]);
      EXPECT_GE(w.pitch, thinner) << b;
      thinner = w.pitch;
      // In the table's 0.1 um: the pitch is the float nearest a whole
      // number of them (a quotient of floats may be held wider, on the x87).
      const auto units = std::lround(double{w.pitch} * 1e4);
      if (row.nominal.at(b) > 0) {
        EXPECT_GE(units, row.nominal.at(b)) << b;
      }
      if (row.quad_max > 0) {
        EXPECT_LE(units, row.quad_max) << b;
      }
    }
  }
}

TEST(WireFamily, ThinnestFirst) {
  struct Family {
    WireFamily family;
    std::size_t sizes;
    const char* thinnest;
    const char* thickest;
  };
  for (const Family& f : {Family{WireFamily::iec_grade_2, 50, "0.018", "5"},
                          Family{WireFamily::awg_heavy, 41, "46", "6"},
                          Family{WireFamily::swg_grade_2, 45, "50", "6"}}) {
    const std::vector<Wire> wires = wire_family(f.family);
    ASSERT_EQ(wires.size(), f.sizes);
    EXPECT_EQ(wires.front().size, f.thinnest);
    EXPECT_EQ(wires.back().size, f.thickest);
    for (std::size_t i = 1; i < wires.size(); ++i) {
      EXPECT_GT(wires[i].copper, wires[i - 1].copper) << wires[i].size;
      EXPECT_GT(wires[i].pitch, wires[i - 1].pitch) << wires[i].size;
    }
  }
}

TEST(WireName, BothLanguages) {
  EXPECT_EQ(wire_name(*awg_wire(18, Enamel::heavy_build), NameLanguage::english),
            "18 AWG heavy build");
  EXPECT_EQ(wire_name(*awg_wire(-3, Enamel::single_build), NameLanguage::english),
            "4/0 AWG single build");
  EXPECT_EQ(wire_name(*swg_wire("24", Enamel::grade_2), NameLanguage::english),
            "24 SWG IEC 60317 grade 2");
  EXPECT_EQ(wire_name(*iec_wire(500, Enamel::grade_1), NameLanguage::english),
            "0.5 mm IEC 60317 grade 1");
  EXPECT_EQ(wire_name(*iec_wire(18, Enamel::grade_3), NameLanguage::hungarian),
            "0.018 mm, IEC 60317, 3. fokozat");
  EXPECT_EQ(wire_name(wire_of_diameter(0.5F), NameLanguage::english), "");
}

}  // namespace
}  // namespace aircoil
