"""The command line: --help, --version, one calculation from four
arguments, and a wrong command line; each with its exact bytes, its exit
status, and the terminal left alone."""

import fcntl
import os
import pty
import resource
import select
import shutil
import signal
import subprocess
import tempfile
import termios
import unittest

from aircoil_driver import (COMMAND, FAULT_TAIL, SINGLE_BYTE_LOCALES, TIMEOUT, env,
                            make_locale, wait_until_waiting_or_gone)


def run(*args, **extra_env):
    """One run with the given arguments, standard input empty, no terminal."""
    p = subprocess.run(COMMAND + list(args), stdin=subprocess.DEVNULL, capture_output=True,
                       env=env(**extra_env), start_new_session=True, timeout=TIMEOUT)
    return p.stdout, p.stderr, p.returncode


def result_lines(turns, metres):
    return "A menetszám : %s\nA szükséges vezetékhossz : %s méter\n" % (turns, metres)


LIMIT_LINE = "aircoil: 32767 turns do not reach the inductance wanted\n"
LIMIT_LINE_HU = "aircoil: a kívánt induktivitás 32767 menettel sem érhető el\n"


def try_help(problem):
    return ("aircoil: %s\nTry 'aircoil --help'.\n" % problem).encode()


class Help(unittest.TestCase):
    def test_english_outside_a_hungarian_locale(self):
        for extra in ({"LC_ALL": "C.UTF-8"}, {"LC_ALL": "", "LANG": "en_US.UTF-8"},
                      {"LC_ALL": "C", "LANG": "hu_HU.UTF-8"}):
            with self.subTest(env=extra):
                out, err, rc = run("--help", **extra)
                self.assertEqual((err, rc), (b"", 0))
                self.assertTrue(out.startswith(b"Usage: aircoil\n"), out[:40])
                self.assertIn(b"\n       aircoil [--json] D L CU IND\n", out)
                self.assertIn(b"\n       aircoil --report [--json] [--copper MM] D L CU IND\n", out)
                self.assertIn(b"\n       aircoil --turns [--json] [--copper MM] N D L CU\n", out)
                self.assertTrue(out.endswith(b"Examples: aircoil 20 30 0.5 1\n"
                                             b"          aircoil --report 20 30 0.5 1\n"
                                             b"          aircoil --report 2cm 3cm 18awg 1000uH\n"
                                             b"          aircoil --turns 298 20 30 0.5\n"
                                             b"          aircoil --report --units imperial"
                                             b" --temperature 85 20 30 24awg 1\n"
                                             b"          echo '--report 20 30 0.5 1' | aircoil --batch\n"))
                self.assertIn(b"\n  CU   overall diameter of the wire, enamel included", out)
                self.assertIn(b"; 4 output lost (a write\nerror", out)
                self.assertNotIn(b"\r", out)

    # LC_ALL, else LC_MESSAGES, else LANG: the first one set and not empty.
    def test_hungarian_under_a_hungarian_locale(self):
        for extra in ({"LC_ALL": "hu_HU.UTF-8"}, {"LC_ALL": "", "LANG": "hu_HU.UTF-8"},
                      {"LC_ALL": "", "LC_MESSAGES": "hu_HU.UTF-8", "LANG": "en_US.UTF-8"}):
            with self.subTest(env=extra):
                out, err, rc = run("--help", **extra)
                self.assertEqual((err, rc), (b"", 0))
                self.assertTrue(out.startswith("Használat: aircoil\n".encode()), out[:40])
                self.assertIn("\n           aircoil --report [--json] [--copper MM] D L CU IND\n"
                              .encode(), out)
                self.assertTrue(out.endswith("Példák: aircoil 20 30 0.5 1\n"
                                             "        aircoil --report 20 30 0.5 1\n"
                                             "        aircoil --report 2cm 3cm 18awg 1000uH\n"
                                             "        aircoil --turns 298 20 30 0.5\n"
                                             "        aircoil --report --units imperial"
                                             " --temperature 85 20 30 24awg 1\n"
                                             "        echo '--report 20 30 0.5 1' | aircoil --batch\n".encode()))
                self.assertIn("; 4 a kimenet elveszett (írási hiba,\n".encode(), out)
                self.assertNotIn(b"\r", out)

    def test_help_wins_over_everything_after_it(self):
        out, err, rc = run("--help", "--bogus", "20x", LC_ALL="C.UTF-8")
        self.assertEqual((err, rc), (b"", 0))
        self.assertTrue(out.startswith(b"Usage: aircoil\n"))


