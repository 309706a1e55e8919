#!/usr/bin/env bash
# Renders the PNG icons from kolidar.svg (needs ImageMagick).  The PNGs are
# committed, so the build itself does not need this.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 256; do
  convert -background none -density 300 kolidar.svg -resize "${size}x${size}" -depth 8 "kolidar-$size.png"
done
