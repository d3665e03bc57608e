"""Sessions at a real pseudo-terminal: what is on the screen while the
program waits, how keys answer, and the terminal left as it was found."""

import os
import shutil
import signal
import subprocess
import tempfile
import unittest

from aircoil_driver import (CLEAR, PROMPTS, QUESTION, SIGN_OFF, TERMINFO, Pty, crlf, results)

# The terminal's own output processing turns each LF into CR LF, so a CR LF
# from the program reaches the screen as CR CR LF; typed lines are echoed
# with CR LF.
def screen(text):
    return text.replace("\n", "\r\r\n").encode("utf-8")


class TerminalTest(unittest.TestCase):
    rows = 25

    def setUp(self):
        self.t = Pty(rows=self.rows)
        self.addCleanup(self.t.close)

    def type_cycle(self, values=("20", "30", "0.5", "1"), first_prompt_seen=False):
        for i, (prompt, value) in enumerate(zip(PROMPTS, values)):
            if i > 0 or not first_prompt_seen:
                self.t.read_until(prompt)
            self.t.send(value + "\n")
        self.t.read_until(QUESTION)

    def finish(self, key="n"):
        self.t.answer(key)
        self.t.read_until(SIGN_OFF[2])
        self.assertEqual(self.t.wait(), 0)
        self.assertEqual(self.t.settings(), self.t.before)


class Dialogue(TerminalTest):
    def test_each_prompt_and_the_question_wait_on_the_screen(self):
        first = self.t.read_until(PROMPTS[0])
        self.assertEqual(first, CLEAR + PROMPTS[0].encode())
        self.assertEqual(self.t.quiet_for(), b"", "nothing after the prompt while it waits")
        self.t.send("20\n")
        self.assertEqual(self.t.read_until(PROMPTS[1]), b"20\r\n" + PROMPTS[1].encode())
        self.t.send("30\n")
        self.t.read_until(PROMPTS[2])
        self.t.send("0.5\n")
        self.t.read_until(PROMPTS[3])
        self.t.send("1\n")
        got = self.t.read_until(QUESTION)
        self.assertEqual(got, b"1\r\n" + screen(results(298, "20.121885") + "\n" + QUESTION))
        self.assertEqual(self.t.quiet_for(), b"")
        self.t.answer("n")
        # The answer key is not echoed: the cursor move comes first.
        tail = self.t.read_until(SIGN_OFF[2])
        self.assertEqual(tail, b"\x1b[20;1H" + screen("\n".join(SIGN_OFF)))
        self.assertEqual(self.t.wait(), 0)

    def test_four_values_on_one_line_at_the_first_prompt(self):
        self.t.read_until(PROMPTS[0])
        self.t.send("20 30 0.5 1\n")
        got = self.t.read_until(QUESTION)
        self.assertEqual(got, b"20 30 0.5 1\r\n" + "".join(PROMPTS[1:]).encode() +
                         screen(results(298, "20.121885") + "\n" + QUESTION))
        self.finish()

    def test_i_repeats_the_cycle_on_a_cleared_screen(self):
        self.type_cycle()
        for key in ("i", "I"):
            with self.subTest(key=key):
                self.t.answer(key)
                self.assertEqual(self.t.read_until(PROMPTS[0]), CLEAR + PROMPTS[0].encode())
                self.type_cycle(first_prompt_seen=True)
        self.finish("N")


