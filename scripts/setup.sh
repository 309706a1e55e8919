# Shared by the scripts: installs what the build needs and is missing, then
# configures and builds.  Source it; do not run it.
#
# Each step is one phase that prints one line ("Building ... done in 3m 12s")
# and keeps its full output in a log under $BUILD_DIR/logs/, which the line
# names; if the step fails, the end of its log is printed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
LOG_DIR="$BUILD_DIR/logs"
# The machines are shared by several engineers building at once.
KOLIDAR_JOBS="${KOLIDAR_JOBS:-2}"

# The packages, in three sets that each script installs as it needs them.
# Building and running the program (scripts/run):
KOLIDAR_RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  qt6-l10n-tools  # lrelease, which makes the translations the program carries
  qt6-translations-l10n  # Qt's own dialogs and buttons in the interface's language
  qt6-wayland  # the window on a Wayland desktop, without XWayland
  fonts-dejavu-core fonts-liberation2
  fonts-lato  # the black-weight face of the help dialogs' series heading
)
# ... the web page besides (scripts/web):
KOLIDAR_WEB_PACKAGES=(
  emscripten  # the web page's WebAssembly build
  nodejs      # the web page's server and its tests
  # the page's fonts cut to its characters as WOFF2, and its files precompressed
  python3-fonttools python3-brotli
)
# ... and what only the tests, benchmarks and checks need (scripts/test):
KOLIDAR_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # the golden frames of the picture are PNG files, read and written by the tests
  libpng-dev
  xvfb xauth
  # the packaging checks: dpkg-shlibdeps, the validators, `file` and xwininfo
  dpkg-dev desktop-file-utils appstream file x11-utils
  openbox  # a window manager with title bars, for the window placement checks
  x11-apps  # xwd, to compare what the window shows
  weston    # a headless Wayland compositor, for the run on Wayland
  # the correctly rounded reference for sin, cos and atan2 in the tests
  libmpfr-dev
  # the screen-reader test: its own session bus (dbus-run-session, dbus-send),
  # the accessibility bus with its registry, and a reader over AT-SPI
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  # a second processor: the core and renderer cross-built for 64-bit ARM
  g++-aarch64-linux-gnu
  # ... and run there by user-mode emulation
  qemu-user
  # ... with GoogleTest built from its sources for ARM
  googletest
  chromium  # the browser the web page's tests drive
  poppler-utils  # pdftotext, pdfinfo and pdfimages read the printed PDFs in the tests
)
# Node 20 may come with an npm of its own, which Debian's npm would clash with.
command -v npm >/dev/null 2>&1 || KOLIDAR_TEST_PACKAGES+=(npm)  # the web tests' playwright-core
KOLIDAR_ALL_PACKAGES=("${KOLIDAR_RUN_PACKAGES[@]}" "${KOLIDAR_WEB_PACKAGES[@]}" "${KOLIDAR_TEST_PACKAGES[@]}")

# A duration in seconds as "42 s" or "3 min 12 s".
kolidar_duration() {
  if [ "$1" -lt 60 ]; then echo "$1 s"; else echo "$(($1 / 60)) min $(($1 % 60)) s"; fi
}

