#!/usr/bin/env bash
# Renders one piece of the game's music to Ogg Vorbis, as the game would play its MIDI file:
# FluidSynth with the General MIDI sound font at 44.1 kHz, gain 1.0, reverb and chorus on.
#   render_music.sh <sound font> <piece.mid> <piece.ogg> [cache folder]
# The same MIDI file and sound font always give the same Ogg file. With a cache folder,
# a render is kept there under a hash of its MIDI file, its sound font, these settings and
# the versions of fluidsynth and oggenc, so every build tree renders each piece only once.
# The cache only saves time: one that cannot be read or written is passed by, never a failure.
set -euo pipefail

if [ "$#" -lt 3 ]; then
  echo "usage: $0 <sound font> <piece.mid> <piece.ogg> [cache folder]" >&2
  exit 2
fi
font="$1" midi="$2" out="$3" cache="${4:-}"

settings="fluidsynth -r 44100 -g 1.0 -O s16 | oggenc -q 3 -s 1"
versions="$(fluidsynth --version 2>&1 || true; oggenc --version 2>&1 || true)"
key="$({ sha256sum <"$midi"; sha256sum <"$font"; echo "$settings"; echo "$versions"; } | sha256sum | cut -c1-32)"
cached="$cache/$key.ogg"

# A cached render is taken only when it is a whole Ogg file that can be copied out.
from_cache() {
  [ -n "$cache" ] && [ -f "$cached" ] && [ -s "$cached" ] &&
    [ "$(head -c 4 "$cached" 2>/dev/null)" = "OggS" ] && cp "$cached" "$out.part" 2>/dev/null
}

# Kept under a temporary name first, so another build reading the cache never sees half a file.
to_cache() {
  local part
  mkdir -p "$cache" && part="$(mktemp "$cache/.$key.XXXXXX")" &&
    { chmod 644 "$part" && cp "$1" "$part" && mv -fT "$part" "$cached" || { rm -f "$part"; false; }; }
}

if from_cache; then
  mv -f "$out.part" "$out"
  exit 0
fi
rm -f "$out.part"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# -n -i: no MIDI input, no shell; -F renders as fast as it can until the piece ends.
fluidsynth -q -n -i -F "$work/piece.wav" -T wav -O s16 -r 44100 -g 1.0 \
  -o synth.cpu-cores=1 "$font" "$midi" >/dev/null
# A fixed stream serial number, so the file is the same at every render.
oggenc -Q -q 3 -s 1 -o "$work/piece.ogg" "$work/piece.wav"

if [ -n "$cache" ] && ! to_cache "$work/piece.ogg" 2>/dev/null; then
  echo "note: the music cache $cache cannot be written; $(basename "$out") was rendered without it" >&2
fi
mv -f "$work/piece.ogg" "$out"
