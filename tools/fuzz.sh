#!/usr/bin/env bash
# Fuzzes the saved-game reader with libFuzzer (clang, AddressSanitizer, UBSan).
#   tools/fuzz.sh [seconds]   default 60; the corpus found is kept in build/fuzz/corpus
# Seeds are the saved games in tests/fuzz/corpus; any crash is written to build/fuzz/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 2)"
work="$root/build/fuzz/corpus"
mkdir -p "$work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
echo "== Fuzzing the saved-game reader for ${seconds} s"
"$root/build/fuzz/tests/fuzz/fuzz_save_reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -artifact_prefix="$root/build/fuzz/" -print_final_stats=1 "$work" "$root/tests/fuzz/corpus"
