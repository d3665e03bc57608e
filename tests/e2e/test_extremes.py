"""Values the checks accept at the far ends of the float range: each gets a
sound answer or a refusal, never a signal, an infinity or a figure that is
wrong. The reports of extreme coils, the summed inductance where it cannot
be computed, turn counts that are not whole, a zero with a minus sign, and
the file size limit."""

import json
import math
import os
import resource
import signal
import subprocess
import tempfile
import unittest

from aircoil_driver import COMMAND, TIMEOUT, env


def run(*args, **extra_env):
    p = subprocess.run(COMMAND + list(args), stdin=subprocess.DEVNULL, capture_output=True,
                       env=env(**dict({"LC_ALL": "C.UTF-8"}, **extra_env)),
                       start_new_session=True, timeout=TIMEOUT)
    return p.stdout, p.stderr, p.returncode


def no_constants(name):
    raise ValueError("not JSON: " + name)


def parse_json(out):
    """One object on one line, strict JSON: no NaN or Infinity."""
    text = out.decode("ascii")
    assert text.endswith("\n") and text.count("\n") == 1, text
    return json.loads(text, parse_constant=no_constants)


def cell(text, label):
    """The cells of the row that begins with `label`, split at runs of two
    blanks or more."""
    row = next(line for line in text.splitlines() if line.startswith(label))
    return [c.strip() for c in row[len(label):].split("  ") if c.strip()]


NOT_COMPUTABLE_NOTE = ("The summed inductance cannot be computed for such a winding: the wire is "
                       "so thin beside the bobbin's diameter that double precision cannot tell "
                       "its layers apart.")


class ExtremeReports(unittest.TestCase):
    # Each crashed with SIGSEGV: a layer capacity or a wire length past the
    # float range was written as "inf", which has no exponent to find.
    CRASHED = [
        ("20", "30", "8e-38", "1"),
        ("10", "30", "0.1e-38", "8.001"),
        ("0", "1e37", "1e37", "1e37"),
    ]

    def test_every_figure_a_number(self):
        for values in self.CRASHED + [("20", "30", "9e-38", "1")]:
            with self.subTest(values=values):
                out, err, rc = run("--report", *values)
                self.assertEqual((err, rc), (b"", 0))
                text = out.decode()
                for word in ("inf", "nan"):
                    self.assertNotIn(word, text.lower())
                report = parse_json(run("--report", "--json", *values)[0])
                for column in ("formula", "summed"):
                    for key, value in report[column].items():
                        if key not in ("layer_turns", "reached"):
                            self.assertTrue(math.isfinite(value), (column, key))

    # 0.03 m over 8e-41 m is 3.75e38 turns to a layer, past the largest
    # float: a double holds it, and a layer of 315 turns is that fraction of
    # it, not 0 of nothing.
    def test_layer_capacity_past_the_float_range(self):
        text = run("--report", "20", "30", "8e-38", "1")[0].decode()
        capacity = cell(text, "turns a full layer holds")
        self.assertEqual(len(set(capacity)), 1)
        self.assertRegex(capacity[0], r"^3\.7\d*e\+38$")
        report = parse_json(run("--report", "--json", "20", "30", "8e-38", "1")[0])
        formula = report["formula"]
        self.assertGreater(formula["layer_capacity"], 3.4028235e38)
        # Four significant digits, as every figure of the report.
        self.assertAlmostEqual(float(capacity[0]) / formula["layer_capacity"], 1, delta=5e-4)
        self.assertEqual(formula["last_layer_fill"],
                         formula["layer_turns"][0] / formula["layer_capacity"])
        # Below the largest float the capacity is the float the search would
        # store, as before.
        below = parse_json(run("--report", "--json", "20", "30", "9e-38", "1")[0])
        self.assertEqual(below["formula"]["layer_capacity"], 3.3333408e38)

    # A wire length as laid past the float range is written from the
    # double, in kilometres as every length of a kilometre or more.
    def test_wire_length_past_the_float_range(self):
        text = run("--report", "0", "1e37", "1e37", "1e37")[0].decode()
        formula, summed = cell(text, "wire length")
        self.assertRegex(summed, r"^\d\.\d{3}e\+35 km$")
        report = parse_json(run("--report", "--json", "0", "1e37", "1e37", "1e37")[0])
        self.assertGreater(report["summed"]["wire_length"], 3.4028235e38)
        self.assertAlmostEqual(float(summed.split()[0]) * 1e3 / report["summed"]["wire_length"],
                               1, delta=5e-4)


