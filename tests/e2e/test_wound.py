"""The coil as it is wound and bought, through the built program: layers of
only the turns that fit, the wire as wound, wires by gauge and enamel
grade, units on the values, and the count to wind, in both languages and
as JSON."""

import math
import unittest
from fractions import Fraction

from test_report import from_milli, parse_json, rounded, run_english, run_hungarian, try_help


def report_json(*values):
    out, err, rc = run_english("--report", "--json", *values)
    assert (err, rc) == (b"", 0), (values, err)
    return parse_json(out)


def turns_json(*values):
    out, err, rc = run_english("--turns", "--json", *values)
    assert (err, rc) == (b"", 0), (values, err)
    return parse_json(out)


class Layers(unittest.TestCase):
    # 40 / 1.25 is 32 turns a layer, 25 / 0.3 is 83.3: the formula's layer
    # test lets its layers hold one more.
    def test_only_the_turns_that_fit(self):
        report = report_json("40", "40", "1.25", "0.5")
        self.assertEqual(report["formula"]["layer_turns"], [33, 32, 32, 32, 1])
        self.assertEqual(report["summed"]["layer_turns"], [32, 32, 32, 32, 2])
        self.assertEqual(report["summed"]["layer_capacity"], 32)
        self.assertIn("model_layer_overfull", report["notes"])
        self.assertEqual(turns_json("400", "20", "25", "0.3")["layer_turns"], [83, 83, 83, 83, 68])

    # 30 / 0.5 is 59.999996 in floats, and 60 turns fit.
    def test_a_whole_ratio_fills_its_layers(self):
        self.assertEqual(turns_json("120", "20", "30", "0.5")["layer_turns"], [60, 60])
        self.assertNotIn("model_layer_overfull", report_json("20", "30", "0.5", "1")["notes"])


class WireAsWound(unittest.TestCase):
    # Turn by turn at its layer's centre diameter d + (2j + 1) Cu, with the
    # program's d and Cu; resistance and mass by IEC 60028's copper.
    def test_against_the_sum(self):
        layers = [60, 60, 60, 60, 58]
        d, cu = float(from_milli("20")), float(from_milli("0.5"))
        length = sum(n * math.pi * (d + (2 * j + 1) * cu) for j, n in enumerate(layers))
        section = math.pi / 4 * cu * cu
        for figures in (turns_json("298", "20", "30", "0.5"),
                        report_json("20", "30", "0.5", "1")["formula"]):
            with self.subTest(figures=sorted(figures)):
                self.assertAlmostEqual(figures["wire_length"] / length, 1, delta=1e-12)
                self.assertAlmostEqual(figures["resistance"] / (1e-6 / 58 * length / section), 1,
                                       delta=1e-12)
                self.assertAlmostEqual(figures["mass"] / (8890 * section * length), 1, delta=1e-12)
                self.assertEqual(figures["model_wire_length"], 20.121885)

    # 2500 turns on 10 10 0.2: the formula's M is 118.6 m, a quarter short.
    def test_the_formulas_length_beside_it(self):
        out, err, rc = run_english("--turns", "2500", "10", "10", "0.2")
        self.assertEqual((err, rc), (b"", 0))
        rows = {line[:24].strip(): line[24:].strip() for line in out.decode().splitlines()}
        self.assertEqual(rows["wire length"], "157.1 m")
        self.assertEqual(rows["wire length, formula's"], "118.6 m")
        self.assertEqual(rows["DC resistance at 20 °C"], "86.21 Ω")


