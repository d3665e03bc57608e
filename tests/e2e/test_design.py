"""The design of a coil from what it must do (--design): the Brooks coil
for a wire against Brooks and Turner's constant with the round wire's
correction, the design given back to --report, the bobbin given in part or
whole, the resistance allowed over a wire family, the refusals, both
languages and JSON."""

import json
import math
import os
import subprocess
import unittest

from aircoil_driver import COMMAND, TIMEOUT, env

MU0 = 4e-7 * math.pi
EMULATED = bool(os.environ.get("AIRCOIL_EMULATOR"))


def run(*args, lang="C.UTF-8"):
    p = subprocess.run(COMMAND + [str(a) for a in args], stdin=subprocess.DEVNULL,
                       capture_output=True, env=env(LC_ALL=lang), start_new_session=True,
                       timeout=TIMEOUT)
    return p.stdout, p.stderr, p.returncode


def run_json(*args):
    out, err, status = run(*args, "--json")
    assert status == 0, (args, err, status)
    text = out.decode("ascii")
    assert text.endswith("\n") and text.count("\n") == 1, text
    return json.loads(text)


def mm(metres):
    """The shortest decimal text of a length the program gives in metres,
    as millimetres: the design's bobbin lies on whole tenths."""
    return "%g" % round(metres * 1e3, 4)


def summed(n, d_mm, l_mm, cu_mm):
    """The summed inductance of n turns, as --turns gives it, in henries."""
    return run_json("--turns", n, d_mm, l_mm, cu_mm)["summed_inductance"]


# Brooks and Turner's coil with uniform current over its c x c section:
# L = 0.0254907 c N^2 uH, c in cm (the uniform-density integral; Brooks and
# Turner, 1931, give 0.025491; Grover, 1946, p. 95).
BROOKS_UNIFORM = 0.0254907e-6 / 1e-2  # H per metre of c, per turn squared


def gauss_legendre(n):
    """Nodes and weights on [-1, 1], by Newton's method on P_n."""
    nodes, weights = [], []
    for i in range(n):
        x = math.cos(math.pi * (i + 0.75) / (n + 0.5))
        for _ in range(100):
            p0, p1 = 1.0, x
            for k in range(2, n + 1):
                p0, p1 = p1, ((2 * k - 1) * x * p1 - (k - 1) * p0) / k
            dp = n * (x * p1 - p0) / (x * x - 1)
            dx = p1 / dp
            x -= dx
            if abs(dx) < 1e-16:
                break
        nodes.append(x)
        weights.append(2 / ((1 - x * x) * dp * dp))
    return nodes, weights


NODES, WEIGHTS = gauss_legendre(48)


def log_gmd_squares(i, j):
    """ln of the geometric mean distance of two unit squares whose centres
    are (i, j) apart, (i, j) != (0, 0). The differences of the two squares'
    points are (i + t, j + w) with t and w each of density 1 - |t| on
    [-1, 1], so the mean of ln r is a double integral, taken on each half
    of t and w, where the density is smooth."""
    total = 0.0
    halves = ((-1.0, 0.0), (0.0, 1.0))
    for t0, t1 in halves:
        for w0, w1 in halves:
            for xt, at in zip(NODES, WEIGHTS):
                t = (t0 + t1) / 2 + (t1 - t0) / 2 * xt
                ft = (1 - abs(t)) * at * (t1 - t0) / 2
                for xw, aw in zip(NODES, WEIGHTS):
                    w = (w0 + w1) / 2 + (w1 - w0) / 2 * xw
                    fw = (1 - abs(w)) * aw * (w1 - w0) / 2
                    total += ft * fw * 0.5 * math.log((i + t) ** 2 + (j + w) ** 2)
    return total


