"""The filament sum of tools/model_accuracy.py against closed forms that owe
it nothing, the search's layers and wire length as the program has them, and
the tool on one coil through the built program (named by AIRCOIL, as for the
end-to-end tests)."""

import decimal
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))

try:
    import numpy as np
    from scipy import special

    import model_accuracy as ma
except ImportError as e:
    # CI installs them; elsewhere the suite says what is missing.
    if os.environ.get("CI"):
        raise
    MISSING = f"{e.name}: Debian's python3-numpy and python3-scipy are not installed"
else:
    MISSING = None

MU0 = 4e-7 * 3.141592653589793


def neumann(a, b, z, n=720):
    """Mutual inductance of coaxial circles by Neumann's double integral,
    mu0/(4 pi) times the double loop integral of dl1 . dl2 / R, by the
    trapezoidal rule on an n x n grid of angles (the integrand is periodic
    and smooth, so the rule converges geometrically)."""
    phi = np.arange(n) * (2 * np.pi / n)
    p1, p2 = np.meshgrid(phi, phi, indexing="ij")
    c = np.cos(p1 - p2)
    r = np.sqrt(a * a + b * b + z * z - 2 * a * b * c)
    return MU0 / (4 * np.pi) * np.sum(a * b * c / r) * (2 * np.pi / n) ** 2


def nagaoka(a, length):
    """Nagaoka's coefficient of a current sheet of radius a and this length,
    from complete elliptic integrals of the modulus k = 2a / sqrt(4a^2 + l^2)."""
    m = 4 * a * a / (4 * a * a + length * length)
    k, kp = np.sqrt(m), np.sqrt(1 - m)
    K, E = special.ellipk(m), special.ellipe(m)
    return 4 / (3 * np.pi * kp) * ((1 - m) / m * (K - E) + E - k)


def rosa_a(pitch, wire):
    """Rosa's A: a ring of round wire against a strip one pitch wide."""
    return 1.25 - np.log(2 * pitch / wire)


def rosa_b(turns):
    """Rosa's B: the filaments' mutual inductances against the strips',
    (2/N) sum over s of (N - s) (ln s - <ln |s + u|>), the mean over the
    triangular distribution of the offset u of two points of two strips."""
    s = np.arange(1, turns, dtype=float)

    def x2lnx(x):
        return np.where(x > 0, x * x * np.log(np.where(x > 0, x, 1)), 0.0)

    mean_log = (x2lnx(s + 1) - 2 * x2lnx(s) + x2lnx(s - 1)) / 2 - 1.5
    return 2 / turns * np.sum((turns - s) * (np.log(s) - mean_log))


def sheet(a, turns, pitch):
    return MU0 * np.pi * a * a * turns * turns / (turns * pitch) * nagaoka(a, turns * pitch)


def solenoid(a, turns, pitch, wire):
    return ma.filament_sum([a], [turns], pitch, wire / 2)


