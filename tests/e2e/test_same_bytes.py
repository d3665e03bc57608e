"""Every machine writes the x86-64 bytes: the table of coils
(same_bytes/coils.txt) through the plain form, --report and --turns, text
and JSON, against the record of the x86-64 build (same_bytes/outputs.txt).

AIRCOIL_SKIP_TAGS (blank-separated) leaves out the coils of those tags, such
as "deep" where the double unit is emulated. After a change to the table or
to the figures, tools/record_outputs.sh writes the record anew."""

import os
import unittest

import same_bytes
from aircoil_driver import COMMAND


def first_difference(want, got, context=80):
    """Where two streams first part, with some bytes either side: a JSON
    line is thousands of bytes long, and one digit tells."""
    at = next((i for i, (a, b) in enumerate(zip(want, got)) if a != b), min(len(want), len(got)))
    start = max(0, at - context)
    show = lambda data: data[start:at + context].decode(errors="replace")
    return f"at byte {at}\n    x86-64: ...{show(want)!r}...\n    here:   ...{show(got)!r}..."


def differences(want, got):
    """What differs between two entries of the record, field by field."""
    (_, want_status, *want_streams), _ = same_bytes.parse_entry(want)
    (_, got_status, *got_streams), _ = same_bytes.parse_entry(got)
    out = []
    if want_status != got_status:
        out.append(f"  x86-64 {want_status}, here {got_status}")
    for name, a, b in zip(("stdout", "stderr"), want_streams, got_streams):
        if a != b:
            out.append(f"  {name} {first_difference(a, b)}")
    return "\n".join(out)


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
                differ.append(f"{key}:\n{differences(want, entry)}")
        if differ:
            self.fail(f"{len(differ)} of {len(cases)} outputs differ from the x86-64 record"
                      " (the first five):\n\n" + "\n\n".join(differ[:5]))

    def test_the_record_holds_nothing_the_table_lost(self):
        with open(same_bytes.RECORD, "rb") as f:
            recorded = set(same_bytes.parse_record(f.read()))
        wanted = {"$ aircoil " + " ".join(arguments) for arguments, _ in same_bytes.command_lines()}
        self.assertEqual(recorded, wanted, "tools/record_outputs.sh writes the record anew")


if __name__ == "__main__":
    unittest.main()
