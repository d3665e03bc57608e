"""The command line's report of a winding (--report), the reverse
calculation from a turn count (--turns), JSON (--json), the checks of the
values and "--": each with its bytes, or its parsed JSON, and its exit
status."""

import json
import re
import shutil
import subprocess
import tempfile
import unittest
from fractions import Fraction

from aircoil_driver import COMMAND, SINGLE_BYTE_LOCALES, TIMEOUT, env, make_locale


def run(*args, **extra_env):
    """One run with the given arguments, standard input empty, no terminal."""
    p = subprocess.run(COMMAND + list(args), stdin=subprocess.DEVNULL, capture_output=True,
                       env=env(**extra_env), start_new_session=True, timeout=TIMEOUT)
    return p.stdout, p.stderr, p.returncode


def run_english(*args):
    return run(*args, LC_ALL="C.UTF-8")


def run_hungarian(*args):
    return run(*args, LC_ALL="hu_HU.UTF-8")


def no_constants(name):
    raise ValueError("not JSON: " + name)


def parse_json(out, number=float):
    """One object on one line, strict JSON: no NaN or Infinity."""
    text = out.decode("ascii")
    assert text.endswith("\n") and text.count("\n") == 1, text
    return json.loads(text, parse_constant=no_constants, parse_float=number)


# The search's single precision, by exact rationals: every float and
# double is one.
def rounded(q, bits):
    """q rounded to `bits` significant bits, ties to even (normal range)."""
    if q == 0:
        return q
    sign = -1 if q < 0 else 1
    q = abs(q)
    e = q.numerator.bit_length() - q.denominator.bit_length()
    while Fraction(2) ** e > q:
        e -= 1
    while Fraction(2) ** (e + 1) <= q:
        e += 1
    scale = Fraction(2) ** (bits - 1 - e)
    n = q * scale
    whole = n.numerator // n.denominator
    rest = n - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return sign * whole / scale


def from_milli(text):
    """mm to m, mH to H, as the program converts: the float read, times the
    double 0.001 in the extended format, stored as a float."""
    return rounded(rounded(rounded(Fraction(text), 24) * Fraction(0.001), 64), 24)


REPORT_ENGLISH = """\
D 20 mm, L 30 mm, CU 0.5 mm, IND 1 mH
Wire: CU is the overall diameter, enamel included; --copper gives the bare
copper's, which is otherwise taken as CU.

Wind 297 turns side by side in 5 layers, 4 of 60 turns and the last of 57:
20.97 m of wire, 1.842 Ω.

                           formula    summed
turns                          298       297
layers                           5         5
turns a full layer holds     60.00        60
turns in the last layer         58        57
last layer full               97 %      95 %
winding thickness          2.50 mm   2.50 mm
outer diameter            25.00 mm  25.00 mm
wire length                21.05 m   20.97 m
wire length, formula's     20.12 m
DC resistance at 20 °C     1.849 Ω   1.842 Ω
copper mass                36.75 g   36.61 g
inductance, formula       1.000 mH
inductance, summed        1.010 mH  1.005 mH
summed / wanted             1.0098    1.0045
one turn more                        +0.53 %
one turn less                        -0.55 %

Wire length, resistance and mass: the turns as wound, each at its layer's
centre diameter. The formula's own length widens each layer by one CU instead
of two.
"""

REPORT_HUNGARIAN = """\
D 20 mm, L 30 mm, CU 0.5 mm, IND 1 mH
Vezeték: CU a zománccal együtt mért átmérő; a réz átmérőjét a --copper adja
meg, nélküle a réz is CU.

Tekerjen 297 menetet szorosan egymás mellé 5 rétegben (4 réteg 60 menettel, az
utolsó 57 menettel): 20.97 m vezeték, 1.842 Ω.

                                  képlet  összegezve
menetszám                            298         297
rétegek                                5           5
menet egy teli rétegben            60.00          60
menet az utolsó rétegben              58          57
az utolsó réteg telítettsége        97 %        95 %
a tekercselés vastagsága         2.50 mm     2.50 mm
külső átmérő                    25.00 mm    25.00 mm
vezetékhossz                     21.05 m     20.97 m
vezetékhossz, a képlet szerint   20.12 m
egyenáramú ellenállás 20 °C-on   1.849 Ω     1.842 Ω
a réz tömege                     36.75 g     36.61 g
induktivitás, képlet            1.000 mH
induktivitás, összegezve        1.010 mH    1.005 mH
összegezve / kívánt               1.0098      1.0045
egy menettel több                            +0.53 %
egy menettel kevesebb                        -0.55 %

Vezetékhossz, ellenállás és tömeg: a feltekert meneteké, mindegyik a rétege
közepes átmérőjén. A képlet saját vezetékhossza rétegenként egy CU-val bővül
kettő helyett.
"""

