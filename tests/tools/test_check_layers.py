"""tools/check_layers.py on small trees made for each case: it passes the
includes that run down the layers and names the file, line and header of
each one that does not."""

import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))

import check_layers  # noqa: E402


def run(tree):
    """The status and the printed lines of the check on a tree given as
    {path: text}."""
    with tempfile.TemporaryDirectory() as root:
        for rel, text in tree.items():
            path = pathlib.Path(root, rel)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check_layers.main(["check_layers.py", root])
        return status, out.getvalue().splitlines()


def include(*headers):
    return "".join(f'#include "{h}"\n' for h in headers)


class Layers(unittest.TestCase):
    def test_downward_includes_pass(self):
        status, lines = run({
            "src/formula/winding.cc": include("formula/winding.h", "extended/extended.h"),
            "src/terminal/screen.cc": include("terminal/screen.h", "console/posix_io.h"),
            "src/runtime/program_end.cc": include("terminal/raw_mode.h", "extended/extended.h"),
            "src/main.cc": include("command_line/command_line.h", "dialogue/cycle.h"),
            "src/design/brooks.cc": include("inductance/summed_inductance.h", "wire/gauge.h"),
            "tests/console/in_stream_test.cc": include("console/in_stream.h", "fake_posix.h"),
            "tests/formula/winding_test.cc": include("formula/winding.h", "console/float_text.h"),
            "tests/case_name.h": "#include <gtest/gtest.h>\n",
            "bench/reader_bench.cc": include("console/in_stream.h", "dialogue/cycle.h"),
            "fuzz/float_text_fuzz.cc": include("console/float_text.h"),
            "tests/tools/summed_print.cc": include("inductance/summed_inductance.h"),
        })
        self.assertEqual(status, 0, lines)

    def test_each_include_against_the_layers_is_named(self):
        cases = [
            # file, its text, the line the check must print
            ("src/runtime/program_end.cc", "\n" + include("dialogue/cycle.h"),
             'src/runtime/program_end.cc:2: "dialogue/cycle.h": runtime may use extended, '
             "console, terminal, runtime"),
            ("src/console/out_stream.cc", include("terminal/screen.h"),
             'src/console/out_stream.cc:1: "terminal/screen.h": console may use console'),
            ("src/formula/winding.cc", include("console/float_text.h"),
             'src/formula/winding.cc:1: "console/float_text.h": formula may use extended, formula'),
            # The wire tables stand on their own.
            ("src/wire/gauge.cc", include("extended/extended.h"),
             'src/wire/gauge.cc:1: "extended/extended.h": wire may use wire'),
            # The dialogue no longer needs the command line.
            ("src/dialogue/cycle.cc", include("command_line/usage.h"),
             'src/dialogue/cycle.cc:1: "command_line/usage.h": dialogue may use extended, formula, '
             "console, terminal, runtime, dialogue"),
            # Beside, not below: the command line never touches the terminal.
            ("src/command_line/command_line.cc", include("terminal/keyboard.h"),
             'src/command_line/command_line.cc:1: "terminal/keyboard.h": command_line may use '
             "extended, formula, inductance, wire, frequency, design, console, runtime, report, "
             "command_line"),
            # An answer is said of a described coil, never of what was typed.
            ("src/report/report.cc", include("command_line/units.h"),
             'src/report/report.cc:1: "command_line/units.h": report may use extended, formula, '
             "inductance, wire, frequency, design, console, runtime, report"),
            # The working frequency knows the coil as wound, not its words.
            ("src/frequency/skin.cc", include("report/figure_text.h"),
             'src/frequency/skin.cc:1: "report/figure_text.h": frequency may use extended, '
             "formula, inductance, wire, frequency"),
            ("tests/console/in_stream_test.cc", include("runtime/program_end.h"),
             'tests/console/in_stream_test.cc:1: "runtime/program_end.h": tests/console may use '
             "console"),
            ("src/console/charset.cc", '  #  include "command_line/usage.h"\n',
             'src/console/charset.cc:1: "command_line/usage.h": console may use console'),
            # Folders the table does not know: the header's and the file's.
            ("src/dialogue/cycle.cc", include("plotter/curve.h"),
             'src/dialogue/cycle.cc:1: "plotter/curve.h": plotter is not a layer'),
            ("src/plotter/curve.cc", include("formula/winding.h"),
             'src/plotter/curve.cc:1: "formula/winding.h": src/plotter is not a layer'),
            ("tests/e2e/helper.h", include("console/charset.h"),
             'tests/e2e/helper.h:1: "console/charset.h": tests/e2e is not a layer'),
            ("fuzz/number_reader_fuzz.cc", include("tests/fake_posix.h"),
             'fuzz/number_reader_fuzz.cc:1: "tests/fake_posix.h": tests is not a layer'),
        ]
        for rel, text, expected in cases:
            with self.subTest(rel=rel, text=text):
                status, lines = run({rel: text, "src/formula/winding.h": "#pragma once\n"})
                self.assertEqual(status, 1)
                self.assertEqual(lines[0], expected)
                self.assertEqual(len(lines), 2, lines)

    def test_every_violation_is_listed(self):
        status, lines = run({
            "src/console/a.cc": include("console/a.h", "terminal/b.h", "dialogue/c.h"),
            "src/terminal/b.cc": include("runtime/d.h"),
        })
        self.assertEqual(status, 1)
        self.assertEqual([line.split(":")[0] + ":" + line.split(":")[1] for line in lines[:3]],
                         ["src/console/a.cc:2", "src/console/a.cc:3", "src/terminal/b.cc:1"])
        self.assertTrue(lines[3].startswith("3 include(s) against the layers"), lines[3])

    def test_the_table_uses_only_folders_below(self):
        layers = dict(check_layers.LAYERS)
        try:
            check_layers.LAYERS["console"] = ["terminal"]
            with self.assertRaises(SystemExit) as raised:
                check_layers.check_table()
            self.assertIn("console uses terminal, not below it", str(raised.exception))
        finally:
            check_layers.LAYERS.clear()
            check_layers.LAYERS.update(layers)


if __name__ == "__main__":
    unittest.main()
