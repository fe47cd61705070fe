#!/bin/sh
# Compares General MIDI SoundFonts on the game's music: every track rendered through each font at
# the game's gain, brought to one loudness, with its energy above 5 kHz (the top end a font can
# lose) and a spectrogram; and the time and resident memory FluidSynth takes to load each font
# and render one track.
# usage: compare_soundfonts.sh BUILD_FOLDER MIDI_FOLDER OUT_FOLDER FONT...
# (MIDI_FOLDER: a copy of the built tracks, so a rebuild cannot change them during the run)
set -eu
build=$1 music=$2 out=$3
shift 3
mkdir -p "$out"
review="$build/assets/sound/review_audio"
target=-23
printf '%-28s %-5s %8s %8s %10s\n' font track LUFS peak "above5k"
for font in "$@"; do
  name=$(basename "$font")
  for mid in "$music"/b*.mid; do
    track=$(basename "$mid" .mid)
    lufs=$("$review" --voices --font "$font" "$mid" | sed -n '1s/.*s, \(-*[0-9.]*\) LUFS, peak \(-*[0-9.]*\) dBFS/\1 \2/p')
    set -- $lufs
    wav="$out/$name.$track.wav"
    fluidsynth -ni -q -g 0.21 -r 44100 -F "$out/raw.wav" "$font" "$mid" >/dev/null 2>&1
    sox "$out/raw.wav" "$wav" gain "$(echo "$target - $1" | bc -l)"
    high=$(sox "$wav" -n remix - highpass 5000 stats 2>&1 | sed -n 's/^RMS lev dB *//p')
    printf '%-28s %-5s %8s %8s %10s\n' "$name" "$track" "$1" "$2" "$high"
    sox "$wav" -n remix - spectrogram -x 1200 -t "$name $track at $target LUFS" -o "$out/$name.$track.png"
    rm -f "$wav"
  done
  printf '%-28s rendering b13: %s\n' "$name" "$(/usr/bin/time -f '%e s, %M kB resident' fluidsynth -ni -q -F "$out/raw.wav" "$font" "$music/b13.mid" 2>&1 >/dev/null | tail -1)"
done
rm -f "$out/raw.wav"
