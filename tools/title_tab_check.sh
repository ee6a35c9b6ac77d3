#!/usr/bin/env bash
# The title screen's keyboard in a real window, under a virtual X server with a window manager:
# from "Quit", Tab goes twice round the buttons and Shift+Tab once back, which must leave the
# focus on "Quit" again; then the access code typed there must open the developer screen.
# Takes a picture of the screen after the tabbing and one at the end. Needs the review packages
# (tools/setup.sh deps review) and the build's review_shots (for the pictures).
# Usage: tools/title_tab_check.sh <build folder> <picture after tabbing.png> <picture at the end.png>
set -euo pipefail
build="${1:?build folder}"
tabbed="${2:?picture file after tabbing}"
shot="${3:?picture file at the end}"
source "$(dirname "$0")/virtual_display.sh"

export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
"$build/varnholm" &
stop_pids="$! $stop_pids"
find_window() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 && return 0
    sleep 0.1
  done
  return 1
}
title="$(find_window Varnholm)" || { echo "the title screen did not open"; exit 1; }
xdotool windowactivate --sync "$title"
sleep 1

# The title's buttons after "Quit": Supreme Wizard, Supreme Knight, Continue, Just the Music.
for _ in 1 2; do xdotool key --delay 200 Tab Tab Tab Tab Tab; done
xdotool key --delay 200 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
sleep 0.5
"$build/assets/review_shots" --screen "$tabbed"
xdotool type --delay 120 quillsandboxwren
if find_window Developer >/dev/null; then
  result="the developer screen opened"
  status=0
else
  result="the developer screen did not open"
  status=1
fi
sleep 1
"$build/assets/review_shots" --screen "$shot"
echo "$result"
exit "$status"
