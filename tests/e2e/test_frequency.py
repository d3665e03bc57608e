"""The coil at its working frequency through the command line: --frequency
and --former-permittivity read and checked in both languages, the
"frequency" object's keys, and the checks that hold whatever the model:
one turn has no proximity effect, toward DC the AC resistance is the DC
one, Q is omega L / R_ac well below the resonance, and past 0.8 f0 there
are words, not numbers."""

import json
import math
import shutil
import subprocess
import tempfile
import unittest

from aircoil_driver import COMMAND, SINGLE_BYTE_LOCALES, TIMEOUT, env, make_locale


def run(*args, lang="C.UTF-8", **extra_env):
    p = subprocess.run(COMMAND + list(args), stdin=subprocess.DEVNULL, capture_output=True,
                       env=env(LC_ALL=lang, **extra_env), start_new_session=True,
                       timeout=TIMEOUT)
    return p.stdout, p.stderr, p.returncode


def frequency(*args):
    out, err, rc = run(*args, "--json")
    assert rc == 0, err
    return json.loads(out.decode("ascii"), parse_constant=lambda name: 1 / 0)["frequency"]


ALWAYS = ["self_capacitance", "self_resonance", "capacitance_model"]
AT = ["at", "skin_depth", "ac_resistance", "skin_factor", "proximity_factor", "q",
      "apparent_inductance", "apparent_resistance"]


class Keys(unittest.TestCase):
    def test_always_and_with_a_frequency(self):
        for form in (["--report", "20", "40", "1.2", "0.005"], ["--turns", "30", "20", "40", "1.2"]):
            with self.subTest(form=form[0]):
                self.assertEqual(list(frequency(*form)), ALWAYS)
                f = frequency(*form, "--frequency", "10MHz")
                self.assertEqual(list(f), ALWAYS + AT)
                self.assertEqual(f["capacitance_model"], "single_layer")
                self.assertEqual(f["at"], 1e7)
                self.assertAlmostEqual(f["ac_resistance"] / (f["skin_factor"] * f["proximity_factor"]),
                                       json.loads(run(*form, "--json")[0])["summed"]["resistance"]
                                       if form[0] == "--report" else
                                       json.loads(run(*form, "--json")[0])["resistance"], delta=1e-12)

    def test_units_and_a_bare_number(self):
        for text, hz in (("1000", 1e3), ("2.5kHz", 2.5e3), ("10MHz", 1e7), ("1.2GHz", 1.2e9),
                         ("--frequency=7e6", 7e6)):
            args = [text] if text.startswith("--") else ["--frequency", text]
            self.assertEqual(frequency("--turns", "30", "20", "40", "1.2", *args)["at"], hz, text)

    def test_several_layers_named_wire_is_an_estimate(self):
        f = frequency("--report", "20", "30", "18awg", "1", "--frequency", "100kHz")
        self.assertEqual(f["capacitance_model"], "layers_estimate")
        out = run("--report", "20", "30", "18awg", "1")[0].decode()
        self.assertIn("an estimate", out)
        g = frequency("--report", "20", "30", "0.5", "1", "--frequency", "100kHz")
        self.assertEqual((g["capacitance_model"], g["self_capacitance"], g["q"]), (None, None, None))


class Checks(unittest.TestCase):
    def test_one_large_turn_of_thin_wire(self):
        f = frequency("--turns", "1", "1000", "1", "0.1", "--frequency", "10MHz")
        self.assertLess(abs(f["proximity_factor"] - 1), 0.01)

    # Medhurst's kind of coil, many turns and a diameter of 200 pitches, at
    # d / delta = 24: his table's factor for touching turns, between the
    # rows l/D = 0.8 (5.80) and 1 (5.55), to the floats' rounding.
    def test_medhurst_coil_has_his_factor(self):
        f = frequency("--turns", "200", "100", "100", "0.5", "--frequency", "10MHz")
        l_over_d = 100 / 100.5
        want = 5.80 + (5.55 - 5.80) * (l_over_d - 0.8) / 0.2
        self.assertLess(abs(f["proximity_factor"] / want - 1), 1e-6)

    def test_toward_dc_the_dc_resistance(self):
        for form in (["--turns", "30", "20", "40", "1.2"], ["--report", "20", "30", "18awg", "1"]):
            out, _, _ = run(*form, "--json", "--frequency", "1")
            j = json.loads(out)
            dc = j["resistance"] if form[0] == "--turns" else j["summed"]["resistance"]
            self.assertLess(abs(j["frequency"]["ac_resistance"] / dc - 1), 1e-6, form)

    def test_q_is_omega_l_over_r_well_below_resonance(self):
        out, _, _ = run("--turns", "30", "20", "40", "1.2", "--json", "--frequency", "100kHz")
        j = json.loads(out)
        f = j["frequency"]
        q = 2 * math.pi * 1e5 * j["summed_inductance"] / f["ac_resistance"]
        self.assertLess(abs(f["q"] / q - 1), 1e-4)

    def test_past_the_resonance_words(self):
        out, _, _ = run("--turns", "900", "100", "300", "0.3", "--frequency", "1MHz")
        self.assertIn("past 0.8 of its self-resonance", out.decode())
        f = frequency("--turns", "900", "100", "300", "0.3", "--frequency", "1MHz")
        self.assertEqual((f["q"], f["apparent_inductance"], f["apparent_resistance"]),
                         (None, None, None))
        self.assertIsNotNone(f["ac_resistance"])

    def test_former_permittivity_raises_the_capacitance(self):
        hollow = frequency("--turns", "30", "20", "40", "1.2")["self_capacitance"]
        solid = frequency("--turns", "30", "20", "40", "1.2", "--former-permittivity", "2.55")
        self.assertGreater(solid["self_capacitance"], hollow)