class Version(unittest.TestCase):
    def test_version_and_licence(self):
        out, err, rc = run("--version")
        self.assertEqual((err, rc), (b"", 0))
        self.assertRegex(out, rb"\Aaircoil [0-9]+\.[0-9]+\.[0-9]+\n")
        self.assertIn(b"\nLicense: MIT (Expat)", out)
        self.assertTrue(out.endswith(b"\n"))
        self.assertNotIn(b"\r", out)


class Calculation(unittest.TestCase):
    def test_result_lines(self):
        cases = [
            # d       l     Cu     L       turns  metres
            ("20",   "30",  "0.5", "1",    298,   "20.121885"),
            ("10",   "20",  "0.3", "0.1",  151,   "4.981313"),
            ("5",    "10",  "0.2", "0.01", 68,    "1.122176"),
            ("50",   "100", "1",   "10",   660,   "111.589325"),
            ("20",   "30",  "0.5", "0.001", 10,   "0.644026"),
            # The dialogue's number syntax, a sign and an exponent included.
            ("+2e1", "30.", ".5",  "1e0",  298,   "20.121885"),
            # No bore at all, and the wire as wide as the bobbin.
            ("0",    "20",  "0.5", "1",    721,   "10.774127"),
            ("10",   "1",   "1",   "0.01", 20,    "1.228363"),
        ]
        for *values, turns, metres in cases:
            with self.subTest(values=values):
                out, err, rc = run(*values)
                self.assertEqual((out, err, rc), (result_lines(turns, metres).encode(), b"", 0))

    def test_single_byte_locales(self):
        if shutil.which("localedef") is None:
            self.skipTest("localedef is not installed")
        with tempfile.TemporaryDirectory() as locales:
            for name, charmap, codec in SINGLE_BYTE_LOCALES:
                with self.subTest(charmap=charmap):
                    self.assertIsNone(make_locale(locales, name, charmap))
                    out, _, rc = run("20", "30", "0.5", "1", LOCPATH=locales, LC_ALL=name)
                    self.assertEqual((out, rc), (result_lines(298, "20.121885").encode(codec), 0))
                    out, _, rc = run("--help", LOCPATH=locales, LC_ALL=name)
                    self.assertTrue(out.startswith("Használat: aircoil\n".encode(codec)))
                    self.assertIn("vesszővel".encode(codec), out)
                    # The culprit is quoted as it came, in the locale's own
                    # charset; only the program's words are converted.
                    out, err, rc = run(*["é".encode(codec), "30", "0.5", "1"],
                                       LOCPATH=locales, LC_ALL=name)
                    self.assertEqual((out, rc), (b"", 2))
                    self.assertEqual(err, "aircoil: nem szám: 'é'\nPróbálja ki: 'aircoil --help'.\n"
                                     .encode(codec))

    # A problem, not a result: on the standard error stream in the help's
    # language, nothing on standard output.
    def test_turn_limit(self):
        out, err, rc = run("20", "30", "0.5", "1000000", LC_ALL="C.UTF-8")
        self.assertEqual((out, err, rc), (b"", LIMIT_LINE.encode(), 1))
        out, err, rc = run("20", "30", "0.5", "1000000", LC_ALL="hu_HU.UTF-8")
        self.assertEqual((out, err, rc), (b"", LIMIT_LINE_HU.encode(), 1))

    # The fault lines are the dialogue's, byte for byte. Values that the
    # checks let through can still overflow the search's single precision;
    # a zero length or wire is refused before it could divide by zero.
    def test_faults(self):
        cases = [
            # d       l       Cu   L       fault line
            ("3e38", "1",    "1", "3e38", "Overflow"),
            ("0",    "1e38", "1e38", "3e38", "Overflow"),
        ]
        for *values, name in cases:
            with self.subTest(values=values):
                out, err, rc = run(*values)
                self.assertEqual(out, b"")
                self.assertEqual(err, ("Floating point error: %s.\r\n" % name + FAULT_TAIL).encode())
                self.assertEqual(rc, 3)


