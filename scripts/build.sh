#!/usr/bin/env bash
# Configures and builds crackcheck into build/ (after installing what it needs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRACKCHECK_BUILD_TESTS=ON -DCRACKCHECK_BUILD_GUI=ON "$@" >/dev/null
cmake --build build --parallel