# Where the charset has no ohm sign: "Ohm", the columns as wide as it needs.
REPORT_HUNGARIAN_OHM = """\
D 20 mm, L 30 mm, CU 0.5 mm, IND 1 mH
Vezeték: CU a zománccal együtt mért átmérő; a réz átmérőjét a --copper adja
meg, nélküle a réz is CU.

Tekerjen 297 menetet szorosan egymás mellé 5 rétegben (4 réteg 60 menettel, az
utolsó 57 menettel): 20.97 m vezeték, 1.842 Ohm.

                                   képlet  összegezve
menetszám                             298         297
rétegek                                 5           5
menet egy teli rétegben             60.00          60
menet az utolsó rétegben               58          57
az utolsó réteg telítettsége         97 %        95 %
a tekercselés vastagsága          2.50 mm     2.50 mm
külső átmérő                     25.00 mm    25.00 mm
vezetékhossz                      21.05 m     20.97 m
vezetékhossz, a képlet szerint    20.12 m
egyenáramú ellenállás 20 °C-on  1.849 Ohm   1.842 Ohm
a réz tömege                      36.75 g     36.61 g
induktivitás, képlet             1.000 mH
induktivitás, összegezve         1.010 mH    1.005 mH
összegezve / kívánt                1.0098      1.0045
egy menettel több                             +0.53 %
egy menettel kevesebb                         -0.55 %

Vezetékhossz, ellenállás és tömeg: a feltekert meneteké, mindegyik a rétege
közepes átmérőjén. A képlet saját vezetékhossza rétegenként egy CU-val bővül
kettő helyett.
"""

TURNS_ENGLISH = """\
D 20 mm, L 30 mm, CU 0.5 mm, N 298
Wire: CU is the overall diameter, enamel included; --copper gives the bare
copper's, which is otherwise taken as CU.

inductance, formula      1.000 mH
inductance, summed       1.010 mH
layers                          5
turns in the last layer        58
outer diameter           25.00 mm
wire length               21.05 m
wire length, formula's    20.12 m
DC resistance at 20 °C    1.849 Ω
copper mass               36.75 g
one turn more             +0.50 %
one turn less             -0.52 %

Wire length, resistance and mass: the turns as wound, each at its layer's
centre diameter. The formula's own length widens each layer by one CU instead
of two.
"""

# Several layers of a plain CU, no enamel known: no self-capacitance, and
# the words that say what would give it.
NO_ENAMEL_ENGLISH = """
Self-capacitance: for several layers it needs the enamel's thickness; name the
wire by gauge, or give --copper.
"""
NO_ENAMEL_HUNGARIAN = """
Saját kapacitás: több rétegnél a zománc vastagsága kell hozzá; adja meg a
vezetéket huzalszámmal, vagy adja meg a --copper értékét.
"""
REPORT_ENGLISH += NO_ENAMEL_ENGLISH
REPORT_HUNGARIAN += NO_ENAMEL_HUNGARIAN
REPORT_HUNGARIAN_OHM += NO_ENAMEL_HUNGARIAN
TURNS_ENGLISH += NO_ENAMEL_ENGLISH

# Coils of each kind the notes are about, the usual one among them.
COILS = [
    # d     l      Cu     IND
    ("20", "30", "0.5", "1"),
    ("10", "20", "0.3", "0.1"),
    ("5", "10", "0.2", "0.01"),
    ("20", "30", "0.5", "0.001"),
    ("50", "100", "1", "10"),
    ("20", "30", "0.5", "0.05"),
    ("20", "4", "1", "1"),
]


def plain_answer(values):
    out, err, rc = run_english(*values)
    assert rc == 0, (values, err)
    lines = out.decode().splitlines()
    return int(lines[0].split(" : ")[1]), lines[1].split(" : ")[1].split()[0]


