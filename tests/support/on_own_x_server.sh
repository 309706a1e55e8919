#!/bin/bash
# Runs a command on an X server of its own.  Xvfb picks a free display
# itself and says which (-displayfd) once it takes clients, so tests that
# start at once never take the same one, as xvfb-run -a's guess from lock
# files can, and nothing waits a fixed time for the server to come up.
# Usage: on_own_x_server.sh [--screen WIDTHxHEIGHT] COMMAND...
set -euo pipefail
screen=1280x1024
if [ "${1:-}" = "--screen" ]; then
  screen="$2"
  shift 2
fi
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 "${screen}x24" -nolisten tcp 2>/dev/null; }
trap 'kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true' EXIT
# A deadline only a server that cannot start reaches, however busy the machine.
if ! read -r -t 120 -u "${XVFB[0]}" display; then
  echo "Xvfb did not say its display within 120 s" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
