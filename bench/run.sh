#!/usr/bin/env bash
# Runs the benchmarks of a release build: bench/run.sh build/release
set -euo pipefail
build="${1:-build/release}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# Runs the programs in turns, `runs` times each: run "name=program" ... prints, for each, its
# wall time in ms as min / median / max, and the ratio of each median to the first one's.
in_turns() {
  local runs="$1"; shift
  local times; times="$(mktemp)"
  for ((i = 0; i < runs; i++)); do
    for named in "$@"; do
      local start="$EPOCHREALTIME"
      "${named#*=}" >/dev/null 2>&1
      echo "${named%%=*} $start $EPOCHREALTIME" >>"$times"
    done
  done
  for named in "$@"; do
    local name="${named%%=*}"
    awk -v n="$name" '$1 == n { print ($3 - $2) * 1000 }' "$times" | sort -n | awk -v n="$name" '
      { v[NR] = $1 } END { printf "%s %.2f %.2f %.2f\n", n, v[1], v[int((NR + 1) / 2)], v[NR] }'
  done | awk 'NR == 1 { first = $1; base = $3 }
              { printf "%-8s %8.2f / %8.2f / %8.2f ms   %s / %s = %.2f\n", $1, $2, $3, $4, $1, first, $3 / base }'
  rm -f "$times"
}

# Instructions a program runs (all of it, or only inside the functions matching `collect`), by
# callgrind: instructions "program args..." | instructions --collect=PATTERN "program args..."
instructions() {
  local collect=()
  if [[ "$1" == --collect=* ]]; then collect=(--collect-atstart=no "--toggle-collect=${1#--collect=}"); shift; fi
  local out; out="$(mktemp)"
  # shellcheck disable=SC2086
  valgrind --tool=callgrind "${collect[@]}" --callgrind-out-file="$out" $1 >/dev/null 2>&1
  awk '/^(summary|totals):/ { print $2; exit }' "$out"
  rm -f "$out"
}
have_callgrind() { command -v valgrind >/dev/null; }

echo "== Start-up: process start to the title screen's first paint, beside a bare Qt window (30 runs in turns)"
in_turns 30 "bare=$build/bench/startup/bench_bare_startup" "title=$build/bench/startup/bench_title_startup"
echo "goal: title / bare at most 1.10"
if have_callgrind; then
  bare_ir="$(instructions "$build/bench/startup/bench_bare_startup")"
  title_ir="$(instructions "$build/bench/startup/bench_title_startup")"
  awk -v b="$bare_ir" -v t="$title_ir" 'BEGIN { printf "instructions: title %d, bare %d, title / bare = %.3f\n", t, b, t / b }'
fi

echo "== Town build: a town's load and first paint under Qt, beside a bare window of its size (in turns)"
"$build/bench/town_build/bench_town_build"
if have_callgrind; then
  builds=20
  town_ir="$(instructions --collect='*buildOnce*' "$build/bench/town_build/bench_town_build count town $builds")"
  bare_ir="$(instructions --collect='*buildOnce*' "$build/bench/town_build/bench_town_build count bare $builds")"
  awk -v b="$bare_ir" -v t="$town_ir" -v n="$builds" 'BEGIN {
    printf "instructions per build (Dalmuth): town %d, bare window %d, town / bare = %.2f\n", t / n, b / n, t / b }'
fi

echo "== In play: a town standing idle for 10 s (timers and music running), beside a bare Qt window"
play="$build/bench/play/bench_play"
for mode in bare town quiet; do "$play" "$mode" 10 2>/dev/null; done | tee /dev/stderr | awk '
  { for (i = 2; i <= NF; i++) { split($i, kv, "="); v[$1, kv[1]] = kv[2] } }
  END {
    printf "memory: town %.1f MB against bare %.1f MB\n", v["town","rss_kb"]/1024, v["bare","rss_kb"]/1024
    printf "idle CPU: town %.1f%% (without sound %.1f%%), bare %.1f%%\n", 100*v["town","cpu_ms"]/v["town","wall_ms"],
           100*v["quiet","cpu_ms"]/v["quiet","wall_ms"], 100*v["bare","cpu_ms"]/v["bare","wall_ms"]
  }'

echo "== Idle in a town without sound (the status sheet's tick keeps the play clock), beside a bare Qt window"
echo "   whose one-second timer sets one label: 20 s after 2 s to settle"
"$build/bench/play/bench_bare_timer" 20 2>/dev/null
"$play" quiet 20 2>/dev/null
if have_callgrind; then
  bare_ir="$(instructions --collect='*idleSpan*' "$build/bench/play/bench_bare_timer 20")"
  quiet_ir="$(instructions --collect='*idleSpan*' "$play quiet 20")"
  awk -v b="$bare_ir" -v q="$quiet_ir" 'BEGIN {
    printf "instructions a second: town %d, bare window %d, town / bare = %.2f (goal: at most 2)\n", q / 20, b / 20, q / b }'
fi

echo "== Music: piece changes on the user-interface thread, idle CPU and memory of a town with its music"
"$(dirname "$0")/music/figures.sh" 5 "$build"

for b in "$build"/bench/*/bench_*; do
  case "$b" in *startup*|*bench_play|*bench_bare_timer|*bench_town_build) continue ;; esac
  echo "== $(basename "$b")"
  "$b"
done

if command -v valgrind >/dev/null; then
  echo "== A town step under callgrind: instructions of one step (key, redraw, encounter check), headless"
  out="$(mktemp)"
  valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no --toggle-collect='*walkSteps*' \
    "$build/bench/map/bench_map" steps 1000 2>&1 | awk '/Collected/ { printf "%.0f instructions a step\n", $4 / 1000 }'
  rm -f "$out"
fi
