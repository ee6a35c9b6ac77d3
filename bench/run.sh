#!/usr/bin/env bash
# Runs the benchmarks of a release build: bench/run.sh build/release
set -euo pipefail
build="${1:-build/release}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

echo "== Start-up: process start to the title screen's first paint, beside a bare Qt window"
csv="$(mktemp)"
hyperfine --warmup 3 --runs 30 --export-csv "$csv" \
  -n bare "$build/bench/startup/bench_bare_startup" \
  -n title "$build/bench/startup/bench_title_startup"
awk -F, 'NR>1 { mean[$1]=$2 } END { printf "title / bare = %.2f (goal: at most 1.30)\n", mean["title"]/mean["bare"] }' "$csv"
rm -f "$csv"

echo "== In play: a town standing idle for 10 s (timers and music running), beside a bare Qt window"
play="$build/bench/play/bench_play"
for mode in bare town quiet; do "$play" "$mode" 10 2>/dev/null; done | tee /dev/stderr | awk '
  { for (i = 2; i <= NF; i++) { split($i, kv, "="); v[$1, kv[1]] = kv[2] } }
  END {
    printf "memory: town %.1f MB against bare %.1f MB\n", v["town","rss_kb"]/1024, v["bare","rss_kb"]/1024
    printf "idle CPU: town %.1f%% (without sound %.1f%%), bare %.1f%%\n", 100*v["town","cpu_ms"]/v["town","wall_ms"],
           100*v["quiet","cpu_ms"]/v["quiet","wall_ms"], 100*v["bare","cpu_ms"]/v["bare","wall_ms"]
  }'

echo "== Music: piece changes on the user-interface thread, idle CPU and memory of a town with its music"
"$(dirname "$0")/music/figures.sh" 5 "$build"

for b in "$build"/bench/*/bench_*; do
  case "$b" in *startup*|*bench_play) continue ;; esac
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