# The path as the user would type it from the source folder.
kolidar_shown_path() {
  case "$1" in
    "$ROOT"/*) echo "${1#"$ROOT"/}" ;;
    *) echo "$1" ;;
  esac
}

# kolidar_phase [--append] [--summary REGEX] TITLE LOG COMMAND...
# Runs COMMAND with its output in LOG (after what LOG holds with --append),
# and shows the phase as one
# line: TITLE, then "done" (or the last log line that matches REGEX) and the
# time it took.  On a terminal the line also shows the latest [n/m] progress
# that the command logs (ninja does).  If COMMAND fails, prints the end of
# LOG (all of it under CI, whose log is all there is to read afterwards) and
# returns COMMAND's status.
kolidar_phase() {
  local summary="" append=false
  while true; do
    case "${1:-}" in
      --append) append=true; shift ;;
      --summary) summary="$2"; shift 2 ;;
      *) break ;;
    esac
  done
  local title="$1" log="$2"
  shift 2
  mkdir -p "$(dirname "$log")"
  $append || : >"$log"
  local start=$SECONDS status=0 shown
  shown="$(kolidar_shown_path "$log")"
  printf '%s ...' "$title"
  if [ -t 1 ]; then
    "$@" >>"$log" 2>&1 &
    local pid=$! progress
    while kill -0 "$pid" 2>/dev/null; do
      progress="$(tail -n 5 "$log" 2>/dev/null | grep -oE '^\[[0-9]+/[0-9]+\]' | tail -n 1 || true)"
      [ -n "$progress" ] && printf '\r\033[K%s ... %s' "$title" "$progress"
      sleep 0.5
    done
    wait "$pid" || status=$?
    printf '\r\033[K%s ...' "$title"
  else
    "$@" >>"$log" 2>&1 || status=$?
  fi
  local took
  took="$(kolidar_duration $((SECONDS - start)))"
  if [ $status -ne 0 ]; then
    printf ' FAILED after %s (status %d; full log: %s)\n' "$took" "$status" "$shown"
    if [ "${CI:-}" = "true" ]; then
      cat "$log"
    else
      echo "--- last lines of $shown ---"
      tail -n "${KOLIDAR_LOG_TAIL:-40}" "$log"
      echo "---"
    fi
    return $status
  fi
  local result="done"
  if [ -n "$summary" ]; then
    result="$(grep -E "$summary" "$log" | tail -n 1 || true)"
    [ -n "$result" ] || result="done"
  fi
  printf ' %s in %s (log: %s)\n' "$result" "$took" "$shown"
}

# Runs a command as root: directly when we are root, through sudo otherwise.
# sudo starts the command in a clean environment, so settings such as
# DEBIAN_FRONTEND go on its command line, after "sudo".
kolidar_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    env "$@"
  else
    sudo "$@"
  fi
}

# Installs the packages named that are missing, e.g.
#   kolidar_install_missing "${KOLIDAR_RUN_PACKAGES[@]}" xdotool
kolidar_install_missing() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Installing packages needs root: sudo may ask for your password."
    sudo -v
  fi
  local log="$LOG_DIR/apt.log"
  local apt=(kolidar_as_root DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=600)
  kolidar_phase "Updating the package lists" "$log" "${apt[@]}" update
  local total
  total="$(apt-get install -s --no-install-recommends "${missing[@]}" 2>/dev/null | grep -c '^Inst ' || true)"
  kolidar_phase --append "Installing ${#missing[@]} packages (${missing[*]}), $total with what they need" "$log" \
    "${apt[@]}" install --no-install-recommends "${missing[@]}"
}

# The cmake options that leave the tests and benchmarks out of a new tree, so
# that building the program needs none of their packages.
KOLIDAR_PROGRAM_ONLY=(-DKOLIDAR_BUILD_TESTS=OFF -DKOLIDAR_BUILD_BENCH=OFF)

# Configures BUILD_DIR, with extra arguments going to cmake: a new tree as a
# release build, an existing one keeping its settings except those given.
kolidar_configure() {
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOLIDAR_WERROR="$werror" "$@"
  else
    cmake "$BUILD_DIR" -DKOLIDAR_WERROR="$werror" "$@"
  fi
}

# kolidar_build [--only TARGET] [CMAKE_ARGUMENT...]
# Configures BUILD_DIR (see kolidar_configure) and builds all of it, or with
# --only just TARGET and what it needs.  A tree that --only configures
# first leaves the tests and benchmarks out; the scripts that want them turn
# them on with their options, and --only never turns them off again.
kolidar_build() {
  local target=()
  if [ "${1:-}" = "--only" ]; then
    target=(--target "$2")
    shift 2
    [ -f "$BUILD_DIR/CMakeCache.txt" ] || set -- "${KOLIDAR_PROGRAM_ONLY[@]}" "$@"
  fi
  local shown
  shown="$(kolidar_shown_path "$BUILD_DIR")"
  kolidar_phase "Configuring $shown/" "$LOG_DIR/configure.log" kolidar_configure "$@"
  kolidar_phase "Building in $shown/" "$LOG_DIR/build.log" \
    cmake --build "$BUILD_DIR" --parallel "$KOLIDAR_JOBS" "${target[@]}"
}
