"""Signals while the continue question waits for its key: whatever ends or
stops the program, the terminal is left as it was found. The program is the
leader of its own pseudo-terminal, so no shell repairs the terminal after
it; the stop is tried under a job-control shell that does not either."""

import os
import random
import select
import shlex
import shutil
import signal
import tempfile
import termios
import threading
import time
import unittest

from aircoil_driver import (COMMAND, PROMPTS, QUESTION, SIGN_OFF, TIMEOUT, Pty,
                            wait_until_cooked, wait_until_raw)

EMULATED = len(COMMAND) > 1
VALUES = "20 30 0.5 1\n"
MOVE_TO_ROW_20 = b"\x1b[20;1H"


def name(sig):
    try:
        return signal.Signals(sig).name
    except ValueError:
        return "signal %d" % sig


class AtTheQuestion(unittest.TestCase):
    def start(self, **kw):
        cwd = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, cwd, True)
        t = Pty(cwd=cwd, **kw)
        self.addCleanup(t.close)
        return t

    def at_question(self, **kw):
        t = self.start(**kw)
        t.send(VALUES)
        t.read_until(QUESTION)
        wait_until_raw(t.slave)
        return t

    def assert_killed_by(self, t, sig):
        self.assertEqual(t.wait(), -sig)
        self.assertEqual(t.settings(), t.before, "the terminal as it was found")


def ending_signals():
    sigs = [signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT, signal.SIGUSR1,
            signal.SIGUSR2, signal.SIGALRM, signal.SIGPIPE, signal.SIGXCPU, signal.SIGXFSZ,
            signal.SIGVTALRM, signal.SIGPROF, signal.SIGABRT, signal.SIGSYS, signal.SIGTRAP,
            signal.SIGPOLL, signal.SIGPWR]
    # An emulator numbers the real-time signals of its guest its own way.
    if not EMULATED:
        sigs += [signal.SIGRTMIN, signal.SIGRTMIN + 3, signal.SIGRTMAX]
    return sigs


class DeadlySignals(AtTheQuestion):
    # Each ends the program as it would have, with its own status.
    def test_each_signal_that_ends_a_program(self):
        for sig in ending_signals():
            with self.subTest(signal=name(sig)):
                t = self.at_question()
                os.kill(t.proc.pid, sig)
                self.assert_killed_by(t, sig)

    # A parent that ignores a signal (nohup) still has it ignored.
    def test_ignored_signals_stay_ignored(self):
        t = self.at_question(ignored=(signal.SIGHUP, signal.SIGUSR1))
        for sig in (signal.SIGHUP, signal.SIGUSR1):
            os.kill(t.proc.pid, sig)
        self.assertEqual(t.quiet_for(0.3), b"")
        t.answer("n")
        t.read_until(SIGN_OFF[2])
        self.assertEqual(t.wait(), 0)
        self.assertEqual(t.settings(), t.before)


class Drain(threading.Thread):
    """Reads all that comes on the master, so the program never waits to
    write while the keys flood in."""

    def __init__(self, fd):
        super().__init__(daemon=True)
        self.fd = fd
        self.done = threading.Event()

    def run(self):
        while not self.done.is_set():
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if ready:
                try:
                    if not os.read(self.fd, 65536):
                        return
                except OSError:
                    return


class Race(AtTheQuestion):
    # Each wrong key makes the terminal raw and cooked once more; the signal
    # comes at a random moment among those changes.
    def test_signal_at_a_random_moment_in_a_flood_of_keys(self):
        runs = 25 if EMULATED else 100
        seed = int(os.environ.get("AIRCOIL_RACE_SEED", str(time.time_ns())))
        rng = random.Random(seed)
        sigs = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGUSR1, signal.SIGALRM]
        for run in range(runs):
            sig = rng.choice(sigs)
            delay = rng.uniform(0.0, 0.02)
            with self.subTest(run=run, signal=name(sig), seed=seed):
                t = self.at_question()
                drain = Drain(t.master)
                drain.start()
                try:
                    t.send(b"x" * 1000)
                    time.sleep(delay)
                    os.kill(t.proc.pid, sig)
                    rc = t.proc.wait(timeout=TIMEOUT)
                finally:
                    drain.done.set()
                    drain.join()
                self.assertEqual(rc, -sig)
                self.assertEqual(t.settings(), t.before, "the terminal as it was found")
                t.close()


def stopped(pid):
    with open("/proc/%d/stat" % pid) as f:
        return f.read().rsplit(")", 1)[1].split()[0] in ("T", "t")


class StopAndContinue(AtTheQuestion):
    # dash gives the terminal back to itself after a stop but repairs
    # nothing: what the program leaves is what the user gets.
    @unittest.skipIf(shutil.which("dash") is None, "dash is not installed")
    def test_stop_under_a_job_control_shell(self):
        t = self.start(command=["dash", "-i", "-m"], extra_env={"PS1": "dash$ ", "ENV": ""})
        t.read_until("dash$ ")
        t.send(" ".join(shlex.quote(a) for a in COMMAND) + "\n")
        t.read_until(PROMPTS[0])
        t.send(VALUES)
        t.read_until(QUESTION)
        wait_until_raw(t.slave)
        # As the terminal's suspend key would: to the foreground job.
        os.killpg(os.tcgetpgrp(t.master), signal.SIGTSTP)
        t.read_until("dash$ ")
        wait_until_cooked(t.slave)
        self.assertEqual(t.settings(), t.before, "cooked while stopped")
        t.send("fg\n")
        wait_until_raw(t.slave)
        # Taken without Enter, and not echoed before the cursor moves.
        t.send("n")
        got = t.read_until(SIGN_OFF[2])
        self.assertNotIn(b"n" + MOVE_TO_ROW_20, got)
        t.read_until("dash$ ")
        self.assertEqual(t.settings(), t.before)
        t.send("exit\n")
        self.assertEqual(t.wait(), 0)

    # A stop that cannot be caught leaves the terminal raw; a shell puts its
    # own mode back meanwhile, and the continue makes it raw again.
    def test_continue_after_an_uncaught_stop(self):
        t = self.at_question()
        os.kill(t.proc.pid, signal.SIGSTOP)
        deadline = time.monotonic() + TIMEOUT
        while not stopped(t.proc.pid):
            self.assertLess(time.monotonic(), deadline, "never stopped")
            time.sleep(0.01)
        termios.tcsetattr(t.slave, termios.TCSANOW, t.before)
        os.kill(t.proc.pid, signal.SIGCONT)
        wait_until_raw(t.slave)
        t.send("n")
        got = t.read_until(SIGN_OFF[2])
        self.assertTrue(got.startswith(MOVE_TO_ROW_20), "the key is not echoed: %r" % got)
        self.assertEqual(t.wait(), 0)
        self.assertEqual(t.settings(), t.before)


if __name__ == "__main__":
    unittest.main()
