#!/usr/bin/env bash
# Configures and builds crackcheck into build/, after installing what it needs
# (scripts/setup.sh): the programs and the tests, or with `--run` first the
# programs alone (what scripts/run.sh needs; a build tree configured with its
# tests keeps them). Further arguments go to CMake.
set -euo pipefail
# Chinese file names, texts and titles need a UTF-8 locale whatever the machine has set
# (a container or a minimal Debian root has none).
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
tests=(-DCRACKCHECK_BUILD_TESTS=ON)
if [ "${1:-}" = "--run" ]; then
  shift
  bash scripts/setup.sh run
  tests=()
  [ -f build/CMakeCache.txt ] || tests=(-DCRACKCHECK_BUILD_TESTS=OFF)
else
  bash scripts/setup.sh test
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}" -DCRACKCHECK_BUILD_GUI=ON "$@" >/dev/null
cmake --build build --parallel
