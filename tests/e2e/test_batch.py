"""aircoil --batch: one coil a line on standard input, one line of JSON (or
a CSV row) each, in input order; each line the bytes of that command with
--json; refused lines named with their status; the highest status at the
end."""

import csv
import json
import os
import subprocess
import unittest

import same_bytes
from aircoil_driver import COMMAND, TIMEOUT, env

# qemu-i386 hangs at the first thread any program starts (a bare std::thread
# does too): under an emulator the batch runs on one thread, its lines
# still in chunks; natively and under the sanitizers, on several.
EMULATED = bool(os.environ.get("AIRCOIL_EMULATOR"))


def batch(lines, *options, as_given=False):
    if EMULATED and not as_given:
        options = [o for o in options]
        if "--jobs" in options:
            options[options.index("--jobs") + 1] = "1"
        elif not any(o.startswith("--jobs") for o in options):
            options.append("--jobs=1")
    p = subprocess.run(COMMAND + ["--batch", *options], input="".join(lines).encode(),
                       capture_output=True, env=env(), start_new_session=True,
                       timeout=TIMEOUT * 4)
    return p.stdout, p.stderr, p.returncode


def single(arguments):
    p = subprocess.run(COMMAND + arguments, stdin=subprocess.DEVNULL, capture_output=True,
                       env=env(), start_new_session=True, timeout=TIMEOUT * 4)
    return p.stdout, p.returncode


class SameBytesAsEachCommand(unittest.TestCase):
    def test_every_json_command_of_the_table(self):
        skipped = os.environ.get("AIRCOIL_SKIP_TAGS", "").split()
        commands = [arguments for arguments, _ in same_bytes.command_lines(skipped)
                    if "--json" in arguments]
        out, err, rc = batch([" ".join(a) + "\n" for a in commands], "--jobs", "3")
        lines = out.decode().splitlines(True)
        self.assertEqual(len(lines), len(commands))
        worst = 0
        for number, (arguments, got) in enumerate(zip(commands, lines), 1):
            with self.subTest(arguments=arguments):
                want, status = single(arguments)
                worst = max(worst, status)
                if status == 0:
                    self.assertEqual(got.encode(), want)
                else:
                    self.assertEqual(json.loads(got)["status"], status)
                    self.assertEqual(json.loads(got)["line"], number)
        self.assertEqual((err, rc), (b"", worst))


class Batch(unittest.TestCase):
    LINES = ["--report 20 30 0.5 1\n", "\n", "# a remark\n", "aircoil 20 30 0.5 1\n",
             "20 30 x 1\n", "20 30 0.5 1e9\n", "--help\n", "--turns 298 20 30 0.5"]

    def test_input_order_refusals_and_the_highest_status(self):
        for jobs in ("1", "4"):
            with self.subTest(jobs=jobs):
                out, err, rc = batch(self.LINES, "--jobs", jobs)
                lines = out.decode().splitlines(True)
                self.assertEqual((err, rc), (b"", 2))
                self.assertEqual(lines[0].encode(),
                                 single(["--json", "--report", "20", "30", "0.5", "1"])[0])
                self.assertEqual(lines[1].encode(), single(["--json", "20", "30", "0.5", "1"])[0])
                self.assertEqual([json.loads(line) for line in lines[2:5]], [
                    {"line": 5, "status": 2, "error": "not a number: 'x'"},
                    {"line": 6, "status": 1,
                     "error": "32767 turns do not reach the inductance wanted"},
                    {"line": 7, "status": 2, "error": "the line describes no coil"}])
                self.assertEqual(lines[5].encode(),
                                 single(["--json", "--turns", "298", "20", "30", "0.5"])[0])
        self.assertEqual(batch(["20 30 0.5 1\n"]), (single(["--json", "20", "30", "0.5", "1"])[0],
                                                    b"", 0))
        self.assertEqual(batch([]), (b"", b"", 0))

    def test_csv(self):
        out, err, rc = batch(self.LINES, "--csv")
        rows = out.decode().splitlines()
        self.assertEqual(rows[0], "line,status,form,inner_diameter,length,wire_diameter,"
                         "copper_diameter,wire,inductance_wanted,turns,layers,wire_length,"
                         "resistance,mass,inductance,error,max_ohm,meets")
        report = json.loads(single(["--json", "--report", "20", "30", "0.5", "1"])[0])
        wind = report["wind"]
        self.assertEqual(rows[1].split(","), [
            "1", "0", "report", "0.02", "0.03", "5e-04", "5e-04", "0.5", "0.001",
            str(wind["turns"]), "5", repr(wind["wire_length"]), repr(wind["resistance"]),
            repr(wind["mass"]), repr(report["summed"]["inductance"]), "", "", ""])
        self.assertEqual(rows[3], "5,2,,,,,,,,,,,,,," + '"not a number: \'x\'",,')
        self.assertEqual(len(rows), 7)
        self.assertEqual(rc, 2)

    def test_a_winding_option_winds_the_row_as_the_command_does(self):
        # The row once ignored --winding and --max-outer: the square winding's
        # 297 turns where the command winds 298, a row for a coil past its flange.
        out, err, rc = batch(["--report --winding orthocyclic 20 30 0.5 1\n",
                              "--report --max-outer 21 20 30 0.5 1\n"], "--csv")
        rows = list(csv.reader(out.decode().splitlines()))
        report = json.loads(single(["--json", "--report", "--winding", "orthocyclic",
                                    "20", "30", "0.5", "1"])[0])
        self.assertEqual(rows[1][9:15], [
            str(report["wind"]["turns"]), "5", repr(report["wind"]["wire_length"]),
            repr(report["wind"]["resistance"]), repr(report["wind"]["mass"]),
            repr(report["summed"]["inductance"])])
        self.assertEqual(rows[2][:2] + rows[2][15:], [
            "2", "1", "the winding passes the outer diameter allowed (--max-outer); "
            "60 turns fit within it", "", ""])
        self.assertEqual((err, rc), (b"", 1))

    def test_a_wrong_batch_command_line(self):
        for options in (["--jobs", "0"], ["--jobs", "x"], ["--report"], ["--jobs"]):
            with self.subTest(options=options):
                out, err, rc = batch(["20 30 0.5 1\n"], *options, as_given=True)
                self.assertEqual((out, rc), (b"", 2))
                self.assertTrue(err.startswith(b"aircoil: --batch takes only --jobs N"), err)


