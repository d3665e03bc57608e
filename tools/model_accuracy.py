#!/usr/bin/python3
"""How close does a coil wound as aircoil says come to the inductance asked
for?

aircoil's model is a closed formula. The winding it describes is known turn
by turn, though, and its low-frequency inductance can be summed exactly:
every turn a circular filament, every pair of turns coaxial circles
(Maxwell's formula with the complete elliptic integrals K and E), and every
turn's own inductance that of a ring of round wire carrying a uniform
current, mu0 a (ln(8a/rho) - 7/4).

    model_accuracy.py --coil D L CU IND   one coil (mm, mm, mm, mH): one line
    model_accuracy.py                     the sweep: docs/model-accuracy.png
                                          and a Markdown table on stdout

The turn count comes from the built program, named by AIRCOIL in the
environment; without it, build/src/aircoil under the repository this file
belongs to, so the tool runs from any directory. A program built for another
machine runs through the emulator in AIRCOIL_EMULATOR. The four values go on
the command line first; a program that answers them with anything but its
two result lines gets them through its dialogue instead, on a pipe.

The turns are placed as the search winds them: side by side at the wire's
pitch Cu, from the same end of the bobbin in every layer, layer j (from 1)
at radius d/2 + (j - 1/2) Cu, and a new layer after the same turn as in the
search. A layer's capacity l/Cu is not a whole number, so a layer may hold
one turn more than fits in l; that turn stands out by less than a pitch.
Whether the layers go back and forth or all start at one end moves only the
last, part-filled layer to the other end, a mirror image when the full
layers hold equal counts. The wire length of that placement, summed with the
search's own roundings, must equal the length the program writes: that
checks the layers.

Needs Debian's python3-numpy and python3-scipy, and python3-matplotlib for
the sweep; run it with /usr/bin/python3.
"""

import argparse
import fractions
import os
import pathlib
import re
import shlex
import subprocess
import sys

import numpy as np
from scipy import special

MU0 = 4e-7 * np.pi
ROOT = pathlib.Path(__file__).resolve().parent.parent
PICTURE = ROOT / "docs" / "model-accuracy.png"
TURN_LIMIT_TEXT = "A kívánt induktivitás 32767 menettel sem érhető el."


class ModelError(Exception):
    """The program gave no winding to sum, or one that does not add up."""


class TurnLimit(ModelError):
    """32767 turns do not reach the inductance wanted."""


# ---------------------------------------------------------------------------
# The filament sum


def mutual(a, b, z):
    """Mutual inductance of coaxial circles of radii a and b, z apart
    (Maxwell): mu0 sqrt(ab) [(2/k - k) K - (2/k) E], k^2 = 4ab/((a+b)^2+z^2).

    Neighbouring turns have k close to 1, where K grows like ln(4/k'): there
    1 - k^2 is formed as ((a-b)^2 + z^2) / ((a+b)^2 + z^2), not by a
    subtraction, and K taken from it (ellipkm1), so close turns keep their
    digits. Far turns lose about
    log10(1/k^2) digits to the difference of the two terms: five of sixteen
    for turns a thousand radii apart."""
    a, b, z = np.broadcast_arrays(np.asarray(a, float), np.asarray(b, float), np.asarray(z, float))
    s = (a + b) ** 2 + z**2
    m = 4 * a * b / s
    k = np.sqrt(m)
    m1 = ((a - b) ** 2 + z**2) / s
    return MU0 * np.sqrt(a * b) * ((2 / k - k) * special.ellipkm1(m1) - 2 / k * special.ellipe(m))


def self_inductance(a, rho):
    """A ring of radius a of round wire of radius rho, current uniform over
    the section (the low-frequency case): mu0 a (ln(8a/rho) - 7/4)."""
    a = np.asarray(a, float)
    return MU0 * a * (np.log(8 * a / rho) - 1.75)


def pair_counts(n1, n2, s):
    """How many pairs (i, j), 0 <= i < n1, 0 <= j < n2, have i - j = s."""
    return np.clip(np.minimum(n1, n2 + s) - np.maximum(0, s), 0, None)


