#!/usr/bin/env bash
# The desktop entry's StartupWMClass names the class the program's window
# really has, so docks group the window with its launcher.
source "$(dirname "$0")/lib.sh"
stage_install "$WORK_DIR"
desktop="$(echo "$WORK_DIR"/usr/share/applications/*.desktop)"
wanted="$(desktop_value "$desktop" StartupWMClass)"

# xwininfo lists each window as: 0x... "title": ("res_name" "res_class") ...
# Looked for until it shows, the program ends, or a deadline that only a
# program that never shows its window reaches, however busy the machine.
"$(dirname "$0")/../support/on_own_x_server.sh" bash -c '
  QT_QPA_PLATFORM=xcb "$1" & pid=$!
  line=""
  for ((deadline = SECONDS + 60; SECONDS < deadline; )); do
    line="$(xwininfo -root -tree | grep -F "\"Kolidar 2D\": (" || true)"
    [ -n "$line" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -TERM "$pid" 2>/dev/null; wait "$pid" || true
  echo "$line"' _ "$WORK_DIR/usr/bin/kolidar" >"$WORK_DIR/window.txt"

line="$(head -n 1 "$WORK_DIR/window.txt")"
[ -n "$line" ] || fail "no window titled \"Kolidar 2D\" appeared"
class="$(sed -n 's/.*: ("[^"]*" "\([^"]*\)").*/\1/p' <<<"$line")"
[ "$class" = "$wanted" ] || fail "window class is '$class', the desktop entry says '$wanted'"
echo "window class $class"
