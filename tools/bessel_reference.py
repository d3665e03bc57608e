#!/usr/bin/python3
"""Writes tests/frequency/bessel_reference.inc: z J0(z)/J1(z) at z = (1 - j) x,
and from it a round wire's skin factor Re[(z/2) J0/J1] and transverse-field
kernel Re[(j - 1) J1/J0], to 30 digits, from the power series of J0 and J1
summed in decimal arithmetic with enough digits to outlast the series'
cancellation (its terms reach e^(2x), the sum only e^x).

    J_n(z) = sum_k (-1)^k (z/2)^(2k+n) / (k! (k+n)!),  (z/2)^2 = -j x^2 / 2.

Independent of the program's continued fraction and Hankel series."""

import decimal
from decimal import Decimal as D
import sys

XS = ["0.01", "0.03", "0.1", "0.3", "0.5", "0.7071", "1", "1.5", "2", "2.5", "3", "4", "5",
      "7", "10", "15", "20", "30", "40", "50", "63.99", "64", "80", "100", "200", "300",
      "500", "700", "1000"]


def ratio(x):
    u = x * x / 2  # (z/2)^2 = -j u, so (-(z/2)^2)^k = (j u)^k
    digits = int(float(x) * 2 / 2.302585) + 60
    decimal.getcontext().prec = digits
    # sums of (j u)^k / (k! k!) and (j u)^k / (k! (k+1)!) as real and imaginary parts
    s0 = [D(0), D(0)]
    s1 = [D(0), D(0)]
    term = D(1)  # u^k / k!^2
    k = 0
    powers = [(1, 0), (0, 1), (-1, 0), (0, -1)]
    while True:
        t1 = term / (k + 1)
        re, im = powers[k % 4]
        s0[0] += re * term
        s0[1] += im * term
        s1[0] += re * t1
        s1[1] += im * t1
        k += 1
        term = term * u / (k * k)
        if k > 10 and term < D(10) ** (-digits):
            break
    # J0 = s0, J1 = (z/2) s1 with z/2 = (x - j x)/2
    zr, zi = x / 2, -x / 2
    j1 = (zr * s1[0] - zi * s1[1], zr * s1[1] + zi * s1[0])
    n = s0[0] * s0[0] + s0[1] * s0[1]
    r = ((j1[0] * s0[0] + j1[1] * s0[1]) / n, (j1[1] * s0[0] - j1[0] * s0[1]) / n)
    return r


def main():
    out = [
        "// Written by tools/bessel_reference.py: x, Re and Im of z J0(z)/J1(z) at",
        "// z = (1 - j) x, the skin factor Re[(z/2) J0/J1] and the transverse-field",
        "// kernel Re[(j - 1) J1/J0], to 30 significant digits.",
    ]
    for xs in XS:
        x = D(xs)
        r = ratio(x)
        decimal.getcontext().prec = 80
        zr, zi = x / 2, -x / 2
        n = r[0] * r[0] + r[1] * r[1]
        # (z/2) / r
        skin = (zr * r[0] + zi * r[1]) / n
        kernel = -r[0] - r[1]  # Re[(j - 1)(a + j b)] = -a - b
        decimal.getcontext().prec = 30
        q = ((x * r[0] - x * r[1]) / n, -(x * r[0] + x * r[1]) / n)  # (1 - j) x / r
        decimal.getcontext().prec = 30
        out.append("{%s, %s, %s, %s, %s}," % (xs, +q[0], +q[1], +skin, +kernel))
    sys.stdout.write("\n".join(out) + "\n")


main()
