#!/usr/bin/env bash
# The music's figures, min / median / max over ROUNDS. The runs are interleaved: in every
# round each build runs a bare Qt window, a town with its music (bench_play) and the piece
# changes (bench_music) in turn, so a busy spell of the machine touches them alike. Memory is
# the ratio of the town to the bare window of the same round.
#   bench/music/figures.sh ROUNDS BUILD [BUILD...]     (several builds: side by side)
set -euo pipefail
rounds="${1:?usage: figures.sh ROUNDS BUILD [BUILD...]}"
shift
seconds="${VARNHOLM_IDLE_SECONDS:-10}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

samples="$(mktemp)"
trap 'rm -f "$samples"' EXIT
for _ in $(seq "$rounds"); do
  for build in "$@"; do
    bare="$("$build/bench/play/bench_play" bare "$seconds" 2>/dev/null)"
    town="$("$build/bench/play/bench_play" town "$seconds" 2>/dev/null)"
    changes="$("$build/bench/music/bench_music" 3 2>/dev/null)"
    echo "$bare $town $changes" | awk -v b="$build" '
      { for (i = 1; i <= NF; i++) if (split($i, kv, "=") == 2) v[kv[1] n] = kv[2]; else n = $i }
      END {
        printf "%s\tidle CPU in a town with music (%% of a core)\t%.2f\n", b, 100 * v["cpu_mstown"] / v["wall_mstown"]
        printf "%s\tmemory in a town with music / bare window\t%.2f\n", b, v["rss_kbtown"] / v["rss_kbbare"]
        printf "%s\tmemory in a town with music (MB)\t%.1f\n", b, v["rss_kbtown"] / 1024
        printf "%s\tmemory of the bare window (MB)\t%.1f\n", b, v["rss_kbbare"] / 1024
        printf "%s\tpiece change: first town entry (ms)\t%.2f\n", b, v["entry_mschanges"]
        printf "%s\tpiece change: next piece of the town (ms)\t%.2f\n", b, v["next_mschanges"]
        printf "%s\tpiece change: fight start (ms)\t%.2f\n", b, v["fight_mschanges"]
        printf "%s\tpiece change: back to the town (ms)\t%.2f\n", b, v["return_mschanges"]
      }' >>"$samples"
  done
done

echo "rounds: $rounds, idle ${seconds} s; min / median / max"
cut -f2 "$samples" | awk '!seen[$0]++' | while IFS= read -r figure; do
  line="$figure:"
  for build in "$@"; do
    line="$line  $(awk -F'\t' -v b="$build" -v f="$figure" '$1 == b && $2 == f { print $3 }' "$samples" | sort -g |
      awk '{ x[NR] = $1 } END { printf "%s / %s / %s", x[1], x[int((NR + 1) / 2)], x[NR] }')"
    [ "$#" -gt 1 ] && line="$line ($(basename "$build"))"
  done
  echo "$line"
done