class Report(unittest.TestCase):
    def test_english(self):
        out, err, rc = run_english("--report", "20", "30", "0.5", "1")
        self.assertEqual((out.decode(), err, rc), (REPORT_ENGLISH, b"", 0))

    def test_hungarian_under_a_hungarian_locale(self):
        out, err, rc = run_hungarian("--report", "20", "30", "0.5", "1")
        self.assertEqual((out.decode(), err, rc), (REPORT_HUNGARIAN, b"", 0))

    # The program's words in the locale's charset: the degree sign and the
    # accents too.
    def test_single_byte_locales(self):
        if shutil.which("localedef") is None:
            self.skipTest("localedef is not installed")
        with tempfile.TemporaryDirectory() as locales:
            for name, charmap, codec in SINGLE_BYTE_LOCALES:
                with self.subTest(charmap=charmap):
                    self.assertIsNone(make_locale(locales, name, charmap))
                    out, _, rc = run("--report", "20", "30", "0.5", "1", LOCPATH=locales,
                                     LC_ALL=name)
                    self.assertEqual((out, rc), (REPORT_HUNGARIAN_OHM.encode(codec), 0))

    # The formula's column is the plain answer: the same turns, and the
    # formula's own wire length, to four digits, in the JSON to the bit.
    def test_formula_column_is_the_plain_answer(self):
        for values in COILS:
            with self.subTest(values=values):
                turns, metres = plain_answer(values)
                out, err, rc = run_english("--report", *values)
                self.assertEqual((err, rc), (b"", 0))
                rows = {line[:26].strip(): line[26:].split() for line in out.decode().splitlines()}
                self.assertEqual(rows["turns"][0], str(turns))
                self.assertEqual(rows["wire length, formula's"], ["%#.4g" % float(metres), "m"])
                report = parse_json(run_english("--report", "--json", *values)[0], number=Fraction)
                self.assertLessEqual(abs(report["formula"]["model_wire_length"] - Fraction(metres)),
                                     Fraction(1, 10**6))

    def test_notes_where_the_formula_is_weak(self):
        cases = [
            # values                      notes
            (("20", "30", "0.5", "1"),     []),
            (("20", "30", "0.5", "0.001"), ["part_filled_layer"]),
            (("20", "30", "0.5", "0.05"),  ["last_layer_under_half", "two_layers"]),
            # 4 / 1 is a whole number: the formula's layers hold 5 turns.
            (("20", "4", "1", "1"),        ["last_layer_under_half", "deeper_than_long",
                                            "model_layer_overfull"]),
            (("0", "30", "0.5", "0.01"),   ["tight_turns"]),
        ]
        sentences = {
            "last_layer_under_half": "Note: the last layer is under half full",
            "two_layers": "Note: two layers are the formula's weakest case",
            "part_filled_layer": "Note: the formula spreads the turns over the whole bobbin",
            "deeper_than_long": "Note: the winding is deeper than it is long",
            "model_layer_overfull": "Note: a layer of the formula holds more turns than fit",
            "tight_turns": "Note: the innermost turns' radius is under five times the copper's",
        }
        for values, notes in cases:
            with self.subTest(values=values):
                report = parse_json(run_english("--report", "--json", *values)[0])
                self.assertEqual(report["notes"], notes)
                text = run_english("--report", *values)[0].decode()
                for name, sentence in sentences.items():
                    self.assertEqual(sentence in text, name in notes, name)
                hungarian = run_hungarian("--report", *values)[0].decode()
                self.assertEqual(hungarian.count("Megjegyzés: "), len(notes))
                # Short lines for a terminal of 80 columns.
                self.assertLessEqual(max(len(line) for line in text.splitlines()), 79)

    # A single part-filled layer gets a third column: the fewest turns spread
    # evenly over the bobbin that reach the inductance.
    def test_spread_evenly(self):
        out, err, rc = run_english("--report", "20", "30", "0.5", "0.001")
        self.assertEqual((err, rc), (b"", 0))
        lines = out.decode().splitlines()
        header = next(i for i, line in enumerate(lines) if line.lstrip().startswith("formula"))
        self.assertEqual(lines[header].split(), ["formula", "summed", "spread", "evenly"])
        self.assertEqual(lines[header + 1].split(), ["turns", "10", "6", "10"])
        summed = next(line for line in lines if line.startswith("inductance, summed"))
        self.assertEqual(summed.split()[-2:], ["1.181", "µH"])
        report = parse_json(run_english("--report", "--json", "20", "30", "0.5", "0.001")[0])
        spread = report["spread"]
        self.assertEqual((spread["turns"], spread["layers"]), (10, 1))
        self.assertAlmostEqual(spread["inductance"], 1.18053608719e-06, delta=1e-15)
        self.assertIsNone(parse_json(run_english("--report", "--json", *COILS[0])[0])["spread"])

    # The bare copper's diameter changes the resistance, the mass and each
    # turn's own inductance, not the formula's answer.
    # Sizes no hand winds still read as numbers: four digits, not a float's
    # thirty digits or a bare 0.00.
    def test_sizes_at_the_ends_of_the_range(self):
        cases = [
            # arguments                           row                  cell
            (["--report", "1e30", "1e30", "1e30", "1e30"], "winding thickness", "1.09e+32 mm"),
            # Five layers of the one turn that fits.
            (["--turns", "5", "0", "1e-40", "1e-40"],      "outer diameter",    "9.949e-40 mm"),
            (["--report", "20", "30", "0.5", "1"],         "outer diameter",    "25.00 mm"),
        ]
        for args, label, cell in cases:
            with self.subTest(args=args):
                out, err, rc = run_english(*args)
                self.assertEqual((err, rc), (b"", 0))
                row = next(line for line in out.decode().splitlines() if line.startswith(label))
                self.assertIn(" " + cell, row)

    def test_copper_diameter(self):
        plain = parse_json(run_english("--report", "--json", *COILS[0])[0])
        bare = parse_json(run_english("--report", "--json", "--copper", "0.45", *COILS[0])[0])
        self.assertEqual(bare["copper_diameter"], 0.00045)
        self.assertEqual(bare["formula"]["turns"], plain["formula"]["turns"])
        self.assertAlmostEqual(bare["formula"]["resistance"] / plain["formula"]["resistance"],
                               (0.5 / 0.45) ** 2, places=6)
        self.assertGreater(bare["formula"]["inductance"], plain["formula"]["inductance"])
        out, _, _ = run_english("--report", "--copper=0.45", *COILS[0])
        self.assertTrue(out.startswith(b"D 20 mm, L 30 mm, CU 0.5 mm (copper 0.45 mm), IND 1 mH\n"))