class Keys(TerminalTest):
    # Each of these keys asks the question once more per value it gives.
    def test_keys_that_do_not_answer(self):
        cases = [
            ("a wrong key", "x", 1),
            ("Ctrl-C", "\x03", 1),
            ("Escape", "\x1b", 1),
            ("a cursor key", "\x1b[A", 2),
            ("F1", "\x1bOP", 2),
            ("the accented i, UTF-8", "í", 2),
            ("the accented I, code page 852", b"\xd6", 1),
            ("an unknown sequence", "\x1b[Z", 1),
        ]
        self.type_cycle()
        for name, key, repeats in cases:
            with self.subTest(name):
                self.t.answer(key)
                got = self.t.read_until(QUESTION)
                for _ in range(repeats - 1):
                    got += self.t.read_until(QUESTION)
                self.assertEqual(got, screen("\n" + QUESTION) * repeats)
                self.assertEqual(self.t.quiet_for(), b"")
        self.finish()

    # PgUp's scan code 49 is "I": it gives 0, then the code, which answers.
    def test_page_up_answers_as_i(self):
        self.type_cycle()
        self.t.answer("\x1b[5~")
        got = self.t.read_until(PROMPTS[0])
        self.assertEqual(got, screen("\n" + QUESTION) + CLEAR + PROMPTS[0].encode())
        self.type_cycle(first_prompt_seen=True)
        self.finish()

    # Keys typed with the values, before the question, are on the terminal's
    # input already and answer it.
    def test_answer_typed_ahead(self):
        self.t.read_until(PROMPTS[0])
        self.t.send("20 30 0.5 1\n")
        self.t.send("n")
        self.t.read_until(SIGN_OFF[2])
        self.assertEqual(self.t.wait(), 0)


class EndOfInput(TerminalTest):
    # Ctrl-D at the first prompt of the second cycle: that cycle runs on the
    # values converted once more, and the keys still answer.
    def test_ctrl_d_ends_the_number_input(self):
        self.type_cycle()
        self.t.answer("i")
        self.t.read_until(PROMPTS[0])
        self.t.send("\x04")
        got = self.t.read_until(QUESTION)
        self.assertEqual(got, "".join(PROMPTS[1:]).encode() +
                         screen(results(298, "0.020122") + "\n" + QUESTION))
        self.finish()


class TerminalGivenBack(TerminalTest):
    def test_sigterm_at_the_question(self):
        self.type_cycle()
        self.t.signal(signal.SIGTERM)
        self.assertEqual(self.t.wait(), -signal.SIGTERM)
        self.assertEqual(self.t.settings(), self.t.before)

    def test_sighup_at_the_question(self):
        self.type_cycle()
        self.t.signal(signal.SIGHUP)
        self.assertEqual(self.t.wait(), -signal.SIGHUP)
        self.assertEqual(self.t.settings(), self.t.before)

    # The interrupt key while a value is typed ends the program at once.
    def test_interrupt_key_while_typing_a_value(self):
        self.t.read_until(PROMPTS[0])
        self.t.send("12\x03")
        self.assertEqual(self.t.wait(), -signal.SIGINT)
        self.assertEqual(self.t.settings(), self.t.before)