# The self GMD of a square of side p: 0.447049 p (Rosa and Grover, 1912);
# of a round wire of radius r: r e^(-1/4).
LOG_GMD_SQUARE = math.log(0.4470491)
NEAR = 4  # the cells farther apart than this differ from their centres by < 1e-6 in ln
PAIR_LOGS = {(i, j): log_gmd_squares(i, j) - 0.5 * math.log(i * i + j * j)
             for i in range(NEAR + 1) for j in range(NEAR + 1) if (i, j) != (0, 0)}


def brooks_round_wire(c, n, copper):
    """The Brooks coil of n x n round wires of pitch p = c / n in square
    packing, copper the wires' diameter: the uniform-current value with
    Rosa's correction. A pair of rings of radius a at a distance s much
    less than a has M = mu0 a (ln(8a/s) - 2); the uniform current of their
    square cells gives the same with s their GMD g. So each turn adds
    mu0 a ln(g_square / g_round) over its cell, and each pair of turns
    mu0 a ln(g / s)."""
    p = c / n
    radius = [c + (row + 0.5) * p for row in range(n)]  # layer row, from the inside
    uniform = BROOKS_UNIFORM * c * (n * n) ** 2
    self_term = LOG_GMD_SQUARE + math.log(p) - (math.log(copper / 2) - 0.25)
    correction = sum(n * MU0 * a * self_term for a in radius)
    for (di, dj), log_ratio in PAIR_LOGS.items():
        # (di, dj): the axial and the radial offset in cells. Ordered pairs:
        # both signs of each nonzero offset.
        signs = (2 if di else 1) * (2 if dj else 1)
        for row in range(n - dj):
            a = (radius[row] + radius[row + dj]) / 2
            correction += signs * (n - di) * MU0 * a * log_ratio
    return uniform + correction


def design(*args):
    """The design's JSON; on the way, the --report command its text ends
    with is run, and must be accepted and wind the same coil."""
    j = run_json("--design", *args)
    out, err, status = run("--design", *args)
    assert status == 0, (args, err)
    last = out.decode().splitlines()[-1]
    prefix = "The whole winding: aircoil "
    assert last.startswith(prefix), last
    assert run_json(*last[len(prefix):].split()) == j["coil"], (args, last)
    return j


class BrooksCoil(unittest.TestCase):
    """The Brooks coil for a wire: c the smallest tenth of a millimetre whose
    full winding, c long and c deep, reaches IND. With a 0.1 mm or 0.05 mm
    wire every c on the grid holds a whole number of turns, so the full
    winding is Brooks's own square section, n x n turns, and its summed
    inductance (--turns) is checked against the constant corrected for round
    wire in square packing: within 1e-3."""

    CASES = [  # IND mH, wire mm
        ("0.1", "0.1"), ("1", "0.1"), ("10", "0.1"), ("1", "0.05"),
    ]

    def test_full_winding_against_brooks_constant(self):
        for ind, wire in self.CASES:
            with self.subTest(ind=ind, wire=wire):
                j = design(ind, "--wire", wire)
                self.assertEqual(j["form"], "brooks")
                c = j["bobbin"]["c"]
                self.assertAlmostEqual(j["bobbin"]["length"], c, places=12)
                self.assertAlmostEqual(j["bobbin"]["inner_diameter"], 2 * c, places=12)
                n = round(c / (float(wire) * 1e-3))
                full = summed(n * n, mm(2 * c), mm(c), wire)
                reference = brooks_round_wire(c, n, float(wire) * 1e-3)
                self.assertLess(abs(full / reference - 1), 1e-3, (full, reference))
                self.assertGreaterEqual(full, float(ind) * 1e-3)
                # A tenth less does not reach: n - 2 (0.05 mm) or n - 1 turns a layer.
                m = n - round(1e-4 / (float(wire) * 1e-3))
                smaller = summed(m * m, mm(2 * c - 2e-4), mm(c - 1e-4), wire)
                self.assertLess(smaller, float(ind) * 1e-3)

    def test_fewest_turns_at_most_c_deep(self):
        for ind, wire in self.CASES + [("1", "0.5"), ("3.3", "0.8"), ("0.05", "0.3")]:
            with self.subTest(ind=ind, wire=wire):
                j = design(ind, "--wire", wire)
                coil, c = j["coil"]["summed"], j["bobbin"]["c"]
                pitch = float(wire) * 1e-3
                self.assertLessEqual(coil["layers"] * pitch, c * (1 + 1e-6))
                self.assertLessEqual(max(coil["layer_turns"]) * pitch, c * (1 + 1e-6))
                wanted = float(ind) * 1e-3
                self.assertGreaterEqual(coil["inductance"], wanted)
                d, l = mm(2 * c), mm(c)
                self.assertLess(summed(coil["turns"] - 1, d, l, wire), wanted)