class Json(unittest.TestCase):
    def test_plain(self):
        out, err, rc = run_english("--json", "20", "30", "0.5", "1")
        self.assertEqual((err, rc), (b"", 0))
        self.assertEqual(parse_json(out), {
            "inner_diameter": 0.02, "length": 0.03, "wire_diameter": 0.0005,
            "copper_diameter": 0.0005, "wire": {
                "name": None, "argument": "0.5", "system": "diameter", "size": None,
                "enamel": "as_given", "overall_diameter": 0.0005, "copper_diameter": 0.0005,
                "interpolated": False, "bound": None},
            "inductance_wanted": 0.001, "turns": 298, "wire_length": 20.121885})

    def test_one_wire_object_in_every_form(self):
        # The plain form keeps the gauge; --report, --turns and --design
        # write the same wire with the same keys.
        plain = parse_json(run_english("--json", "20", "30", "18awg", "1")[0])
        report = parse_json(run_english("--report", "--json", "20", "30", "18awg", "1")[0])
        turns = parse_json(run_english("--turns", "--json", "100", "20", "30", "18awg")[0])
        design = parse_json(run_english("--design", "1mH", "--wire", "18awg", "--json")[0])
        self.assertEqual(plain["wire"]["name"], "18 AWG heavy build")
        self.assertEqual(plain["wire"]["argument"], "18awg")
        for other in (report["wire"], turns["wire"], design["wire"], design["coil"]["wire"]):
            self.assertEqual(other, plain["wire"])
        chosen = parse_json(run_english("--design", "0.01mH", "--max-ohm", "0.05", "--json")[0])
        keys = set(plain["wire"])
        self.assertEqual(set(chosen["wire"]), keys)
        self.assertEqual(chosen["wire"], chosen["coil"]["wire"])
        for candidate in chosen["candidates"]:
            self.assertEqual(set(candidate["wire"]), keys)

    def test_report_matches_its_text(self):
        report = parse_json(run_english("--report", "--json", "20", "30", "0.5", "1")[0])
        formula, summed = report["formula"], report["summed"]
        self.assertEqual((formula["turns"], summed["turns"]), (298, 297))
        self.assertEqual(formula["layer_turns"], [60, 60, 60, 60, 58])
        self.assertEqual(summed["layer_turns"], [60, 60, 60, 60, 57])
        # The formula's own M beside the wire as wound, on which the
        # resistance and the mass stand.
        self.assertEqual(formula["model_wire_length"], 20.121885)
        self.assertAlmostEqual(formula["wire_length"], 21.0518, places=4)
        self.assertEqual(formula["layer_capacity"], 59.999996)
        self.assertEqual(summed["layer_capacity"], 60)
        self.assertAlmostEqual(formula["outer_diameter"], 0.025, places=9)
        self.assertAlmostEqual(formula["resistance"], 1.849, places=3)
        self.assertAlmostEqual(formula["mass"], 0.03675, places=5)
        self.assertAlmostEqual(formula["formula_inductance"], 1.0003e-3, delta=1e-7)
        self.assertNotIn("formula_inductance", summed)
        self.assertAlmostEqual(formula["ratio"], 1.0098, places=4)
        self.assertAlmostEqual(summed["inductance"], 1.0045e-3, delta=1e-7)
        self.assertEqual((formula["reached"], summed["reached"]), (True, True))
        self.assertEqual(report["notes"], [])

    # The same keys in any language: the numbers are not words.
    def test_language_free(self):
        for args in (["--json"], ["--report", "--json"]):
            with self.subTest(args=args):
                self.assertEqual(run_english(*args, *COILS[0]), run_hungarian(*args, *COILS[0]))


