"""Sessions through pipes and files: the exact bytes the program writes."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

from aircoil_driver import (COMMAND, Pty, PROMPTS, QUESTION, SINGLE_BYTE_LOCALES, TIMEOUT, crlf,
                            cycle_text, env, make_locale, results, run_piped, sign_off_text)


def read_file(path):
    with open(path, "rb") as f:
        return f.read()


def wait_for(path, wanted, timeout=TIMEOUT):
    """Waits until the file at `path` holds `wanted` (bytes)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if wanted in read_file(path):
            return
        time.sleep(0.02)
    raise AssertionError("%r never reached %s" % (wanted, path))


class PipedSessions(unittest.TestCase):
    def test_one_cycle_then_the_end_of_input_answers_n(self):
        out, err, rc = run_piped(b"20\n30\n0.5\n1\n")
        self.assertEqual(out, crlf(cycle_text(298, "20.121885") + sign_off_text()))
        self.assertEqual(err, b"")
        self.assertEqual(rc, 0)

    def test_four_values_on_one_line(self):
        out, _, rc = run_piped(b"  50 100 1 10   \n")
        self.assertEqual(out, crlf(cycle_text(660, "111.589325") + sign_off_text()))
        self.assertEqual(rc, 0)

    def test_carriage_returns_in_the_input_are_dropped(self):
        out, _, rc = run_piped(b"20\r\n30\r\n0.5\r\n0.001\r\n")
        self.assertIn(crlf(results(10, "0.644026")), out)
        self.assertEqual(rc, 0)

    def test_turn_limit_is_reported_and_the_dialogue_goes_on(self):
        out, err, rc = run_piped(b"20 30 0.5 1000000\n")
        expected = ("".join(PROMPTS) + "\nA kívánt induktivitás 32767 menettel sem érhető el.\n" +
                    "\n" + QUESTION + sign_off_text())
        self.assertEqual(out, crlf(expected))
        self.assertEqual((err, rc), (b"", 0))

    # Nothing from a 1A byte on is read: the wire diameter and the inductance
    # keep their start values, zero, and a zero wire diameter faults.
    def test_control_z_ends_the_input(self):
        out, err, rc = run_piped(b"20 30\x1a 0.5 1\n")
        self.assertEqual(out, crlf("".join(PROMPTS)))
        self.assertEqual(err, b"Floating point error: Divide by 0.\r\nAbnormal program termination\r\n")
        self.assertEqual(rc, 3)

    def test_empty_input_faults_on_the_zero_start_values(self):
        out, err, rc = run_piped(b"")
        self.assertEqual(out, crlf("".join(PROMPTS)))
        self.assertTrue(err.startswith(b"Floating point error: Domain."))
        self.assertEqual(rc, 3)


