#!/bin/bash
# The program as a screen reader meets it: a session bus and the
# accessibility bus of its own, the program under Xvfb with Qt's bridge on,
# and the reader (read_window.py) going through the tree over AT-SPI.
# Usage: at_spi_test.sh PROGRAM [check|dump]
set -euo pipefail
program="$1"
mode="${2:-check}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${KOLIDAR_IN_SESSION:-}" ]; then
  # A bus of our own: nothing of the caller's desktop is read or changed.
  exec env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS KOLIDAR_IN_SESSION=1 \
    dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" bash "${BASH_SOURCE[0]}" "$program" "$mode"
fi

# The accessibility bus and its registry first: Qt joins a bus that is
# already there, and does not start one itself.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.1
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
# The Polish decimal comma would make the expected texts depend on the machine;
# the words read are the Polish ones, whatever languages the machine prefers.
LC_ALL=C.UTF-8 "$program" --lang pl &
pid=$!
trap 'kill "$pid" "$launcher" 2>/dev/null; wait 2>/dev/null || true' EXIT
# Debian's Python, which has pyatspi, even where another python3 comes first.
/usr/bin/python3 "$here/read_window.py" "$mode"
