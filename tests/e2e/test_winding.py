"""How the coil is wound, through the built program: a pitch, insulation
between layers, the orthocyclic winding, the leads and the flange, in the
opening line of both languages, as the JSON object winding, and the values
the options refuse."""

import math
import unittest

from test_report import from_milli, parse_json, run_english, run_hungarian, try_help

KEYS = ["pitch", "kind", "interlayer", "sections", "section_gap", "leads", "max_outer"]


def answer_json(form, *args):
    out, err, rc = run_english(form, "--json", *args)
    assert (err, rc) == (b"", 0), (args, err)
    return parse_json(out)


class Echo(unittest.TestCase):
    def test_opening_line_in_both_languages(self):
        args = ["--report", "--pitch", "1.5", "--leads", "50", "20", "30", "0.5", "0.05"]
        out, err, rc = run_english(*args)
        self.assertEqual((err, rc), (b"", 0))
        lines = out.decode().splitlines()
        self.assertEqual(lines[0], "D 20 mm, L 30 mm, CU 0.5 mm, pitch 1.5 mm, leads 50 mm, "
                                   "IND 0.05 mH")
        self.assertIn("Wind 68 turns at a pitch of 1.5 mm in 4 layers", out.decode())
        out, err, rc = run_hungarian(*args)
        self.assertEqual((err, rc), (b"", 0))
        self.assertEqual(out.decode().splitlines()[0],
                         "D 20 mm, L 30 mm, CU 0.5 mm, menetemelkedés 1.5 mm, kivezetések 50 mm, "
                         "IND 0.05 mH")
        out, _, _ = run_english("--turns", "--winding", "orthocyclic", "--max-outer", "30",
                                "298", "20", "30", "0.5")
        self.assertEqual(out.decode().splitlines()[0],
                         "D 20 mm, L 30 mm, CU 0.5 mm, orthocyclic, at most 30 mm across, N 298")

    def test_json_object_in_metres_null_where_not_given(self):
        report = answer_json("--report", "--interlayer", "0.1", "20", "30", "0.5", "1")
        w = report["winding"]
        self.assertEqual(list(w), KEYS)
        # Floats, written so that they read back as the same float.
        self.assertEqual(w["kind"], "square")
        self.assertAlmostEqual(w["pitch"] / float(from_milli("0.5")), 1, delta=1e-7)
        self.assertAlmostEqual(w["interlayer"] / float(from_milli("0.1")), 1, delta=1e-7)
        self.assertEqual([w[k] for k in KEYS[3:]], [None] * 4)
        turns = answer_json("--turns", "--winding", "orthocyclic", "--leads", "1in", "100",
                            "20", "30", "0.5")
        self.assertEqual(turns["winding"]["kind"], "orthocyclic")
        self.assertAlmostEqual(turns["winding"]["leads"] / float(from_milli("25.4")), 1, delta=1e-7)
        # Without the options the object is there all the same, after the
        # wire, in every form: the pitch the wire's, the square winding, the
        # rest null.
        for form in (["--report", "20", "30", "0.5", "1"], ["--turns", "100", "20", "30", "0.5"]):
            with self.subTest(form=form[0]):
                answer = answer_json(*form)
                self.assertEqual(list(answer).index("winding"), list(answer).index("wire") + 1)
                w = answer["winding"]
                self.assertEqual(list(w), KEYS)
                self.assertEqual(w["pitch"], answer["wire_diameter"])
                self.assertEqual(w["kind"], "square")
                self.assertEqual([w[k] for k in KEYS[2:]], [None] * 5)
        design = answer_json("--design", "1", "--wire", "0.5")
        self.assertEqual(list(design["coil"]["winding"]), KEYS)
        self.assertEqual(design["coil"]["winding"]["kind"], "square")


