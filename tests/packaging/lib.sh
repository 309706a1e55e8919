# Helpers shared by the packaging checks.  Source it; the checks are called as
#   <check>.sh BUILD_DIR EXPECTED_FILES
set -euo pipefail

BUILD_DIR="$1"
EXPECTED_FILES="$2"

WORK_DIR="$(mktemp -d)"
trap 'rm -rf "$WORK_DIR"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Installs the build into DESTDIR=$1 under the prefix /usr, as a package would.
stage_install() {
  DESTDIR="$1" cmake --install "$BUILD_DIR" --prefix /usr >/dev/null
}

# Checks that the tree under the prefix $1 holds exactly the expected files,
# each of the expected kind.
check_tree() {
  local prefix="$1" path kind found=0 actual expected
  while IFS='|' read -r path kind; do
    [[ -z "$path" || "$path" == \#* ]] && continue
    [ -f "$prefix/$path" ] || fail "missing $path"
    actual="$(file -b "$prefix/$path")"
    [[ "$actual" == *"$kind"* ]] || fail "$path is '$actual', expected '$kind'"
    found=$((found + 1))
  done <"$EXPECTED_FILES"
  expected="$(find "$prefix" -type f | wc -l)"
  if [ "$found" -ne "$expected" ]; then
    find "$prefix" -type f | sed "s|^$prefix/||" | sort >&2
    fail "the tree holds $expected files, only $found are expected"
  fi
}

# Value of KEY in the [Desktop Entry] group of the desktop file $1.
desktop_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}
