"""Every machine writes the x86-64 bytes: the table of coils
(same_bytes/coils.txt) through the plain form, --report and --turns, text
and JSON, against the record of the x86-64 build (same_bytes/outputs.txt).

AIRCOIL_SKIP_TAGS (blank-separated) leaves out the coils of those tags, such
as "deep" where the double unit is emulated. After a change to the table or
to the figures, tools/record_outputs.sh writes the record anew."""

import difflib
import os
import unittest

import same_bytes
from aircoil_driver import COMMAND


class SameBytes(unittest.TestCase):
    def test_every_form_of_every_coil_as_recorded(self):
        with open(same_bytes.RECORD, "rb") as f:
            record = same_bytes.parse_record(f.read())
        cases = same_bytes.command_lines(os.environ.get("AIRCOIL_SKIP_TAGS", "").split())
        self.assertTrue(cases)
        got = same_bytes.outputs(COMMAND, cases)
        differ = []
        for (arguments, _), entry in zip(cases, got):
            key = "$ aircoil " + " ".join(arguments)
            want = record.get(key)
            if want is None:
                differ.append(f"{key}: not in the record; tools/record_outputs.sh writes it")
            elif entry != want:
                lines = difflib.unified_diff(
                    want.decode(errors="replace").splitlines(),
                    entry.decode(errors="replace").splitlines(), "x86-64", "here", lineterm="", n=0)
                differ.append("\n".join(line[:400] for line in lines))
        self.assertFalse(differ, f"{len(differ)} of {len(cases)} outputs differ:\n\n"
                         + "\n\n".join(differ[:5]))

    def test_the_record_holds_nothing_the_table_lost(self):
        with open(same_bytes.RECORD, "rb") as f:
            recorded = set(same_bytes.parse_record(f.read()))
        wanted = {"$ aircoil " + " ".join(arguments) for arguments, _ in same_bytes.command_lines()}
        self.assertEqual(recorded, wanted, "tools/record_outputs.sh writes the record anew")


if __name__ == "__main__":
    unittest.main()