# The table of a small single layer at 10 MHz, as the Hungarian reads it.
HUNGARIAN_TABLE = """\
frekvencia                   10.00 MHz
behatolási mélység            20.90 µm
szkinhatás szorzója              14.61
közelségi szorzó (Medhurst)      3.894
váltakozó áramú ellenállás     1.733 Ω
jósági tényező (Q)               298.0
látszólagos induktivitás      8.651 µH
látszólagos ellenállás         1.824 Ω
"""
HUNGARIAN_TABLE_OHM = """\
frekvencia                   10.00 MHz
behatolási mélység            20.90 um
szkinhatás szorzója              14.61
közelségi szorzó (Medhurst)      3.894
váltakozó áramú ellenállás   1.733 Ohm
jósági tényező (Q)               298.0
látszólagos induktivitás      8.651 uH
látszólagos ellenállás       1.824 Ohm
"""


class Kinds(unittest.TestCase):
    """The coil as it is laid: the pitch spaces a single layer, insulation
    between layers is bounded in words, orthocyclic layers and sections each
    have their own estimate, in both languages."""
    GAUGE = ["20", "30", "18awg"]

    def test_a_pitch_of_three_wires_spaces_the_single_layer(self):
        touching = frequency("--turns", "10", "20", "40", "1.2", "--frequency", "10MHz")
        spaced = frequency("--turns", "10", "20", "40", "1.2", "--frequency", "10MHz",
                           "--pitch", "3.6")
        self.assertEqual(spaced["capacitance_model"], "single_layer")
        # Three times as long: more capacitance, far less proximity loss.
        self.assertGreater(spaced["self_capacitance"], touching["self_capacitance"])
        self.assertLess(spaced["proximity_factor"], touching["proximity_factor"] / 3)
        self.assertGreater(spaced["q"], touching["q"])

    def test_each_kind_of_several_layers(self):
        plain = frequency("--turns", "250", *self.GAUGE)
        for options, model, words in (
                (["--winding", "orthocyclic"], "layers_estimate", "an estimate"),
                (["--interlayer", "0.1"], "layers_estimate", "counts it as air"),
                (["--sections", "2", "--section-gap", "2"], "sections_estimate", "2 sections in"),
                (["--sections", "3", "--section-gap", "1", "--interlayer", "0.1"],
                 "sections_estimate", "counted as air")):
            with self.subTest(options=options):
                f = frequency("--turns", "250", *self.GAUGE, *options)
                self.assertEqual(f["capacitance_model"], model)
                self.assertNotEqual(f["self_capacitance"], plain["self_capacitance"])
                out, err, rc = run("--turns", "250", *self.GAUGE, *options)
                self.assertEqual((err, rc), (b"", 0))
                self.assertIn(words, " ".join(out.decode().split()))
        # Sections in series hold less than the coil in one piece.
        pies = frequency("--turns", "250", *self.GAUGE, "--sections", "3", "--section-gap", "1")
        self.assertLess(pies["self_capacitance"], plain["self_capacitance"] / 2)

    def test_hungarian_words_for_insulation_and_sections(self):
        for options, words in ((["--interlayer", "0.1"], "levegőnek veszi"),
                               (["--sections", "2", "--section-gap", "2"], "a 2 szekció")):
            with self.subTest(options=options):
                out, err, rc = run("--turns", "250", *self.GAUGE, *options, lang="hu_HU.UTF-8")
                self.assertEqual((err, rc), (b"", 0))
                self.assertIn(words, " ".join(out.decode().split()))


