#!/usr/bin/env bash
# Builds the Release tree with the benchmarks and runs every performance
# measurement of docs/performance.md, printing the figures.
#   bench/run_all.sh [BUILD_DIR]        (default build-bench next to the sources)
# Environment: RUNS (window start runs per program, 30), CLICKS (1000),
# TOTAL_CLICKS (10000), CALLGRIND=1 adds valgrind instruction counts and a leak
# check (slow: a few minutes).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${RUNS:-30}
clicks=${CLICKS:-1000}
total=${TOTAL_CLICKS:-10000}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCRACKCHECK_BUILD_BENCH=ON \
  -DCRACKCHECK_BUILD_GUI=ON -DCRACKCHECK_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$out/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
pin=()
if command -v taskset >/dev/null && taskset -c 0 true 2>/dev/null; then pin=(taskset -c 0); fi
bench=$root/bench

echo "== machine"
lscpu | grep -E '^(Model name|CPU\(s\)|Thread\(s\) per core)' || true
date -u '+%Y-%m-%d %H:%M UTC'
uptime

echo "== 1. compute per load case and section, formatter against snprintf (one core)"
"${pin[@]}" "$build/bench/bench_compute" --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_median|Benchmark|^-'

echo "== 2. batch of 100,000 members (one core)"
python3 "$bench/make_batch_csv.py" "$out/batch.csv"
# Two rows of the file stop on a division by zero (σsk = 0 where e = z), so
# the command line exits 1; that is taken as a finished run.
python3 "$bench/time_runs.py" --runs 5 --warmup 1 --ok 0,1 --items 100000 \
  "batch=${pin[*]} $build/crackcheck-cli --batch $out/batch.csv"
"$build/crackcheck-cli" --batch "$out/batch.csv" >"$out/batch.out" || true
echo "rows ok: $(grep -c ',ok,' "$out/batch.out"), rows with an error: $(grep -c ',error,' "$out/batch.out")"

echo "== 2b. batch of 1,000,000 members: peak memory"
bash "$bench/batch_memory.sh" "$build/crackcheck-cli" 1000000

echo "== 3. window start to first paint, interleaved, against the plain window with the same Chinese texts (last)"
python3 "$bench/time_runs.py" --runs "$runs" --warmup 2 \
  "window_start=$build/bench/window_start" \
  "minimal=$build/bench/window_minimal" \
  "minimal_zh_sample=$build/bench/window_minimal --zh-sample" \
  "minimal_zh=$build/bench/window_minimal --zh"

echo "== 4. click to report ($clicks clicks timed, $total in all; one core)"
"${pin[@]}" "$build/bench/click_report" "$clicks" "$total" 2>/dev/null
"${pin[@]}" "$build/bench/memo_fill" 1000 2>/dev/null

if [ "${CALLGRIND:-0}" = 1 ]; then
  echo "== 5. instruction counts (callgrind) and leak check (memcheck)"
  for prog in "window_start" "window_minimal" "window_minimal --zh-sample" "window_minimal --zh" "click_report 100 100"; do
    set -- $prog
    valgrind --tool=callgrind --callgrind-out-file="$out/cg" "$build/bench/$1" "${@:2}" >/dev/null 2>"$out/cg.log"
    echo "$prog: $(grep -o 'refs: *[0-9,]*' "$out/cg.log")"
  done
  bash -c "cd '$out' && valgrind --tool=callgrind --callgrind-out-file=cg '$build/crackcheck-cli' --batch <(head -1001 batch.csv) >/dev/null 2>cg.log" || true
  echo "crackcheck-cli --batch 1000 rows: $(grep -o 'refs: *[0-9,]*' "$out/cg.log")"
  for n in 100 1000; do
    valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite "$build/bench/click_report" "$n" "$n" \
      >/dev/null 2>"$out/mc.log"
    echo "memcheck, $n clicks: $(grep -E 'definitely lost:' "$out/mc.log" | sed 's/==[0-9]*== *//')"
  done
fi
