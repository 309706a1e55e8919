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
  fonts-dejavu-core fonts-liberation2
  xvfb xauth
  # the packaging checks: dpkg-shlibdeps, the validators, `file` and xwininfo
  dpkg-dev desktop-file-utils appstream file x11-utils
  # the correctly rounded reference for sin, cos and atan2 in the tests
  libmpfr-dev
  # a second processor: the core and renderer cross-built for 64-bit ARM
  g++-aarch64-linux-gnu
  # ... and run there by user-mode emulation
  qemu-user
  # ... with GoogleTest built from its sources for ARM
  googletest
)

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
