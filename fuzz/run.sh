#!/usr/bin/env bash
# Runs the fuzz targets: `fuzz/run.sh 600` fuzzes each for ten minutes, from
# a new random seed each time; `fuzz/run.sh --runs 20000` runs each for a
# fixed number of inputs from a fixed seed, as CI does, so that a run that
# passes passes again, the report's target for a tenth of them: each of its
# inputs sums a winding of up to 32767 turns under the sanitizers. The corpus
# in fuzz/corpus stays as it is: new inputs go to a scratch copy, and a
# finding is left as crash-* in the current directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build-fuzz"

runs=
if [ "${1:-}" = "--runs" ]; then
  runs="${2:?number of runs}"
else
  limit=(-max_total_time="${1:-60}")
fi

cmake -S "$here/.." -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DAIRCOIL_FUZZ=ON \
  -DBUILD_TESTING=OFF -DAIRCOIL_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target number_reader_fuzz float_text_fuzz report_fuzz

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in number_reader float_text report; do
  if [ -n "$runs" ]; then
    limit=(-runs="$([ "$target" = report ] && echo $((runs / 10)) || echo "$runs")" -seed=20261230)
  fi
  mkdir -p "$scratch/$target"
  cp "$here/corpus/$target/"* "$scratch/$target/"
  echo "== $target"
  # Long lines are the point of the reader's target: allow a megabyte.
  status=0
  # The sum keeps its Gauss rules for each pattern of layers it meets, for
  # the process's life: over thousands of coils the report's target grows
  # past 400 MB under the sanitizers.
  rss=512
  [ "$target" = report ] && rss=2048
  "$build/fuzz/${target}_fuzz" "${limit[@]}" -max_len=1048576 -rss_limit_mb="$rss" -timeout=10 \
    -print_final_stats=1 "$scratch/$target" >"$scratch/$target.log" 2>&1 || status=$?
  grep -E '^(stat::|Done)' "$scratch/$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$scratch/$target.log"
    echo "$target: finding (exit $status)"
    exit 1
  fi
done
