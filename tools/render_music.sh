#!/usr/bin/env bash
# Renders one piece of the game's music to Ogg Vorbis, as the game would play its MIDI file:
# FluidSynth with the General MIDI sound font at 44.1 kHz, gain 1.0, reverb and chorus on.
#   render_music.sh <sound font> <piece.mid> <piece.ogg> [cache folder]
# The same MIDI file and sound font always give the same Ogg file. With a cache folder,
# a render is kept there under a hash of its MIDI file, its sound font and these settings,
# so every build tree of the checkout renders each piece only once.
set -euo pipefail

if [ "$#" -lt 3 ]; then
  echo "usage: $0 <sound font> <piece.mid> <piece.ogg> [cache folder]" >&2
  exit 2
fi
font="$1" midi="$2" out="$3" cache="${4:-}"

settings="fluidsynth -r 44100 -g 1.0 -O s16 | oggenc -q 3 -s 1"
key="$({ sha256sum <"$midi"; sha256sum <"$font"; echo "$settings"; } | sha256sum | cut -c1-32)"

if [ -n "$cache" ] && [ -s "$cache/$key.ogg" ]; then
  cp "$cache/$key.ogg" "$out.part"
  mv -f "$out.part" "$out"
  exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# -n -i: no MIDI input, no shell; -F renders as fast as it can until the piece ends.
fluidsynth -q -n -i -F "$work/piece.wav" -T wav -O s16 -r 44100 -g 1.0 \
  -o synth.cpu-cores=1 "$font" "$midi" >/dev/null
# A fixed stream serial number, so the file is the same at every render.
oggenc -Q -q 3 -s 1 -o "$work/piece.ogg" "$work/piece.wav"

if [ -n "$cache" ]; then
  mkdir -p "$cache"
  cp "$work/piece.ogg" "$cache/$key.ogg.$$"
  mv -f "$cache/$key.ogg.$$" "$cache/$key.ogg"
fi
mv -f "$work/piece.ogg" "$out"
