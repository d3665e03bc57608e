#!/usr/bin/env bash
# Instructions, not seconds: one scripted session of the built program (one
# cycle, then the end of input answers N) under callgrind, next to a minimal
# C++ program that writes one line; then the command line's report of a
# coil next to its plain answer. All run without a controlling terminal
# (setsid), so the screen operations have nothing to do. Usage: bench/instructions.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-"$here/../build"}
program="$build/src/aircoil"
[ -x "$program" ] || { echo "build $program first" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '#include <iostream>\nint main() { std::cout << "A menetszam : 298\\n"; }\n' >"$scratch/minimal.cc"
c++ -O2 -o "$scratch/minimal" "$scratch/minimal.cc"

count() {
  setsid valgrind --tool=callgrind --callgrind-out-file="$scratch/out" "$@" 2>&1 >"$scratch/stdout" |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

session=$(printf '20\n30\n0.5\n1\n' | LC_ALL=C.UTF-8 count "$program")
minimal=$(count "$scratch/minimal" </dev/null)
echo "aircoil session: $session instructions"
echo "minimal program: $minimal instructions"
awk -v a="$session" -v b="$minimal" 'BEGIN { printf "ratio: %.2f\n", a / b }'

# The report sums the winding's inductance turn by turn and searches the
# turns that reach it: at most 1.2 times the plain answer for this coil.
plain=$(LC_ALL=C.UTF-8 count "$program" 20 30 0.5 1 </dev/null)
report=$(LC_ALL=C.UTF-8 count "$program" --report 20 30 0.5 1 </dev/null)
echo "aircoil 20 30 0.5 1: $plain instructions"
echo "aircoil --report 20 30 0.5 1: $report instructions"
awk -v a="$report" -v b="$plain" 'BEGIN { printf "report over plain: %.2f\n", a / b }'
