#!/usr/bin/env bash
# The installed desktop entry and metainfo pass the validators desktops and
# software centres use, and point at what was installed.
source "$(dirname "$0")/lib.sh"
stage_install "$WORK_DIR"
share="$WORK_DIR/usr/share"
desktop="$(echo "$share"/applications/*.desktop)"
metainfo="$(echo "$share"/metainfo/*.metainfo.xml)"

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
# The tree check pairs the metainfo's <launchable> with the desktop entry.
appstreamcli validate-tree --no-net "$WORK_DIR"

exec_name="$(desktop_value "$desktop" Exec)"
[ -x "$WORK_DIR/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
icon="$(desktop_value "$desktop" Icon)"
for size in 48x48/apps/"$icon".png scalable/apps/"$icon".svg; do
  [ -f "$share/icons/hicolor/$size" ] || fail "Icon=$icon has no $size"
done
echo "metadata valid"
