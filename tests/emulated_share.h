// Under an emulator (a cross build) the longest random comparisons take a
// tenth of their values. The native builds, the sanitizers' and the forced
// integer format's among them, run them all; a tenth still shows another
// machine's arithmetic giving the same bits, where the emulator, and on
// armel its emulated doubles, make the whole run take many minutes.
#pragma once

namespace aircoil::testing_share {

#ifdef AIRCOIL_TESTS_EMULATED
inline constexpr int kEmulatedShare = 10;
#else
inline constexpr int kEmulatedShare = 1;
#endif

}  // namespace aircoil::testing_share
