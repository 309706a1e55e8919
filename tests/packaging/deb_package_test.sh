#!/usr/bin/env bash
# cpack -G DEB builds a package that unpacks to the installed tree and depends
# on the shared libraries it links, on the fonts it draws with, on the
# Wayland platform plugin and on Qt's own translations.
source "$(dirname "$0")/lib.sh"
cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$WORK_DIR/out" >/dev/null
debs=("$WORK_DIR"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one .deb, got: ${debs[*]}"

dpkg-deb -x "${debs[0]}" "$WORK_DIR/root"
check_tree "$WORK_DIR/root/usr"

depends="$(dpkg-deb -f "${debs[0]}" Depends)"
for needed in fonts-dejavu-core fonts-lato fonts-liberation2 qt6-wayland qt6-translations-l10n libqt6widgets6 libc6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
echo "package ok: $(basename "${debs[0]}")"