class FileOutput(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.path = os.path.join(self.dir, "out")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_every_line_end_is_crlf_and_the_last_line_has_none(self):
        with open(self.path, "wb") as f:
            _, _, rc = run_piped(b"20\n30\n0.5\n1\n", stdout=f)
        data = read_file(self.path)
        self.assertEqual(rc, 0)
        self.assertEqual(data, crlf(cycle_text(298, "20.121885") + sign_off_text()))
        self.assertEqual(data.count(b"\n"), data.count(b"\r\n"))
        self.assertTrue(data.endswith(sign_off_text().split("\n")[-1].encode()))

    # The second cycle's first read fails on "abc": that cycle runs without
    # waiting, on the first cycle's values converted once more.
    def test_failed_read_in_the_second_cycle(self):
        with open(self.path, "wb") as f:
            p = subprocess.Popen(COMMAND, stdin=subprocess.PIPE, stdout=f, stderr=subprocess.PIPE,
                                 env=env(), start_new_session=True)
        try:
            p.stdin.write(b"20 30 0.5 1\n")
            p.stdin.flush()
            # The fourth prompt is handed on before the fourth read: by then
            # the line is in the reader's buffer and the next byte is a key.
            wait_for(self.path, PROMPTS[3].encode())
            p.stdin.write(b"I")
            p.stdin.flush()
            wait_for(self.path, (QUESTION + PROMPTS[0]).encode())
            _, err = p.communicate(b"abc\n", timeout=TIMEOUT)
            self.assertEqual((err, p.returncode), (b"", 0))
        finally:
            if p.poll() is None:
                p.kill()
        expected = cycle_text(298, "20.121885") + cycle_text(298, "0.020122") + sign_off_text()
        self.assertEqual(read_file(self.path), crlf(expected))


class FailedOutput(unittest.TestCase):
    # /dev/full takes nothing: the program goes on to its normal end, and
    # there says that its output was lost.
    def test_full_device_goes_on_to_the_end_and_says_so(self):
        with open("/dev/full", "wb") as f:
            _, err, rc = run_piped(b"20 30 0.5 1\n", stdout=f)
        self.assertEqual((err, rc), (b"aircoil: write error: No space left on device\n", 4))


class Encodings(unittest.TestCase):
    def test_c_and_posix_locales_get_utf8(self):
        for locale in ("C", "POSIX", "C.UTF-8"):
            with self.subTest(locale=locale):
                out, _, _ = run_piped(b"20 30 0.5 1\n", env=env(LC_ALL=locale))
                self.assertEqual(out, crlf(cycle_text(298, "20.121885") + sign_off_text()))

    # Locales with a single-byte charset, made for the test with localedef.
    def test_latin2_and_code_page_852_locales(self):
        if shutil.which("localedef") is None:
            self.skipTest("localedef is not installed")
        with tempfile.TemporaryDirectory() as locales:
            for name, charmap, codec in SINGLE_BYTE_LOCALES:
                with self.subTest(charmap=charmap):
                    self.assertIsNone(make_locale(locales, name, charmap))
                    out, _, _ = run_piped(b"20 30 0.5 1\n",
                                          env=env(LOCPATH=locales, LC_ALL=name))
                    text = cycle_text(298, "20.121885") + sign_off_text()
                    self.assertEqual(out, text.replace("\n", "\r\n").encode(codec))


if __name__ == "__main__":
    unittest.main()


class LanguageAsked(unittest.TestCase):
    """--lang alone asks for the dialogue in that language: hu is the
    dialogue as it always is, en its English text, y answering yes."""

    ENGLISH_PROMPTS = ["The bobbin's inner diameter (mm) : ", "The bobbin's length (mm) : ",
                       "The wire's diameter (mm) : ", "The air-core coil's inductance (mH) : "]
    ENGLISH_QUESTION = "Go on? (Y\\N) "

    def run_with(self, args, stdin_bytes):
        p = subprocess.run(COMMAND + args, input=stdin_bytes, capture_output=True, env=env(),
                           start_new_session=True, timeout=TIMEOUT)
        return p.stdout, p.stderr, p.returncode

    def test_hungarian_is_the_dialogue_byte_for_byte(self):
        for args in (["--lang", "hu"], ["--lang=hu"]):
            with self.subTest(args=args):
                self.assertEqual(self.run_with(args, b"20 30 0.5 1\nin20 30 0.5 0.001\nn"),
                                 run_piped(b"20 30 0.5 1\nin20 30 0.5 0.001\nn"))

    def test_english_asks_in_english_and_y_goes_on(self):
        out, err, rc = self.run_with(["--lang", "en"], b"20 30 0.5 1\n")
        cycle = ("".join(self.ENGLISH_PROMPTS) +
                 "\nTurns : 298\nWire length needed : 20.121885 metres\n\n" +
                 self.ENGLISH_QUESTION)
        sign_off = sign_off_text().replace("Készűlt: Budapest, 2026 ", "Made in Budapest, 2026 ")
        self.assertEqual(out, crlf(cycle + sign_off))
        self.assertEqual((err, rc), (b"", 0))
        # The turn limit, in English too.
        out, _, _ = self.run_with(["--lang=en"], b"20 30 0.5 1e9\n")
        self.assertIn(crlf("\n32767 turns do not reach the inductance wanted.\n"), out)
        # At the terminal, y goes on; i does not, and asks again.
        t = Pty(command=COMMAND + ["--lang", "en"])
        self.addCleanup(t.close)
        t.read_until(self.ENGLISH_PROMPTS[0])
        t.send("20 30 0.5 1\n")
        t.read_until(self.ENGLISH_QUESTION)
        t.answer("i")
        t.read_until(self.ENGLISH_QUESTION)
        t.answer("y")
        t.read_until(self.ENGLISH_PROMPTS[0])
        t.send("20 30 0.5 0.001\n")
        t.read_until("Wire length needed : 0.644026 metres")
        t.read_until(self.ENGLISH_QUESTION)
        t.answer("n")
        t.read_until("Made in Budapest, 2026")
        self.assertEqual(t.wait(), 0)

    def test_a_language_it_lacks_is_refused(self):
        out, err, rc = self.run_with(["--lang", "de"], b"")
        self.assertEqual((out, rc), (b"", 2))
        self.assertEqual(err, b"aircoil: --lang must be en or hu: 'de'\nTry 'aircoil --help'.\n")
