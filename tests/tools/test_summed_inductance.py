"""The library's summed inductance (src/inductance/summed_inductance.h) against
tools/model_accuracy.py's, on the coils of the tool's sweep: the layers of
the coil as wound, and the same sums within 1e-9 relative, side by side and
spread evenly. The library's side is tests/tools/summed_print.cc, named by
AIRCOIL_SUMMED; a program built for another machine runs through the
emulator in AIRCOIL_EMULATOR."""

import fractions
import math
import os
import shlex
import subprocess
import sys
import unittest
import pathlib

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))

try:
    import numpy as np

    import model_accuracy as ma
except ImportError as e:
    # CI installs them; elsewhere the suite says what is missing.
    if os.environ.get("CI"):
        raise
    MISSING = f"{e.name}: Debian's python3-numpy and python3-scipy are not installed"
else:
    MISSING = None


def library_sums(coils):
    """{(d, l, cu, ind): (turns, layers, summed, spread)} from the C++ side, None at the limit."""
    command = shlex.split(os.environ.get("AIRCOIL_EMULATOR", "")) + [os.environ["AIRCOIL_SUMMED"]]
    typed = "".join(" ".join(c) + "\n" for c in coils)
    out = subprocess.run(command, input=typed, capture_output=True, text=True, timeout=600, check=True)
    lines = out.stdout.splitlines()
    assert len(lines) == len(coils), out.stdout
    results = {}
    for coil, line in zip(coils, lines):
        if line == "limit":
            results[coil] = None
            continue
        counts, sums = line.split(" : ")
        turns, *layers = (int(v) for v in counts.split())
        summed, spread = (float(v) for v in sums.split())
        results[coil] = (turns, layers, summed, spread)
    return results


def wound_layers(l, cu, turns):
    """The coil as wound: floor(l / cu) turns a layer, from the typed decimals
    exactly, at least one; the last layer what remains."""
    per_layer = max(1, math.floor(fractions.Fraction(l) / fractions.Fraction(cu)))
    return [per_layer] * (turns // per_layer) + ([turns % per_layer] if turns % per_layer else [])


@unittest.skipIf(MISSING, MISSING)
class LibraryMatchesTheTool(unittest.TestCase):
    def test_sweep(self):
        coils = [
            (d, l, cu, ind)
            for d in ma.DIAMETERS
            for l in ma.LENGTHS
            for cu in ma.WIRES
            for ind in ma.INDUCTANCES
        ] + [t[:4] for t in ma.TYPICAL]
        results = library_sums(coils)
        compared = 0
        for coil, result in results.items():
            if result is None:
                continue
            turns, layers, summed, spread = result
            d, l, cu = (ma.from_milli(ma.nearest_float(v)) for v in coil[:3])
            # The sweep's own bounds: at most forty layers of ten turns or more.
            if len(layers) > ma.MAX_LAYERS or float(l) < ma.MIN_LAYER_TURNS * float(cu):
                continue
            with self.subTest(coil=coil):
                self.assertEqual(layers, wound_layers(coil[1], coil[2], turns))
                D, C = float(d), float(cu)
                radii = D / 2 + (np.arange(len(layers)) + 0.5) * C
                self.assertAlmostEqual(summed / ma.filament_sum(radii, layers, C, C / 2), 1, delta=1e-9)
                expected = ma.filament_sum([D / 2 + C / 2], [turns], float(l) / turns, C / 2)
                self.assertAlmostEqual(spread / expected, 1, delta=1e-9)
                compared += 1
        # The sweep's 378 coils, and the typical ones again.
        self.assertGreaterEqual(compared, 378)


if __name__ == "__main__":
    unittest.main()
