#!/usr/bin/env bash
# The scripts' build set-up (scripts/setup.sh, scripts/web-setup.sh) with a
# stand-in cmake that records its command lines:
#   - scripts/run's build configures a new tree without the tests and
#     benchmarks and builds only the program;
#   - on a tree that has them, it leaves them on and still builds only the
#     program; scripts/test's options turn them on in a tree without them;
#   - a web step that fails part-way fails its phase.
#   build_setup_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The stand-in: one line per call; a configure writes the cache.
mkdir -p "$work/bin"
cat >"$work/bin/cmake" <<'STANDIN'
#!/usr/bin/env bash
echo "$*" >>"$CMAKE_CALLS"
if [ "$1" != "--build" ]; then
  for argument in "$@"; do
    case "$argument" in
      -B) next_is_tree=1 ;;
      *) [ -n "${next_is_tree:-}" ] && { mkdir -p "$argument"; touch "$argument/CMakeCache.txt"; }; next_is_tree= ;;
    esac
  done
fi
STANDIN
chmod +x "$work/bin/cmake"

# Runs a kolidar_build in a fresh shell, as a script would, and prints the
# cmake command lines it made.
build() {
  : >"$work/calls"
  PATH="$work/bin:$PATH" CMAKE_CALLS="$work/calls" BUILD_DIR="$work/build" CI=false \
    bash -c 'source "$1/scripts/setup.sh"; shift; kolidar_build "$@"' build "$source_dir" "$@" >/dev/null
  cat "$work/calls"
}

expect() {  # expect WHAT CALLS PATTERN: the calls must contain a line matching PATTERN
  grep -qE -- "$3" <<<"$2" || fail "$1: no cmake call matches \"$3\" in:"$'\n'"$2"
}
expect_not() {
  ! grep -qE -- "$3" <<<"$2" || fail "$1: a cmake call matches \"$3\" in:"$'\n'"$2"
}

calls="$(build --only kolidar)"
expect "first scripts/run" "$calls" "^-S .* -B $work/build .*-DKOLIDAR_BUILD_TESTS=OFF -DKOLIDAR_BUILD_BENCH=OFF"
expect "first scripts/run" "$calls" "^--build $work/build .*--target kolidar$"

calls="$(build -DKOLIDAR_BUILD_TESTS=ON -DKOLIDAR_BUILD_BENCH=ON)"
expect "scripts/test after scripts/run" "$calls" "^$work/build .*-DKOLIDAR_BUILD_TESTS=ON -DKOLIDAR_BUILD_BENCH=ON"
expect_not "scripts/test after scripts/run" "$calls" "--target"

calls="$(build --only kolidar)"
expect_not "scripts/run after scripts/test" "$calls" "BUILD_TESTS|BUILD_BENCH"
expect "scripts/run after scripts/test" "$calls" "^--build $work/build .*--target kolidar$"

# A web step whose second command fails: the phase fails, though the step's
# last command succeeds.
mkdir -p "$work/web"
status=0
BUILD_DIR="$work/build" WEB_BUILD_DIR="$work/web" CI=false bash -c '
  source "$1/scripts/setup.sh"
  source "$1/scripts/web-setup.sh"
  kolidar_phase "A web step" "$2/step.log" kolidar_web_step kolidar_web_site
' step "$source_dir" "$work" >"$work/phase.out" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "a web step with a failing copy passed: $(cat "$work/phase.out")"
grep -q "A web step ... FAILED" "$work/phase.out" || fail "no FAILED line: $(cat "$work/phase.out")"
echo "ok: program-only builds, switching both ways, and a failing web step"
