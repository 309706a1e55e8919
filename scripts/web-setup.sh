# Shared by scripts/web and scripts/test: the web build.  Source it after
# setup.sh; do not run it.

WEB_BUILD_DIR="${WEB_BUILD_DIR:-$ROOT/build-web}"
WEB_SITE_DIR="$WEB_BUILD_DIR/site"
# Each font face's characters, which the tests check the shown texts against.
WEB_FONT_CHARACTERS_DIR="$WEB_BUILD_DIR/font-characters"
# Made by the native build: the help texts, and the references the tests compare with.
WEB_DATA_DIR="$BUILD_DIR/web-data"
# Debian's emscripten finds its node modules only here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# The page is built in three steps; scripts/web and scripts/test show each
# as one phase (kolidar_web_phases), scripts/bench runs them quietly.
kolidar_web_build() {
  kolidar_web_data
  kolidar_web_wasm
  kolidar_web_site
}

# The steps as phases.  Each runs in a shell of its own, where a failing
# command ends it: inside kolidar_phase's "COMMAND || status=$?" a function
# would run on past a failure.
kolidar_web_phases() {
  kolidar_phase "Building the page's texts and references in $(kolidar_shown_path "$BUILD_DIR")/" \
    "$LOG_DIR/web-data.log" kolidar_web_step kolidar_web_data
  kolidar_phase "Building the page's WebAssembly in $(kolidar_shown_path "$WEB_BUILD_DIR")/" \
    "$LOG_DIR/web-build.log" kolidar_web_step kolidar_web_wasm
  kolidar_phase "Putting the page together in $(kolidar_shown_path "$WEB_SITE_DIR")/" \
    "$LOG_DIR/web-site.log" kolidar_web_step kolidar_web_site
}

# The page's scripts type-checked (tsc, from their JSDoc) and linted (ESLint's
# recommended rules), with the tools at the versions in web/package-lock.json.
kolidar_page_checks() {
  cd "$ROOT/web"
  npm ci --no-audit --no-fund
  npx --no-install tsc -p tsconfig.json
  npx --no-install tsc -p tsconfig.sw.json
  npx --no-install eslint site
}

kolidar_web_step() {
  BUILD_DIR="$BUILD_DIR" WEB_BUILD_DIR="$WEB_BUILD_DIR" KOLIDAR_JOBS="$KOLIDAR_JOBS" \
    bash -c 'source "$1/scripts/setup.sh"; source "$1/scripts/web-setup.sh"; "$2"' kolidar_web_step "$ROOT" "$1"
}

# The native tools that export the desktop program's texts and references.
kolidar_web_data() {
  # They need neither the tests nor the benchmarks.
  [ -f "$BUILD_DIR/CMakeCache.txt" ] || kolidar_configure "${KOLIDAR_PROGRAM_ONLY[@]}" >/dev/null
  cmake --build "$BUILD_DIR" --parallel "$KOLIDAR_JOBS" --target export_help_texts export_task_texts export_page_constants make_references
  mkdir -p "$WEB_DATA_DIR"
  "$BUILD_DIR/tools/page_data/export_help_texts" "$WEB_DATA_DIR/help_texts.json"
  "$BUILD_DIR/tools/page_data/export_task_texts" "$WEB_DATA_DIR/tasks.json"
  "$BUILD_DIR/tools/page_data/export_page_constants" "$WEB_DATA_DIR/kolidar_constants.js"
  if [ ! -f "$WEB_DATA_DIR/references.json" ] || [ "$BUILD_DIR/tools/page_data/make_references" -nt "$WEB_DATA_DIR/references.json" ]; then
    "$BUILD_DIR/tools/page_data/make_references" "$WEB_DATA_DIR/references.json"
  fi
}

# The page's WebAssembly, with the toolchain of the "web" preset.
kolidar_web_wasm() {
  if [ ! -f "$WEB_BUILD_DIR/CMakeCache.txt" ]; then
    cmake --preset web -S "$ROOT" -B "$WEB_BUILD_DIR" >/dev/null
  fi
  cmake --build "$WEB_BUILD_DIR" --parallel "$KOLIDAR_JOBS" --target kolidar_web kolidar_lab_web
}

# The site: static files only, ready for any web server.
kolidar_web_site() {
  rm -rf "$WEB_SITE_DIR"
  mkdir -p "$WEB_SITE_DIR/fonts" "$WEB_SITE_DIR/icons"
  cp "$ROOT"/web/site/* "$WEB_SITE_DIR/"
  cp "$WEB_BUILD_DIR"/web/kolidar.js "$WEB_BUILD_DIR"/web/kolidar.wasm "$WEB_DATA_DIR/help_texts.json" "$WEB_DATA_DIR/tasks.json" \
    "$WEB_BUILD_DIR"/web/lab.js "$WEB_BUILD_DIR"/web/lab.wasm \
    "$WEB_DATA_DIR/kolidar_constants.js" "$WEB_SITE_DIR/"
  cp "$ROOT/ui/resources/banner.jpg" "$WEB_SITE_DIR/"
  cp "$ROOT"/ui/resources/kolidar-48.png "$ROOT"/ui/resources/kolidar-256.png "$ROOT"/ui/resources/kolidar.svg \
    "$WEB_SITE_DIR/icons/"
  # The languages besides Polish, one file each, from the translation files
  # the desktop program uses and the page's own.  Made before the fonts are
  # cut down, so that the fonts keep every letter the translations use.
  local code
  for code in en uk; do
    /usr/bin/python3 "$ROOT/web/make_language_files.py" "$WEB_SITE_DIR/lang/$code.json" "$ROOT"/translations/*_"$code".ts
  done
  # The fonts cut down to the characters each face sets, as WOFF2; the lists
  # of those characters go beside the site, for the tests.  Debian's python3
  # has the fontTools and Brotli packages, whichever python3 is first on the
  # PATH.
  local fonts=/usr/share/fonts/truetype
  rm -rf "$WEB_FONT_CHARACTERS_DIR"
  /usr/bin/python3 "$ROOT/web/subset_fonts.py" "$WEB_SITE_DIR" "$WEB_SITE_DIR/fonts" "$WEB_FONT_CHARACTERS_DIR" \
    $fonts/liberation2/LiberationSans-Regular.ttf $fonts/liberation2/LiberationSans-Bold.ttf \
    $fonts/liberation2/LiberationSerif-Regular.ttf $fonts/liberation2/LiberationSerif-Italic.ttf \
    $fonts/liberation2/LiberationSerif-Bold.ttf $fonts/lato/Lato-Black.ttf
  # The core's first frame, stored in the page to be shown while the core compiles.
  node "$ROOT/web/store_first_frames.cjs" "$WEB_SITE_DIR"
  # The style sheet and the scripts into the page itself: one request, not seven.
  /usr/bin/python3 "$ROOT/web/inline_site.py" "$WEB_SITE_DIR"
  # A new service-worker version for every change of the site's files.
  local version
  version="$(cd "$WEB_SITE_DIR" && find . -type f ! -name sw.js -print0 | sort -z | xargs -0 cat | sha256sum | cut -c1-16)"
  sed -i "s/@VERSION@/$version/" "$WEB_SITE_DIR/sw.js"
  # .br and .gz beside each text file, for servers that send them as they are.
  /usr/bin/python3 "$ROOT/web/compress_site.py" "$WEB_SITE_DIR"
}
