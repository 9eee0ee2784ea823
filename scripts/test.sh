#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, then the core and the
# command line under AddressSanitizer + UndefinedBehaviorSanitizer, then a short
# run of each fuzz target, then the Windows build under Wine; it installs the
# test tools first (scripts/setup.sh test windows). `scripts/test.sh --quick`
# runs the normal build's suites only.
set -euo pipefail
# Chinese file names, texts and titles need a UTF-8 locale whatever the machine has set
# (a container or a minimal Debian root has none).
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
jobs=$(nproc)

# Every package the whole run needs, said and installed at once (the Windows
# part's too, unless --quick).
if [ "${1:-}" = "--quick" ]; then bash scripts/setup.sh test; else bash scripts/setup.sh test windows; fi
bash scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$jobs"
[ "${1:-}" = "--quick" ] && exit 0

echo "== sanitizers (ASan + UBSan)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRACKCHECK_SANITIZE=ON \
  -DCRACKCHECK_BUILD_GUI=OFF -DCRACKCHECK_BUILD_TESTS=ON -DCRACKCHECK_REFERENCE_COUNT=400 >/dev/null
cmake --build build-asan --parallel
ctest --test-dir build-asan --output-on-failure --parallel "$jobs" -L 'core|cli'

echo "== fuzz smoke runs"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCRACKCHECK_FUZZ=ON -DCRACKCHECK_BUILD_GUI=OFF -DCRACKCHECK_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz --parallel
ctest --test-dir build-fuzz --output-on-failure --parallel "$jobs" -L fuzz

echo "== Windows: cross-built with MinGW-w64, run under Wine"
bash scripts/test-windows.sh
