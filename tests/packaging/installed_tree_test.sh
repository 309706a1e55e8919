#!/usr/bin/env bash
# cmake --install puts the program, its desktop entry, icons and metainfo in place.
source "$(dirname "$0")/lib.sh"
stage_install "$WORK_DIR"
check_tree "$WORK_DIR/usr"
echo "installed tree complete"