class Languages(unittest.TestCase):
    ARGS = ["--turns", "30", "20", "40", "1.2", "--frequency", "10MHz"]

    def test_hungarian(self):
        out, err, rc = run(*self.ARGS, lang="hu_HU.UTF-8")
        self.assertEqual((err, rc), (b"", 0))
        self.assertTrue(out.decode().endswith("\n" + HUNGARIAN_TABLE), out.decode())
        self.assertIn("Saját kapacitás 0.7636 pF", out.decode())

    # Without the micro and ohm signs in the charset: u and Ohm.
    def test_single_byte_locales(self):
        if shutil.which("localedef") is None:
            self.skipTest("localedef is not installed")
        table = HUNGARIAN_TABLE_OHM
        with tempfile.TemporaryDirectory() as locales:
            for name, charmap, codec in SINGLE_BYTE_LOCALES:
                with self.subTest(charmap=charmap):
                    self.assertIsNone(make_locale(locales, name, charmap))
                    out, _, rc = run(*self.ARGS, lang=name, LOCPATH=locales)
                    self.assertEqual(rc, 0)
                    self.assertTrue(out.endswith(b"\n" + table.encode(codec)), out)


class Refusals(unittest.TestCase):
    CASES = [
        (["--turns", "30", "20", "40", "1.2", "--frequency", "10MF"],
         "aircoil: --frequency takes the units Hz, kHz, MHz or GHz: '10MF'\n",
         "aircoil: --frequency mértékegysége Hz, kHz, MHz vagy GHz lehet: '10MF'\n"),
        (["--turns", "30", "20", "40", "1.2", "--frequency", "0"],
         "aircoil: --frequency must be more than 0: '0'\n",
         "aircoil: --frequency 0-nál nagyobb legyen: '0'\n"),
        (["--turns", "30", "20", "40", "1.2", "--former-permittivity", "0.5"],
         "aircoil: --former-permittivity must be at least 1 (air's): '0.5'\n",
         "aircoil: --former-permittivity legalább 1 legyen (a levegőé): '0.5'\n"),
        (["20", "40", "1.2", "0.005", "--frequency", "1MHz"],
         "aircoil: option only with --report, --turns or --design: '--frequency'\n",
         "aircoil: csak a --report, a --turns vagy a --design mellé adható kapcsoló: '--frequency'\n"),
        (["--report", "20", "40", "1.2", "0.005", "--frequency"],
         "aircoil: option needs a value: '--frequency'\n",
         "aircoil: a kapcsolónak érték kell: '--frequency'\n"),
    ]

    def test_each_named_in_both_languages(self):
        for args, english, hungarian in self.CASES:
            with self.subTest(args=args):
                out, err, rc = run(*args)
                self.assertEqual((out, rc), (b"", 2))
                self.assertEqual(err.decode().splitlines()[0] + "\n", english)
                _, err, _ = run(*args, lang="hu_HU.UTF-8")
                self.assertEqual(err.decode().splitlines()[0] + "\n", hungarian)


class DesignAtFrequency(unittest.TestCase):
    """--design IND --frequency F: the coil of highest Q, whose --report line
    gives the same coil and Q."""

    # Small single layers of bare 1 mm wire: cheap, each a few coils.
    ASKS = [
        ["--design", "0.001", "--wire", "1", "--inner", "10", "--frequency", "30MHz"],
        ["--design", "0.0003", "--wire", "1", "--layers", "1", "--frequency", "30MHz"],
        # A family alone, no resistance: the wire chosen too.
        ["--design", "0.001", "--family", "swg", "--inner", "10", "--frequency", "30MHz"],
    ]

    def test_the_report_line_gives_the_same_coil_and_q(self):
        for ask in self.ASKS:
            with self.subTest(ask=ask):
                out, err, rc = run(*ask, "--json")
                self.assertEqual((err, rc), (b"", 0))
                design = json.loads(out)
                self.assertEqual(design["form"], "highest_q")
                self.assertEqual(design["at_frequency"], 3e7)
                self.assertEqual(design["q"], design["coil"]["frequency"]["q"])
                text, _, _ = run(*ask)
                self.assertIn(b"the coil of highest Q at 30.00 MHz", text)
                line = text.decode().splitlines()[-1]
                command = line.split("aircoil ", 1)[1].split()
                self.assertIn("--frequency", command)
                report, err, rc = run(*command, "--json")
                self.assertEqual((err, rc), (b"", 0))
                self.assertEqual(json.loads(report), design["coil"])

    def test_hungarian(self):
        out, _, rc = run(*self.ASKS[0], lang="hu_HU.UTF-8")
        self.assertEqual(rc, 0)
        self.assertIn("a legnagyobb Q-jú tekercs 30.00 MHz frekvencián", out.decode())

    def test_no_coil_with_a_q_is_refused(self):
        ask = ["--design", "0.01", "--wire", "1", "--layers", "1", "--frequency", "1GHz"]
        out, err, rc = run(*ask)
        self.assertEqual((out, rc), (b"", 1))
        self.assertTrue(err.startswith(b"aircoil: no coil the options allow has a Q at 1.000 GHz"))
        _, err, rc = run(*ask, lang="hu_HU.UTF-8")
        self.assertEqual(rc, 1)
        self.assertIn("egyikének sincs Q-ja 1.000 GHz frekvencián", err.decode())


if __name__ == "__main__":
    unittest.main()
