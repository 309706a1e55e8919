#!/usr/bin/env bash
# The installed program starts without a display and keeps running.
source "$(dirname "$0")/lib.sh"
stage_install "$WORK_DIR"
QT_QPA_PLATFORM=offscreen "$WORK_DIR/usr/bin/kolidar" &
pid=$!
sleep 1
kill -0 "$pid" 2>/dev/null || { wait "$pid" && status=0 || status=$?; fail "exited within a second, status $status"; }
kill -TERM "$pid"
wait "$pid" || true
echo "program ran for a second"
