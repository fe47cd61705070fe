#!/usr/bin/env python3
"""Renders one sound-effect recipe (.sfx) into a 16-bit mono PCM WAV file.

A recipe is plain text. Blank lines and text after '#' are ignored. The first
settings line holds whole-sound settings, every later line is one voice:

    length=0.45 peak=-2            # seconds; peak level in dBFS after mixing
    noise freq=9000>800 decay=0.3 filter=lowpass:6000>400
    sine  freq=140>45  gain=-4 attack=0.002 decay=0.35

Sound settings: length (s), peak (dBFS, default -1.5), fadein (s, default
0.002), fadeout (s, default 0.01), seed (noise generator, default 1).

A voice starts with its wave: sine, triangle, square, saw, pulse or noise.
Voice settings (times in seconds, levels in dB):
  freq=F or F>G   pitch in Hz, gliding exponentially from F to G over the
                  glide time; for noise, how often the noise takes a new value
                  (leave it out for white noise)
  glide=T         glide time (default: the voice's whole life)
  start=T end=T   when the voice sounds (default: the whole sound)
  gain=dB         level of the voice in the mix (default 0)
  attack=T        linear rise at the start (default 0.001)
  hold=T          full level after the attack (default 0)
  decay=T         then an exponential fall that reaches -60 dB after T
                  (default: no fall)
  release=T       linear fade to silence at the voice's end (default 0.005)
  repeat=T        restart the envelope every T (pitch keeps gliding)
  duty=D          pulse width of the pulse wave, 0..1 (default 0.25)
  vibrato=R:S     pitch wobble of S semitones at R Hz
  tremolo=R:D     level wobble of depth D (0..1) at R Hz
  filter=K:F[>G]  lowpass, highpass or bandpass at F Hz (gliding to G over the
                  glide time); q=Q sets its resonance (default 0.7)
  drive=D         soft saturation; D > 1 adds grit (default: none)

The voices are summed, a DC-blocking filter takes out any offset (a lopsided
pulse or a drifting noise would otherwise push the mix off centre and eat its
headroom), the mix is scaled so that its highest peak sits at the requested
level, and the short fades at both ends keep the file free of clicks.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
WAVES = ("sine", "triangle", "square", "saw", "pulse", "noise")


def parse_range(text):
    """'440' -> (440, 440); '440>110' -> (440, 110)."""
    if ">" in text:
        a, b = text.split(">", 1)
        return float(a), float(b)
    return float(text), float(text)


def parse_settings(words, line_no):
    settings = {}
    for word in words:
        if "=" not in word:
            raise ValueError(f"line {line_no}: expected key=value, got '{word}'")
        key, value = word.split("=", 1)
        settings[key] = value
    return settings


def read_recipe(path):
    sound, voices = None, []
    with open(path, encoding="utf-8") as f:
        for line_no, raw in enumerate(f, 1):
            words = raw.split("#", 1)[0].split()
            if not words:
                continue
            if sound is None:
                sound = parse_settings(words, line_no)
                continue
            if words[0] not in WAVES:
                raise ValueError(f"line {line_no}: unknown wave '{words[0]}'")
            voices.append((words[0], parse_settings(words[1:], line_no), line_no))
    if sound is None or "length" not in sound:
        raise ValueError("the first settings line must give length=")
    unknown = set(sound) - {"length", "peak", "fadein", "fadeout", "seed"}
    if unknown:
        raise ValueError(f"unknown sound setting(s) {sorted(unknown)}")
    if not voices:
        raise ValueError("a recipe needs at least one voice")
    return sound, voices


def poly_blep(t, dt):
    """Softens the jump of a saw or square at phase t (0..1) to keep aliasing down."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


class Filter:
    """State-variable filter (trapezoidal integration), stable at any cutoff."""

    def __init__(self, kind, q):
        self.kind, self.k = kind, 1.0 / q
        self.ic1 = self.ic2 = 0.0

    def run(self, x, cutoff):
        g = math.tan(math.pi * min(cutoff, RATE * 0.45) / RATE)
        a1 = 1.0 / (1.0 + g * (g + self.k))
        a2 = g * a1
        a3 = g * a2
        v3 = x - self.ic2
        v1 = a1 * self.ic1 + a2 * v3
        v2 = self.ic2 + a2 * self.ic1 + a3 * v3
        self.ic1 = 2.0 * v1 - self.ic1
        self.ic2 = 2.0 * v2 - self.ic2
        if self.kind == "lowpass":
            return v2
        if self.kind == "bandpass":
            return v1 * self.k
        return x - self.k * v1 - v2


def envelope(t, span, s):
    """Level (0..1) of a voice t seconds after it (or its repeat) started."""
    attack, hold = s["attack"], s["hold"]
    if t < attack:
        level = t / attack
    else:
        level = 1.0
        fall = t - attack - hold
        if s["decay"] > 0 and fall > 0:
            level = 10.0 ** (-3.0 * fall / s["decay"])
    left = span - t
    if left < s["release"]:
        level *= max(left, 0.0) / s["release"]
    return level


