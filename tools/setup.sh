#!/usr/bin/env bash
# The one place that installs anything. Usage:
#   tools/setup.sh play   install what the game needs, build a release build, start the game
#   tools/setup.sh test   install what the tests need, build with sanitizers, run the whole suite headless,
#                         then fuzz the saved-game reader for a minute
#   tools/setup.sh review build the review screenshots (docs/review/) under a virtual X server
#   tools/setup.sh deps [play|test|bench|review]   only install the Debian packages
set -euo pipefail

mode="${1:-play}"
root="$(cd "$(dirname "$0")/.." && pwd)"

play_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libsdl2-mixer-dev libfluidsynth3 timgm6mb-soundfont
  fluidsynth vorbis-tools
  fonts-comic-neue fonts-dejavu-core fonts-liberation2
)
# Xvfb: the test of the program's end runs the game on a virtual X server of its own.
test_packages=(
  "${play_packages[@]}"
  libgtest-dev libgmock-dev
  desktop-file-utils appstream
  clang libclang-rt-14-dev clang-format
  xvfb
)
bench_packages=(hyperfine valgrind)
# A window manager on the tests' virtual X server, so screenshots show the windows' title bars;
# xdotool clicks and types into the windows when they are checked by hand.
review_packages=(openbox xdotool)

install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

jobs="$(nproc 2>/dev/null || echo 2)"

case "$mode" in
  deps)
    case "${2:-test}" in
      play) install_packages "${play_packages[@]}" ;;
      bench) install_packages "${test_packages[@]}" "${bench_packages[@]}" ;;
      review) install_packages "${test_packages[@]}" "${review_packages[@]}" ;;
      *) install_packages "${test_packages[@]}" ;;
    esac
    ;;
  play)
    install_packages "${play_packages[@]}"
    cd "$root"
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs"
    exec "$root/build/release/varnholm"
    ;;
  test)
    install_packages "${test_packages[@]}"
    cd "$root"
    export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
    export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
    export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
    "$root/tools/check_format.sh"
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "$jobs"
    ctest --preset asan -j "$jobs"
    "$root/tools/fuzz.sh" "${VARNHOLM_FUZZ_SECONDS:-60}"
    ;;
  bench)
    install_packages "${test_packages[@]}" "${bench_packages[@]}"
    cd "$root"
    # The benchmarks, the walkthroughs' too (which builds the tests' player); "play" switches them off again.
    cmake --preset release -DVARNHOLM_BENCH=ON >/dev/null
    cmake --build --preset release -j "$jobs"
    "$root/bench/run.sh" "$root/build/release"
    ;;
  review)
    install_packages "${test_packages[@]}" "${review_packages[@]}"
    cd "$root"
    cmake --preset dev >/dev/null
    cmake --build --preset dev -j "$jobs" --target review_shots
    tools/review_shots.sh "$root/build/dev" "${2:-$root/docs/review}"
    ;;
  *)
    echo "usage: $0 play|test|bench|review|deps" >&2
    exit 2
    ;;
esac
