"""Signals while the continue question waits for its key: whatever ends or
stops the program, the terminal is left as it was found. The program is the
leader of its own pseudo-terminal, so no shell repairs the terminal after
it; the stop is tried under a job-control shell that does not either."""

import copy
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
                            wait_for_mode, wait_until_cooked, wait_until_raw)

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


def wait_until_stopped(pid):
    deadline = time.monotonic() + TIMEOUT
    while not stopped(pid):
        if time.monotonic() > deadline:
            raise AssertionError("never stopped")
        time.sleep(0.005)


def wait_until_keys_raw(fd):
    """Waits for the program's raw mode, told from a line editor's by the
    signal keys, which only the program turns off."""
    wait_for_mode(fd, lambda lflag: not lflag & (termios.ECHO | termios.ICANON | termios.ISIG),
                  "raw for one key", TIMEOUT)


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

    def run_under(self, shell, prompt, extra_env):
        """The shell on the terminal, the program started from it and
        waiting at the question, in raw mode; returns the terminal, the
        shell's own mode at its prompt and the program's process id."""
        t = self.start(command=shell, extra_env=dict(extra_env, PS1=prompt))
        t.read_until(prompt)
        shell_mode = t.settings()
        t.send(" ".join(shlex.quote(a) for a in COMMAND) + "\n")
        t.read_until(PROMPTS[0])
        t.send(VALUES)
        t.read_until(QUESTION)
        wait_until_keys_raw(t.slave)
        return t, shell_mode, os.tcgetpgrp(t.master)

    def assert_mode_stays(self, t, mode, what):
        """The terminal has `mode` and keeps it for a moment."""
        wait_for_mode(t.slave, lambda _: t.settings() == mode, what, TIMEOUT)
        t.quiet_for(0.05)
        self.assertEqual(t.settings(), mode, what)

    def stop_bg_fg_answer(self, t, pid, prompt, shell_mode, set_by_shell=None):
        # A stop that cannot be caught, at the question, from outside.
        os.kill(pid, signal.SIGSTOP)
        wait_until_stopped(pid)
        t.read_until(prompt)
        if set_by_shell is not None:
            # The user's own `stty`, or a shell that sets a mode of its own.
            termios.tcsetattr(t.slave, termios.TCSANOW, set_by_shell)
            shell_mode = set_by_shell
        self.assert_mode_stays(t, shell_mode, "the shell's mode after the stop")
        # Continued in the background, the program reads, and SIGTTIN stops
        # it: the shell's mode stays.
        t.send("bg\n")
        t.read_until(prompt)
        wait_until_stopped(pid)
        self.assert_mode_stays(t, shell_mode, "the shell's mode after bg")
        t.send("fg\n")
        wait_until_keys_raw(t.slave)
        t.send("n")
        got = t.read_until(SIGN_OFF[2])
        self.assertNotIn(b"n" + MOVE_TO_ROW_20, got)
        t.read_until(prompt)

    # bash puts its own line-editing mode on the terminal while a job is
    # stopped, and takes the mode a job leaves as its own when the job
    # ends: a mode written over bash's, or one the program failed to give
    # back, shows at bash's prompt.
    @unittest.skipIf(shutil.which("bash") is None, "bash is not installed")
    def test_stop_bg_and_fg_under_bash(self):
        t, shell_mode, pid = self.run_under(
            ["bash", "--norc", "--noprofile", "-i"], "bash$ ",
            {"INPUTRC": "/dev/null", "HISTFILE": ""})
        self.stop_bg_fg_answer(t, pid, "bash$ ", shell_mode)
        self.assert_mode_stays(t, shell_mode, "bash's mode after the program's end")
        t.send("exit\n")
        self.assertEqual(t.wait(), 0)

    # dash sets no mode of its own: a stop that cannot be caught leaves the
    # terminal raw, and the user sets a mode by hand. The program must keep
    # off it in the background, and give back the mode it found at its end.
    @unittest.skipIf(shutil.which("dash") is None, "dash is not installed")
    def test_stop_bg_and_fg_under_dash(self):
        t, _, pid = self.run_under(["dash", "-i", "-m"], "dash$ ", {"ENV": ""})
        by_hand = copy.deepcopy(t.before)
        by_hand[3] ^= termios.ECHOCTL
        self.stop_bg_fg_answer(t, pid, "dash$ ", None, set_by_shell=by_hand)
        self.assertEqual(t.settings(), t.before, "the mode the program found")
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