def voice_settings(kind, raw, length, line_no):
    known = {"freq", "glide", "start", "end", "gain", "attack", "hold", "decay", "release",
             "repeat", "duty", "vibrato", "tremolo", "filter", "q", "drive"}
    unknown = set(raw) - known
    if unknown:
        raise ValueError(f"line {line_no}: unknown setting(s) {sorted(unknown)}")
    s = {
        "start": float(raw.get("start", 0)),
        "end": float(raw.get("end", length)),
        "gain": 10.0 ** (float(raw.get("gain", 0)) / 20.0),
        "attack": max(float(raw.get("attack", 0.001)), 1.0 / RATE),
        "hold": float(raw.get("hold", 0)),
        "decay": float(raw.get("decay", 0)),
        "release": max(float(raw.get("release", 0.005)), 1.0 / RATE),
        "repeat": float(raw.get("repeat", 0)),
        "duty": float(raw.get("duty", 0.25)),
        "drive": float(raw.get("drive", 0)),
        "q": float(raw.get("q", 0.7)),
    }
    if kind != "noise" and "freq" not in raw:
        raise ValueError(f"line {line_no}: {kind} needs freq=")
    s["freq"] = parse_range(raw["freq"]) if "freq" in raw else None
    s["glide"] = float(raw.get("glide", s["end"] - s["start"]))
    s["vibrato"] = tuple(map(float, raw["vibrato"].split(":"))) if "vibrato" in raw else None
    s["tremolo"] = tuple(map(float, raw["tremolo"].split(":"))) if "tremolo" in raw else None
    s["filter"] = None
    if "filter" in raw:
        filter_kind, cutoff = raw["filter"].split(":", 1)
        if filter_kind not in ("lowpass", "highpass", "bandpass"):
            raise ValueError(f"line {line_no}: unknown filter '{filter_kind}'")
        s["filter"] = (filter_kind, parse_range(cutoff))
    if not 0 <= s["start"] < s["end"] <= length:
        raise ValueError(f"line {line_no}: start/end outside the sound's length")
    return s


def glide(a, b, t, span):
    """Exponential glide from a to b over span seconds, holding b afterwards."""
    if a == b or span <= 0:
        return b
    return a * (b / a) ** min(t / span, 1.0)


def render_voice(kind, s, out, rng):
    first, last = int(s["start"] * RATE), int(s["end"] * RATE)
    span = s["end"] - s["start"]
    flt = Filter(s["filter"][0], s["q"]) if s["filter"] else None
    phase, noise_value = 0.0, rng.uniform(-1, 1)
    for i in range(first, min(last, len(out))):
        t = (i - first) / RATE
        if s["repeat"] > 0:
            et = t % s["repeat"]
            level = envelope(et, min(s["repeat"], span - (t - et)), s)
        else:
            level = envelope(t, span, s)
        if s["tremolo"]:
            rate, depth = s["tremolo"]
            level *= 1.0 - depth * 0.5 * (1.0 - math.cos(2 * math.pi * rate * t))
        freq = glide(*s["freq"], t, s["glide"]) if s["freq"] else RATE
        if s["vibrato"]:
            rate, semis = s["vibrato"]
            freq *= 2.0 ** (semis * math.sin(2 * math.pi * rate * t) / 12.0)
        dt = min(freq / RATE, 0.5)
        phase += dt
        wrapped = phase >= 1.0
        phase -= math.floor(phase)
        if kind == "sine":
            x = math.sin(2 * math.pi * phase)
        elif kind == "triangle":
            x = 4.0 * abs(phase - 0.5) - 1.0
        elif kind == "saw":
            x = 2.0 * phase - 1.0 - poly_blep(phase, dt)
        elif kind in ("square", "pulse"):
            duty = 0.5 if kind == "square" else s["duty"]
            # centred on zero: a narrow pulse averages 2 * duty - 1, an offset that the envelope
            # would turn into a thump below hearing
            x = (1.0 if phase < duty else -1.0) + poly_blep(phase, dt) \
                - poly_blep((phase - duty) % 1.0, dt) - (2.0 * duty - 1.0)
        else:  # noise: a new random value at every cycle of freq (white without freq)
            if wrapped or s["freq"] is None:
                noise_value = rng.uniform(-1, 1)
            x = noise_value
        if flt:
            x = flt.run(x, glide(*s["filter"][1], t, s["glide"]))
        if s["drive"] > 0:
            x = math.tanh(s["drive"] * x) / math.tanh(s["drive"])
        out[i] += x * level * s["gain"]


def block_dc(out, corner=20.0):
    """One-pole high-pass at `corner` Hz: removes the offset, leaves everything audible."""
    r = math.exp(-2.0 * math.pi * corner / RATE)
    last_in = last_out = 0.0
    for i, x in enumerate(out):
        last_out = x - last_in + r * last_out
        last_in = x
        out[i] = last_out


def render(path_in, path_out):
    sound, voices = read_recipe(path_in)
    length = float(sound["length"])
    peak_db = float(sound.get("peak", -1.5))
    if peak_db > -1.0:
        raise ValueError("peak must stay at or below -1 dBFS")
    fade_in = float(sound.get("fadein", 0.002))
    fade_out = float(sound.get("fadeout", 0.01))
    rng = random.Random(int(sound.get("seed", 1)))
    out = [0.0] * int(round(length * RATE))
    for kind, raw, line_no in voices:
        render_voice(kind, voice_settings(kind, raw, length, line_no), out, rng)
    block_dc(out)
    n = len(out)
    for i in range(min(int(fade_in * RATE), n)):
        out[i] *= i / (fade_in * RATE)
    for i in range(min(int(fade_out * RATE), n)):
        out[n - 1 - i] *= i / (fade_out * RATE)
    top = max(abs(x) for x in out)
    if top == 0:
        raise ValueError("the recipe renders silence")
    scale = 10.0 ** (peak_db / 20.0) * 32767.0 / top
    frames = struct.pack(f"<{n}h", *(int(round(x * scale)) for x in out))
    # Written aside and renamed, so a failed run never leaves a half file the build trusts.
    partial = path_out + ".part"
    with wave.open(partial, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    os.replace(partial, path_out)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: sfx_synth.py RECIPE.sfx OUT.wav")
    try:
        render(sys.argv[1], sys.argv[2])
    except (ValueError, OSError) as e:
        sys.exit(f"{sys.argv[1]}: {e}")


if __name__ == "__main__":
    main()
