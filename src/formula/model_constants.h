// The constants of the winding model, shared by every search over it and by
// the benchmark's plain loop, so that none of them can drift from the
// others.
#pragma once

namespace aircoil::model {

// The constants enter the arithmetic as doubles: 0.45 as a double is not the
// same number as 0.45 in the extended format, and the results at a layer
// boundary depend on which one is used.
inline constexpr double k045 = 0.45;
inline constexpr double k064 = 0.64;
inline constexpr double k084 = 0.84;
inline constexpr double kMu = 1e-07;  // with 4 pi: the magnetic constant

}  // namespace aircoil::model
