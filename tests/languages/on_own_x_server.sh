#!/bin/bash
# Runs a command on an X server of its own.  Xvfb picks a free display
# itself and says which (-displayfd), so tests that start at once never
# take the same one, as xvfb-run -a's guess from lock files can.
set -euo pipefail
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null; }
trap 'kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true' EXIT
read -r -t 30 -u "${XVFB[0]}" display
DISPLAY=":$display" "$@"
