"""The README's examples as the program prints them: every block that
begins with `$ aircoil ...` is run, and its lines are the program's
standard output, byte for byte (after a `| sed -n A,Bp`, those lines;
after `printf '%s\\n' LINE... |`, with those lines as its input)."""

import os
import re
import shlex
import subprocess
import unittest

from aircoil_driver import COMMAND, TIMEOUT, env

README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")


def examples():
    with open(README, encoding="utf-8") as f:
        text = f.read()
    for block in re.findall(r"^```\n(.*?)^```\n", text, flags=re.S | re.M):
        lines = block.split("\n")
        if lines[0].startswith(("$ aircoil", "$ printf ")):
            yield lines[0][2:], "\n".join(lines[1:])


class ReadmeExamples(unittest.TestCase):
    def test_each_example_is_what_the_program_prints(self):
        found = list(examples())
        self.assertGreaterEqual(len(found), 4)
        for command, shown in found:
            with self.subTest(command=command):
                words = shlex.split(command)
                stdin = b""
                if words[0] == "printf":
                    at = words.index("|")
                    self.assertEqual(words[1], "%s\\n")
                    stdin = "".join(w + "\n" for w in words[2:at]).encode()
                    words = words[at + 1:]
                lines = None
                if "|" in words:
                    at = words.index("|")
                    words, pipe = words[:at], words[at + 1:]
                    self.assertEqual(pipe[:2], ["sed", "-n"], pipe)
                    first, last = pipe[2].rstrip("p").split(",")
                    lines = (int(first), int(last))
                # One thread under an emulator, as tests/e2e/test_batch.py
                # says why.
                if "--batch" in words and os.environ.get("AIRCOIL_EMULATOR"):
                    words = words + ["--jobs", "1"]
                p = subprocess.run(COMMAND + words[1:], input=stdin, capture_output=True,
                                   env=env(LC_ALL="C.UTF-8"), timeout=TIMEOUT)
                self.assertEqual(p.stderr, b"")
                out = p.stdout.decode()
                if lines:
                    out = "".join(out.splitlines(True)[lines[0] - 1:lines[1]])
                self.assertEqual(out, shown)


if __name__ == "__main__":
    unittest.main()