class Turns(unittest.TestCase):
    def test_text(self):
        out, err, rc = run_english("--turns", "298", "20", "30", "0.5")
        self.assertEqual((out.decode(), err, rc), (TURNS_ENGLISH, b"", 0))
        out, err, rc = run_hungarian("--turns", "298", "20", "30", "0.5")
        self.assertEqual((err, rc), (b"", 0))
        self.assertIn("induktivitás, képlet            1.000 mH\n", out.decode())

    # The formula's inductance of N turns is the search's at that turn, bit
    # for bit: at the search's N it reaches the inductance wanted, one turn
    # fewer does not, and the wire length is the plain line's.
    def test_the_searchs_value_at_that_turn(self):
        for values in COILS:
            with self.subTest(values=values):
                turns, metres = plain_answer(values)
                wanted = from_milli(values[3])
                at = self.turns_json(turns, values)
                self.assertEqual(at["turns"], turns)
                self.assertGreaterEqual(rounded(at["formula_inductance"], 24), wanted)
                self.assertLessEqual(abs(at["model_wire_length"] - Fraction(metres)),
                                     Fraction(1, 10**6))
                self.assertGreater(at["wire_length"], at["model_wire_length"])
                if turns > 1:
                    before = self.turns_json(turns - 1, values)
                    self.assertLess(rounded(before["formula_inductance"], 24), wanted)

    @staticmethod
    def turns_json(turns, values):
        """The numbers as exact decimals: a float's text reads back as it."""
        out = run_english("--turns", "--json", str(turns), *values[:3])[0]
        return parse_json(out, number=Fraction)

    def test_summed_as_in_the_report(self):
        report = parse_json(run_english("--report", "--json", *COILS[0])[0])
        for column in ("formula", "summed"):
            n = report[column]["turns"]
            at = parse_json(run_english("--turns", "--json", str(n), *COILS[0][:3])[0])
            self.assertEqual(at["summed_inductance"], report[column]["inductance"])
            self.assertEqual(at["layer_turns"], report[column]["layer_turns"])


def try_help(problem, hungarian=False):
    tail = "Próbálja ki: 'aircoil --help'." if hungarian else "Try 'aircoil --help'."
    return ("aircoil: %s\n%s\n" % (problem, tail)).encode()


class RefusedValues(unittest.TestCase):
    CASES = [
        # arguments                               the line naming the problem
        (["-1", "30", "0.5", "1"],                "D must not be negative: '-1'"),
        (["20", "0", "0.5", "1"],                 "L must be more than 0: '0'"),
        (["20", "30", "-0.5", "1"],               "CU must be more than 0: '-0.5'"),
        (["20", "30", "0.5", "0"],                "IND must be more than 0: '0'"),
        (["20", "30", "0.5", "-5"],               "IND must be more than 0: '-5'"),
        (["1e999", "30", "0.5", "1"],             "D is too large, it would be infinite in single precision: '1e999'"),
        (["20", "3.4028236e38", "0.5", "1"],      "L is too large, it would be infinite in single precision: '3.4028236e38'"),
        (["20", "30", "0.5", "1e-50"],            "IND is too small, it would be 0 in single precision: '1e-50'"),
        (["20", "30", "1e-44", "1"],              "CU is too small, it would be 0 in single precision: '1e-44'"),
        (["20", "30", "40", "1"],                 "CU must not be more than L (the wire must fit the bobbin): '40'"),
        (["20,5", "30", "0.5", "1"],              "D has a decimal comma: '20,5'; write '20.5'"),
        (["20", "30", "0,5", "1"],                "CU has a decimal comma: '0,5'; write '0.5'"),
        (["--turns", "2.5", "20", "30", "0.5"],   "N must be a whole number from 1 to 32767: '2.5'"),
        (["--turns", "0", "20", "30", "0.5"],     "N must be a whole number from 1 to 32767: '0'"),
        (["--turns", "32768", "20", "30", "0.5"], "N must be a whole number from 1 to 32767: '32768'"),
        (["--turns", "-3", "20", "30", "0.5"],    "N must be a whole number from 1 to 32767: '-3'"),
        (["--turns", "1", "-20", "30", "0.5"],    "D must not be negative: '-20'"),
        (["--turns", "20", "30", "0.5"],          "4 values wanted (N D L CU), given: 3"),
        (["--report", "--copper", "0.6", "20", "30", "0.5", "1"], "--copper must not be more than CU: '0.6'"),
        (["--copper=0", "20", "30", "0.5", "1"],  "--copper must be more than 0: '0'"),
        (["--copper=0,4", "20", "30", "0.5", "1"], "--copper has a decimal comma: '0,4'; write '0.4'"),
        (["20", "30", "0.5", "1", "--copper"],    "option needs a value: '--copper'"),
        (["--report", "--turns", "1", "2", "3", "4"], "--report and --turns exclude each other: '--turns'"),
    ]

    def test_each_is_named_with_its_rule(self):
        for args, problem in self.CASES:
            with self.subTest(args=args):
                self.assertEqual(run_english(*args), (b"", try_help(problem), 2))
                if "--turns" not in args:
                    self.assertEqual(run_english("--report", *args), (b"", try_help(problem), 2))

    def test_in_hungarian(self):
        cases = [
            (["-1", "30", "0.5", "1"],   "D nem lehet negatív: '-1'"),
            (["20", "30", "0.5", "0"],   "IND 0-nál nagyobb legyen: '0'"),
            (["1e999", "30", "0.5", "1"], "D túl nagy, egyszeres pontossággal végtelen lenne: '1e999'"),
            (["20", "30", "0.5", "1e-50"], "IND túl kicsi, egyszeres pontossággal 0 lenne: '1e-50'"),
            (["20", "30", "40", "1"],    "CU nem lehet nagyobb, mint L (a vezetéknek el kell férnie a csévetesten): '40'"),
            (["20,5", "30", "0.5", "1"], "D tizedesvesszővel áll: '20,5'; helyesen: '20.5'"),
            (["--turns", "0", "20", "30", "0.5"], "N egész szám legyen 1 és 32767 között: '0'"),
        ]
        for args, problem in cases:
            with self.subTest(args=args):
                self.assertEqual(run_hungarian(*args), (b"", try_help(problem, True), 2))


