#!/usr/bin/env bash
# Sets up (only what building and running need: scripts/setup.sh run), builds
# and opens the crackcheck window. Without a display (no
# DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM) it says so and shows the
# same computation on the command line instead: the default member with 3Φ20
# in bar group 1. Arguments go to the window, or to crackcheck-cli then.
set -euo pipefail
# Chinese file names, texts and titles need a UTF-8 locale whatever the machine has set
# (a container or a minimal Debian root has none).
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
bash scripts/build.sh --run
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: there is no display for the window, so here is the default member with 3Φ20 from ./build/crackcheck-cli:" >&2
  exec ./build/crackcheck-cli --bars1 3Φ20 "$@"
fi
exec ./build/crackcheck "$@"
