#!/usr/bin/env python3
"""The reference table of the elementary functions' test.

    /usr/bin/python3 tools/elementary_reference.py > tests/inductance/elementary_reference.inc

Each argument with its logarithm or hypotenuse to 200 bits (mpmath),
rounded once to the nearest double: the value the functions must reach
within one step. The arguments are the hard ones (around 1, the powers of
two, the subnormals, the ends of the range, the cut points of the log's
reduction and the hypotenuse's scaling) and a fixed random sample.
"""

import math
import random
import struct

import mpmath

mpmath.mp.prec = 200


def from_bits(bits):
    return struct.unpack("<d", struct.pack("<Q", bits))[0]


def neighbours(x):
    """x and the doubles either side of it."""
    bits = struct.unpack("<Q", struct.pack("<d", x))[0]
    return [from_bits(bits - 1), x, from_bits(bits + 1)]


def to_double(exact):
    """exact rounded once to the nearest double, ties to even; a subnormal
    on its own grid, not first to 53 bits."""
    if abs(exact) < mpmath.mpf(2) ** -1022:
        return math.ldexp(int(mpmath.nint(exact * mpmath.mpf(2) ** 1074)), -1074)
    return float(exact)


def log_arguments():
    xs = []
    for e in (-1074, -1073, -1030, -1023, -1022, -1021, -600, -54, -1, 1, 2, 53, 600, 1023):
        xs.append(2.0**e)
    xs += neighbours(1.0) + [1 - 2.0**-53, 1 + 2.0**-30, 1 - 2.0**-30, 1 + 1e-10, 1 - 1e-10]
    xs += neighbours(1 + 2.0**-20) + neighbours(1 - 2.0**-20)
    xs += neighbours(float.fromhex("0x1.6a09e667f3bcdp0"))  # sqrt(2), where 1 + f is halved
    xs += neighbours(float.fromhex("0x1.6147ap0")) + neighbours(float.fromhex("0x1.6b851p0"))
    xs += [float.fromhex("0x0.0000000000001p-1022"), float.fromhex("0x0.8p-1022"),
           float.fromhex("0x0.fffffffffffffp-1022"), float.fromhex("0x1.fffffffffffffp1023"),
           float.fromhex("0x1.45e22a05bf16dp0"), float.fromhex("0x1.45d50b6e4c8c1p0")]
    xs += [1e14, 160.0, 320.0, 3.0, 10.0, 0.1, 0.5, 0.75, 1.5, 2.718281828459045]
    rng = random.Random(29)
    xs += [1 + rng.uniform(-0.3, 0.45) for _ in range(60)]
    xs += [from_bits(rng.getrandbits(63) % 0x7FF0000000000000 or 1) for _ in range(60)]
    return xs


def hypot_arguments():
    big = float.fromhex("0x1.fffffffffffffp1023")
    tiny = float.fromhex("0x0.0000000000001p-1022")
    pairs = [(3.0, 4.0), (-3.0, 4.0), (5.0, 0.0), (0.0, -7.0), (1.0, 1.0), (2.0, 1e-3),
             (1.0, 2.0**-26), (1.0, 2.0**-27), (1.0, 2.0**-60), (1.0, 2.0**-61),
             (big, 1.0), (big / 2, big / 2), (2.0**300, 2.0**300), (2.0**301, 2.0**250),
             (2.0**-300, 2.0**-300), (2.0**-301, 2.0**-330), (tiny, tiny), (3 * tiny, 4 * tiny),
             (float.fromhex("0x0.ed5417bc18848p-1022"), float.fromhex("0x0.491d2f6611666p-1022")),
             (2.0**-1022, 2.0**-1022), (1e-160, 1e-160), (1e160, 1e160),
             (float.fromhex("0x1.8d4cc1590dff2p-15"), float.fromhex("0x1.c293dfd13c625p-37"))]
    rng = random.Random(30)
    for _ in range(60):
        a = rng.uniform(-10, 10)
        pairs.append((a, a * rng.uniform(0, 2) * 2.0**rng.randint(-30, 30)))
    for _ in range(40):
        pairs.append(tuple(from_bits(rng.getrandbits(63) % 0x7FF0000000000000) for _ in range(2)))
    return pairs


def main():
    print("// Written by tools/elementary_reference.py (mpmath, 200 bits); do not edit.")
    print("// {argument, log(argument) rounded to the nearest double}")
    print("constexpr LogCase kLogCases[] = {")
    for x in log_arguments():
        print(f"    {{{x.hex()}, {to_double(mpmath.log(mpmath.mpf(x))).hex()}}},")
    print("};")
    print("// {x, y, sqrt(x^2 + y^2) rounded to the nearest double}")
    print("constexpr HypotCase kHypotCases[] = {")
    for x, y in hypot_arguments():
        exact = mpmath.sqrt(mpmath.mpf(x) ** 2 + mpmath.mpf(y) ** 2)
        print(f"    {{{x.hex()}, {y.hex()}, {to_double(exact).hex()}}},")
    print("};")


if __name__ == "__main__":
    main()