class SummedNotComputable(unittest.TestCase):
    # Beside a bobbin 3e16 wire diameters across the layers' radii round
    # together: the sum was 4.37e27 mH for the formula's 3.18e10 mH.
    def test_turns_give_the_formulas_figures(self):
        args = ("--turns", "22", "3e13", "0.01", "0.001")
        out, err, rc = run(*args)
        self.assertEqual((err, rc), (b"", 0))
        text = out.decode()
        self.assertEqual(cell(text, "inductance, formula"), ["3.185e+07 H"])
        self.assertEqual(cell(text, "inductance, summed"), ["cannot be computed"])
        self.assertIn(NOT_COMPUTABLE_NOTE, " ".join(text.split("\n")))
        self.assertEqual(cell(text, "layers"), ["3"])
        hungarian = run(*args, LC_ALL="hu_HU.UTF-8")[0].decode()
        self.assertEqual(cell(hungarian, "induktivitás, összegezve"), ["nem számítható ki"])
        self.assertIn("Az összegzett induktivitás ilyen tekercselésre nem számítható ki:",
                      hungarian)
        at = parse_json(run("--turns", "--json", *args[1:])[0])
        self.assertIsNone(at["summed_inductance"])
        self.assertAlmostEqual(at["formula_inductance"], 3.1846e7, delta=1e3)

    # The formula's 22 turns lie on three layers, whose sum cannot be told;
    # the summed answer, 6 turns, on one, which can: "summed / wanted" was
    # 1019547552533659008.0000.
    def test_report_says_so_where_the_formulas_winding_is_outside(self):
        values = ("1e20", "0.01", "0.001", "1e17")
        out, err, rc = run("--report", *values)
        self.assertEqual((err, rc), (b"", 0))
        text = out.decode()
        self.assertEqual(cell(text, "summed / wanted"), ["cannot be computed", "1.1745"])
        self.assertEqual(cell(text, "turns"), ["22", "6"])
        self.assertIn(NOT_COMPUTABLE_NOTE, " ".join(text.split("\n")))
        report = parse_json(run("--report", "--json", *values)[0])
        formula = report["formula"]
        self.assertEqual((formula["inductance"], formula["ratio"], formula["reached"]),
                         (None, None, None))
        self.assertEqual((report["summed"]["turns"], report["summed"]["reached"]), (6, True))

    # Where the summed answer itself would lie outside, there is no summed
    # column: the search said 8845 turns where 8844 already reached.
    def test_report_without_a_summed_column(self):
        values = ("5.07041e+22", "5.06354e+09", "2.45854e+06", "7.6793e+25")
        out, err, rc = run("--report", *values)
        self.assertEqual((err, rc), (b"", 0))
        header = [line.split() for line in out.decode().splitlines()
                  if line.split()[:1] == ["formula"]]
        self.assertEqual(header, [["formula"]])
        self.assertEqual(cell(out.decode(), "inductance, summed"), ["cannot be computed"])
        report = parse_json(run("--report", "--json", *values)[0])
        self.assertIsNone(report["summed"])
        self.assertIsNone(report["formula"]["inductance"])
        for turns in ("8844", "8845"):
            at = parse_json(run("--turns", "--json", turns, *values[:3])[0])
            self.assertIsNone(at["summed_inductance"])

    # Where the sum is given, --turns agrees with the report's search: its N
    # reaches the inductance wanted and N - 1 does not.
    def test_search_and_turns_agree_where_given(self):
        for values in (("1e20", "0.01", "0.001", "1e17"), ("1e5", "0.01", "0.001", "100"),
                       ("20", "30", "8e-38", "1"), ("1e8", "1", "0.01", "1e5")):
            with self.subTest(values=values):
                report = parse_json(run("--report", "--json", *values)[0])
                summed = report["summed"]
                wanted = report["inductance_wanted"]
                at = parse_json(run("--turns", "--json", str(summed["turns"]), *values[:3])[0])
                self.assertEqual(at["summed_inductance"], summed["inductance"])
                self.assertGreaterEqual(summed["inductance"], wanted)
                before = parse_json(run("--turns", "--json", str(summed["turns"] - 1),
                                        *values[:3])[0])
                self.assertLess(before["summed_inductance"], wanted)


