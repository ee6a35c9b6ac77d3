#!/usr/bin/env bash
# The music render cache: a hit skips the renderer, a change of fluidsynth's or oggenc's
# version is a miss, and a cache that cannot be read or written never fails the render.
# Stand-ins for fluidsynth and oggenc count the renders and copy the piece through.
#   render_music_cache_test.sh <tools/render_music.sh>
set -uo pipefail
render="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

mkdir "$work/bin"
cat >"$work/bin/fluidsynth" <<'STUB'
#!/usr/bin/env bash
if [ "$1" = "--version" ]; then echo "FluidSynth stand-in ${FLUIDSYNTH_VERSION:-1}"; exit 0; fi
echo x >>"$RENDER_COUNT"
while [ "$#" -gt 0 ]; do
  case "$1" in -F) wav="$2"; shift ;; esac
  last="$1"; shift
done
cat "$last" >"$wav"
STUB
cat >"$work/bin/oggenc" <<'STUB'
#!/usr/bin/env bash
if [ "$1" = "--version" ]; then echo "oggenc stand-in ${OGGENC_VERSION:-1}"; exit 0; fi
while [ "$#" -gt 0 ]; do
  case "$1" in -o) ogg="$2"; shift ;; esac
  last="$1"; shift
done
{ printf OggS; cat "$last"; } >"$ogg"
STUB
chmod +x "$work/bin/fluidsynth" "$work/bin/oggenc"
export PATH="$work/bin:$PATH" RENDER_COUNT="$work/renders"

echo "sound font" >"$work/font.sf2"
echo "a piece" >"$work/piece.mid"
expected="$work/expected.ogg"
{ printf OggS; cat "$work/piece.mid"; } >"$expected"

renders() { [ -f "$RENDER_COUNT" ] && wc -l <"$RENDER_COUNT" || echo 0; }

# check NAME CACHE RENDERS: renders the piece with that cache folder, which must succeed with the
# right file, having run the renderer RENDERS times (0: taken from the cache).
check() {
  local name="$1" cache="$2" want="$3"
  rm -f "$RENDER_COUNT" "$work/out.ogg"
  if ! "$render" "$work/font.sf2" "$work/piece.mid" "$work/out.ogg" "$cache" 2>"$work/stderr"; then
    fail "$name: the render failed: $(cat "$work/stderr")"
    return
  fi
  cmp -s "$work/out.ogg" "$expected" || fail "$name: wrong render"
  [ "$(renders)" -eq "$want" ] || fail "$name: rendered $(renders) times, expected $want"
}

cache="$work/cache"
check "first render" "$cache" 1
check "cached" "$cache" 0
FLUIDSYNTH_VERSION=2 check "another fluidsynth" "$cache" 1
FLUIDSYNTH_VERSION=2 check "another fluidsynth, cached" "$cache" 0
OGGENC_VERSION=2 check "another oggenc" "$cache" 1
check "no cache" "" 1

# A cache folder that cannot be made (its parent is a file: refused even to root).
echo "not a folder" >"$work/file"
check "cache under a file" "$work/file/cache" 1
# Damaged entries are misses, and the render replaces them.
for entry in "$cache"/*.ogg; do : >"$entry"; done
check "emptied entry" "$cache" 1
check "emptied entry replaced" "$cache" 0
for entry in "$cache"/*.ogg; do echo "not ogg" >"$entry"; done
check "entry that is no Ogg file" "$cache" 1
# An entry that is a folder can be neither read nor replaced.
rm -rf "$cache" && mkdir "$cache"
check "fill" "$cache" 1
for entry in "$cache"/*.ogg; do rm "$entry" && mkdir "$entry"; done
check "entry that is a folder" "$cache" 1
check "entry that is a folder, again" "$cache" 1
[ -z "$(find "$cache" -name '.*' -type f)" ] || fail "temporary files left in the cache"

[ "$failures" -eq 0 ] && echo "render cache: all cases passed"
exit "$((failures > 0))"
