"""Standard streams as a parent may leave them: non-blocking, or closed."""

import fcntl
import os
import tempfile
import unittest

from aircoil_driver import CLEAR, PROMPTS, QUESTION, SIGN_OFF, Pty, crlf

MOVE_TO_ROW_20 = b"\x1b[20;1H"


def set_non_blocking(fd):
    fcntl.fcntl(fd, fcntl.F_SETFL, fcntl.fcntl(fd, fcntl.F_GETFL) | os.O_NONBLOCK)


class NonBlockingInput(unittest.TestCase):
    # Nothing typed yet is not the end of the input: the session waits for
    # the values and for the key.
    def test_terminal(self):
        t = Pty(stdin_non_blocking=True)
        self.addCleanup(t.close)
        t.read_until(PROMPTS[0])
        self.assertEqual(t.quiet_for(), b"", "the prompt waits")
        t.send("20 30 0.5 1\n")
        t.read_until(QUESTION)
        t.answer("x")
        t.read_until(QUESTION)
        self.assertEqual(t.quiet_for(), b"", "the question waits")
        t.answer("n")
        t.read_until(SIGN_OFF[2])
        self.assertEqual(t.wait(), 0)
        self.assertEqual(t.settings(), t.before)

    # The output on the terminal shows when the program waits.
    def test_pipe(self):
        r, w = os.pipe()
        self.addCleanup(os.close, w)
        set_non_blocking(r)
        t = Pty(stdin=r)
        os.close(r)
        self.addCleanup(t.close)
        t.read_until(PROMPTS[0])
        self.assertEqual(t.quiet_for(), b"", "the prompt waits")
        os.write(w, b"20 30 0.5 1\n")
        t.read_until(QUESTION)
        self.assertEqual(t.quiet_for(), b"", "the question waits")
        os.write(w, b"x")
        t.read_until(QUESTION)
        self.assertIsNone(t.proc.poll())
        os.write(w, b"n")
        t.read_until(SIGN_OFF[2])
        self.assertEqual(t.wait(), 0)
        self.assertEqual(t.settings(), t.before)


class ClosedStandardStreams(unittest.TestCase):
    # `aircoil 1>&-`: the text goes nowhere; the screen is still cleared and
    # the keys still read, but not one prompt reaches the terminal.
    def test_closed_output_shows_no_dialogue(self):
        t = Pty(closed=(1,))
        self.addCleanup(t.close)
        t.read_until(CLEAR)
        t.send("20 30 0.5 1\n")
        t.answer("n")
        self.assertEqual(t.wait(), 0)
        self.assertEqual(t.output, b"20 30 0.5 1\r\n" + MOVE_TO_ROW_20)
        self.assertEqual(t.settings(), t.before)

    # `aircoil >file 2>&-` and a fault: the fault lines go nowhere, not to
    # the terminal, and the file has the text.
    def test_closed_error_stream_hides_the_fault(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "out")
            with open(path, "wb") as f:
                t = Pty(stdout=f, closed=(2,))
            self.addCleanup(t.close)
            t.read_until(CLEAR)
            t.send("10 0 0.5 1\n")
            self.assertEqual(t.wait(), 3)
            self.assertEqual(t.output, b"10 0 0.5 1\r\n")
            with open(path, "rb") as f:
                self.assertEqual(f.read(), crlf("".join(PROMPTS)))


if __name__ == "__main__":
    unittest.main()
