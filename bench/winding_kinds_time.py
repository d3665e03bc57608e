#!/usr/bin/env python3
"""The kinds of winding's time over the square winding's, for the same turns
on the same bobbin in the same run.

Runs `aircoil --turns N D L CU` with each kind's options and without,
interleaved in a random order, each once a repetition, and prints for each
the median ratio of the CPU times (user and system, from the kernel's
accounting of the child) over the square winding's, with the lowest and
highest beside it; then the same for `--report` of one inductance.

  bench/winding_kinds_time.py [--program build/src/aircoil] [--repetitions 9]
"""

import argparse
import os
import random
import statistics
import subprocess
import sys

# A crossover coil of 298 turns, and 20 x 30 of 0.5 mm 491 layers deep.
COILS = [("298 turns on 20 30 0.5", ["298", "20", "30", "0.5"], "1"),
         ("29404 turns on 20 30 0.5", ["29404", "20", "30", "0.5"], "150000")]
KINDS = [
    ("orthocyclic", ["--winding", "orthocyclic"]),
    ("interlayer 0.05", ["--interlayer", "0.05"]),
    ("pitch 1", ["--pitch", "1"]),
    ("3 sections 1 apart", ["--sections", "3", "--section-gap", "1"]),
]


def cpu_time(argv):
    with open(os.devnull, "wb") as null:
        child = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=null, stderr=null,
                                 env=dict(os.environ, LC_ALL="C.UTF-8"))
        _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit(f"{' '.join(argv)}: status {os.waitstatus_to_exitcode(status)}")
    return usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default="build/src/aircoil")
    parser.add_argument("--repetitions", type=int, default=9)
    args = parser.parse_args()
    runs = {}
    for name, turns, inductance in COILS:
        n, d, l, cu = turns
        for form, values in (("--turns", [n, d, l, cu]), ("--report", [d, l, cu, inductance])):
            for kind, options in [("square", [])] + KINDS:
                runs[(name, form, kind)] = [args.program, form] + options + values
    times = {key: [] for key in runs}
    for _ in range(args.repetitions):
        keys = list(runs)
        random.shuffle(keys)
        for key in keys:
            times[key].append(cpu_time(runs[key]))
    for name, _, _ in COILS:
        for form in ("--turns", "--report"):
            square = times[(name, form, "square")]
            print(f"{name}, {form}: square {statistics.median(square) * 1000:.1f} ms")
            for kind, _ in KINDS:
                ratios = [t / max(s, 1e-4) for t, s in zip(times[(name, form, kind)], square)]
                print(f"  {kind:20} {statistics.median(ratios):8.2f} "
                      f"({min(ratios):.2f} to {max(ratios):.2f})")


if __name__ == "__main__":
    main()
