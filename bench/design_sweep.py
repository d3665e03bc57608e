#!/usr/bin/env python3
"""The worst time of random designs, against a plain report in the same run.

Draws designs as an attacker would (inductances from 1 nH to 10^5 H, log
uniform; a resistance, a wire, an inner diameter or a length, each given or
not, each log uniform over its decades; a family now and then), runs each
once, and prints the slowest with their CPU times (user and system, from the
kernel's accounting of the child), how many took over 0.1 s and over 2 s,
and the median CPU time of `aircoil --report 20 30 0.5 1` run between them,
so that a reader can tell a slow machine from a slow design.

  bench/design_sweep.py [--program build/src/aircoil] [--count 140]
                        [--seed 38] [--worst 10]

A benchmark, not a test: nothing fails; a design refused counts as
answered.
"""

import argparse
import os
import random
import resource
import statistics
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))


def cpu_time(program, args):
    """The child's CPU time in seconds and its exit status."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    status = subprocess.run([program, *args], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, check=False).returncode
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    spent = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return spent, status


def log_uniform(rng, low, high):
    return f"{10 ** rng.uniform(low, high):.3g}"


def random_design(rng):
    args = ["--design", log_uniform(rng, -6, 8)]
    if rng.random() < 0.7:
        args += ["--max-ohm", log_uniform(rng, -2, 3)]
    if rng.random() < 0.4 or len(args) == 2:
        args += ["--wire", log_uniform(rng, -1.7, 0.7)]
    shape = rng.random()
    if shape < 0.35:
        args += ["--inner", log_uniform(rng, -1, 4)]
    elif shape < 0.7:
        args += ["--length", log_uniform(rng, 0, 4)]
    if "--max-ohm" in args and rng.random() < 0.3:
        args += ["--family", rng.choice(["iec", "awg", "swg"])]
    return args


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(HERE, "..", "build", "src", "aircoil"))
    parser.add_argument("--count", type=int, default=140)
    parser.add_argument("--seed", type=int, default=38)
    parser.add_argument("--worst", type=int, default=10)
    options = parser.parse_args()
    rng = random.Random(options.seed)
    baseline = ["--report", "20", "30", "0.5", "1"]
    times = []
    reports = []
    for _ in range(options.count):
        args = random_design(rng)
        spent, status = cpu_time(options.program, args)
        times.append((spent, status, args))
        reports.append(cpu_time(options.program, baseline)[0])
    times.sort(key=lambda t: -t[0])
    report = statistics.median(reports)
    print(f"{options.count} designs; --report 20 30 0.5 1 median {report * 1e3:.2f} ms")
    print(f"over 0.1 s: {sum(t[0] > 0.1 for t in times)}, over 2 s: {sum(t[0] > 2 for t in times)}")
    print("slowest (CPU s, over the report, exit status, the design):")
    for spent, status, args in times[:options.worst]:
        ratio = spent / report if report > 0 else float("inf")
        print(f"  {spent:7.3f} {ratio:9.0f}x  {status}  {' '.join(args)}")


if __name__ == "__main__":
    main()