@unittest.skipIf(MISSING, MISSING)
class FilamentSumMatchesClosedForms(unittest.TestCase):
    """Each piece of the sum against physics it does not share code with."""

    def test_maxwell_against_neumann_integral(self):
        # a, b, z in metres: equal and unequal loops, close and far apart.
        for a, b, z in [
            (0.01, 0.01, 0.0005),
            (0.01, 0.01, 0.003),
            (0.01, 0.012, 0.0),
            (0.01, 0.015, 0.002),
            (0.0025, 0.02, 0.01),
            (0.01, 0.01, 0.05),
        ]:
            with self.subTest(a=a, b=b, z=z):
                self.assertAlmostEqual(ma.mutual(a, b, z) / neumann(a, b, z), 1, delta=1e-3)

    def test_rosa_b_matches_his_table(self):
        # Rosa's published B for a few turn counts, and its limit.
        for turns, b in [(2, 0.1137), (3, 0.1663), (4, 0.1973), (5, 0.2180), (10, 0.2664), (100000, 0.3379)]:
            with self.subTest(turns=turns):
                self.assertAlmostEqual(rosa_b(turns), b, places=4)

    def test_nagaoka_long_solenoid_limit(self):
        # 1 - 8a / (3 pi l) + a^2 / (2 l^2) for a long sheet.
        a, length = 0.001, 0.1
        expansion = 1 - 8 * a / (3 * np.pi * length) + a * a / (2 * length * length)
        self.assertAlmostEqual(nagaoka(a, length), expansion, places=7)

    def test_single_layer_against_corrected_current_sheet(self):
        # radius to the wire's centre, turns, pitch, wire diameter (m):
        # touching turns, and turns with room between them.
        for a, turns, pitch, wire in [
            (0.01025, 60, 0.0005, 0.0005),
            (0.005, 100, 0.0002, 0.0002),
            (0.02, 30, 0.001, 0.001),
            (0.01, 40, 0.001, 0.0005),
            (0.01, 200, 0.0003, 0.0003),
        ]:
            with self.subTest(a=a, turns=turns, pitch=pitch, wire=wire):
                rosa = sheet(a, turns, pitch) - MU0 * a * turns * (rosa_a(pitch, wire) + rosa_b(turns))
                self.assertAlmostEqual(solenoid(a, turns, pitch, wire) / rosa, 1, delta=1e-3)

    def test_round_wire_correction_is_what_separates_them(self):
        # Touching turns: the first layer of 20 30 0.5 1, a thin wire on a
        # small bobbin, a thick one on a large bobbin.
        for a, turns, wire in [(0.01025, 60, 0.0005), (0.005, 100, 0.0002), (0.02, 30, 0.001)]:
            with self.subTest(a=a, turns=turns, wire=wire):
                off = solenoid(a, turns, wire, wire) / sheet(a, turns, wire) - 1
                self.assertLess(off, -0.01)
                self.assertGreater(off, -0.025)

    def test_layers_sum_as_their_turns_do(self):
        # The grouped sum against every pair of turns one by one: an outer
        # layer shorter, longer, and a single layer.
        pitch, rho = 0.0006, 0.00025
        for radii, counts in [([0.01, 0.0106], [7, 4]), ([0.01, 0.0106, 0.0112], [3, 6, 5]), ([0.005], [9])]:
            with self.subTest(counts=counts):
                turns = [(r, (k + 0.5) * pitch) for r, n in zip(radii, counts) for k in range(n)]
                direct = sum(
                    ma.self_inductance(ra, rho) if i == j else ma.mutual(ra, rb, abs(za - zb))
                    for i, (ra, za) in enumerate(turns)
                    for j, (rb, zb) in enumerate(turns)
                )
                self.assertAlmostEqual(ma.filament_sum(radii, counts, pitch, rho) / direct, 1, delta=1e-12)


@unittest.skipIf(MISSING, MISSING)
class WindingAsTheSearchLaysItOut(unittest.TestCase):
    """The layers placed here give the program's wire length to the digit."""

    # d l Cu (mm), turns, turns on each layer, wire length as the program
    # writes it
    CASES = [
        ("20", "30", "0.5", 298, [60, 60, 60, 60, 58], "20.121885"),
        ("10", "20", "0.3", 151, [67, 67, 17], "4.981313"),
        ("20", "30", "0.5", 10, [10], "0.644026"),
        ("20", "30", "0.5", 2220, [60] * 37, "205.743607"),
        ("5", "10", "1", 48, [10, 10, 10, 10, 8], "1.193805"),
        ("10", "10", "20", 41, [1] * 41, "55.386276"),
        ("5", "10", "0.2", 68, [50, 18], "1.122176"),
    ]

    def test_layers_and_length(self):
        for d, l, cu, turns, counts, length in self.CASES:
            with self.subTest(coil=(d, l, cu, turns)):
                d_m, l_m, cu_m = (ma.from_milli(ma.nearest_float(v)) for v in (d, l, cu))
                self.assertEqual(ma.layer_counts(l_m, cu_m, turns), counts)
                self.assertEqual("%.6f" % ma.wire_length(d_m, cu_m, counts), length)

    def test_decimal_rounded_once(self):
        # 1 + 2^-24 + 2^-60 lies just above the midpoint of two floats; a
        # double on the way rounds it onto the midpoint and then down.
        decimal.getcontext().prec = 100
        text = str(1 + decimal.Decimal(2) ** -24 + decimal.Decimal(2) ** -60)
        self.assertEqual(ma.nearest_float(text), np.float32(1 + 2.0**-23))