class TerminalTypes(unittest.TestCase):
    """The screen control the terminal named by TERM understands, and none
    where it understands none; the dialogue is the same everywhere."""

    def session(self, term, key, **extra_env):
        """All that reached the screen in one cycle answered with `key` and
        then N."""
        t = Pty(extra_env=dict(extra_env, TERM=term))
        self.addCleanup(t.close)
        got = t.read_until(PROMPTS[0])
        t.send("20 30 0.5 1\n")
        got += t.read_until(QUESTION)
        # Together, so that N is on the terminal's input, not echoed, before
        # the program gives the terminal back after the first key.
        t.answer(key + "n")
        got += t.read_until(SIGN_OFF[2])
        self.assertEqual(t.wait(), 0)
        self.assertEqual(t.settings(), t.before)
        return got

    @staticmethod
    def screen_of(clear, key_repeats, move):
        return (clear + PROMPTS[0].encode() + b"20 30 0.5 1\r\n" + "".join(PROMPTS[1:]).encode() +
                screen(results(298, "20.121885") + ("\n" + QUESTION) * (1 + key_repeats)) +
                move + screen("\n".join(SIGN_OFF)))

    # Not one escape byte where the terminal has no control sequences (an
    # Emacs shell buffer, a serial console), and the results still right.
    def test_no_control_sequences_without_a_capable_terminal(self):
        terms = [("dumb", "dumb"), ("no TERM", None), ("empty TERM", "")]
        if TERMINFO:
            terms.append(("unknown TERM", "aircoil-no-such-terminal"))
        for name, term in terms:
            with self.subTest(name):
                got = self.session(term, "x")
                self.assertNotIn(b"\x1b", got)
                self.assertEqual(got, self.screen_of(b"", 1, b""))

    # A VT52 has sequences of its own, for the screen and for its keys: ESC A
    # is its Up, 0 and then 48, which asks the question twice. Its cursor
    # address is ESC Y, then row and column, each counted from 0 plus 32.
    @unittest.skipUnless(TERMINFO, "the build has no terminfo")
    def test_the_terminals_own_sequences(self):
        got = self.session("vt52", "\x1bA")
        self.assertEqual(got, self.screen_of(b"\x1bH\x1bJ", 2, b"\x1bY3 "))

    # Entries that cannot give a screen sequence for the program's numbers:
    # tparm would take the row of a cup that wants a string (%s, %l) for a
    # pointer, and such a capability, or one longer than any screen's, is
    # as good as none. Nothing else changes.
    @unittest.skipUnless(TERMINFO, "the build has no terminfo")
    @unittest.skipIf(shutil.which("tic") is None, "tic is not installed")
    def test_capabilities_that_cannot_be_screen_sequences(self):
        xterm_clear, xterm_cup, long = r"\E[H\E[2J", r"\E[%i%p1%d;%p2%dH", r"\E[m" * 100
        # clang-format would align this; so do we.
        entries = [
            # name              clear                cup                    clear sent    move sent
            ("aircoil-cup-s",   xterm_clear,         r"\E[%p1%s;%p2%sH",    b"\x1b[H\x1b[2J", b""),
            ("aircoil-cup-l",   xterm_clear,         r"\E[%p1%l%dH",        b"\x1b[H\x1b[2J", b""),
            ("aircoil-clear-s", r"\E[%p1%sH\E[2J",   xterm_cup,             b"",           b"\x1b[20;1H"),
            ("aircoil-long",    xterm_clear + long,  xterm_cup + long,      b"",           b""),
        ]
        with tempfile.TemporaryDirectory() as terminfo:
            source = os.path.join(terminfo, "entries")
            with open(source, "w") as f:
                for name, clear, cup, _, _ in entries:
                    f.write("%s|crafted,\n\tclear=%s, cup=%s,\n" % (name, clear, cup))
            made = subprocess.run(["tic", "-o", terminfo, source], capture_output=True)
            self.assertEqual(made.returncode, 0, made.stderr)
            for name, _, _, clear, move in entries:
                with self.subTest(name):
                    got = self.session(name, "x", TERMINFO=terminfo)
                    self.assertEqual(got, self.screen_of(clear, 1, move))

    def test_xterm(self):
        got = self.session("xterm", "x")
        self.assertEqual(got, self.screen_of(CLEAR, 1, b"\x1b[20;1H"))


class RedirectedOutput(unittest.TestCase):
    # With output in a file, the screen is still cleared and the keys still
    # read from the terminal; the file holds only the text.
    def test_file_holds_the_text_and_the_screen_the_clears(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "out")
            with open(path, "wb") as f:
                t = Pty(stdout=f)
            self.addCleanup(t.close)
            t.read_until(CLEAR)
            t.send("20 30 0.5 1\n")
            # Both keys come while the first is awaited: the second waits in
            # the terminal for the second question.
            t.answer("xn")
            self.assertEqual(t.wait(), 0)
            self.assertEqual(t.settings(), t.before)
            self.assertIn(b"\x1b[20;1H", t.output)
            with open(path, "rb") as f:
                data = f.read()
            text = ("".join(PROMPTS) + results(298, "20.121885") + ("\n" + QUESTION) * 2 +
                    "\n".join(SIGN_OFF))
            self.assertEqual(data, crlf(text))


if __name__ == "__main__":
    unittest.main()
