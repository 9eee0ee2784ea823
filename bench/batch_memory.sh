#!/usr/bin/env bash
# Peak memory of a large batch: generates ROWS members (1,000,000) with
# make_batch_csv.py and runs crackcheck-cli --batch on them under GNU time,
# printing the peak RSS, the wall and CPU time and the summary's row count.
# The batch streams its rows, so the peak should not depend on ROWS.
#   bench/batch_memory.sh CRACKCHECK_CLI [ROWS]
set -euo pipefail
cli=$1
rows=${2:-1000000}
bench=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

python3 "$bench/make_batch_csv.py" --rows "$rows" "$out/batch.csv"
echo "input: $rows rows, $(stat -c %s "$out/batch.csv") bytes"
# Rows whose σsk is 0 stop on a division by zero, so exit status 1 is a finished run.
status=0
/usr/bin/time -v "$cli" --batch "$out/batch.csv" >"$out/summary.csv" 2>"$out/time.txt" || status=$?
[ "$status" -le 1 ] || { cat "$out/time.txt" >&2; exit "$status"; }
grep -E 'Maximum resident set size|Elapsed \(wall clock\)|User time|System time' "$out/time.txt" | sed 's/^\s*//'
echo "summary rows (without the header): $(($(wc -l <"$out/summary.csv") - 1)), exit status $status"
echo "rows ok: $(grep -c ',ok,' "$out/summary.csv"), with an error: $(grep -c ',error,' "$out/summary.csv" || true)"