class DoubleDash(unittest.TestCase):
    def test_ends_the_options(self):
        plain = run_english("20", "30", "0.5", "1")
        self.assertEqual(plain[2], 0)
        for args in (["--", "20", "30", "0.5", "1"], ["20", "30", "--", "0.5", "1"],
                     ["20", "30", "0.5", "1", "--"]):
            with self.subTest(args=args):
                self.assertEqual(run_english(*args), plain)
        report = run_english("--report", "20", "30", "0.5", "1")
        self.assertEqual(run_english("--report", "--", "20", "30", "0.5", "1"), report)

    # What follows is a value, whatever it looks like.
    def test_what_follows_is_a_value(self):
        self.assertEqual(run_english("--", "--help", "30", "0.5", "1"),
                         (b"", try_help("not a number: '--help'"), 2))
        self.assertEqual(run_english("--", "20", "30", "0.5", "1", "--json"),
                         (b"", try_help("4 values wanted (D L CU IND), given: 5"), 2))
        self.assertEqual(run_english("--", "-1", "30", "0.5", "1"),
                         (b"", try_help("D must not be negative: '-1'"), 2))


class TurnLimit(unittest.TestCase):
    def test_on_the_standard_error_stream(self):
        for args in (["20", "30", "0.5", "1000000"], ["--report", "20", "30", "0.5", "1000000"],
                     ["--json", "20", "30", "0.5", "1000000"]):
            with self.subTest(args=args):
                self.assertEqual(run_english(*args),
                                 (b"", b"aircoil: 32767 turns do not reach the inductance wanted\n", 1))
                self.assertEqual(run_hungarian(*args), (
                    b"", "aircoil: a kívánt induktivitás 32767 menettel sem érhető el\n".encode(), 1))


if __name__ == "__main__":
    unittest.main()


