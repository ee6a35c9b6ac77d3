#!/usr/bin/env bash
# Takes the review screenshots (captions, boxes, town views) under a virtual X server with a
# window manager, so the windows get real title bars.
# Usage: tools/review_shots.sh <build folder> <output folder>
set -euo pipefail
build="${1:?build folder}"
out="${2:?output folder}"
mkdir -p "$out"
source "$(dirname "$0")/virtual_display.sh"
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$build/assets/review_shots" "$out"