def filament_sum(radii, counts, pitch, rho):
    """Inductance of a winding of layers of coaxial turns, layer j of
    counts[j] turns at radius radii[j], every layer's turns at pitch `pitch`
    from the same end; rho is the wire's radius.

    Two turns' mutual inductance depends only on their radii and their axial
    distance, which between layers p and q is |i - j| pitches: so each pair
    of layers and each distance is computed once, weighted by the number of
    pairs of turns that share it. That is (layers^2 / 2) * (turns per layer)
    elliptic integrals instead of turns^2 / 2."""
    radii = np.asarray(radii, float)
    counts = np.asarray(counts, np.int64)
    p, q = np.triu_indices(len(radii))
    s = np.arange(counts.max())
    n_p, n_q = counts[p][:, None], counts[q][:, None]
    weight = pair_counts(n_p, n_q, s) + pair_counts(n_p, n_q, -s)
    weight[:, 0] = pair_counts(n_p, n_q, 0)[:, 0]
    # Both orders of a pair of distinct layers; within a layer both orders
    # are already counted, and a turn paired with itself is its self-
    # inductance, added below.
    weight *= np.where(p == q, 1, 2)[:, None]
    same_turn = (p == q)[:, None] & (s == 0)[None, :]
    weight[same_turn] = 0
    z = np.where(same_turn, pitch, s * pitch)
    pairs = np.sum(weight * mutual(radii[p][:, None], radii[q][:, None], z))
    return float(pairs + np.sum(counts * self_inductance(radii, rho)))


# ---------------------------------------------------------------------------
# The winding as the search lays it out, in the search's own arithmetic:
# single-precision values, expressions in the 80-bit extended format, one
# rounding on each store. numpy's longdouble is that format on x86-64; where
# it is another, a layer boundary may fall one turn off, and the check of
# the wire length says so.

f32 = np.float32
ext = np.longdouble
PI = f32(3.1415927)


def nearest_float(text):
    """The single-precision value nearest a decimal, ties to even, as the
    program reads it: in one rounding (numpy goes through a double)."""
    exact = fractions.Fraction(text)
    guess = f32(float(exact))
    candidates = [np.nextafter(guess, f32(-np.inf)), guess, np.nextafter(guess, f32(np.inf))]
    candidates = [c for c in candidates if np.isfinite(c)]

    def key(c):
        even = int(c.view(np.uint32)) & 1
        return (abs(fractions.Fraction(float(c)) - exact), even)

    return min(candidates, key=key)


def from_milli(value):
    """mm to m, mH to H, as the dialogue converts: 0.001 is a double."""
    return f32(ext(value) * ext(0.001))


def layer_counts(l, Cu, turns):
    """Turns on each layer: after turn N a new layer begins when
    (l / Cu) * u < N, u the layers begun, at most one a turn. The first N
    that exceeds (l / Cu) * u is floor of it plus one, unless that turn has
    already begun a layer (a wire thicker than the bobbin is long)."""
    capacity = ext(l) / ext(Cu)
    counts, last, u = [], 0, f32(1)
    while True:
        end = max(int(np.floor(capacity * ext(u))) + 1, last + 1)
        if end >= turns:
            counts.append(turns - last)
            return counts
        counts.append(end - last)
        last, u = end, f32(ext(u) + ext(1))


def wire_length(d, Cu, counts):
    """The search's wire length for these layers: pi Vd a turn, Vd from
    d + Cu, one Cu more a layer, each sum stored in single precision."""
    M, Vd = f32(0), f32(ext(d) + ext(Cu))
    for n in counts:
        step = ext(PI) * ext(Vd)
        for _ in range(n):
            M = f32(ext(M) + step)
        Vd = f32(ext(Vd) + ext(Cu))
    return M


# ---------------------------------------------------------------------------
# The program


def program_command():
    program = os.environ.get("AIRCOIL") or str(ROOT / "build" / "src" / "aircoil")
    return shlex.split(os.environ.get("AIRCOIL_EMULATOR", "")) + [program]


# What the program reads as a number: a sign, digits with a point, an exponent.
NUMBER = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?")
RESULT_LINES = re.compile(r"A menetszám : (\d+)\r?\nA szükséges vezetékhossz : (\S+) méter\r?\n")


def ask_program(values):
    """Turns and wire length (the text as written) for the four values as
    typed, from the program's command line or else from its dialogue."""
    command = program_command()
    env = dict(os.environ, LC_ALL="C.UTF-8")
    try:
        line = subprocess.run(
            command + list(values), stdin=subprocess.DEVNULL, capture_output=True, env=env, timeout=60
        )
        found = RESULT_LINES.fullmatch(line.stdout.decode("utf-8", "replace"))
        if found:
            return int(found[1]), found[2]
        # Through the dialogue: the four values on one line, then the end of
        # the input, which answers the continue question as N does.
        talk = subprocess.run(
            command, input=(" ".join(values) + "\n").encode(), capture_output=True, env=env, timeout=60
        )
    except FileNotFoundError:
        raise ModelError(f"no program at {command[-1]}: build it, or name it in AIRCOIL") from None
    out = talk.stdout.decode("utf-8", "replace")
    found = RESULT_LINES.search(out)
    if found:
        return int(found[1]), found[2]
    if TURN_LIMIT_TEXT in out:
        raise TurnLimit("32767 turns do not reach that inductance")
    report = talk.stderr.decode("utf-8", "replace").strip().replace("\r\n", "; ")
    raise ModelError(f"{' '.join(command + list(values))}: no turn count (exit {talk.returncode}: {report})")


