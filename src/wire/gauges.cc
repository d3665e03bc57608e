#include "wire/gauges.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "wire/wire_tables.h"

namespace aircoil {

namespace {

// Every diameter here is a whole number of 10 nm (1e-5 mm): the tables'
// 0.1 um and um, and BS 3737's 0.0001 in (254 of them), all exactly.
using Length = std::int64_t;
constexpr Length kPerMillimetre = 100000;

// The float nearest the exact length: both operands are whole numbers a
// float holds exactly (below 2^24), and the quotient is rounded once.
float millimetres(Length length) {
  return static_cast<float>(length) / static_cast<float>(kPerMillimetre);
}

// A size of a table and its maximum overall diameter (0: none given).
struct Sized {
  Length bare;
  Length overall;
};

// The overall diameter of a size with this bare diameter: the table's, or
// the enamel's increase (overall minus bare) interpolated linearly in the
// bare diameter between the nearest sizes below and above that have one,
// rounded up to 0.1 um, so that the turns still fit; none (source none)
// where only one side has one, as that would be a guess. `sizes` are in
// order of their bare diameters, either way round.
struct Overall {
  Length overall = 0;
  OverallSource source = OverallSource::table;
};
Overall overall_diameter(Length bare, std::span<const Sized> sizes) {
  const Sized* below = nullptr;
  const Sized* above = nullptr;
  for (const Sized& s : sizes) {
    if (s.overall == 0) continue;
    if (s.bare == bare) return Overall{s.overall, OverallSource::table};
    if (s.bare < bare && (below == nullptr || s.bare > below->bare)) below = &s;
    if (s.bare > bare && (above == nullptr || s.bare < above->bare)) above = &s;
  }
  Overall o;
  o.source = OverallSource::none;
  if (below == nullptr || above == nullptr) return o;
  o.source = OverallSource::interpolated;
  // 0.530 mm grade 1 between 0.500 (0.544) and 0.560 (0.606): increases
  // 0.044 and 0.046, half way, 0.045: at most 0.575 mm.
  const Length low = below->overall - below->bare;
  const Length high = above->overall - above->bare;
  const Length span = above->bare - below->bare;
  const Length scaled = low * span + (high - low) * (bare - below->bare);
  Length increase = scaled / span + (scaled % span > 0 ? 1 : 0);
  constexpr Length kStep = 10;  // 0.1 um
  increase = (increase + kStep - 1) / kStep * kStep;
  o.overall = bare + increase;
  return o;
}

// ASTM B258: d = 0.005 in * 92^((36 - n)/39), 0.127 mm at 36 AWG and
// 0.46 in at 4/0, to 0.1 um as the published tables give it (the formula
// and the published values agree within 1.3 um at every gauge).
Length awg_bare(std::int32_t n) {
  const double mm = 0.127 * std::pow(92.0, (36 - n) / 39.0);
  return static_cast<Length>(std::lround(mm * 1e4)) * 10;
}

std::string awg_name(std::int32_t n) {
  return n <= 0 ? std::to_string(1 - n) + "/0" : std::to_string(n);
}

int build_column(Enamel build) {
  switch (build) {
    case Enamel::single_build: return 0;
    case Enamel::heavy_build: return 1;
    case Enamel::triple_build: return 2;
    default: return -1;
  }
}

int grade_column(Enamel grade) {
  switch (grade) {
    case Enamel::grade_1: return 0;
    case Enamel::grade_2: return 1;
    case Enamel::grade_3: return 2;
    default: return -1;
  }
}

// One grade's column of the IEC table, as sizes.
std::vector<Sized> iec_grade(int column) {
  std::vector<Sized> sizes;
  for (const IecRow& row : iec_rows()) {
    sizes.push_back(Sized{Length{row.nominal} * 100, Length{row.max_overall.at(column)} * 100});
  }
  return sizes;
}

// "0.5" for 500 um, "0.018", "5": the nominal size as few digits write it.
std::string nominal_name(std::int32_t um) {
  std::string text = std::to_string(um / 1000);
  if (const std::int32_t part = um % 1000; part != 0) {
    std::string fraction = std::to_string(1000 + part).substr(1);
    while (fraction.back() == '0') fraction.pop_back();
    text += "." + fraction;
  }
  return text;
}

Wire gauge_wire(GaugeSystem system, std::string size, Enamel enamel, Length bare, Overall o) {
  Wire w;
  w.system = system;
  w.size = std::move(size);
  w.enamel = enamel;
  w.copper = millimetres(bare);
  w.pitch = millimetres(o.overall);
  w.overall = o.source;
  return w;
}

// One build's column of the AWG table, as sizes.
std::vector<Sized> awg_build(int column) {
  std::vector<Sized> sizes;
  for (const AwgRow& row : awg_rows()) {
    sizes.push_back(Sized{awg_bare(row.n), Length{row.max_overall.at(column)} * 10});
  }
  return sizes;
}

// A build's maximum at AWG n: the table's, or interpolated between two
// sizes of the build that have one, where that lies within its bounds: no
// less than the maker's nominal of the build, nor than the thinner build's
// maximum (where that is the table's or interpolated), nor more than the
// quad build's maximum. Else, and where the build has a maximum on one
// side only, the least bound from above, which keeps the turns fitting:
// the next build's maximum (10 AWG single build: heavy build's 2.6956 mm,
// above its nominal 2.634 mm), or the quad build's (10 AWG triple build:
// 2.7889 mm, above its nominal 2.703 mm and heavy build's 2.6956 mm);
// none where neither is (4/0-5).
Overall awg_overall(std::int32_t n, int column) {
  const AwgRow* own = nullptr;
  for (const AwgRow& row : awg_rows()) {
    if (row.n == n) own = &row;
  }
  const Length bare = awg_bare(n);
  Overall o = overall_diameter(bare, awg_build(column));
  if (o.source == OverallSource::table) return o;
  const Length quad = Length{own->quad_max} * 10;
  if (o.source == OverallSource::interpolated) {
    Length least = Length{own->nominal.at(column)} * 10;
    if (column > 0) {
      const Overall thinner = overall_diameter(bare, awg_build(column - 1));
      if (thinner.source != OverallSource::none) least = std::max(least, thinner.overall);
    }
    if (o.overall >= least && (quad == 0 || o.overall <= quad)) return o;
  }
  if (column == 0) {
    const Overall heavy = awg_overall(n, 1);
    if (heavy.source == OverallSource::table || heavy.source == OverallSource::interpolated) {
      return Overall{heavy.overall, OverallSource::heavy_bound};
    }
  }
  if (quad == 0) return Overall{0, OverallSource::none};
  return Overall{quad, OverallSource::quad_bound};
}

}  // namespace

std::optional<Wire> awg_wire(std::int32_t n, Enamel build) {
  const int column = build_column(build);
  if (n < kAwgThickest || n > kAwgThinnest || column < 0) return std::nullopt;
  return gauge_wire(GaugeSystem::awg, awg_name(n), build, awg_bare(n), awg_overall(n, column));
}

namespace {

// The wires of a family whose overall diameter something bounds.
void add_bounded(std::vector<Wire>& wires, const Wire& wire) {
  if (wire.overall != OverallSource::none) wires.push_back(wire);
}

}  // namespace

std::optional<Wire> swg_wire(std::string_view gauge, Enamel grade) {
  const int column = grade_column(grade);
  if (column < 0) return std::nullopt;
  for (const SwgRow& row : swg_rows()) {
    if (gauge != row.gauge) continue;
    const Length bare = Length{row.diameter} * 254;
    return gauge_wire(GaugeSystem::swg, row.gauge, grade, bare,
                      overall_diameter(bare, iec_grade(column)));
  }
  return std::nullopt;
}

std::optional<Wire> iec_wire(std::int32_t nominal_um, Enamel grade) {
  const int column = grade_column(grade);
  if (column < 0) return std::nullopt;
  for (const IecRow& row : iec_rows()) {
    if (row.nominal != nominal_um) continue;
    const Length bare = Length{nominal_um} * 100;
    return gauge_wire(GaugeSystem::iec, nominal_name(nominal_um), grade, bare,
                      overall_diameter(bare, iec_grade(column)));
  }
  return std::nullopt;
}

std::vector<Wire> wire_family(WireFamily family) {
  std::vector<Wire> wires;
  switch (family) {
    case WireFamily::iec_grade_2:
      for (const IecRow& row : iec_rows()) {
        if (row.r20) add_bounded(wires, *iec_wire(row.nominal, Enamel::grade_2));
      }
      break;
    case WireFamily::awg_heavy:
      for (std::int32_t n = kAwgThinnest; n >= kAwgThickest; --n) {
        add_bounded(wires, *awg_wire(n, Enamel::heavy_build));
      }
      break;
    case WireFamily::swg_grade_2: {
      const std::span<const SwgRow> rows = swg_rows();
      for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        add_bounded(wires, *swg_wire(row->gauge, Enamel::grade_2));
      }
      break;
    }
  }
  return wires;
}

}  // namespace aircoil
