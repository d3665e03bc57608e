"""Drives the built aircoil as a user does: through pipes and files, and
through a real pseudo-terminal.

The program is named by the AIRCOIL environment variable, and a program
built for another machine is run through the emulator in AIRCOIL_EMULATOR;
the sign-off's contact and web address are AIRCOIL_CONTACT and
AIRCOIL_HOMEPAGE; AIRCOIL_TERMINFO=0 says the build has the built-in screen
sequences instead of terminfo.
"""

import errno
import fcntl
import os
import pty
import resource
import select
import shlex
import shutil
import signal
import struct
import subprocess
import termios
import time

BIN = os.environ.get("AIRCOIL", "aircoil")
COMMAND = shlex.split(os.environ.get("AIRCOIL_EMULATOR", "")) + [BIN]
CONTACT = os.environ.get("AIRCOIL_CONTACT", "aircoil@example.org")
HOMEPAGE = os.environ.get("AIRCOIL_HOMEPAGE", "https://example.org/aircoil")

PROMPTS = [
    "Kérem a csévetest belső átmérőjét (mm) : ",
    "Kérem a csévetest hosszát (mm) : ",
    "Kérem a vezeték átmérőjét (mm) : ",
    "Kérem a légmagos tekercs induktivítását (mH) : ",
]
QUESTION = "Folytatod? (I\\N) "
SIGN_OFF = ["Készűlt: Budapest, 2026 ", "E-mail: " + CONTACT, HOMEPAGE]
TERMINFO = os.environ.get("AIRCOIL_TERMINFO", "1") not in ("0", "OFF")
# The pseudo-terminal's TERM, whatever the tests' own terminal is, and its
# clear capability (the built-in sequence in a build without terminfo).
TERM = "xterm"
CLEAR = b"\x1b[H\x1b[2J" if TERMINFO else b"\x1b[2J\x1b[H"
FAULT_TAIL = "Abnormal program termination\r\n"
# How long a run may take before it counts as hung. Under an emulator the
# larger reports and designs take seconds (armel emulates its doubles), and
# more on a loaded machine.
TIMEOUT = 60.0 if os.environ.get("AIRCOIL_EMULATOR") else 10.0


def program_is_big_endian():
    """Whether the program is built for a big-endian machine, from the byte
    order field of its ELF header: files such as compiled locales are made
    for it in its byte order."""
    with open(shutil.which(BIN) or BIN, "rb") as f:
        return f.read(6)[5:6] == b"\x02"


# The Hungarian locales with a single-byte charset: name, charmap, and the
# Python codec of that charset.
SINGLE_BYTE_LOCALES = (("hu_HU.ISO-8859-2", "ISO-8859-2", "iso8859_2"),
                       ("hu_HU.IBM852", "IBM852", "cp852"))


def make_locale(folder, name, charmap):
    """Compiles the Hungarian locale for charmap into folder/name, for use
    with LOCPATH=folder, in the program's byte order; returns localedef's
    complaint when it made nothing, else None."""
    order = ["--big-endian"] if program_is_big_endian() else []
    made = subprocess.run(["localedef", *order, "-i", "hu_HU", "-f", charmap,
                           os.path.join(folder, name)], capture_output=True)
    return None if os.path.isdir(os.path.join(folder, name)) else made.stderr


def env(**extra):
    e = dict(os.environ)
    e.setdefault("LC_ALL", "C.UTF-8")
    e.update(extra)
    # None: the variable is not there at all.
    return {k: v for k, v in e.items() if v is not None}


def results(turns, metres):
    """The two result lines of a cycle, with the line break before them."""
    return "\nA menetszám : %s\nA szükséges vezetékhossz : %s méter\n" % (turns, metres)


def cycle_text(turns, metres, wrong_keys=0):
    """What one cycle writes to standard output, line ends as LF."""
    return "".join(PROMPTS) + results(turns, metres) + ("\n" + QUESTION) * (1 + wrong_keys)


def sign_off_text():
    return "\n".join(SIGN_OFF)


def crlf(text):
    return text.replace("\n", "\r\n").encode("utf-8")


def run_piped(stdin_bytes, stdout=subprocess.PIPE, **kw):
    """One run with standard input a pipe holding `stdin_bytes` and no
    controlling terminal, so the screen operations have nothing to act on."""
    p = subprocess.run(
        COMMAND,
        input=stdin_bytes,
        stdout=stdout,
        stderr=subprocess.PIPE,
        env=kw.pop("env", env()),
        start_new_session=True,
        timeout=TIMEOUT,
        **kw,
    )
    return p.stdout, p.stderr, p.returncode