class NewcomersFaults(unittest.TestCase):
    """What a first user met: an ASCII locale's signs, singular counts, one
    turn offered spread, a layer's capacity past a million turns, a line
    broken between a number and its unit, -0 in a design."""

    def test_an_ascii_locale_gets_ascii_signs(self):
        for args in (["--report", "20", "30", "0.5", "1"], ["--turns", "298", "20", "30", "0.5"],
                     ["--design", "0.01mH", "--max-ohm", "0.05"]):
            with self.subTest(args=args):
                utf8, _, rc8 = run(*args, LC_ALL="C.UTF-8")
                ascii_, err, rc = run(*args, LC_ALL="C")
                self.assertEqual((err, rc, rc8), (b"", 0, 0))
                ascii_.decode("ascii")
                self.assertIn(b"DC resistance at 20 deg C ", ascii_)
                self.assertIn(b" Ohm", ascii_)
                self.assertNotIn(b" Ohm", utf8)
                # Laid out as it stands: the resistance's figures where the
                # other rows' are, right-aligned in the report and --turns,
                # left-aligned in the design.
                lines = ascii_.decode().split("\n")
                resistance = next(line for line in lines if line.startswith("DC resistance"))
                layers = next(line for line in lines if line.startswith(("layers", "turns ")))
                if args[0] == "--design":
                    figure = resistance.split("deg C")[1].strip()
                    self.assertEqual(resistance.index(figure), layers.index(layers.split()[1]))
                else:
                    self.assertEqual(len(resistance), len(layers))
        # Hungarian words lose their accents, not their letters.
        out, _, _ = run("--report", "20", "30", "0.5", "1", LC_ALL="C", LANG="hu_HU.UTF-8")
        out.decode("ascii")

    def test_the_plain_form_keeps_its_bytes_in_an_ascii_locale(self):
        self.assertEqual(run("20", "30", "0.5", "1", LC_ALL="C")[0],
                         run("20", "30", "0.5", "1", LC_ALL="C.UTF-8")[0])

    def test_one_turn_is_one_turn_and_not_spread(self):
        out, _, rc = run_english("--report", "20", "30", "0.5", "0.00001")
        self.assertEqual(rc, 0)
        self.assertIn(b"Wind 1 turn side by side in one layer: 0.06440 m of wire, 0.005655 \xce\xa9.\n",
                      out)
        self.assertNotIn(b"spread", out)
        self.assertNotIn(b"spread them evenly", out)
        report = parse_json(run_english("--report", "--json", "20", "30", "0.5", "0.00001")[0])
        self.assertEqual((report["wind"]["spread"], report["spread"]), (None, None))
        # A wire as wide as the bobbin: a layer of one turn.
        out, _, _ = run_english("--report", "20", "0.5", "0.5", "0.001")
        self.assertIn(b" layers of 1 turn:", out)
        out, _, _ = run_english("--design", "0.001mH", "--wire", "0.5", "--length", "30")
        self.assertIn(b"\nturns                   9, 1 layer\n", out)

    def test_a_layer_holds_the_whole_turns_of_the_decimals_as_typed(self):
        for values, whole in ((["20", "30", "0.00003", "1"], 1000000),
                              (["1000", "10000", "1.5e-05", "1"], 666666666),
                              (["20", "3cm", "0.00003mm", "1"], 1000000),
                              (["20", "30", "0.5", "1"], 60)):
            with self.subTest(values=values):
                report = parse_json(run_english("--report", "--json", *values)[0])
                self.assertEqual(report["summed"]["layer_capacity"], whole)
                out = run_english("--report", *values)[0].decode()
                row = [line for line in out.split("\n") if line.startswith("turns a full layer")]
                self.assertEqual(row[0].split()[-1], str(whole))

    def test_no_line_breaks_between_a_number_and_its_unit(self):
        out, _, _ = run_english("--report", "20.5", "10.6", "2/g2", "0.01")
        self.assertIn(b"Wind 20 turns side by side in 4 layers of 5 turns: 1.819 m of wire,\n"
                      b"0.009982 \xce\xa9.\n", out)
        for line in out.decode().split("\n"):
            self.assertLessEqual(len(line), 78)

    def test_inner_minus_zero_is_zero(self):
        out, _, _ = run_english("--design", "0.0003mH", "--wire", "1", "--inner", "-0",
                                "--length", "30")
        self.assertIn(b"inner diameter 0 mm, length 30 mm\n", out)
        self.assertIn(b"aircoil --report 0 30 1 3e-04\n", out)
        design = parse_json(run_english("--design", "0.0003mH", "--wire", "1", "--inner", "-0",
                                        "--length", "30", "--json")[0])
        self.assertEqual(design["bobbin"]["inner_diameter"], 0)
        json_text = run_english("--design", "0.0003mH", "--wire", "1", "--inner", "-0",
                                "--length", "30", "--json")[0]
        self.assertIsNone(re.search(rb":-0[,}]", json_text), json_text)


def row_words(text, label):
    """The words of the row that begins with `label`, after it."""
    row = next(line for line in text.splitlines() if line.startswith(label))
    return row[len(label):].split()


class UnitsOut(unittest.TestCase):
    """The figures in the reader's units: an inductance in nH, µH, mH or H
    to four digits; --units imperial in inches, feet, mils, ounces and
    pounds; JSON in SI whatever is asked."""

    def test_inductance_in_the_unit_that_shows_it(self):
        for args, wanted in (((("--turns", "1", "20", "30", "0.5")), "52.08 nH"),
                             (("--turns", "20", "20", "30", "0.5"), "8.399 µH"),
                             (("--turns", "298", "20", "30", "0.5"), "1.010 mH"),
                             (("--turns", "3000", "100", "30", "0.5"), "1.228 H")):
            with self.subTest(args=args):
                out = run_english(*args)[0].decode()
                self.assertEqual(" ".join(row_words(out, "inductance, summed")), wanted)

    def test_imperial(self):
        metric = run_english("--report", "20", "30", "24awg", "1")[0].decode()
        imperial = run_english("--report", "--units", "imperial", "20", "30", "24awg", "1")[0]
        text = imperial.decode()
        self.assertIn("copper 0.02010 in (20.10 mil), overall at most\n0.02272 in (22.72 mil).",
                      text)
        self.assertIn("\n69.38 ft of wire, 1.781 Ω.\n", text)
        self.assertEqual(row_words(text, "outer diameter"), ["1.060", "in", "1.060", "in"])
        self.assertEqual(row_words(text, "copper mass"), ["1.374", "oz", "1.358", "oz"])
        # The same figures as the metric text's, converted: 20.97 m, 26.91 mm.
        metres = float(row_words(metric, "wire length")[2])
        self.assertAlmostEqual(float(row_words(text, "wire length")[2]) * 0.3048, metres, delta=0.01)
        grams = float(row_words(metric, "copper mass")[2])
        self.assertAlmostEqual(float(row_words(text, "copper mass")[2]) * 28.349523125, grams,
                               delta=0.05)
        # Pounds past sixteen ounces.
        heavy = run_english("--turns", "--units=imperial", "2000", "100", "100", "2")[0].decode()
        self.assertEqual(row_words(heavy, "copper mass")[1], "lb")
        # JSON stays in SI.
        for form in (("--report", "20", "30", "24awg", "1"), ("--turns", "50", "20", "30", "1"),
                     ("--design", "0.01mH", "--max-ohm", "0.05", "--family", "iec")):
            with self.subTest(form=form):
                self.assertEqual(run_english(*form, "--json", "--units", "imperial"),
                                 run_english(*form, "--json"))

    def test_imperial_designs_in_awg(self):
        design = parse_json(run_english("--design", "0.01mH", "--max-ohm", "0.05", "--units",
                                        "imperial", "--json")[0])
        self.assertEqual(design["wire"]["system"], "awg")
        design = parse_json(run_english("--design", "0.01mH", "--max-ohm", "0.05", "--units",
                                        "imperial", "--family", "swg", "--json")[0])
        self.assertEqual(design["wire"]["system"], "swg")
        out = run_english("--design", "0.01mH", "--max-ohm", "0.05", "--units", "imperial")[0]
        self.assertIn(b"\nbobbin                  inner diameter 0.3622 in, length 0.2126 in\n", out)
        self.assertEqual(run_english("--units", "si", "20", "30", "0.5", "1"),
                         (b"", try_help("--units must be metric or imperial: 'si'"), 2))


