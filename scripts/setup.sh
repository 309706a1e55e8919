# Shared by the scripts: installs what the build needs and is missing, then
# configures and builds.  Source it; do not run it.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
# The machines are shared by several engineers building at once.
KOLIDAR_JOBS="${KOLIDAR_JOBS:-2}"

KOLIDAR_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the golden frames of the picture are PNG files, read and written by the tests
  libpng-dev
  fonts-dejavu-core fonts-liberation2
  fonts-lato  # the black-weight face of the help dialogs' series heading
  xvfb xauth
  # the packaging checks: dpkg-shlibdeps, the validators, `file` and xwininfo
  dpkg-dev desktop-file-utils appstream file x11-utils
  emscripten  # the web page's WebAssembly build
  nodejs      # the web page's server and its tests
  chromium    # the browser the web page's tests drive
)
# Node 20 may come with an npm of its own, which Debian's npm would clash with.
command -v npm >/dev/null 2>&1 || KOLIDAR_PACKAGES+=(npm)  # the web tests' playwright-core

# Installs the build's packages and any extra ones given, skipping those
# already installed.
kolidar_install_missing() {
  local missing=() pkg
  for pkg in "${KOLIDAR_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures BUILD_DIR on its first use (extra arguments go to cmake) and builds it.
kolidar_build() {
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOLIDAR_WERROR="$werror" "$@"
  else
    cmake "$BUILD_DIR" -DKOLIDAR_WERROR="$werror" "$@" >/dev/null
  fi
  cmake --build "$BUILD_DIR" --parallel "$KOLIDAR_JOBS"
}