class GivenBackToReport(unittest.TestCase):
    """The design's coil given back to --report with its own bobbin and wire
    winds the same turns with the same figures, and the JSON's coil is that
    report's."""

    CASES = [  # the design's options
        ("1", "--wire", "0.5"),
        ("0.2", "--wire", "0.71", "--inner", "10"),
        ("0.1", "--wire", "0.4", "--length", "6"),
        ("1", "--wire", "0.5", "--inner", "20", "--length", "30"),
        ("1", "--wire", "0.5", "--copper", "0.45"),
    ]

    def test_report_of_the_design(self):
        for args in self.CASES:
            with self.subTest(args=args):
                j = design(*args)
                b, w = j["bobbin"], j["wire"]
                report = ["--report", mm(b["inner_diameter"]), mm(b["length"]), w["argument"],
                          args[0]]
                if w["copper_diameter"] != w["overall_diameter"]:
                    report[1:1] = ["--copper", mm(w["copper_diameter"])]
                self.assertEqual(run_json(*report), j["coil"])
                # The text names the same command, and the turns it writes.
                out, _, status = run("--design", *args)
                self.assertEqual(status, 0)
                text = out.decode()
                self.assertIn("aircoil " + " ".join(report), text)
                self.assertIn(str(j["coil"]["summed"]["turns"]) + ", ", text)


class BobbinGiven(unittest.TestCase):
    """One dimension given: the other on the tenths for the least wire, so no
    neighbouring tenth winds it with less. Both given: the report's
    answer."""

    def wire_length(self, d, l, wire, ind):
        return run_json("--report", d, l, wire, ind)["summed"]["wire_length"]

    def test_inner_given_length_for_least_wire(self):
        for ind, wire, inner in (("0.1", "0.5", "10"), ("0.05", "0.3", "8"), ("0.1", "1", "0")):
            with self.subTest(ind=ind, wire=wire, inner=inner):
                j = design(ind, "--wire", wire, "--inner", inner)
                self.assertEqual(j["form"], "length_chosen")
                self.assertEqual(mm(j["bobbin"]["inner_diameter"]), inner)
                best = j["coil"]["summed"]["wire_length"]
                length = round(j["bobbin"]["length"] * 1e4)
                for k in (length - 1, length + 1):
                    if k * 0.1 >= float(wire):
                        self.assertGreaterEqual(self.wire_length(inner, "%g" % (k / 10), wire, ind),
                                                best)

    def test_length_given_inner_for_least_wire(self):
        for ind, wire, length in (("0.1", "0.5", "5"), ("0.05", "0.2", "4")):
            with self.subTest(ind=ind, wire=wire, length=length):
                j = design(ind, "--wire", wire, "--length", length)
                self.assertEqual(j["form"], "inner_chosen")
                self.assertEqual(mm(j["bobbin"]["length"]), length)
                best = j["coil"]["summed"]["wire_length"]
                inner = round(j["bobbin"]["inner_diameter"] * 1e4)
                for k in (inner - 1, inner + 1):
                    if k >= 0:
                        self.assertGreaterEqual(self.wire_length("%g" % (k / 10), length, wire, ind),
                                                best)

    def test_both_given_is_the_report(self):
        j = design("1", "--wire", "0.5", "--inner", "20", "--length", "30")
        self.assertEqual(j["form"], "given")
        self.assertEqual(j["coil"], run_json("--report", "20", "30", "0.5", "1"))