class TemperatureAndTrim(unittest.TestCase):
    """The resistance at a temperature asked, by copper's 0.00393 /K, beside
    the one at 20 °C; one turn more and one less, in per cent of the sum."""

    def test_resistance_at_the_temperature_asked(self):
        args = ("--report", "20", "30", "0.5", "1")
        text = run_english(*args, "--temperature", "85")[0].decode()
        self.assertEqual(row_words(text, "DC resistance at 85 °C"), ["2.321", "Ω", "2.312", "Ω"])
        self.assertNotIn("DC resistance at 85", run_english(*args)[0].decode())
        for form in (args, ("--turns", "298", "20", "30", "0.5"),
                     ("--design", "0.01mH", "--max-ohm", "0.05")):
            with self.subTest(form=form):
                j = parse_json(run_english(*form, "--json", "--temperature=-40")[0])
                found = []

                def walk(o):
                    if isinstance(o, dict):
                        if "resistance" in o and o["resistance"] is not None:
                            found.append(o)
                            self.assertEqual(o["temperature"], -40)
                            self.assertAlmostEqual(o["resistance_at_temperature"],
                                                   o["resistance"] * (1 + 0.00393 * -60),
                                                   delta=1e-12 * o["resistance"])
                        for v in o.values():
                            walk(v)
                    elif isinstance(o, list):
                        for v in o:
                            walk(v)
                walk(j)
                self.assertTrue(found)
        # Hungarian, and in a design's text.
        out = run_hungarian("--turns", "298", "20", "30", "0.5", "--temperature", "85")[0]
        self.assertIn("egyenáramú ellenállás 85 °C-on", out.decode())
        out = run_english("--design", "1mH", "--wire", "0.5", "--temperature", "85")[0]
        self.assertIn(b"\nDC resistance at 85 \xc2\xb0C  1.790 \xce\xa9\n", out)

    def test_temperatures_outside_copper_s_linear_law_are_refused(self):
        for value in ("-234.46", "1084.62", "2000", "x", "1e99"):
            with self.subTest(value=value):
                out, err, rc = run_english("--temperature", value, "20", "30", "0.5", "1")
                self.assertEqual((out, rc), (b"", 2))
                self.assertIn(b"'" + value.encode() + b"'", err)
        self.assertEqual(run_english("--temperature", "-234.45", "--report", "20", "30", "0.5",
                                     "1")[2], 0)

    def test_one_turn_more_and_one_less(self):
        text = run_english("--report", "20", "30", "0.5", "1")[0].decode()
        self.assertEqual(row_words(text, "one turn more"), ["+0.53", "%"])
        self.assertEqual(row_words(text, "one turn less"), ["-0.55", "%"])
        report = parse_json(run_english("--report", "--json", "20", "30", "0.5", "1")[0])
        turns = parse_json(run_english("--turns", "--json", "297", "20", "30", "0.5")[0])
        more = parse_json(run_english("--turns", "--json", "298", "20", "30", "0.5")[0])
        less = parse_json(run_english("--turns", "--json", "296", "20", "30", "0.5")[0])
        self.assertEqual(report["wind"]["trim"], turns["trim"])
        base = turns["summed_inductance"]
        self.assertAlmostEqual(turns["trim"]["one_more"],
                               more["summed_inductance"] / base - 1, delta=1e-12)
        self.assertAlmostEqual(turns["trim"]["one_less"],
                               less["summed_inductance"] / base - 1, delta=1e-12)
        # One turn: one less is none at all.
        one = parse_json(run_english("--turns", "--json", "1", "20", "30", "0.5")[0])
        self.assertEqual(one["trim"]["one_less"], -1)