# ---------------------------------------------------------------------------
# One coil


class Coil:
    """A coil the program winds: the four values as typed (mm, mm, mm, mH),
    its turns and layers, and the inductances that matter."""

    def __init__(self, d_mm, l_mm, cu_mm, ind_mh):
        self.values = tuple(str(v) for v in (d_mm, l_mm, cu_mm, ind_mh))
        self.d, self.l, self.Cu = (from_milli(nearest_float(v)) for v in self.values[:3])
        self.wanted = float(fractions.Fraction(self.values[3])) * 1e-3
        self.turns, length_text = ask_program(self.values)
        self.counts = layer_counts(self.l, self.Cu, self.turns)
        length = float(wire_length(self.d, self.Cu, self.counts))
        # The text carries six decimals or six significant digits.
        if abs(float(length_text) - length) > 1e-6 * max(1.0, abs(length)):
            raise ModelError(
                f"{' '.join(self.values)}: the program's {length_text} m of wire is not the"
                f" {length:.6f} m of {self.turns} turns on layers of {self.counts}"
            )
        self.layers = len(self.counts)
        d, Cu = float(self.d), float(self.Cu)
        radii = d / 2 + (np.arange(self.layers) + 0.5) * Cu
        self.actual = filament_sum(radii, self.counts, Cu, Cu / 2)

    def over_wanted(self, inductance):
        """No ratio to an inductance of zero or below, which one turn meets."""
        return inductance / self.wanted if self.wanted > 0 else float("nan")

    @property
    def ratio(self):
        return self.over_wanted(self.actual)

    @property
    def fill(self):
        """How full the last layer is: its turns over the capacity l/Cu."""
        return self.counts[-1] * float(self.Cu) / float(self.l)

    @property
    def part_filled(self):
        """One layer that the turns do not fill."""
        return self.layers == 1 and self.fill < 1

    def spread(self):
        """The same turns spread evenly over the bobbin, one layer."""
        d, l, Cu = float(self.d), float(self.l), float(self.Cu)
        return filament_sum([d / 2 + Cu / 2], [self.turns], l / self.turns, Cu / 2)

    def line(self):
        text = (
            f"{self.turns} turn{'s' if self.turns > 1 else ''},"
            f" {self.layers} layer{'s' if self.layers > 1 else ''},"
            f" wanted {self.values[3]} mH, filament sum {self.actual * 1e3:.5g} mH,"
            f" ratio {self.ratio:.4f}"
        )
        if self.part_filled:
            spread = self.spread()
            text += f"; spread evenly {spread * 1e3:.5g} mH, ratio {self.over_wanted(spread):.4f}"
        return text


# ---------------------------------------------------------------------------
# The sweep

# Coils that people wind: bobbins from 5 mm long on 40 mm to 160 mm long on
# 5 mm, wire from 0.2 mm to 1.5 mm, audio crossover coils of 0.1 to 10 mH
# and radio coils of 1 to 100 uH. Left out: more than forty layers, and
# layers of fewer than ten turns (1.5 mm wire on a 5 mm bobbin), where a
# turn more or less moves the inductance by tens of per cent.
DIAMETERS = ["5", "10", "20", "40"]
LENGTHS = ["5", "10", "20", "40", "80", "160"]
WIRES = ["0.2", "0.5", "1", "1.5"]
INDUCTANCES = ["0.001", "0.01", "0.1", "1", "10"]
MAX_LAYERS = 40
MIN_LAYER_TURNS = 10

# D L CU IND and a name of typical coils, for the table.
TYPICAL = [
    ("10", "10", "1", "0.001", "radio, 1 µH"),
    ("10", "20", "0.5", "0.01", "radio, 10 µH"),
    ("10", "30", "0.3", "0.1", "radio, 100 µH"),
    ("20", "20", "0.8", "0.1", "crossover, 0.1 mH"),
    ("20", "30", "1", "0.47", "crossover, 0.47 mH"),
    ("20", "30", "0.5", "1", "crossover, 1 mH"),
    ("30", "30", "1", "3.3", "crossover, 3.3 mH"),
    ("40", "40", "1.2", "10", "crossover, 10 mH"),
    ("20", "30", "0.5", "0.001", "part-filled layer, 1 µH"),
]