class Laid(unittest.TestCase):
    def test_pitch_fills_fewer_turns_a_layer(self):
        # (30 - 0.5) / 1.5 = 19.7 spaces: 20 turns a layer.
        t = answer_json("--turns", "--pitch", "1.5", "50", "20", "30", "0.5")
        self.assertEqual(t["layer_turns"], [20, 20, 10])

    def test_orthocyclic_layers_and_outer_diameter(self):
        # Odd layers half a wire along hold 59 of 30 mm's 60; m layers reach
        # d + 2 Cu + (m - 1) sqrt(3) Cu across.
        t = answer_json("--turns", "--winding", "orthocyclic", "298", "20", "30", "0.5")
        self.assertEqual(t["layer_turns"], [60, 59, 60, 59, 60])
        d, cu = from_milli("20"), from_milli("0.5")
        self.assertAlmostEqual(t["outer_diameter"], d + 2 * cu + 4 * math.sqrt(3) * cu, delta=1e-12)
        square = answer_json("--turns", "298", "20", "30", "0.5")
        self.assertLess(t["outer_diameter"], square["outer_diameter"])

    def test_insulation_spreads_the_layers(self):
        t = answer_json("--turns", "--interlayer", "0.1", "298", "20", "30", "0.5")
        self.assertAlmostEqual(t["outer_diameter"], 0.02 + 2 * (4 * 0.0006 + 0.0005), delta=1e-9)

    def test_leads_add_wire_not_inductance(self):
        bare = answer_json("--turns", "298", "20", "30", "0.5")
        leads = answer_json("--turns", "--leads", "200", "298", "20", "30", "0.5")
        self.assertEqual(leads["summed_inductance"], bare["summed_inductance"])
        self.assertAlmostEqual(leads["wire_length"] - bare["wire_length"], 0.2, delta=1e-6)
        self.assertAlmostEqual(leads["resistance"] / bare["resistance"],
                               leads["wire_length"] / bare["wire_length"], delta=1e-12)

    def test_flange_refuses_with_the_turns_that_fit(self):
        # Two orthocyclic layers reach 21.87 mm, three 22.73 mm.
        out, err, rc = run_english("--report", "--winding", "orthocyclic", "--max-outer", "22",
                                   "20", "30", "0.5", "1")
        self.assertEqual((out, rc), (b"", 1))
        self.assertEqual(err, b"aircoil: the winding passes the outer diameter allowed "
                              b"(--max-outer); 119 turns fit within it\n")
        out, err, rc = run_hungarian("--turns", "--max-outer", "22", "200", "20", "30", "0.5")
        self.assertEqual((out, rc), (b"", 1))
        self.assertIn("120 menet".encode(), err)
        # Within it, the answer as without.
        _, err, rc = run_english("--report", "--max-outer", "25", "20", "30", "0.5", "1")
        self.assertEqual((err, rc), (b"", 0))


class Sections(unittest.TestCase):
    def test_turns_shared_out_and_the_wire_of_every_section(self):
        # (30 - 2 * 1) / 3 = 9.33 mm a section, 18 turns a layer; 100 turns
        # go 34, 33, 33: the first section's layers are shown.
        t = answer_json("--turns", "--sections", "3", "--section-gap", "1", "100", "20", "30",
                        "0.5")
        self.assertEqual(t["layer_turns"], [18, 16])
        self.assertEqual((t["winding"]["sections"], t["winding"]["section_gap"] > 0), (3, True))
        layer = [math.pi * (0.02 + (2 * j + 1) * 0.0005) for j in range(2)]
        wire = layer[0] * 18 * 3 + layer[1] * (16 + 15 + 15)
        self.assertAlmostEqual(t["wire_length"], wire, delta=1e-6)
        # Apart, the sections couple less than the same turns side by side.
        one = answer_json("--turns", "100", "20", "30", "0.5")
        self.assertLess(t["summed_inductance"], one["summed_inductance"])

    def test_report_in_both_languages(self):
        args = ["--report", "--sections", "3", "--section-gap", "1", "20", "30", "0.5", "0.5"]
        out, err, rc = run_english(*args)
        self.assertEqual((err, rc), (b"", 0))
        self.assertEqual(out.decode().splitlines()[0],
                         "D 20 mm, L 30 mm, CU 0.5 mm, 3 sections 1 mm apart, IND 0.5 mH")
        self.assertIn("in 3 sections, the first in 4 layers", " ".join(out.decode().split()))
        out, err, rc = run_hungarian(*args)
        self.assertEqual((err, rc), (b"", 0))
        self.assertIn("3 szekcióban, az elsőt 4 rétegben", " ".join(out.decode().split()))