class WholeTurnCount(unittest.TestCase):
    # 1.99999999 rounds to the float 2, but is no whole number.
    def test_refused_unless_written_whole(self):
        for text in ("1.99999999", "0.99999999", "298.00001", "298.5", "2.985e2"):
            with self.subTest(text=text):
                self.assertEqual(run("--turns", text, "20", "30", "0.5"), (
                    b"", ("aircoil: N must be a whole number from 1 to 32767: '%s'\n"
                          "Try 'aircoil --help'.\n" % text).encode(), 2))

    def test_whole_numbers_in_any_notation(self):
        # A bobbin of 20 m: 32767 turns on one layer, quickly summed.
        for text, turns in (("32767.0", "32767"), ("3e2", "300"), ("2.98e2", "298"),
                            ("29800e-2", "298"), ("298", "298")):
            with self.subTest(text=text):
                out, err, rc = run("--turns", text, "20", "20000", "0.5")
                self.assertEqual((err, rc), (b"", 0))
                self.assertTrue(out.startswith(
                    ("D 20 mm, L 20000 mm, CU 0.5 mm, N %s\n" % turns).encode()), out[:60])

    def test_help_says_which(self):
        self.assertIn(b"  N    turns, a whole number from 1 to 32767, as written: 298, 298.0 and\n"
                      b"       2.98e2 are; 298.5 and 1.99999999 are not\n", run("--help")[0])
        self.assertIn("       a 298.0 és a 2.98e2 az; a 298.5 és az 1.99999999 nem\n".encode(),
                      run("--help", LC_ALL="hu_HU.UTF-8")[0])


class MinusZero(unittest.TestCase):
    # D -0 is 0: shown so in the report and in JSON, and the answer is the
    # one for 0.
    def test_shown_as_zero(self):
        out = run("--report", "--", "-0", "30", "0.5", "1")[0]
        self.assertTrue(out.startswith(b"D 0 mm, L 30 mm, CU 0.5 mm, IND 1 mH\n"), out[:40])
        self.assertEqual(out, run("--report", "0", "30", "0.5", "1")[0])
        for args in (["--report", "--json"], ["--json"], ["--turns", "--json", "5"]):
            with self.subTest(args=args):
                rest = [] if "--turns" in args else ["1"]
                out = run(*args, "--", "-0", "30", "0.5", *rest)[0]
                self.assertIn(b'"inner_diameter":0,', out)
                self.assertNotRegex(out, rb"[:,\[]-0[,}\]]")
        turns = run("--turns", "5", "-0", "30", "0.5")[0]
        self.assertTrue(turns.startswith(b"D 0 mm, L 30 mm, CU 0.5 mm, N 5\n"), turns[:40])
        self.assertEqual(run("--", "-0", "30", "0.5", "1"), run("0", "30", "0.5", "1"))


class FileSizeLimit(unittest.TestCase):
    # `ulimit -f 0`: with SIGXFSZ ignored the write fails and the program
    # says so, status 4; at the signal's default the signal ends it, as any
    # program, before a word.
    def test_status_4_only_with_the_signal_ignored(self):
        for ignored, status, err in ((True, 4, b"aircoil: write error: File too large\n"),
                                     (False, -signal.SIGXFSZ, b"")):
            with self.subTest(sigxfsz_ignored=ignored):
                def limit(i=ignored):
                    resource.setrlimit(resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))
                    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
                    signal.signal(signal.SIGXFSZ, signal.SIG_IGN if i else signal.SIG_DFL)

                with tempfile.TemporaryDirectory() as d:
                    path = os.path.join(d, "f")
                    with open(path, "wb") as f:
                        p = subprocess.run(COMMAND + ["--report", "20", "30", "0.5", "1"],
                                           stdin=subprocess.DEVNULL, stdout=f,
                                           stderr=subprocess.PIPE, env=env(),
                                           start_new_session=True, preexec_fn=limit,
                                           timeout=TIMEOUT)
                    self.assertEqual((p.stderr, p.returncode), (err, status))
                    self.assertEqual(os.path.getsize(path), 0)


if __name__ == "__main__":
    unittest.main()