def sweep_coils():
    coils = []
    for d in DIAMETERS:
        for l in LENGTHS:
            for cu in WIRES:
                for ind in INDUCTANCES:
                    try:
                        coil = Coil(d, l, cu, ind)
                    except TurnLimit:
                        continue
                    if coil.layers <= MAX_LAYERS and float(coil.l) >= MIN_LAYER_TURNS * float(coil.Cu):
                        coils.append(coil)
    return coils


def table(coils):
    rows = [
        "| coil | bobbin d × l, wire (mm) | turns | layers | filament sum | actual / wanted |",
        "|---|---|---:|---:|---:|---:|",
    ]
    for coil, name in coils:
        d, l, cu, _ = coil.values
        rows.append(
            f"| {name} | {d} × {l}, {cu} | {coil.turns} | {coil.layers} |"
            f" {coil.actual * 1e3:.4g} mH | {coil.ratio:.3f} |"
        )
        if coil.part_filled:
            spread = coil.spread()
            rows.append(
                f"| the same, spread evenly | | | | {spread * 1e3:.4g} mH | {coil.over_wanted(spread):.3f} |"
            )
    return "\n".join(rows)


def picture(coils, path):
    import matplotlib

    matplotlib.use("Agg")
    from matplotlib import pyplot

    full = [c for c in coils if not c.part_filled]
    part = sorted((c for c in coils if c.part_filled), key=lambda c: c.fill)
    fig, (left, right) = pyplot.subplots(
        1, 2, figsize=(11, 4.8), gridspec_kw={"width_ratios": [3, 2]}, constrained_layout=True
    )
    for ax in (left, right):
        ax.axhspan(0.97, 1.03, color="0.88", lw=0, zorder=0)
        ax.axhline(1, color="0.5", lw=0.8, zorder=1)
        ax.grid(True, color="0.9", lw=0.5, zorder=0)

    # Side by side at equal layer counts, the points would hide each other.
    jitter = np.random.default_rng(1).uniform(-0.06, 0.06, len(full))
    dots = left.scatter(
        [c.layers * np.exp(j) for c, j in zip(full, jitter)],
        [c.ratio for c in full],
        c=[c.fill for c in full],
        cmap="plasma",
        vmin=0,
        vmax=1,
        s=16,
        zorder=2,
    )
    left.set_xscale("log")
    left.set_xticks([1, 2, 3, 5, 10, 20, 40], ["1", "2", "3", "5", "10", "20", "40"])
    left.set_xlabel("layers")
    left.set_ylabel("filament sum / inductance wanted")
    left.set_title(f"{len(full)} coils whose first layer is full")
    bar = fig.colorbar(dots, ax=left, pad=0.01)
    bar.set_label("how full the last layer is")

    fill = [c.fill for c in part]
    right.plot(fill, [c.ratio for c in part], "o", ms=3.5, color="tab:red", label="side by side from one end")
    spread = [c.over_wanted(c.spread()) for c in part]
    right.plot(fill, spread, "o", ms=3.5, color="tab:blue", label="spread evenly")
    right.set_yscale("log")
    right.set_yticks([1, 1.5, 2, 3, 5, 10], ["1", "1.5", "2", "3", "5", "10"])
    right.set_xlabel("turns × wire diameter / bobbin length")
    right.set_title(f"{len(part)} coils of one part-filled layer")
    right.set_xlim(0, 1)
    right.legend(loc="upper right", frameon=False)

    fig.suptitle("The winding that aircoil describes, summed turn by turn (grey: within 3 %)")
    fig.savefig(path, dpi=100, metadata={"Software": None})
    pyplot.close(fig)


def main(argv=None):
    parser = argparse.ArgumentParser(
        description="The inductance of the winding that aircoil describes, summed turn by turn,"
        " against the inductance wanted.",
        epilog="The program is $AIRCOIL, else build/src/aircoil in this repository.",
    )
    parser.add_argument("--coil", nargs=4, metavar=("D", "L", "CU", "IND"), help="one coil: mm, mm, mm, mH")
    parser.add_argument("--picture", default=str(PICTURE), help="where the sweep writes its picture")
    args = parser.parse_args(argv)
    try:
        if args.coil:
            for v in args.coil:
                if not NUMBER.fullmatch(v):
                    parser.error(f"not a number as the program reads one: {v}")
            print(Coil(*args.coil).line())
            return 0
        coils = sweep_coils()
        picture(coils, args.picture)
        print(table([(Coil(*t[:4]), t[4]) for t in TYPICAL]))
    except ModelError as e:
        print(f"model_accuracy: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
