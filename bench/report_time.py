#!/usr/bin/env python3
"""The report's time over the plain answer's, for the same coil in the same run.

Runs `aircoil --report D L CU IND` (or `--turns N D L CU`) and the plain
`aircoil D L CU IND` of the same coil, interleaved in a random order, each
pair once a repetition, and prints for each coil the median ratio of their
CPU times (user and system, from the kernel's accounting of the child) with
the lowest and highest beside it. On a shared machine the ratio of two
runs close together in time means more than either time.

  bench/report_time.py [--program build/src/aircoil] [--against OTHER]
                       [--repetitions 15]

With --against, a second program (an older build, say) runs in the same
interleaving, and its ratios and the two programs' report times over each
other are printed too.
"""

import argparse
import os
import random
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# The README's coils, then the deep ones: 32767 turns of 0.5 mm on 20 x 30
# (547 layers of 60), of 1.5 mm on 5 x 5 (layers of 3), and of 1 mm on no
# bobbin 1 mm long, a layer for every turn, by the report and by --turns.
COILS = [
    ("radio 1 uH", ["10", "10", "1", "0.001"]),
    ("radio 10 uH", ["10", "20", "0.5", "0.01"]),
    ("radio 100 uH", ["10", "30", "0.3", "0.1"]),
    ("crossover 0.1 mH", ["20", "20", "0.8", "0.1"]),
    ("crossover 0.47 mH", ["20", "30", "1", "0.47"]),
    ("crossover 1 mH", ["20", "30", "0.5", "1"]),
    ("crossover 3.3 mH", ["30", "30", "1", "3.3"]),
    ("crossover 10 mH", ["40", "40", "1.2", "10"]),
    ("part-filled 1 uH", ["20", "30", "0.5", "0.001"]),
    ("deep 20 30 0.5", ["20", "30", "0.5", "222000"]),
    ("deep 5 5 1.5", ["5", "5", "1.5", "1.2e7"]),
    ("layer a turn 0 1 1", ["0", "1", "1", "2.69e7"]),
]
TURNS = ("--turns 32767 0 1 1", ["0", "1", "1", "2.69e7"], ["--turns", "32767", "0", "1", "1"])


def cpu_time(argv):
    """The child's user and system CPU time, in seconds."""
    with open(os.devnull, "wb") as null:
        child = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=null, stderr=null,
                                 env=dict(os.environ, LC_ALL="C.UTF-8"))
        _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit(f"{' '.join(argv)}: status {os.waitstatus_to_exitcode(status)}")
    return usage.ru_utime + usage.ru_stime


def spread(values):
    return f"{statistics.median(values):8.2f} ({min(values):.2f} to {max(values):.2f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(HERE, "..", "build", "src", "aircoil"))
    parser.add_argument("--against", help="a second program, timed in the same run")
    parser.add_argument("--repetitions", type=int, default=15)
    args = parser.parse_args()
    programs = [args.program] + ([args.against] if args.against else [])

    cases = [(name, plain, ["--report"] + plain) for name, plain in COILS]
    cases.append(TURNS)
    # times[program][case] = [(plain, report), ...]
    times = {p: {c[0]: [] for c in cases} for p in programs}
    rng = random.Random(30)
    for _ in range(args.repetitions):
        order = [(p, c) for p in programs for c in cases]
        rng.shuffle(order)
        for program, (name, plain, report) in order:
            # The pair back to back, in a random order of its own.
            first_plain = rng.random() < 0.5
            runs = [plain, report] if first_plain else [report, plain]
            measured = [cpu_time([program] + argv) for argv in runs]
            if not first_plain:
                measured.reverse()
            times[program][name].append(tuple(measured))

    print(f"{args.repetitions} repetitions; CPU times, medians with the lowest and highest")
    for i, program in enumerate(programs):
        print(f"\n{'program' if i == 0 else 'against'}: {program}")
        print(f"{'coil':22} {'plain ms':>9} {'report ms':>10}   report / plain")
        for name, _, _ in cases:
            pairs = times[program][name]
            ratios = [r / p for p, r in pairs if p > 0]
            plain_ms = statistics.median(p for p, _ in pairs) * 1e3
            report_ms = statistics.median(r for _, r in pairs) * 1e3
            print(f"{name:22} {plain_ms:9.2f} {report_ms:10.2f}   {spread(ratios)}")
    if args.against:
        print("\nthe report's time, program over against (the same repetition)")
        for name, _, _ in cases:
            new = times[args.program][name]
            old = times[args.against][name]
            ratios = [n[1] / o[1] for n, o in zip(new, old) if o[1] > 0]
            print(f"{name:22} {spread(ratios)}")


if __name__ == "__main__":
    main()