class Gauges(unittest.TestCase):
    CASES = [
        # CU              name                          copper   overall  interpolated
        ("30awg/single", "30 AWG single build",         0.2546,  0.284,   False),
        ("30AWG",        "30 AWG heavy build",          0.2546,  0.302,   False),
        ("30awg/triple", "30 AWG triple build",         0.2546,  0.325,   False),
        ("18awg",        "18 AWG heavy build",          1.0237,  1.1003,  True),
        ("10awg/single", "10 AWG single build",         2.5882,  2.6956,  False),
        ("10awg/triple", "10 AWG triple build",         2.5882,  2.7889,  False),
        ("24swg",        "24 SWG IEC 60317 grade 2",    0.5588,  0.6288,  True),
        ("24swg/g1",     "24 SWG IEC 60317 grade 1",    0.5588,  None,    True),
        ("0.5/g1",       "0.5 mm IEC 60317 grade 1",    0.5,     0.544,   False),
        ("0.5/g3",       "0.5 mm IEC 60317 grade 3",    0.5,     0.587,   False),
        ("0.53/g1",      "0.53 mm IEC 60317 grade 1",   0.53,    0.575,   True),
    ]

    def test_unbounded_sizes_refused(self):
        """A gauge whose enamelled diameter no source gives or bounds is
        refused, with what to give instead."""
        for cu in ("4/0awg", "5awg/single", "7/0swg", "5swg/g3"):
            with self.subTest(cu=cu):
                out, err, rc = run_english("--report", "20", "60", cu, "1")
                self.assertEqual((out, rc), (b"", 2))
                self.assertIn(b"CU has no enamelled overall diameter that a source gives or "
                              b"bounds (AWG 4/0 to 5, SWG 7/0 to 5): give the diameter, and the "
                              b"copper's with --copper (--wire D --copper d): '" + cu.encode()
                              + b"'", err)

    def test_bound_named(self):
        """Where the overall diameter is a bound, the text names it, and does
        not call it interpolated."""
        out, _, rc = run_english("--report", "20", "60", "10awg/triple", "1")
        self.assertEqual(rc, 0)
        self.assertIn(b"the quad build's maximum bounds it", out)
        self.assertNotIn(b"interpolated", out)
        j = parse_json(run_english("--report", "--json", "20", "60", "10awg/single", "1")[0])
        self.assertEqual((j["wire"]["interpolated"], j["wire"]["bound"]),
                         (False, "heavy_build_max"))

    def test_each_family_and_grade(self):
        for cu, name, copper, overall, interpolated in self.CASES:
            with self.subTest(cu=cu):
                out, err, rc = run_english("--report", "--json", "20", "60", cu, "1")
                self.assertEqual((err, rc), (b"", 0))
                report = parse_json(out, number=Fraction)
                wire = report["wire"]
                self.assertEqual((wire["name"], wire["interpolated"]), (name, interpolated))
                # The floats in metres, as the decimal typed in mm gives them.
                self.assertEqual(rounded(wire["copper_diameter"], 24), from_milli(repr(copper)))
                if overall is None:
                    continue
                self.assertEqual(rounded(wire["overall_diameter"], 24), from_milli(repr(overall)))
                # The pitch is the overall diameter: the same report as typing it.
                typed = parse_json(run_english("--report", "--json", "20", "60", repr(overall), "1",
                                               "--copper", repr(copper))[0], number=Fraction)
                self.assertEqual(report["summed"], typed["summed"])

    def test_named_in_the_report(self):
        out, err, rc = run_english("--report", "20", "30", "18awg", "1")
        self.assertEqual((err, rc), (b"", 0))
        self.assertIn("Wire: 18 AWG heavy build: copper 1.024 mm, overall at most 1.100 mm. The\n"
                      "tables give no overall diameter for this size", out.decode())
        out, _, _ = run_hungarian("--report", "20", "30", "0.5/g2", "1")
        self.assertIn("Vezeték: 0.5 mm, IEC 60317, 2. fokozat: réz 0.500 mm, a zománccal "
                      "legfeljebb\n0.566 mm.\n", out.decode())
        out, _, _ = run_english("--report", "20", "30", "0.5", "1")
        self.assertIn("Wire: CU is the overall diameter, enamel included", out.decode())

    def test_refused(self):
        cases = [
            (["20", "30", "47awg", "1"],
             "CU names no such gauge (AWG 4/0 to 46, SWG 7/0 to 50): '47awg'"),
            (["20", "30", "18awg/g2", "1"],
             "CU takes /single, /heavy or /triple with AWG, /g1, /g2 or /g3 with SWG and IEC: "
             "'18awg/g2'"),
            (["20", "30", "0.51/g2", "1"],
             "CU is no IEC 60317 nominal diameter (0.018 to 5 mm, R20 or R40): '0.51/g2'"),
            (["--copper", "0.4", "20", "30", "24awg", "1"],
             "--copper cannot go with a gauge, which gives its own copper diameter: '0.4'"),
        ]
        for args, problem in cases:
            with self.subTest(args=args):
                self.assertEqual(run_english("--report", *args), (b"", try_help(problem), 2))


