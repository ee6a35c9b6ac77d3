#!/usr/bin/env bash
# Takes the review screenshots (captions, boxes, town views) under a virtual X server with a
# window manager, so the windows get real title bars.
# Usage: tools/review_shots.sh <build folder> <output folder>
set -euo pipefail
build="${1:?build folder}"
out="${2:?output folder}"
mkdir -p "$out"
displayfile="$(mktemp)"
wm=""
Xvfb -displayfd 3 -screen 0 1280x800x24 3>"$displayfile" &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null || true; rm -f "$displayfile"' EXIT
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$displayfile")"
openbox &
wm=$!
sleep 1
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$build/assets/review_shots" "$out"