class DesignRows(unittest.TestCase):
    """A design's CSV row is the row of the --report line its answer names,
    form "design", with the resistance allowed and whether it is met after
    the error; a design with no coil is refused as a report line is."""

    # Each design, and the max_ohm and meets cells its row ends with.
    DESIGNS = [
        ("--design 0.5 --wire 0.5", "", ""),
        ("--design 0.01 --max-ohm 0.05", "0.05", "true"),
        ("--design 0.5 --wire 0.5 --max-ohm 0.01", "0.01", "false"),
        ("--design 0.01 --wire 0.3 --copper 0.25 --winding orthocyclic", "", ""),
    ]
    # No wire of the family meets the resistance; the coil passes its flange.
    REFUSED = ["--design 0.01 --max-ohm 0.0001",
               "--design 1 --wire 0.5 --max-outer 11 --inner 10 --length 10"]

    @staticmethod
    def named_report(design):
        p = subprocess.run(COMMAND + design.split(), stdin=subprocess.DEVNULL,
                           capture_output=True, env=env(), start_new_session=True,
                           timeout=TIMEOUT * 4)
        last = p.stdout.decode().splitlines()[-1]
        prefix = "The whole winding: aircoil "
        assert last.startswith(prefix), last
        return last[len(prefix):]

    def test_each_design_row_is_its_report_row(self):
        reports = [self.named_report(d) for d, _, _ in self.DESIGNS]
        lines = []
        for (design, _, _), report in zip(self.DESIGNS, reports):
            lines += [design + "\n", report + "\n"]
        lines += [r + "\n" for r in self.REFUSED] + ["--turns 298 20 30 0.5\n"]
        out, err, rc = batch(lines, "--csv", "--jobs", "2")
        text = out.decode()
        rows = list(csv.reader(text.splitlines()))
        self.assertEqual(rows[0][15:], ["error", "max_ohm", "meets"])
        self.assertEqual(len(rows), len(lines) + 1)
        for i, (design, max_ohm, meets) in enumerate(self.DESIGNS):
            with self.subTest(design=design, report=reports[i]):
                got, want = rows[1 + 2 * i], rows[2 + 2 * i]
                self.assertEqual(got[:3], [str(1 + 2 * i), "0", "design"])
                self.assertEqual(want[:3], [str(2 + 2 * i), "0", "report"])
                self.assertTrue(all(want[3:15]), want)
                self.assertEqual(got[3:16], want[3:16])
                self.assertEqual(got[16:], [max_ohm, meets])
                self.assertEqual(want[15:], ["", "", ""])
        # Refused as the command refuses it: its status and its message.
        for number, refused in enumerate(self.REFUSED, 2 * len(self.DESIGNS) + 1):
            with self.subTest(refused=refused):
                p = subprocess.run(COMMAND + refused.split(), stdin=subprocess.DEVNULL,
                                   capture_output=True, env=env(), start_new_session=True,
                                   timeout=TIMEOUT * 4)
                message = p.stderr.decode().removeprefix("aircoil: ").rstrip("\n")
                self.assertEqual(p.returncode, 1)
                self.assertEqual(text.splitlines()[number], str(number) + "," +
                                 str(p.returncode) + "," * 14 + '"' + message + '",,')
        number = 2 * len(self.DESIGNS) + len(self.REFUSED) + 1
        self.assertEqual(rows[-1][:3], [str(number), "0", "turns"])
        self.assertEqual((err, rc), (b"", 1))


if __name__ == "__main__":
    unittest.main()
