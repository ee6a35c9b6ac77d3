#!/usr/bin/env bash
# Random play with sanitizers: the long run over many seeds, or the replay of one seed.
#   tools/random_play.sh                          seeds 1-20, 100000 events each
#   tools/random_play.sh --seeds 1-200 --events 100000
#   tools/random_play.sh --seed 17 --events 5321  replays one seed up to its failing event
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc 2>/dev/null || echo 2)" --target random_play
exec "$root/build/asan/tests/random_play/random_play" "$@"