class Design(unittest.TestCase):
    def test_design_winds_as_asked_and_says_how_to_report_it(self):
        out, err, rc = run_english("--design", "1", "--wire", "0.5", "--winding", "orthocyclic",
                                   "--leads", "100")
        self.assertEqual((err, rc), (b"", 0))
        last = out.decode().splitlines()[-1]
        self.assertEqual(last, "The whole winding: aircoil --report --winding orthocyclic "
                               "--leads 100 15.8 7.9 0.5 1")
        # The report it names winds the design's turns.
        report = answer_json("--report", "--winding", "orthocyclic", "--leads", "100", "15.8",
                             "7.9", "0.5", "1")
        self.assertIn("\nturns                   225, 15 layers\n", out.decode())
        self.assertEqual(report["summed"]["turns"], 225)
        design = parse_json(run_english("--design", "1", "--json", "--wire", "0.5", "--winding",
                                        "orthocyclic", "--leads", "100")[0])
        self.assertEqual(design["coil"]["summed"], report["summed"])
        self.assertEqual(design["coil"]["winding"]["kind"], "orthocyclic")

    def test_design_past_the_flange_is_refused(self):
        out, err, rc = run_english("--design", "1", "--wire", "0.5", "--max-outer", "20")
        self.assertEqual((out, rc), (b"", 1))
        self.assertEqual(err, b"aircoil: the winding passes the outer diameter allowed "
                              b"(--max-outer); 60 turns fit within it\n")

    def test_design_with_a_dimension_free_keeps_within_the_flange(self):
        # Without the flange, 14.5 mm inside and 27.5 mm outside.
        out, err, rc = run_english("--design", "1", "--wire", "0.5", "--length", "10",
                                   "--max-outer", "25.3")
        self.assertEqual((err, rc), (b"", 0))
        text = out.decode()
        self.assertIn("\nouter diameter          25.10 mm\n", text)
        self.assertEqual(text.splitlines()[-1],
                         "The whole winding: aircoil --report --max-outer 25.3 10.1 10 0.5 1")
        report = answer_json("--report", "--max-outer", "25.3", "10.1", "10", "0.5", "1")
        self.assertIn("\nturns                   %d, 15 layers\n" % report["summed"]["turns"],
                      text)

    def test_design_where_nothing_fits_within_the_flange_says_so(self):
        for run, line in [
            (run_english, "no coil within the flange (--max-outer) reaches the inductance wanted"),
            (run_hungarian,
             "a perem (--max-outer) határán belül egy tekercs sem éri el a kívánt induktivitást"),
        ]:
            out, err, rc = run("--design", "1", "--wire", "0.5", "--length", "10",
                               "--max-outer", "3")
            self.assertEqual((out, rc), (b"", 1))
            self.assertEqual(err.decode(), "aircoil: " + line + "\n")


class Refused(unittest.TestCase):
    def test_values_the_options_refuse(self):
        for args, line in [
            (["--pitch", "1", "20", "30", "0.5", "1"],
             "how the coil is wound needs --report, --turns or --design: '--pitch'"),
            (["--report", "--pitch", "0.4", "20", "30", "0.5", "1"],
             "--pitch must be at least CU: '0.4'"),
            (["--report", "--winding", "ortho", "20", "30", "0.5", "1"],
             "--winding must be square or orthocyclic: 'ortho'"),
            (["--report", "--winding", "orthocyclic", "--pitch", "0.6", "20", "30", "0.5", "1"],
             "--pitch must be CU for an orthocyclic winding: '0.6'"),
            (["--report", "--winding=orthocyclic", "--interlayer=0.1", "20", "30", "0.5", "1"],
             "--interlayer cannot go with an orthocyclic winding: '0.1'"),
            (["--report", "--leads", "-1", "20", "30", "0.5", "1"],
             "--leads must not be negative: '-1'"),
            (["--report", "20", "30", "0.5", "1", "--max-outer"],
             "option needs a value: '--max-outer'"),
            (["--report", "--sections", "70", "20", "30", "0.5", "1"],
             "--sections leaves a section shorter than CU: '70'"),
            (["--report", "--section-gap", "1", "20", "30", "0.5", "1"],
             "--section-gap needs --sections: '1'"),
            (["--report", "--sections", "2.5", "20", "30", "0.5", "1"],
             "--sections must be a whole number from 1 to 32767: '2.5'"),
            (["--design", "1", "--wire", "0.5", "--sections", "2"],
             "--sections cannot go with --design: '2'"),
            (["--design", "1", "--wire", "0.5", "--pitch", "0.4"],
             "--pitch must be at least CU: '0.4'"),
        ]:
            with self.subTest(args=args):
                out, err, rc = run_english(*args)
                self.assertEqual((out, rc), (b"", 2))
                self.assertEqual(err, try_help(line))


if __name__ == "__main__":
    unittest.main()
