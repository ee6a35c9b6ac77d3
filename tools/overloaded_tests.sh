#!/usr/bin/env bash
# Runs the whole suite on a deliberately overloaded machine, to show that no test's verdict
# depends on how fast the machine runs: the sanitizer build's tests twelve to a core on two
# cores, and a release build's tests forty-eight on one core. Not part of CI.
# Usage: tools/overloaded_tests.sh [asan|release|both] [runs]   (both, 5 runs each, by default)
set -euo pipefail

which="${1:-both}"
runs="${2:-5}"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

"$root/tools/setup.sh" deps test
command -v taskset >/dev/null || {
  echo "taskset (util-linux) is needed" >&2
  exit 2
}
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
jobs="$(nproc 2>/dev/null || echo 2)"

failed=0
summaries=()

# overload <preset> <cpus> <parallel tests>
overload() {
  local preset="$1" cpus="$2" parallel="$3"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  for run in $(seq 1 "$runs"); do
    local log
    log="$(mktemp)"
    if taskset -c "$cpus" ctest --preset "$preset" -j "$parallel" >"$log" 2>&1; then :; else failed=1; fi
    local line
    line="$(grep -E 'tests passed|tests failed' "$log" | tail -1)"
    summaries+=("$preset on CPUs $cpus, -j$parallel, run $run: ${line:-no summary}")
    echo "${summaries[-1]}"
    grep -E '^\s+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted|Not Run)' "$log" || true
    rm -f "$log"
  done
}

case "$which" in
  asan) overload asan 0-1 24 ;;
  release) overload release-tests 0 48 ;;
  both)
    overload asan 0-1 24
    overload release-tests 0 48
    ;;
  *)
    echo "usage: $0 [asan|release|both] [runs]" >&2
    exit 2
    ;;
esac

echo
printf '%s\n' "${summaries[@]}"
exit "$failed"
