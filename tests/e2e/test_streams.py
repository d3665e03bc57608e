"""Standard streams as a parent may leave them: non-blocking, closed, or
going nowhere."""

import fcntl
import os
import select
import subprocess
import tempfile
import unittest

from aircoil_driver import (CLEAR, COMMAND, PROMPTS, QUESTION, SIGN_OFF, TIMEOUT, Pty,
                            crlf, cycle_text, env, results, sign_off_text, wait_until_raw,
                            wait_until_waiting_or_gone)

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


class NonBlockingOutput(unittest.TestCase):
    # A terminal left non-blocking, its output stopped with Ctrl-S while the
    # values are typed: nothing shows, and after Ctrl-Q all of it does.
    def test_terminal_stopped_and_started(self):
        t = Pty(non_blocking=True)
        self.addCleanup(t.close)
        t.read_until(PROMPTS[0])
        t.send("\x13")
        t.send("20 30 0.5 1\n")
        self.assertEqual(t.quiet_for(), b"", "the output is stopped")
        t.send("\x11")
        got = t.read_until(QUESTION)
        self.assertEqual(got.replace(b"\r", b""), ("20 30 0.5 1\n" + "".join(PROMPTS[1:]) +
                                                  results(298, "20.121885") + "\n" +
                                                  QUESTION).encode())
        t.answer("n")
        t.read_until(SIGN_OFF[2])
        self.assertEqual(t.wait(), 0)
        self.assertEqual(t.settings(), t.before)

    # A pipe left non-blocking and a reader that has not read yet: the
    # program waits for room; 300 wrong keys fill the pipe many times over.
    def test_pipe_with_a_slow_reader(self):
        r, w = os.pipe()
        self.addCleanup(os.close, r)
        set_non_blocking(w)
        fcntl.fcntl(w, fcntl.F_SETPIPE_SZ, 4096)
        t = Pty(stdout=w)
        os.close(w)
        self.addCleanup(t.close)
        t.send("20 30 0.5 1\n")
        wait_until_raw(t.slave)
        t.send("x" * 300 + "n")
        # Not a byte read until the program waits for room, or has ended.
        wait_until_waiting_or_gone(t.proc.pid)
        got = b""
        while select.select([r], [], [], TIMEOUT)[0]:
            chunk = os.read(r, 65536)
            if not chunk:
                break
            got += chunk
        self.assertEqual(t.wait(), 0)
        self.assertEqual(got, crlf(cycle_text(298, "20.121885", 300) + sign_off_text()))


class LostOutput(unittest.TestCase):
    """Output that does not arrive: the dialogue goes on as if it did, and
    its end says so, with status 4 (test_session has the plain case)."""

    def run_session(self, values, stdout, stderr=subprocess.PIPE):
        p = subprocess.run(COMMAND, input=values, stdout=stdout, stderr=stderr, env=env(),
                           start_new_session=True, timeout=TIMEOUT)
        return p.stderr, p.returncode

    # The fault report and its status are as they always were.
    def test_fault_after_lost_output(self):
        with open("/dev/full", "wb") as full:
            err, rc = self.run_session(b"10 0 0.5 1\n", full)
        self.assertEqual((err, rc), (b"Floating point error: Divide by 0.\r\n"
                                     b"Abnormal program termination\r\n", 3))

    def test_error_stream_full_too(self):
        with open("/dev/full", "wb") as full:
            _, rc = self.run_session(b"20 30 0.5 1\nn", full, stderr=full)
        self.assertEqual(rc, 4)

    # At a terminal: the keys are still read, the screen still cleared and
    # the line comes on the terminal at the end.
    def test_full_disk_with_the_dialogue_at_a_terminal(self):
        with open("/dev/full", "wb") as full:
            t = Pty(stdout=full)
        self.addCleanup(t.close)
        t.read_until(CLEAR)
        t.send("20 30 0.5 1\n")
        t.answer("n")
        self.assertEqual(t.wait(), 4)
        self.assertEqual(t.output, b"20 30 0.5 1\r\n" + MOVE_TO_ROW_20 +
                         b"aircoil: write error: No space left on device\r\n")
        self.assertEqual(t.settings(), t.before)


class ClosedStandardStreams(unittest.TestCase):
    # `aircoil 1>&-`: the text goes nowhere; the screen is still cleared and
    # the keys still read, but not one prompt reaches the terminal, and the
    # end says that the output was lost, as `ls >&-` does.
    def test_closed_output_shows_no_dialogue(self):
        t = Pty(closed=(1,))
        self.addCleanup(t.close)
        t.read_until(CLEAR)
        t.send("20 30 0.5 1\n")
        t.answer("n")
        self.assertEqual(t.wait(), 4)
        self.assertEqual(t.output, b"20 30 0.5 1\r\n" + MOVE_TO_ROW_20 +
                         b"aircoil: write error: Bad file descriptor\r\n")
        self.assertEqual(t.settings(), t.before)

    # `aircoil ARGS >&-`, each form that writes to standard output: a loss,
    # never a success. What writes nothing there keeps its status.
    def test_closed_output_on_the_command_line(self):
        lost = b"aircoil: write error: Bad file descriptor\n"
        cases = [
            # arguments                                  status  standard error
            (["20", "30", "0.5", "1"],                   4,      lost),
            (["--json", "20", "30", "0.5", "1"],         4,      lost),
            (["--report", "20", "30", "0.5", "1"],       4,      lost),
            (["--turns", "298", "20", "30", "0.5"],      4,      lost),
            (["--help"],                                 4,      lost),
            (["--version"],                              4,      lost),
            (["20", "30", "0.5", "1e30"],                1,
             b"aircoil: 32767 turns do not reach the inductance wanted\n"),
            (["--bogus"],                                2,
             b"aircoil: unknown option: '--bogus'\nTry 'aircoil --help'.\n"),
        ]
        for args, status, err in cases:
            with self.subTest(args=args):
                p = subprocess.run(COMMAND + args, stdin=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, env=env(), start_new_session=True,
                                   preexec_fn=lambda: os.close(1), timeout=TIMEOUT)
                self.assertEqual((p.stderr, p.returncode), (err, status))

    # The same at a terminal, the program the leader of its session.
    def test_closed_output_at_a_terminal(self):
        for args in (["--report", "20", "30", "0.5", "1"], ["--help"]):
            with self.subTest(args=args):
                t = Pty(closed=(1,), command=COMMAND + args)
                self.addCleanup(t.close)
                self.assertEqual(t.wait(), 4)
                self.assertEqual(t.output, b"aircoil: write error: Bad file descriptor\r\n")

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
