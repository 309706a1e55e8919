#!/usr/bin/env bash
# Draws banner.jpg, the narrow picture down the left edge of both help
# dialogs: a red ball comes down a dotted path, strikes a resting blue ball
# off-centre, and both leave along their own dotted paths.  Needs ImageMagick;
# the JPEG is committed, so the build itself does not need this.
set -euo pipefail
cd "$(dirname "$0")"

# Stroboscopic ghosts of a ball: "ghost X Y R COLOUR" as faint discs.
ghost() { echo "fill $4 fill-opacity 0.35 stroke none circle $1,$2 $(($1 + $3)),$2"; }
# A shaded ball: a solid disc, a darker rim and a small highlight.
ball() {
  echo "fill-opacity 1 fill $4 stroke $5 stroke-width 1 circle $1,$2 $(($1 + $3)),$2"
  echo "fill white fill-opacity 0.7 stroke none circle $(($1 - $3 / 3)),$(($2 - $3 / 3)) $(($1 - $3 / 3 + 2)),$(($2 - $3 / 3))"
}

convert -size 60x330 gradient:'#10204a'-'#3a6db0' \
  -stroke '#c8d8f0' -strokewidth 1 -fill none \
  -draw "stroke-dasharray 2 3 line 24,0 24,140" \
  -draw "stroke-dasharray 2 3 line 24,148 6,326" \
  -draw "stroke-dasharray 2 3 line 38,164 50,300" \
  -draw "$(ghost 24 30 8 '#ff5050')" \
  -draw "$(ghost 24 70 8 '#ff5050')" \
  -draw "$(ghost 24 110 8 '#ff5050')" \
  -draw "$(ghost 14 245 8 '#ff5050')" \
  -draw "$(ghost 44 230 8 '#5a78ff')" \
  -draw "$(ball 24 148 8 '#e02020' '#700000')" \
  -draw "$(ball 38 164 8 '#2040e0' '#000070')" \
  -draw "$(ball 8 306 8 '#e02020' '#700000')" \
  -draw "$(ball 48 282 8 '#2040e0' '#000070')" \
  -strip -quality 92 banner.jpg
