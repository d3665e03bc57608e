"""Bad values: the fault lines on the standard error stream, status 3, and
nothing already written lost."""

import os
import subprocess
import tempfile
import time
import unittest

from aircoil_driver import (COMMAND, FAULT_TAIL, PROMPTS, QUESTION, TIMEOUT, Pty, crlf, env,
                            run_piped)


def fault_lines(name):
    return ("Floating point error: %s.\r\n" % name + FAULT_TAIL).encode()


class FaultReport(unittest.TestCase):
    def test_bad_inputs(self):
        # clang-format would align this; so do we.
        cases = [
            # d        l    Cu       L       fault line
            ("10",    "0",  "0.5",  "1",    "Divide by 0"),
            ("10",    "0",  "0",    "1",    "Divide by 0"),
            ("5",     "20", "0",    "1",    "Divide by 0"),
            ("0",     "0",  "0",    "0",    "Domain"),
            ("0",     "20", "0",    "1",    "Domain"),
            ("-0.5",  "0",  "0.5",  "1",    "Domain"),
            ("-0.5",  "20", "0.5",  "1",    "Divide by 0"),
            ("1",     "10", "3e38", "3e38", "Overflow"),
            ("3e38",  "10", "0.5",  "3e38", "Overflow"),
        ]
        for *values, name in cases:
            with self.subTest(values=values):
                out, err, rc = run_piped((" ".join(values) + "\n").encode())
                self.assertEqual(err, fault_lines(name))
                self.assertEqual(rc, 3)
                self.assertEqual(out, crlf("".join(PROMPTS)), "no result line")

    def test_inputs_that_do_not_fault(self):
        for values in ("0 20 0.5 1", "1e-40 20 0.5 1"):
            with self.subTest(values=values):
                out, err, rc = run_piped((values + "\n").encode())
                self.assertIn("A menetszám : 721\n".replace("\n", "\r\n").encode(), out)
                self.assertEqual((err, rc), (b"", 0))


class FaultAtTheTerminal(unittest.TestCase):
    # The faulting cycle's prompts and typed values stay; the two lines follow.
    def test_prompts_and_values_stay_before_the_fault_lines(self):
        t = Pty()
        self.addCleanup(t.close)
        for prompt, value in zip(PROMPTS, ("10", "0", "0.5", "1")):
            t.read_until(prompt)
            t.send(value + "\n")
        got = t.read_until("termination")
        self.assertEqual(got, b"1\r\nFloating point error: Divide by 0.\r\r\nAbnormal program termination")
        self.assertEqual(t.wait(), 3)
        self.assertEqual(t.settings(), t.before)


class NothingWrittenIsLost(unittest.TestCase):
    # After a failed read every cycle converts the values once more, a
    # thousand times smaller, until the wire diameter is zero and the search
    # faults. Output in a file is held in a buffer then: all of it must still
    # reach the file before the fault lines.
    def test_fault_in_a_later_cycle_with_output_in_a_file(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "out")
            with open(path, "wb") as f:
                p = subprocess.Popen(COMMAND, stdin=subprocess.PIPE, stdout=f,
                                     stderr=subprocess.PIPE, env=env(), start_new_session=True)
            try:
                p.stdin.write(b"20 30 0.5 1\n")
                p.stdin.flush()
                deadline = time.monotonic() + TIMEOUT
                while PROMPTS[3].encode() not in open_read(path):
                    self.assertLess(time.monotonic(), deadline)
                    time.sleep(0.02)
                # The first cycle's line has been read: "I" is a key.
                p.stdin.write(b"I")
                p.stdin.flush()
                while (QUESTION + PROMPTS[0]).encode() not in open_read(path):
                    self.assertLess(time.monotonic(), deadline)
                    time.sleep(0.02)
                # The second cycle's first read waits, and fails on "x". The
                # keys must come in a piece of their own, after it.
                p.stdin.write(b"x\n")
                p.stdin.flush()
                time.sleep(0.5)
                _, err = p.communicate(b"I" * 40, timeout=TIMEOUT)
            finally:
                if p.poll() is None:
                    p.kill()
            self.assertEqual(err, fault_lines("Divide by 0"))
            self.assertEqual(p.returncode, 3)
            data = open_read(path).decode("utf-8")
        cycles = data.split("".join(PROMPTS))
        self.assertEqual(cycles[0], "")
        self.assertEqual(cycles[-1], "", "the faulting cycle ends with its prompts")
        finished = cycles[1:-1]
        self.assertGreater(len(finished), 5)
        self.assertTrue(finished[1].startswith("\r\nA menetszám : 298\r\n"
                                               "A szükséges vezetékhossz : 0.020122 méter\r\n"))
        for cycle in finished:
            self.assertTrue(cycle.endswith("\r\n" + QUESTION), cycle)


def open_read(path):
    with open(path, "rb") as f:
        return f.read()


if __name__ == "__main__":
    unittest.main()
