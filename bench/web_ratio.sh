#!/usr/bin/env bash
# The summed search in WebAssembly against the native build, in one run:
# the two run in turn, three times, and each coil's ratio is that of the
# two fastest times. The goal is at most 4.
#   bench/web_ratio.sh NATIVE_BUILD WEB_BUILD
set -euo pipefail
native="$1/bench/aircoil_web_summed_bench"
wasm="$2/web/aircoil_web_summed_bench.js"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for round in 1 2 3; do
  "$native" >>"$scratch/native"
  node "$wasm" >>"$scratch/wasm"
done
/usr/bin/env python3 - "$scratch/native" "$scratch/wasm" <<'PY'
import sys
def best(path):
    times = {}
    for line in open(path):
        name, ns, turns = line.split()
        fastest = min(float(ns), times.get(name, (float("inf"),))[0])
        times[name] = fastest, int(turns)
    return times
native, wasm = best(sys.argv[1]), best(sys.argv[2])
worst = 0
print(f"{'coil':18} {'turns':>6} {'native':>12} {'wasm':>12} {'ratio':>6}")
for name, (ns, turns) in native.items():
    w, w_turns = wasm[name]
    assert w_turns == turns, (name, turns, w_turns)
    worst = max(worst, w / ns)
    print(f"{name:18} {turns:6} {ns / 1e6:9.3f} ms {w / 1e6:9.3f} ms {w / ns:6.2f}")
print(f"worst ratio {worst:.2f} (goal at most 4)")
sys.exit(0 if worst <= 4 else 1)
PY
