// The published tables behind the gauges and enamel grades, as data: each
// row as its source gives it, in whole units so that no decimal is rounded
// before it is used.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace aircoil {

// American Wire Gauge, n from -3 (4/0) to 46. The bare diameter is the
// gauge's definition (ASTM B258), computed, not tabled (wire/gauges.h). The
// maximum overall diameters of film-insulated round copper magnet wire to
// NEMA MW 1000, in 0.1 um; 0 where no source gave one.
// Beside them, the bounds on a build's maximum where none is given: a
// maker's nominal overall diameter of each build, and the quad build's
// maximum, also in 0.1 um and 0 where none was found.
struct AwgRow {
  std::int32_t n;
  std::array<std::int32_t, 3> max_overall;  // single, heavy and triple build
  std::array<std::int32_t, 3> nominal;      // single, heavy and triple build
  std::int32_t quad_max;
};
std::span<const AwgRow> awg_rows();

// Imperial Standard Wire Gauge (BS 3737), 7/0 to 50: its defined diameters,
// in 0.0001 in.
struct SwgRow {
  const char* gauge;  // as written: "7/0" ... "1/0", "1" ... "50"
  std::int32_t diameter;
};
std::span<const SwgRow> swg_rows();

// IEC 60317-0-1 enamelled round copper wire: the R20 preferred and R40
// intermediate nominal diameters, 0.018 to 5 mm, with the maximum overall
// diameter of grades 1, 2 and 3, all in um; 0 where no source gave one.
struct IecRow {
  std::int32_t nominal;
  bool r20;  // a preferred size; otherwise an intermediate (R40) one
  std::array<std::int32_t, 3> max_overall;
};
std::span<const IecRow> iec_rows();

}  // namespace aircoil