def wait_until_waiting_or_gone(pid, timeout=TIMEOUT):
    """Waits until the process sleeps in poll (waiting for room or input)
    or has ended; where the kernel does not name the wait, any sleep."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            with open("/proc/%d/stat" % pid) as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
            with open("/proc/%d/wchan" % pid) as f:
                wchan = f.read()
        except OSError:
            return
        if state in ("Z", "X"):
            return
        if state == "S" and ("poll" in wchan or wchan in ("", "0")):
            return
        time.sleep(0.005)
    raise AssertionError("the program neither waited nor ended")


def wait_until_raw(fd, timeout=TIMEOUT):
    """Waits until the terminal on `fd` has echo and line editing off."""
    wait_for_mode(fd, lambda lflag: not lflag & (termios.ECHO | termios.ICANON), "raw", timeout)


def wait_until_cooked(fd, timeout=TIMEOUT):
    """Waits until the terminal on `fd` has echo and line editing on."""
    both = termios.ECHO | termios.ICANON
    wait_for_mode(fd, lambda lflag: lflag & both == both, "cooked", timeout)


def wait_for_mode(fd, wanted, name, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if wanted(termios.tcgetattr(fd)[3]):
            return
        time.sleep(0.005)
    raise AssertionError("the terminal never became " + name)


class Pty:
    """The program on the slave side of a new pseudo-terminal, as its
    controlling terminal, with standard input, output and error on it unless
    redirected.

    `stdin` replaces the slave as standard input, and `stdin_non_blocking`
    gives it a file description of its own on the slave, set non-blocking as
    a parent may leave it; `non_blocking` does so for standard input, output
    and error together, on one description; `closed` names standard
    descriptors to leave closed; `ignored` names signals that the program
    inherits as ignored; `command` runs something else (a shell) instead."""

    def __init__(self, rows=25, columns=80, stdout=None, extra_env=None,
                 stdin=None, stdin_non_blocking=False, non_blocking=False, closed=(), ignored=(),
                 command=None, cwd=None):
        self.master, self.slave = pty.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.before = termios.tcgetattr(self.slave)
        slave = self.slave
        own_stdin = stdin_non_blocking or non_blocking
        if own_stdin:
            stdin = os.open(os.ttyname(slave), os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
        elif stdin is None:
            stdin = slave
        terminal_out = stdin if non_blocking else slave

        def become_session_leader():
            os.setsid()
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
            # A signal that kills with a core leaves none behind.
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
            for sig in ignored:
                signal.signal(sig, signal.SIG_IGN)
            for fd in closed:
                os.close(fd)

        self.proc = subprocess.Popen(
            command or COMMAND,
            stdin=stdin,
            stdout=stdout if stdout is not None else terminal_out,
            stderr=terminal_out,
            env=env(**dict({"TERM": TERM}, **(extra_env or {}))),
            preexec_fn=become_session_leader,
            close_fds=True,
            cwd=cwd,
        )
        if own_stdin:
            os.close(stdin)
        self.output = b""

    def read_until(self, wanted, timeout=TIMEOUT):
        """Reads the screen's bytes until `wanted` has come; returns all that
        came since the last call that found something."""
        if isinstance(wanted, str):
            wanted = wanted.encode("utf-8")
        deadline = time.monotonic() + timeout
        while wanted not in self.output:
            left = deadline - time.monotonic()
            if left <= 0:
                raise AssertionError("%r did not come; got %r" % (wanted, self.output[-300:]))
            ready, _, _ = select.select([self.master], [], [], left)
            if ready:
                try:
                    chunk = os.read(self.master, 4096)
                except OSError as e:
                    if e.errno != errno.EIO:
                        raise
                    chunk = b""
                if not chunk:
                    raise AssertionError("ended before %r; got %r" % (wanted, self.output[-300:]))
                self.output += chunk
        end = self.output.index(wanted) + len(wanted)
        taken, self.output = self.output[:end], self.output[end:]
        return taken

    def quiet_for(self, seconds=0.3):
        """What comes within `seconds` without waiting for anything in
        particular; used to show that nothing comes."""
        deadline = time.monotonic() + seconds
        got = b""
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return got
            ready, _, _ = select.select([self.master], [], [], left)
            if not ready:
                return got
            try:
                chunk = os.read(self.master, 4096)
            except OSError:
                return got
            if not chunk:
                return got
            got += chunk

    def send(self, data):
        if isinstance(data, str):
            data = data.encode("utf-8")
        os.write(self.master, data)

    def answer(self, key):
        """Sends a key once the program waits for one: the terminal is raw
        then. A key that came earlier would be echoed by the terminal, and
        Ctrl-C would interrupt, as at any prompt."""
        wait_until_raw(self.slave)
        self.send(key)

    def settings(self):
        return termios.tcgetattr(self.slave)

    def wait(self):
        """Waits for the end; returns the exit status (negative: a signal)."""
        try:
            rc = self.proc.wait(timeout=TIMEOUT)
        finally:
            if self.proc.poll() is None:
                self.proc.kill()
        # Whatever is still on its way to the screen.
        while True:
            ready, _, _ = select.select([self.master], [], [], 0.2)
            if not ready:
                break
            try:
                chunk = os.read(self.master, 4096)
            except OSError:
                break
            if not chunk:
                break
            self.output += chunk
        return rc

    def signal(self, sig=signal.SIGTERM):
        self.proc.send_signal(sig)

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        for fd in (self.master, self.slave):
            try:
                os.close(fd)
            except OSError:
                pass
