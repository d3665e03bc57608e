#include "terminal/terminfo.h"

#include <gtest/gtest.h>

#include <string>

namespace aircoil {
namespace {

// tparm takes the type of each parameter from the codes that use it: one
// that a %s or %l pops is fetched as a char*, so our row would be read as a
// pointer. Such a capability, wherever the code hides among the printf
// flags, is no screen sequence for us; the codes that look alike are.
TEST(FitsOurArguments, StringParametersAreRefused) {
  struct Case {
    const char* capability;
    bool fits;
  };
  // clang-format off
  const Case cases[] = {
    // capability                          fits
    {"\x1b[%i%p1%d;%p2%dH",                true},   // xterm's cup
    {"\x1b" "Y%p1%' '%+%c%p2%' '%+%c",     true},   // vt52's
    {"\x1b[H\x1b[2J",                      true},   // a clear
    {"\x1b[H\x1b[J$<50>",                  true},   // with padding
    {"\x1b[%p1%03d;%p2%:-3dH",             true},   // width, and flags after a colon
    {"%p1%{10}%/%{16}%*%p1%{10}%m%+%c",    true},   // BCD, arithmetic
    {"100%% %p1%d",                        true},   // a percent sign
    {"%%s",                                true},
    {"%p1%'s'%=%t%p2%d%;",                 true},   // 's' as a character constant
    {"%p1%p2%-s",                          true},   // subtraction, then the letter s
    {"\x1b[%p1%s;%p2%sH",                  false},
    {"\x1b[%p1%l%dH",                      false},
    {"%p1%10s",                            false},
    {"%p1%.3s",                            false},
    {"%p1%:-10s",                          false},
    {"%p1%# s",                            false},
    {"%%%s",                               false},
    {"%p1%d%p2%s",                         false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capability);
    EXPECT_EQ(fits_our_arguments(c.capability), c.fits);
  }
}

TEST(FitsOurArguments, LongerThanTheBoundIsRefused) {
  const std::string at_bound(kMaxSequence, 'x');
  EXPECT_TRUE(fits_our_arguments(at_bound));
  EXPECT_FALSE(fits_our_arguments(at_bound + "x"));
}

}  // namespace
}  // namespace aircoil
