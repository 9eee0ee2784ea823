#!/usr/bin/env bash
# Sets up, builds and runs crackcheck on the default member with 3Φ20 in bar group 1.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/crackcheck-cli --bars1 3Φ20 "$@"
