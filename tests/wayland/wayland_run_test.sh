#!/usr/bin/env bash
# The program on a Wayland desktop with no X display: a headless weston with
# its own runtime folder and socket, and QT_QPA_PLATFORM=wayland.  The run
# driver plugin chooses Start once the window is on screen and Koniec once
# both balls have stopped; the program must show its window on Wayland, run
# the default experiment to its end, as many ticks as the golden table says,
# and exit with status 0.
#   wayland_run_test.sh PROGRAM PLUGIN_PATH GOLDEN_TABLE
set -euo pipefail
program="$1" plugins="$2" table="$3"

fail() { echo "FAIL: $*" >&2; exit 1; }

runtime="$(mktemp -d)"
chmod 700 "$runtime"
compositor=""
cleanup() {
  if [ -n "$compositor" ]; then
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

socket="kolidar-test-$$"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --no-config \
  --idle-time=0 --width=1024 --height=768 >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || { cat "$runtime/weston.log" >&2; fail "weston ended at start"; }
  sleep 0.1
done
[ -S "$runtime/$socket" ] || { cat "$runtime/weston.log" >&2; fail "weston made no socket in 10 s"; }

# Under the sanitizers: Qt's Wayland plugin leaves libwayland-client's
# allocations, and some of a module it has already unloaded, at exit.  The
# unloaded module's frames have no name a suppression could match, so leak
# checking is off for this one run; the address and undefined-behaviour
# checks stay on, and the rest of the suite checks the program for leaks on
# the other platforms.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi

status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
  QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=kolidar_run_driver LANG=C.UTF-8 \
  timeout 60 "$program" >"$runtime/program.log" 2>&1 || status=$?
cat "$runtime/program.log"
[ "$status" -eq 0 ] || fail "the program ended with status $status"

shown="$(grep -E '^run driver: platform ' "$runtime/program.log" || true)"
[ -n "$shown" ] || fail "the run driver never saw the window on screen (was it loaded?)"
read -r _ _ _ platform _ _ _ speed mass impact <<<"$shown"
[ "$platform" = "wayland," ] || fail "the window opened on the platform \"${platform%,}\", not wayland"

# The steps column of the table's row for the sliders as they stood.
expected="$(awk -v s="$speed" -v m="$mass" -v b="$impact" '$1 == s && $2 == m && $3 == b { print $7 }' "$table")"
[ -n "$expected" ] || fail "no golden row for the sliders $speed $mass $impact"
stopped="$(sed -n 's/^run driver: the balls stopped after \([0-9]*\) ticks$/\1/p' "$runtime/program.log")"
[ -n "$stopped" ] || fail "the balls did not stop"
[ "$stopped" -eq "$expected" ] || fail "the balls stopped after $stopped ticks, not $expected"
echo "ok: on Wayland, the default run stopped after $stopped ticks and the program exited with 0"
