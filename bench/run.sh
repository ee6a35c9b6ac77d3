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

for b in "$build"/bench/*/bench_*; do
  case "$b" in *startup*) continue ;; esac
  echo "== $(basename "$b")"
  "$b"
done