class ResistanceAllowed(unittest.TestCase):
    """--max-ohm over a family: the lightest coil that keeps to R; the
    candidates are each wire's lightest coil, real coils that --report
    winds the same, none that keeps to R lighter than the chosen one. With
    --wire, whether it keeps to R, and the family's lightest coil that
    does."""

    # Small coils: over a family each wire's lightest coil takes hundreds of
    # summed searches, and under an emulator each is tens of times slower.
    CASES = [  # IND mH, R ohm, options
        ("0.01", "0.05", []),
        ("0.01", "0.3", []),
        ("0.01", "0.5", ["--family", "awg"]),
        ("0.01", "0.3", ["--family", "swg"]),
        ("0.02", "0.1", ["--inner", "5"]),
        ("0.02", "0.1", ["--length", "5", "--family", "awg"]),
    ]

    def wire_design(self, ind, wire, extra):
        options = [o for o in extra if o not in ("--family", "awg", "swg", "iec")]
        return design(ind, "--wire", wire, *options)

    def test_chosen_meets_the_next_thinner_does_not(self):
        for ind, ohm, extra in self.CASES:
            with self.subTest(ind=ind, ohm=ohm, extra=extra):
                j = design(ind, "--max-ohm", ohm, *extra)
                self.assertTrue(j["meets"])
                self.assertLessEqual(j["coil"]["summed"]["resistance"], float(ohm))
                rows = j["candidates"]
                chosen = [r for r in rows if r["chosen"]]
                self.assertEqual(len(chosen), 1)
                self.assertEqual(chosen[0]["wire"], j["wire"])
                at = rows.index(chosen[0])
                self.assertGreaterEqual(at, 1, "the thinnest wire of the family met it")
                self.assertLessEqual(at, 2)
                for row in rows:
                    # Each row a coil that --report winds the same.
                    b = row["bobbin"]
                    own = run_json("--report", mm(b["inner_diameter"]), mm(b["length"]),
                                   row["wire"]["argument"], ind)
                    self.assertEqual(own["summed"]["turns"], row["turns"])
                    self.assertEqual(own["summed"]["resistance"], row["resistance"])
                    self.assertEqual(row["meets"], row["resistance"] <= float(ohm))
                    if row["meets"]:
                        self.assertGreaterEqual(row["mass"], chosen[0]["mass"])
                # The chosen coil given back to --report.
                b = j["bobbin"]
                self.assertEqual(run_json("--report", mm(b["inner_diameter"]), mm(b["length"]),
                                          j["wire"]["argument"], ind), j["coil"])

    def test_given_wire_checked_and_the_lightest_named(self):
        j = design("0.01", "--wire", "0.2", "--max-ohm", "0.05")
        self.assertFalse(j["meets"])
        self.assertIsNone(j["candidates"])
        family = design("0.01", "--max-ohm", "0.05")
        self.assertEqual(j["lightest_meeting"],
                         {"wire": family["wire"], "bobbin": family["bobbin"]})
        out, _, status = run("--design", "0.01", "--wire", "0.2", "--max-ohm", "0.05")
        self.assertEqual(status, 0)
        b = family["bobbin"]
        self.assertIn("resistance allowed 0.05 Ω: not met; the lightest coil of the family "
                      "that keeps to R: %s on %s x %s mm\n"
                      % (family["wire"]["argument"], mm(b["inner_diameter"]), mm(b["length"])),
                      out.decode())
        j = design("0.01", "--wire", "0.5", "--max-ohm", "2")
        self.assertTrue(j["meets"])
        self.assertIsNone(j["lightest_meeting"])

    def test_gauge_wire_named_in_its_own_family(self):
        j = design("0.01", "--wire", "34awg", "--max-ohm", "0.3")
        self.assertFalse(j["meets"])
        self.assertTrue(j["lightest_meeting"]["wire"]["argument"].endswith("awg"),
                        j["lightest_meeting"])

    def test_lighter_than_the_thinnest_brooks_coil(self):
        """Where the thinnest wire whose Brooks coil keeps to R is not the
        lightest coil: a thinner wire on another bobbin is, each coil as
        --report winds it."""
        cases = [  # mH, ohm, the wire and bobbin, the mass in g (4 digits)
            ("0.01", "0.0101", "2/g2", "20.5", "10.6", 50.80),
            ("0.01", "0.09598", "0.5/g2", "6.1", "3.4", 1.875),
            ("0.1", "0.3781", "0.5/g2", "9.7", "5.1", 7.469),
            ("0.047", "0.5104", "0.315/g2", "7", "3", 1.586),
            ("0.47", "0.6551", "0.63/g2", "17.9", "8.5", 32.74),
            ("1", "6.631", "0.2/g2", "8.7", "4.4", 3.368),
        ]
        if EMULATED:
            # The three of some 0.1 s on the machine.
            cases = [c for c in cases if c[0] in ("0.01", "0.047")]
        for ind, ohm, wire, inner, length, grams in cases:
            with self.subTest(ind=ind, ohm=ohm):
                j = design(ind, "--max-ohm", ohm)
                self.assertEqual(j["form"], "lightest")
                self.assertEqual(j["wire"]["argument"], wire)
                b = j["bobbin"]
                self.assertEqual((mm(b["inner_diameter"]), mm(b["length"])), (inner, length))
                self.assertAlmostEqual(j["coil"]["summed"]["mass"] * 1e3, grams,
                                       delta=grams * 1e-3)
                self.assertLessEqual(j["coil"]["summed"]["resistance"], float(ohm))

    def test_candidates_table_marks_the_chosen(self):
        j = design("0.01", "--max-ohm", "0.05")
        out, _, status = run("--design", "0.01", "--max-ohm", "0.05")
        self.assertEqual(status, 0)
        lines = out.decode().splitlines()
        at = lines.index("IEC 60317 grade 2, R20 sizes: each wire's lightest coil, thinnest "
                         "first (> the chosen one)")
        rows = lines[at + 2:at + 2 + len(j["candidates"])]
        self.assertEqual([r.split()[0] == ">" for r in rows],
                         [c["chosen"] for c in j["candidates"]])
        self.assertEqual([r.lstrip("> ").split()[0] for r in rows],
                         [c["wire"]["argument"] for c in j["candidates"]])

    def test_no_wire_meets(self):
        for lang, line in (("C.UTF-8", "no wire of the family meets the resistance allowed"),
                           ("hu_HU.UTF-8",
                            "a család egyik vezetékével sem érhető el a megengedett ellenállás")):
            with self.subTest(lang=lang):
                out, err, status = run("--design", "1", "--max-ohm", "1e-6", lang=lang)
                self.assertEqual((out, status), (b"", 1))
                self.assertEqual(err.decode(), "aircoil: " + line + "\n")


