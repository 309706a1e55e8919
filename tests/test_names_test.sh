#!/usr/bin/env bash
# Every test that ctest lists has a plain, readable name: letters, digits,
# underscores, dots and slashes, and a parameterised case is named for what it
# checks, not for its index.  Names made of a parameter's printed bytes
# (pointers, padding) change from build to build and break `ctest -R`.
#   test_names_test.sh CTEST BUILD_DIR
set -euo pipefail
ctest="$1"
build_dir="$2"

names="$(cd "$build_dir" && "$ctest" -N | sed -nE 's/^ *Test +#[0-9]+: //p')"
[ -n "$names" ] || { echo "ctest -N listed no tests" >&2; exit 1; }

status=0
unreadable="$(grep -vE '^[A-Za-z0-9_./]+$' <<<"$names" || true)"
if [ -n "$unreadable" ]; then
  echo "Test names with characters other than letters, digits, _ . and /:" >&2
  cut -c1-160 <<<"$unreadable" >&2
  status=1
fi
# gtest names an unnamed case by its index: give INSTANTIATE_TEST_SUITE_P a
# name generator (testsupport::PrintedName, or a lambda).
by_index="$(grep -E '/[0-9]+$' <<<"$names" || true)"
if [ -n "$by_index" ]; then
  echo "Parameterised tests named only by their index:" >&2
  echo "$by_index" >&2
  status=1
fi
[ $status -eq 0 ] && echo "$(wc -l <<<"$names") test names, all readable"
exit $status
