"""The screen as a user sees it, read from a real terminal emulator (tmux)."""

import os
import shutil
import subprocess
import time
import unittest

from aircoil_driver import COMMAND, PROMPTS, QUESTION, SIGN_OFF, TIMEOUT, wait_until_raw


@unittest.skipIf(shutil.which("tmux") is None, "tmux is not installed")
class Screen(unittest.TestCase):
    def start(self, rows, columns=80):
        self.socket = "aircoil-test-%d-%s" % (os.getpid(), self.id().rsplit(".", 1)[-1])
        # The pane stays after the program ends, without a message of tmux's
        # own on the screen.
        self.tmux("-f", "/dev/null", "new-session", "-d", "-x", str(columns), "-y", str(rows),
                  "sh", "-c", '"$@"; exec sleep 60', "sh", *COMMAND)
        self.addCleanup(self.tmux, "kill-server", check=False)

    def tmux(self, *args, check=True):
        return subprocess.run(["tmux", "-u", "-L", self.socket] + list(args),
                              capture_output=True, check=check,
                              env=dict(os.environ, LC_ALL="C.UTF-8",
                                       TERM=os.environ.get("TERM", "xterm")),
                              timeout=TIMEOUT)

    def rows(self):
        out = self.tmux("capture-pane", "-p").stdout.decode("utf-8")
        return out.split("\n")

    def wait_for_row(self, row, text):
        """Waits until screen row `row` (from 1) starts with `text`. The
        emulator drops blanks at the end of a row."""
        text = text.rstrip()
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            rows = self.rows()
            if len(rows) >= row and rows[row - 1].startswith(text):
                return rows
            time.sleep(0.05)
        self.fail("row %d never showed %r:\n%s" % (row, text, "\n".join(self.rows())))

    def keys(self, *keys):
        self.tmux("send-keys", "-l", *keys)

    def answer(self, key):
        """Sends a key once the program waits for one, with the pane's
        terminal raw: a key sent earlier would be echoed."""
        tty = self.tmux("display-message", "-p", "#{pane_tty}").stdout.decode().strip()
        fd = os.open(tty, os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
        try:
            wait_until_raw(fd)
        finally:
            os.close(fd)
        self.keys(key)

    def type_cycle(self):
        for row, (prompt, value) in enumerate(zip(PROMPTS, ("20", "30", "0.5", "1")), start=1):
            self.wait_for_row(row, prompt)
            self.keys(value + "\r")
        return self.wait_for_row(9, QUESTION)

    def test_the_screen_of_one_cycle(self):
        self.start(25)
        rows = self.type_cycle()
        self.assertEqual(rows[:9], [
            PROMPTS[0] + "20",
            PROMPTS[1] + "30",
            PROMPTS[2] + "0.5",
            PROMPTS[3] + "1",
            "",
            "A menetszám : 298",
            "A szükséges vezetékhossz : 20.121885 méter",
            "",
            QUESTION.rstrip(),
        ])

    # Wrong keys put the question on the rows below, down to row 23; the
    # sign-off then covers the start of rows 20 to 22 and row 23 stays.
    def test_sign_off_from_row_20_leaves_the_rest_of_the_screen(self):
        self.start(25)
        self.type_cycle()
        for row in range(10, 24):
            self.answer("x")
            self.wait_for_row(row, QUESTION)
        self.answer("n")
        rows = self.wait_for_row(22, SIGN_OFF[2])
        self.assertEqual(rows[19:23], [r.rstrip() for r in SIGN_OFF] + [QUESTION.rstrip()])
        self.assertEqual(rows[18], QUESTION.rstrip())
        self.assertEqual(rows[0], PROMPTS[0] + "20")

    def test_tall_terminal_still_signs_off_on_row_20(self):
        self.start(50)
        self.type_cycle()
        self.answer("n")
        rows = self.wait_for_row(22, SIGN_OFF[2])
        self.assertEqual(rows[19:22], [r.rstrip() for r in SIGN_OFF])
        self.assertEqual(rows[9:19], [""] * 10)

    def test_the_question_scrolls_at_the_bottom(self):
        self.start(25)
        self.type_cycle()
        for row in range(10, 26):
            self.answer("x")
            self.wait_for_row(row, QUESTION)
        # Four more rows: the screen moves up by four.
        self.answer("xxxx")
        deadline = time.monotonic() + TIMEOUT
        while not self.rows()[0] == "" and time.monotonic() < deadline:
            time.sleep(0.05)
        rows = self.rows()
        self.assertEqual(rows[:4], ["", "A menetszám : 298",
                                    "A szükséges vezetékhossz : 20.121885 méter", ""])
        self.assertEqual(rows[4:25], [QUESTION.rstrip()] * 21)

    # On a terminal of fewer than 20 rows the cursor stays where it was.
    def test_short_terminal_ignores_the_move(self):
        self.start(15)
        self.type_cycle()
        self.answer("n")
        rows = self.wait_for_row(11, SIGN_OFF[2])
        self.assertEqual(rows[8:11], [(QUESTION + SIGN_OFF[0]).rstrip(), SIGN_OFF[1], SIGN_OFF[2]])


if __name__ == "__main__":
    unittest.main()