class Units(unittest.TestCase):
    def test_the_same_coil_in_other_units(self):
        plain = run_english("--report", "--json", "20", "30", "0.5", "1")
        for values in (["2cm", "3cm", "0.5mm", "1000uH"], ["20mm", "30", "0.05cm", "1mH"],
                       ["20", "30", "0.5", "1000µH"], ["20", "30", "0.5", "1000000nH"],
                       ["20", "30", "0.5", "0.001H"]):
            with self.subTest(values=values):
                self.assertEqual(run_english("--report", "--json", *values), plain)
        # The plain form too, byte for byte.
        self.assertEqual(run_english("2cm", "3cm", "0.5", "1000uH"),
                         run_english("20", "30", "0.5", "1"))
        self.assertEqual(run_english("--json", "0.8in", "30", "0.5", "1"),
                         run_english("--json", "20.32", "30", "0.5", "1"))

    def test_a_wrong_unit(self):
        cases = [
            (["20m", "30", "0.5", "1"], "D takes the units mm, cm or in: '20m'"),
            (["20", "30", "0.5", "1uF"], "IND takes the units nH, uH, µH, mH or H: '1uF'"),
            (["20", "30", "0.5mH", "1"], "CU takes the units mm, cm or in: '0.5mH'"),
        ]
        for args, problem in cases:
            with self.subTest(args=args):
                self.assertEqual(run_english(*args), (b"", try_help(problem), 2))
        self.assertEqual(run_hungarian("20", "30", "0.5", "1uF"), (b"", try_help(
            "IND mértékegysége nH, uH, mH vagy H lehet: '1uF'", True), 2))

    # The rules hold in mm and mH: 0.5 in is more than a 10 mm bobbin.
    def test_rules_in_the_programs_units(self):
        self.assertEqual(run_english("20", "10", "0.5in", "1"), (b"", try_help(
            "CU must not be more than L (the wire must fit the bobbin): '0.5in'"), 2))


class CountToWind(unittest.TestCase):
    def test_several_layers(self):
        out, err, rc = run_english("--report", "20", "30", "0.5", "1")
        self.assertEqual((err, rc), (b"", 0))
        self.assertIn("\nWind 297 turns side by side in 5 layers, 4 of 60 turns and the last of 57:\n"
                      "20.97 m of wire, 1.842 Ω.\n", out.decode())
        out, _, _ = run_hungarian("--report", "20", "30", "0.5", "1")
        self.assertIn("\nTekerjen 297 menetet szorosan egymás mellé 5 rétegben (4 réteg 60 menettel, az\n"
                      "utolsó 57 menettel): 20.97 m vezeték, 1.842 Ω.\n", out.decode())
        wind = report_json("20", "30", "0.5", "1")["wind"]
        self.assertEqual((wind["turns"], wind["layer_turns"], wind["spread"]),
                         (297, [60, 60, 60, 60, 57], None))
        self.assertAlmostEqual(wind["resistance"], 1.842, places=3)

    def test_a_part_filled_single_layer(self):
        out, err, rc = run_english("--report", "20", "30", "0.5", "0.001")
        self.assertEqual((err, rc), (b"", 0))
        self.assertIn("\nWind 6 turns side by side in one layer: 0.3864 m of wire, 0.03393 Ω; or 10\n"
                      "turns spread evenly over the bobbin, 3.00 mm apart centre to centre: 0.6440 m,\n"
                      "0.05655 Ω.\n", out.decode())
        out, _, _ = run_hungarian("--report", "20", "30", "0.5", "0.001")
        self.assertIn("vagy 10 menetet egyenletesen elosztva a csévetesten, 3.00 mm\n"
                      "menettávolsággal", out.decode())
        wind = report_json("20", "30", "0.5", "0.001")["wind"]
        self.assertEqual((wind["turns"], wind["layer_turns"]), (6, [6]))
        self.assertEqual(wind["spread"]["turns"], 10)
        self.assertAlmostEqual(wind["spread"]["spacing"], 0.003, delta=1e-9)

    # The ohm sign in UTF-8; where the charset has none, "Ohm"
    # (test_report's single-byte locales).
    def test_ohm_sign_in_utf8(self):
        out, _, _ = run_english("--report", "20", "30", "0.5", "1")
        self.assertIn(" Ω", out.decode())


class TightTurns(unittest.TestCase):
    def test_a_bobbin_of_no_bore(self):
        report = report_json("0", "30", "0.5", "0.01")
        self.assertIn("tight_turns", report["notes"])
        self.assertNotIn("tight_turns", report_json("20", "30", "0.5", "1")["notes"])
        self.assertEqual(turns_json("10", "0", "30", "0.5")["notes"], ["tight_turns"])


if __name__ == "__main__":
    unittest.main()