class WrongCommandLine(unittest.TestCase):
    def test_each_problem_is_named(self):
        cases = [
            (["--bogus"], "unknown option: '--bogus'"),
            (["-x"], "unknown option: '-x'"),
            (["20", "--verbose", "0.5", "1"], "unknown option: '--verbose'"),
            (["20"], "4 values wanted (D L CU IND), given: 1"),
            (["20", "30"], "4 values wanted (D L CU IND), given: 2"),
            (["20", "30", "0.5"], "4 values wanted (D L CU IND), given: 3"),
            (["20", "30", "0.5", "1", "2"], "4 values wanted (D L CU IND), given: 5"),
            (["abc", "30", "0.5", "1"], "not a number: 'abc'"),
            (["20x", "30", "0.5", "1"], "not a number: '20x'"),
            (["20,5", "30", "0.5", "1"], "D has a decimal comma: '20,5'; write '20.5'"),
            (["20", "30", "0.5", "1e"], "not a number: '1e'"),
            (["20", " 30", "0.5", "1"], "not a number: ' 30'"),
        ]
        for args, problem in cases:
            with self.subTest(args=args):
                out, err, rc = run(*args, LC_ALL="C.UTF-8")
                self.assertEqual((out, err, rc), (b"", try_help(problem), 2))

    def test_a_refusal_names_what_is_wrong(self):
        # The order of a gauge's letters, a unit on an IEC size, --copper
        # where nothing takes it, an option in place of an option's value,
        # and an earlier value that a later one would hide.
        cases = [
            (["20", "30", "awg22", "1"],
             "CU puts the gauge's number first, as in 22awg or 24swg/g1: 'awg22'"),
            (["20", "30", "0.5mm/g2", "1"],
             "CU gives an IEC 60317 size in mm without a unit, as in 0.5/g2: '0.5mm/g2'"),
            (["--copper", "0.4", "20", "30", "0.5", "1"],
             "option only for --report, --turns or --design: '--copper'"),
            (["--copper", "--json", "--copper", "0.4", "20", "30", "0.5", "1"],
             "option needs a value: '--copper'"),
            (["--report", "--copper", "x", "--copper", "0.4", "20", "30", "0.5", "1"],
             "not a number: 'x'"),
            (["--design", "1mH", "--wire", "--json"], "option needs a value: '--wire'"),
        ]
        for args, problem in cases:
            with self.subTest(args=args):
                out, err, rc = run(*args, LC_ALL="C.UTF-8")
                self.assertEqual((out, err, rc), (b"", try_help(problem), 2))

    def test_h_is_the_help(self):
        self.assertEqual(run("-h", LC_ALL="C.UTF-8"), run("--help", LC_ALL="C.UTF-8"))
        out, _, rc = run("-h", LC_ALL="C.UTF-8")
        self.assertEqual(rc, 0)
        self.assertTrue(out.startswith(b"Usage: aircoil"))

    def test_in_hungarian_under_a_hungarian_locale(self):
        out, err, rc = run("20x", "30", "0.5", "1", LC_ALL="hu_HU.UTF-8")
        self.assertEqual((out, rc), (b"", 2))
        self.assertEqual(err, "aircoil: nem szám: '20x'\nPróbálja ki: 'aircoil --help'.\n".encode())