# A stand-in for the program: its answer (standard output, standard error,
# exit status) looked up by its arguments, or without arguments by what it
# read; anything else gets the default answer.
FAKE = """\
#!/usr/bin/python3
import sys
args, typed = sys.argv[1:], sys.stdin.read()
answers = {answers!r}
out, err, status = answers.get(repr(args) if args else repr(typed), answers["default"])
sys.stdout.buffer.write(out.encode())
sys.stderr.buffer.write(err.encode())
sys.exit(status)
"""
VALUES = ["20", "30", "0.5", "1"]
RESULTS = "A menetszám : 298\nA szükséges vezetékhossz : 20.121885 méter\n"
PROMPTED = "Kérem a csévetest belső átmérőjét (mm) : ... : ... : ... : "
# What a program without the command line does with four arguments and no
# input: the dialogue, on nothing.
NO_INPUT = (PROMPTED, "Floating point error: Domain.\r\nAbnormal program termination\r\n", 3)


@unittest.skipIf(MISSING, MISSING)
class TurnsFromTheProgram(unittest.TestCase):
    """Both ways of asking, with stand-ins for the program."""

    def ask(self, answers):
        with tempfile.TemporaryDirectory() as tmp:
            program = pathlib.Path(tmp) / "aircoil"
            program.write_text(FAKE.format(answers=answers))
            program.chmod(0o755)
            with mock.patch.dict(os.environ, AIRCOIL=str(program), AIRCOIL_EMULATOR=""):
                return ma.ask_program(VALUES)

    def test_command_line(self):
        answers = {repr(VALUES): (RESULTS, "", 0), "default": NO_INPUT}
        self.assertEqual(self.ask(answers), (298, "20.121885"))

    def test_dialogue_when_the_command_line_is_ignored(self):
        talk = PROMPTED + ("\n" + RESULTS + "\nFolytatod? (I\\N) ").replace("\n", "\r\n")
        answers = {repr("20 30 0.5 1\n"): (talk, "", 0), "default": NO_INPUT}
        self.assertEqual(self.ask(answers), (298, "20.121885"))

    def test_turn_limit_and_fault_are_errors(self):
        limit = PROMPTED + "\r\nA kívánt induktivitás 32767 menettel sem érhető el.\r\n"
        fault = ("", "Floating point error: Divide by 0.\r\nAbnormal program termination\r\n", 3)
        for answers, error, message in [
            ({repr("20 30 0.5 1\n"): (limit, "", 0), "default": NO_INPUT}, ma.TurnLimit, "32767"),
            ({"default": fault}, ma.ModelError, "exit 3: Floating point error: Divide by 0"),
        ]:
            with self.subTest(message=message):
                with self.assertRaisesRegex(error, message):
                    self.ask(answers)


@unittest.skipIf(MISSING, MISSING)
class OneCoilThroughTheBuiltProgram(unittest.TestCase):
    def test_example_coil(self):
        tool = subprocess.run(
            [sys.executable, str(TOOLS / "model_accuracy.py"), "--coil", "20", "30", "0.5", "1"],
            capture_output=True,
            text=True,
            timeout=60,
        )
        self.assertEqual(tool.stderr, "")
        self.assertEqual(tool.returncode, 0)
        # 298 turns on five layers; a layer placed half a pitch off in radius
        # moves the sum by more than the last digit.
        self.assertEqual(
            tool.stdout, "298 turns, 5 layers, wanted 1 mH, filament sum 1.0098 mH, ratio 1.0098\n"
        )

    def test_part_filled_layer_says_what_spreading_gives(self):
        tool = subprocess.run(
            [sys.executable, str(TOOLS / "model_accuracy.py"), "--coil", "20", "30", "0.5", "0.001"],
            capture_output=True,
            text=True,
            timeout=60,
        )
        self.assertEqual(tool.returncode, 0)
        line = r"10 turns, 1 layer, .* ratio (\S+); spread evenly .* ratio (\S+)\n"
        found = re.fullmatch(line, tool.stdout)
        self.assertIsNotNone(found, tool.stdout)
        self.assertGreater(float(found[1]), 2.5)
        self.assertLess(float(found[2]), 1.25)


if __name__ == "__main__":
    unittest.main()
