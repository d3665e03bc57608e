// The logarithm and the hypotenuse from the IEEE basic operations alone.
//
// + - * / and sqrt are correctly rounded on every IEEE machine, so a
// function built of them, evaluated in a fixed order with no fused
// operation, gives the same bits everywhere. The C library's log and hypot
// do not: they are other code on each architecture, and on one machine
// another path where the processor has fused multiply-add. The coil as
// wound takes these instead, so that its figures are one set of bytes.
#pragma once

namespace aircoil::elementary {

// The natural logarithm, within 1 ulp (fdlibm's bound for this reduction
// and polynomial; the worst of a million arguments against mpmath was 0.91
// ulp, near 1.27, and 97.5 % were correctly rounded). log(0)
// is -infinity, log of a negative number or NaN is NaN, log(+inf) = +inf.
double log(double x);

// sqrt(x^2 + y^2) without overflow or underflow on the way, within 1 ulp:
// a normal result is within 0.5 ulp and a few 2^-100 (none of 200 000
// arguments off by more), a subnormal one, rounded twice, within 0.75 ulp.
// An infinite operand gives +inf, even beside a NaN; otherwise a NaN gives
// NaN.
double hypot(double x, double y);

}  // namespace aircoil::elementary