class LostOutput(unittest.TestCase):
    """Output that does not arrive is never a success: one line naming the
    reason on the standard error stream, and status 4."""

    def run_into(self, args, stdout, preexec=None, stderr=subprocess.PIPE, **extra_env):
        p = subprocess.run(COMMAND + list(args), stdin=subprocess.DEVNULL, stdout=stdout,
                           stderr=stderr, env=env(**extra_env), start_new_session=True,
                           preexec_fn=preexec, timeout=TIMEOUT)
        return p.stderr, p.returncode

    # Every command line that writes to standard output, and each language.
    def test_full_disk(self):
        cases = [
            # arguments                      LC_ALL          the line on the error stream
            (["20", "30", "0.5", "1"],       "C.UTF-8",      "write error"),
            (["--report", "20", "30", "0.5", "1"], "C.UTF-8", "write error"),
            (["--turns", "298", "20", "30", "0.5"], "C.UTF-8", "write error"),
            (["--json", "20", "30", "0.5", "1"], "C.UTF-8",  "write error"),
            (["--help"],                     "C.UTF-8",      "write error"),
            (["--version"],                  "C.UTF-8",      "write error"),
            (["20", "30", "0.5", "1"],       "hu_HU.UTF-8",  "írási hiba"),
            (["--help"],                     "hu_HU.UTF-8",  "írási hiba"),
        ]
        for args, locale, words in cases:
            with self.subTest(args=args, locale=locale):
                with open("/dev/full", "wb") as full:
                    err, rc = self.run_into(args, full, LC_ALL=locale)
                self.assertEqual(err, ("aircoil: %s: No space left on device\n" % words).encode())
                self.assertEqual(rc, 4)

    # A reader that has gone: with SIGPIPE ignored the write fails with
    # EPIPE; with it at its default the signal ends the program, silently.
    def test_closed_pipe(self):
        for ignored, status, line in ((True, 4, b"aircoil: write error: Broken pipe\n"),
                                      (False, -signal.SIGPIPE, b"")):
            with self.subTest(sigpipe_ignored=ignored):
                r, w = os.pipe()
                os.close(r)
                try:
                    err, rc = self.run_into(
                        ["20", "30", "0.5", "1"], w,
                        lambda i=ignored: signal.signal(signal.SIGPIPE,
                                                        signal.SIG_IGN if i else signal.SIG_DFL))
                finally:
                    os.close(w)
                self.assertEqual((err, rc), (line, status))

    # `ulimit -f 0` with SIGXFSZ ignored: the file takes nothing.
    def test_file_size_limit(self):
        def no_file_size():
            resource.setrlimit(resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)

        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "f")
            with open(path, "wb") as f:
                err, rc = self.run_into(["20", "30", "0.5", "1"], f, no_file_size)
            self.assertEqual((err, rc), (b"aircoil: write error: File too large\n", 4))
            self.assertEqual(os.path.getsize(path), 0)

    # When the error stream fails as well, the status alone tells; a wrong
    # command line keeps its own.
    def test_error_stream_full_too(self):
        for args, status in ((["20", "30", "0.5", "1"], 4), (["--bogus"], 2)):
            with self.subTest(args=args):
                with open("/dev/full", "wb") as full:
                    _, rc = self.run_into(args, full, stderr=full)
                self.assertEqual(rc, status)

    # A parent left the pipe non-blocking with 20 bytes of room: the result
    # waits for the reader and arrives whole.
    def test_non_blocking_pipe_with_little_room(self):
        r, w = os.pipe()
        self.addCleanup(os.close, r)
        fcntl.fcntl(w, fcntl.F_SETFL, fcntl.fcntl(w, fcntl.F_GETFL) | os.O_NONBLOCK)
        filler = 0
        try:
            while True:
                filler += os.write(w, b"." * (4096 if filler < 60000 else 1))
        except BlockingIOError:
            pass
        # Room for 20 bytes, not the 66 of the result.
        os.read(r, 20)
        filler -= 20
        try:
            p = subprocess.Popen(COMMAND + ["20", "30", "0.5", "1"], stdin=subprocess.DEVNULL,
                                 stdout=w, stderr=subprocess.PIPE, env=env(),
                                 start_new_session=True)
        finally:
            os.close(w)
        try:
            wait_until_waiting_or_gone(p.pid)
            got = b""
            while True:
                chunk = os.read(r, 65536)
                if not chunk:
                    break
                got += chunk
            err = p.stderr.read()
            rc = p.wait(timeout=TIMEOUT)
        finally:
            if p.poll() is None:
                p.kill()
            p.stderr.close()
        self.assertEqual(got[:filler], b"." * filler)
        self.assertEqual(got[filler:], result_lines(298, "20.121885").encode())
        self.assertEqual((err, rc), (b"", 0))


