#!/usr/bin/env python3
"""Prints the duration, peak and RMS level of every sound effect (s*.wav) and music track
(b*.mid) in the data folder, for a person to review.

Music is first rendered to WAV with the FluidSynth program, using the SoundFont, sample
rate and gain of the game's music player, and the silence FluidSynth leaves after the last
note is not counted in the duration. Levels are measured with sox. Marks in the last
column point at what to listen to: a peak above -1 dBFS, or a sound that does not start
and end near silence (a click).
"""
import argparse
import glob
import os
import struct
import subprocess
import sys
import wave

SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"  # the one the game loads first
RATE = 44100
GAIN = 0.5  # synth.gain of the game's music player
PEAK_LIMIT_DB = -1.0
EDGE_LIMIT = 0.01  # first or last sample, as a share of full scale


def sox_stats(sox, path, trim_tail):
    effects = ["reverse", "silence", "1", "0.01", "-70d", "reverse"] if trim_tail else []
    run = subprocess.run([sox, path, "-n", *effects, "stats"],
                         capture_output=True, text=True, check=True)
    stats = {}
    for line in run.stderr.splitlines():
        words = line.split()
        if line.startswith("Pk lev dB"):
            stats["peak"] = float(words[3])
        elif line.startswith("RMS lev dB"):
            stats["rms"] = float(words[3])
        elif line.startswith("Length s"):
            stats["length"] = float(words[2])
    return stats


def edge_level(path):
    """The larger of the first and last sample of a 16-bit WAV file, 1 = full scale."""
    with wave.open(path) as w:
        n, channels = w.getnframes(), w.getnchannels()
        if w.getsampwidth() != 2 or n == 0:
            return 1.0
        samples = struct.unpack(f"<{n * channels}h", w.readframes(n))
    return max(abs(x) for x in samples[:channels] + samples[-channels:]) / 32768.0


def row(name, stats, marks):
    print(f"{name:<9}{stats['length']:>10.3f}{stats['peak']:>10.1f}{stats['rms']:>10.1f}  {' '.join(marks)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--data", required=True, help="the data folder")
    parser.add_argument("--out", required=True, help="folder for the rendered music")
    parser.add_argument("--fluidsynth", default="fluidsynth")
    parser.add_argument("--sox", default="sox")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    effects = sorted(glob.glob(os.path.join(args.data, "s[0-9][0-9].wav")))
    tracks = sorted(glob.glob(os.path.join(args.data, "b[0-9][0-9].mid")))
    if not effects or not tracks:
        sys.exit(f"no sound effects or music in {args.data}; build the content first")

    print(f"{'file':<9}{'length s':>10}{'peak dB':>10}{'RMS dB':>10}  notes")
    for path in effects:
        stats = sox_stats(args.sox, path, trim_tail=False)
        marks = []
        if stats["peak"] > PEAK_LIMIT_DB:
            marks.append(f"peak above {PEAK_LIMIT_DB} dBFS")
        if edge_level(path) > EDGE_LIMIT:
            marks.append("does not start or end in silence")
        row(os.path.basename(path), stats, marks)

    print(f"music rendered by FluidSynth at gain {GAIN} with {SOUNDFONT}")
    for path in tracks:
        rendered = os.path.join(args.out, os.path.basename(path)[:-4] + ".wav")
        subprocess.run([args.fluidsynth, "-ni", "-g", str(GAIN), "-r", str(RATE), "-F", rendered,
                        SOUNDFONT, path], capture_output=True, check=True)
        stats = sox_stats(args.sox, rendered, trim_tail=True)
        marks = [f"peak above {PEAK_LIMIT_DB} dBFS"] if stats["peak"] > PEAK_LIMIT_DB else []
        row(os.path.basename(path), stats, marks)
    print(f"renders in {args.out}")


if __name__ == "__main__":
    main()