class GaugesAndUnits(unittest.TestCase):
    """--wire takes what CU takes, the lengths and IND their units."""

    def test_gauge_wire_back_to_report(self):
        for wire in ("18awg", "24swg", "0.5/g1", "30awg/single"):
            with self.subTest(wire=wire):
                j = design("1", "--wire", wire)
                self.assertEqual(j["wire"]["argument"], wire)
                b = j["bobbin"]
                self.assertEqual(run_json("--report", mm(b["inner_diameter"]), mm(b["length"]),
                                          wire, "1"), j["coil"])
                self.assertLess(j["wire"]["copper_diameter"], j["wire"]["overall_diameter"])

    def test_units(self):
        self.assertEqual(design("100uH", "--wire", "0.05cm", "--inner", "1cm"),
                         design("0.1", "--wire", "0.5", "--inner", "10"))
        out, err, status = run("--design", "1", "--wire", "0.5", "--length", "1m")
        self.assertEqual((out, status), (b"", 2))
        self.assertIn(b"--length takes the units mm, cm or in: '1m'", err)

    def test_copper_with_a_gauge_refused(self):
        out, err, status = run("--design", "1", "--wire", "18awg", "--copper", "1")
        self.assertEqual((out, status), (b"", 2))
        self.assertIn(b"--copper cannot go with a gauge", err)