class TerminalLeftAlone(unittest.TestCase):
    """The program as the leader of a session whose controlling terminal is
    a pseudo-terminal: with standard output and error elsewhere, nothing
    reaches the screen, no key is awaited and the settings stay."""

    def run_on_terminal(self, args, stdout=subprocess.PIPE):
        master, slave = pty.openpty()
        self.addCleanup(os.close, master)
        self.addCleanup(os.close, slave)
        before = termios.tcgetattr(slave)

        def become_session_leader():
            os.setsid()
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)

        p = subprocess.Popen(COMMAND + args, stdin=slave, stdout=stdout, stderr=subprocess.PIPE,
                             env=env(), preexec_fn=become_session_leader, close_fds=True)
        # Nothing typed: the program must end on its own.
        out, err = p.communicate(timeout=TIMEOUT)
        screen = b""
        while select.select([master], [], [], 0.2)[0]:
            try:
                chunk = os.read(master, 4096)
            except OSError:
                break
            if not chunk:
                break
            screen += chunk
        self.assertEqual(termios.tcgetattr(slave), before)
        return out, err, p.returncode, screen

    def test_nothing_on_the_screen(self):
        for args, status in ((["20", "30", "0.5", "1"], 0), (["20", "30", "0.5", "1000000"], 1),
                             (["--help"], 0), (["--version"], 0), (["--bogus"], 2),
                             (["20"], 2), (["3e38", "1", "1", "3e38"], 3),
                             (["--report", "20", "30", "0.5", "1"], 0)):
            with self.subTest(args=args):
                out, err, rc, screen = self.run_on_terminal(args)
                self.assertEqual(rc, status)
                self.assertEqual(screen, b"")
                self.assertTrue(out or err)
                if status == 2:
                    self.assertEqual(out, b"")

    # With standard output on the terminal the result lines are all it
    # shows: no clear, no cursor move (the terminal itself turns LF into
    # CR LF).
    def test_result_on_the_terminal_alone(self):
        master, slave = pty.openpty()
        self.addCleanup(os.close, master)
        try:
            out, err, rc, screen = self.run_on_terminal(["20", "30", "0.5", "1"], stdout=slave)
        finally:
            os.close(slave)
        self.assertEqual((err, rc), (b"", 0))
        wanted = result_lines(298, "20.121885").replace("\n", "\r\n").encode()
        got = b""
        while len(got) < len(wanted) and select.select([master], [], [], TIMEOUT)[0]:
            got += os.read(master, 4096)
        self.assertEqual(got, wanted)
        self.assertNotIn(b"\x1b", got)


if __name__ == "__main__":
    unittest.main()


class LanguageOption(unittest.TestCase):
    """--lang en|hu over the locale, in every form of the command line."""

    def test_every_form_in_the_language_asked(self):
        for args in (["--report", "20", "30", "0.5", "1"], ["--turns", "298", "20", "30", "0.5"],
                     ["--design", "0.01mH", "--max-ohm", "0.05"], ["--help"], ["20x", "30", "0.5", "1"],
                     ["20", "30", "0.5", "1e9"]):
            with self.subTest(args=args):
                self.assertEqual(run("--lang", "en", *args, LC_ALL="hu_HU.UTF-8"),
                                 run(*args, LC_ALL="C.UTF-8"))
                self.assertEqual(run(*args, "--lang=hu", LC_ALL="C.UTF-8"),
                                 run(*args, LC_ALL="hu_HU.UTF-8"))

    def test_a_missing_or_unknown_language(self):
        self.assertEqual(run("20", "30", "0.5", "1", "--lang", LC_ALL="C.UTF-8"),
                         (b"", try_help("option needs a value: '--lang'"), 2))
        self.assertEqual(run("--lang", "--report", "20", "30", "0.5", "1", LC_ALL="C.UTF-8"),
                         (b"", try_help("--lang must be en or hu: '--report'"), 2))
