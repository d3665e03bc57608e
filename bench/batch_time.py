#!/usr/bin/env python3
"""Times aircoil --batch against one call a coil, and its threads against
one: N --report coils (small ones, as a sweep has them) in one --batch
call against N separate calls; the same batch on 1 and on J jobs (the
parallel efficiency, T1 / (J TJ)); and the batch's peak memory for N and
10 N lines, which should be flat. The machine is shared: each figure is
the median of a few runs taken in turn, and only the ratios are worth
quoting.

    bench/batch_time.py [build/src/aircoil] [--coils N] [--jobs J] [--runs R]
"""

import argparse
import os
import platform
import statistics
import subprocess
import time


def coils(n):
    """N --report lines over bobbins, wires and inductances a sweep would try."""
    out = []
    for i in range(n):
        d = 10 + i % 20
        l = 20 + (i // 20) % 15
        cu = (0.3, 0.5, 0.8)[i % 3]
        ind = 0.05 + 0.01 * (i % 50)
        out.append(f"--report {d} {l} {cu} {ind:.2f}\n")
    return out


def timed(command, stdin=None):
    start = time.perf_counter()
    subprocess.run(command, input=stdin, stdout=subprocess.DEVNULL, check=False)
    return time.perf_counter() - start


def batch_rss_kib(program, text, jobs):
    """The peak resident memory of one --batch run, KiB: its own, by wait4."""
    p = subprocess.Popen([program, "--batch", "--jobs", str(jobs)], stdin=subprocess.PIPE,
                         stdout=subprocess.DEVNULL)
    p.stdin.write(text)
    p.stdin.close()
    _, _, usage = os.wait4(p.pid, 0)
    p.returncode = 0
    return usage.ru_maxrss


def cpu_name():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor()


def vector_level():
    try:
        with open("/proc/cpuinfo") as f:
            flags = next(line for line in f if line.startswith("flags")).split()
    except (OSError, StopIteration):
        return "unknown"
    if "avx512f" in flags:
        return "x86-64-v4"
    if "avx2" in flags and "fma" in flags:
        return "x86-64-v3"
    return "x86-64 baseline"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default="build/src/aircoil")
    parser.add_argument("--coils", type=int, default=10000)
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--runs", type=int, default=3)
    a = parser.parse_args()
    lines = coils(a.coils)
    text = "".join(lines).encode()
    print(f"CPU: {cpu_name()}, {vector_level()}, {os.cpu_count()} cores")

    separate, single, parallel = [], [], []
    for _ in range(a.runs):
        start = time.perf_counter()
        for line in lines:
            subprocess.run([a.program] + line.split(), stdout=subprocess.DEVNULL, check=False)
        separate.append(time.perf_counter() - start)
        single.append(timed([a.program, "--batch", "--jobs", "1"], text))
        parallel.append(timed([a.program, "--batch", "--jobs", str(a.jobs)], text))
    s, b1, bj = (statistics.median(x) for x in (separate, single, parallel))
    print(f"{a.coils} separate calls: {s:.2f} s; one --batch --jobs 1: {b1:.3f} s;"
          f" --jobs {a.jobs}: {bj:.3f} s")
    print(f"batch speed-up over separate calls: {s / b1:.0f}x (jobs 1), {s / bj:.0f}x"
          f" (jobs {a.jobs})")
    print(f"parallel efficiency at {a.jobs} jobs: {b1 / (a.jobs * bj):.2f}")

    small = batch_rss_kib(a.program, text, a.jobs)
    large = batch_rss_kib(a.program, text * 10, a.jobs)
    print(f"peak memory: {small} KiB for {a.coils} lines, {large} KiB for {10 * a.coils}")


if __name__ == "__main__":
    main()