class Refusals(unittest.TestCase):
    """A wrong design command line: status 2, nothing on standard output, the
    rule on standard error."""

    CASES = [  # arguments, the line on standard error
        (["--design", "--wire", "0.5"], "--design wants 1 value (IND), given: 0"),
        (["--design", "1", "2", "--wire", "0.5"], "--design wants 1 value (IND), given: 2"),
        (["--design", "1"], "a design wants a wire (--wire) or a resistance allowed "
                            "(--max-ohm): '--design'"),
        (["--design", "1", "--wire", "0"], "--wire must be more than 0: '0'"),
        (["--design", "1", "--wire", "x"], "not a number: 'x'"),
        (["--design", "1", "--wire", "0.5", "--inner", "-1"], "--inner must not be negative: '-1'"),
        (["--design", "1", "--wire", "0.5", "--length", "0"], "--length must be more than 0: '0'"),
        (["--design", "0", "--wire", "0.5"], "IND must be more than 0: '0'"),
        (["--design", "1", "--wire", "2", "--length", "1"],
         "--wire must not be more than --length (the wire must fit the bobbin): '2'"),
        (["--design", "1", "--max-ohm", "-1"], "--max-ohm must be more than 0: '-1'"),
        (["--design", "1", "--max-ohm", "1", "--family", "metric"],
         "--family must be iec, awg or swg: 'metric'"),
        (["--design", "1", "--wire", "0.5", "--family", "awg"],
         "option only with --max-ohm: '--family'"),
        (["--design", "1", "--wire"], "option needs a value: '--wire'"),
        (["--wire", "0.5", "20", "30", "0.5", "1"], "option only for --design: '--wire'"),
        (["--design", "--report", "1", "--wire", "0.5"],
         "--design excludes --report and --turns: '--report'"),
        (["--design", "1", "--max-ohm", "1", "--copper", "0.45"],
         "option only with --wire (a diameter): '--copper'"),
        (["--design", "1", "--wire", "1e9"],
         "--wire must be at most 100000 mm (a design's largest bobbin is 100 m): '1e9'"),
        (["--design", "1", "--wire", "10000000in", "--inner", "10"],
         "--wire must be at most 100000 mm (a design's largest bobbin is 100 m): '10000000in'"),
        (["--design", "1", "--wire", "1.5e7", "--inner", "1"],
         "--wire must be at most 100000 mm (a design's largest bobbin is 100 m): '1.5e7'"),
    ]

    def test_refused_with_the_rule(self):
        for args, line in self.CASES:
            with self.subTest(args=args):
                out, err, status = run(*args)
                self.assertEqual((out, status), (b"", 2))
                self.assertEqual(err.decode(), "aircoil: " + line + "\nTry 'aircoil --help'.\n")

    def test_hungarian_rule(self):
        out, err, status = run("--design", "1", lang="hu_HU.UTF-8")
        self.assertEqual((out, status), (b"", 2))
        self.assertIn("a tervhez vezeték (--wire) vagy megengedett ellenállás (--max-ohm) kell",
                      err.decode())

    def test_family_in_either_case(self):
        self.assertEqual(design("0.01", "--max-ohm", "0.3", "--family", "IEC"),
                         design("0.01", "--max-ohm", "0.3", "--family", "iec"))
        awg = design("0.01", "--max-ohm", "0.3", "--family", "Awg")
        self.assertEqual(awg["wire"]["argument"][-3:], "awg")

    def test_tiny_resistance_is_a_resistance(self):
        """A resistance is no length: 1e-44 ohm is a float, and no wire
        keeps to it."""
        out, err, status = run("--design", "1", "--max-ohm", "1e-44")
        self.assertEqual((out, status), (b"", 1))
        self.assertEqual(err, b"aircoil: no wire of the family meets the resistance allowed\n")

    def test_sum_not_computed(self):
        """A bobbin whose sum cannot tell its layers apart is said so, not
        taken for the turn limit."""
        out, err, status = run("--design", "1", "--wire", "1e-7", "--inner", "1e3",
                               "--length", "2e-7")
        self.assertEqual((out, status), (b"", 1))
        self.assertEqual(err, b"aircoil: the summed inductance cannot be computed for this coil: "
                              b"the wire is too thin beside the bobbin's diameter\n")

    def test_one_layer(self):
        """--layers 1: every form of the design winds one layer; a bobbin
        given whole that one layer cannot fill to IND is said so."""
        for args in (["0.01", "--wire", "0.5", "--layers", "1"],
                     ["0.01", "--wire", "0.5", "--inner", "10", "--layers", "1"],
                     ["0.01", "--wire", "0.5", "--length", "10", "--layers", "1"],
                     ["0.01", "--max-ohm", "0.1", "--layers", "1"]):
            with self.subTest(args=args):
                j = design(*args)
                self.assertTrue(j["one_layer"])
                self.assertEqual(j["coil"]["summed"]["layers"], 1)
                out, _, _ = run("--design", *args)
                self.assertIn("; one layer\n", out.decode().splitlines()[0] + "\n")
        out, err, status = run("--design", "0.01", "--wire", "0.5", "--inner", "5", "--length",
                               "2", "--layers", "1")
        self.assertEqual((out, status), (b"", 1))
        self.assertEqual(err, b"aircoil: one layer does not reach the inductance wanted\n")
        out, err, status = run("--design", "0.01", "--wire", "0.5", "--layers", "2")
        self.assertEqual((out, status), (b"", 2))
        self.assertIn(b"--layers must be 1 (one layer; more are the design's own choice): '2'", err)

    def test_turn_limit(self):
        """Status 1 and the turn limit's line, as for --report, nothing on
        standard output."""
        for args in (["1e8", "--wire", "0.1", "--inner", "10", "--length", "100"],
                     ["1e10", "--wire", "0.5"]):
            with self.subTest(args=args):
                out, err, status = run("--design", *args)
                self.assertEqual((out, status), (b"", 1))
                self.assertEqual(err, b"aircoil: 32767 turns do not reach the inductance wanted\n")


class Languages(unittest.TestCase):
    """The text in the help's language, the figures the JSON's."""

    def test_english_and_hungarian(self):
        j = design("1", "--wire", "0.5")
        turns = j["coil"]["summed"]["turns"]
        english, _, status = run("--design", "1", "--wire", "0.5")
        self.assertEqual(status, 0)
        hungarian, _, status = run("--design", "1", "--wire", "0.5", lang="hu_HU.UTF-8")
        self.assertEqual(status, 0)
        english, hungarian = english.decode(), hungarian.decode("utf-8")
        self.assertTrue(english.startswith("Design: IND 1 mH; the Brooks coil"), english)
        self.assertTrue(hungarian.startswith("Terv: IND 1 mH; Brooks-tekercs"), hungarian)
        for text, label in ((english, "turns"), (hungarian, "menetszám")):
            line = next(l for l in text.splitlines() if l.startswith(label))
            self.assertEqual(line.split()[-3], "%d," % turns)
        bobbin = "%s mm" % mm(j["bobbin"]["inner_diameter"])
        self.assertIn("inner diameter " + bobbin, english)
        self.assertIn("belső átmérő " + bobbin, hungarian)


if __name__ == "__main__":
    unittest.main()
