#!/usr/bin/env python3
"""Synthesises the game's sounds as mono 16-bit WAV files beside this script.

Run from anywhere:  python3 assets/sound/generate_sounds.py
It rewrites every <clip>.wav here (the same bytes each run); check the output in. Python 3 standard
library only. The effects are short and bright; the music is a seamless loop of four bars.
"""

import math
import os
import random
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
# Effects keep their sparkle at 16000 Hz; the music's soft tones sound the same at 11025 Hz, and
# both keep the folder small.
EFFECT_RATE = 16000
MUSIC_RATE = 11025
# The loudest a clip may be on average, so the effects sit together.
LOUDNESS = 0.22

# Note number to frequency (69 = A4).
def hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


C4, D4, E4, F4, G4, A4, B4 = 60, 62, 64, 65, 67, 69, 71
C5, D5, E5, F5, G5, A5, B5 = 72, 74, 76, 77, 79, 81, 83
C6, D6, E6, G6 = 84, 86, 88, 91


class Track:
    """A buffer of float samples that voices are mixed into; with wrap set, tails run over the end
    into the start, so a loop has no seam."""

    def __init__(self, seconds, rate, wrap=False):
        self.rate = rate
        self.wrap = wrap
        self.samples = [0.0] * int(round(seconds * rate))

    def add(self, start, values):
        n = len(self.samples)
        i0 = int(round(start * self.rate))
        for k, v in enumerate(values):
            i = i0 + k
            if self.wrap:
                self.samples[i % n] += v
            elif 0 <= i < n:
                self.samples[i] += v

    def write(self, name, peak=0.85):
        top = max(1e-9, max(abs(v) for v in self.samples))
        rms = max(1e-9, math.sqrt(sum(v * v for v in self.samples) / len(self.samples)))
        # Square tones would sound twice as loud as the chimes at the same peak.
        gain = min(peak / top, LOUDNESS / rms)
        n = len(self.samples)
        fade = min(n // 4, int(0.004 * self.rate))
        frames = bytearray()
        for i, v in enumerate(self.samples):
            v *= gain
            # A few milliseconds of fade at both ends of an effect, so it never clicks.
            if not self.wrap and fade > 0:
                if i < fade:
                    v *= i / fade
                elif i >= n - fade:
                    v *= (n - 1 - i) / fade
            frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
        with wave.open(os.path.join(HERE, name + ".wav"), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(self.rate)
            out.writeframes(bytes(frames))


def wave_at(shape, phase):
    p = phase % 1.0
    if shape == "sine":
        return math.sin(2 * math.pi * p)
    if shape == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if shape == "square":
        return 0.6 if p < 0.5 else -0.6
    if shape == "pulse":
        return 0.6 if p < 0.25 else -0.2
    raise ValueError(shape)


def tone(rate, seconds, freq, shape="sine", attack=0.005, decay=6.0, to_freq=None, vibrato=0.0,
         harmonics=(), level=1.0):
    """One voice: a quick attack, then an exponential fall (decay per second); an optional glide
    to to_freq and some bell-like harmonics (ratio, level)."""
    n = int(seconds * rate)
    out = []
    phase = 0.0
    phases = [0.0] * len(harmonics)
    for i in range(n):
        t = i / rate
        f = freq if to_freq is None else freq * (to_freq / freq) ** (t / seconds)
        if vibrato:
            f *= 1 + 0.01 * math.sin(2 * math.pi * vibrato * t)
        phase += f / rate
        v = wave_at(shape, phase)
        for h, (ratio, hl) in enumerate(harmonics):
            phases[h] += f * ratio / rate
            v += hl * math.sin(2 * math.pi * phases[h])
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-decay * t)
        out.append(level * env * v)
    return out


def noise(rate, seconds, rng, decay=30.0, bright=0.7, level=1.0):
    """A burst of noise; bright near 1 keeps only the hiss (a one-pole high-pass)."""
    n = int(seconds * rate)
    out = []
    last_in = last_out = 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        y = bright * (last_out + x - last_in)
        last_in, last_out = x, y
        out.append(level * y * math.exp(-decay * i / rate))
    return out


BELL = ((2.0, 0.35), (3.0, 0.12))
COIN = ((2.4, 0.3),)


def effect(seconds):
    return Track(seconds, EFFECT_RATE)


def chime(track, start, note, seconds=0.35, decay=9.0, level=1.0, shape="sine"):
    track.add(start, tone(track.rate, seconds, hz(note), shape, decay=decay, harmonics=BELL, level=level))


def make_effects():
    r = EFFECT_RATE
    rng = random.Random(7)
    clips = {}

    t = effect(0.07)
    t.add(0, tone(r, 0.07, 1500, "sine", attack=0.001, decay=60, to_freq=900))
    clips["defaultButtonClick"] = t

    t = effect(0.14)
    t.add(0, tone(r, 0.14, 190, "square", attack=0.002, decay=22, to_freq=150, level=0.7))
    clips["defaultButtonDisabledClick"] = t

    t = effect(0.22)
    t.add(0, tone(r, 0.1, hz(E5), "triangle", decay=18))
    t.add(0.06, tone(r, 0.16, hz(A5), "triangle", decay=14, harmonics=BELL))
    clips["openModal"] = t

    t = effect(0.6)
    for k, note in enumerate((C5, E5, G5, C6)):
        chime(t, 0.07 * k, note, 0.6 - 0.07 * k, decay=7, shape="triangle")
    clips["levelUp"] = t

    t = effect(0.5)
    chime(t, 0, B5, 0.5, decay=8)
    chime(t, 0.08, E6, 0.42, decay=8)
    t.add(0, noise(r, 0.3, rng, decay=14, bright=0.95, level=0.12))
    clips["surpassBoostLevel"] = t

    t = effect(0.6)
    t.add(0, tone(r, 0.3, 300, "triangle", decay=3, to_freq=1200, level=0.6))
    chime(t, 0.25, G5, 0.35, decay=9)
    chime(t, 0.3, D6, 0.3, decay=10)
    clips["applyBoostonManager"] = t

    t = effect(0.4)
    t.add(0, tone(r, 0.16, hz(E4), "square", decay=8, level=0.6))
    t.add(0.17, tone(r, 0.23, hz(C4), "square", decay=8, to_freq=hz(C4) * 0.94, level=0.6))
    clips["notEnoughSupercash"] = t

    t = effect(0.6)
    t.add(0, noise(r, 0.08, rng, decay=40, bright=0.9, level=0.4))
    chime(t, 0.05, E6, 0.55, decay=7)
    chime(t, 0.12, G6, 0.48, decay=7, level=0.8)
    clips["buySupercash"] = t

    t = effect(0.45)
    for k in range(5):
        f = 1800 + rng.uniform(-300, 600)
        t.add(0.06 * k + rng.uniform(0, 0.02), tone(r, 0.15, f, "sine", decay=25, harmonics=COIN, level=0.7))
    clips["SupercashSpending"] = t

    t = effect(0.85)
    for k in range(12):
        at = 0.06 * k + rng.uniform(0, 0.05)
        if at < 0.75:
            t.add(at, noise(r, 0.09, rng, decay=45, bright=0.8, level=rng.uniform(0.5, 1.0)))
    clips["clapping"] = t

    t = effect(0.8)
    for k, note in enumerate((B4, D5, F5, A5, F5, D5)):
        t.add(0.1 * k, tone(r, 0.3, hz(note), "sine", decay=6, vibrato=6, harmonics=((2.01, 0.3),), level=0.7))
    clips["mystery"] = t

    t = effect(0.9)
    for k, note in enumerate((C5, E5, G5)):
        t.add(0.1 * k, tone(r, 0.14, hz(note), "pulse", decay=10, level=0.6))
    for note in (C5, E5, G5, C6):
        t.add(0.3, tone(r, 0.6, hz(note), "triangle", decay=4, level=0.45))
    chime(t, 0.3, E6, 0.6, decay=5, level=0.5)
    clips["dailyReward"] = t

    t = effect(0.5)
    for k, f in enumerate((2100, 2600, 2350)):
        t.add(0.07 * k, tone(r, 0.28, f, "sine", decay=12, harmonics=COIN, level=0.7))
    clips["idleCash"] = t

    t = effect(0.4)
    t.add(0, noise(r, 0.04, rng, decay=80, bright=0.6, level=0.6))
    t.add(0.03, tone(r, 0.36, 250, "triangle", decay=4, to_freq=900, level=0.6))
    clips["slotmachineSpin"] = t

    t = effect(0.7)
    at, gap = 0.0, 0.035
    while at < 0.65:
        t.add(at, tone(r, 0.03, 2600, "square", attack=0.001, decay=120, level=0.5))
        at += gap
        gap *= 1.12
    clips["slotmachineWheels"] = t

    t = effect(1.1)
    for k, note in enumerate((G4, C5, E5, G5, E5, G5)):
        t.add(0.09 * k, tone(r, 0.16, hz(note), "pulse", decay=9, level=0.6))
    for note in (C5, E5, G5, C6):
        t.add(0.55, tone(r, 0.55, hz(note), "triangle", decay=4, vibrato=5, level=0.4))
    chime(t, 0.55, G6, 0.5, decay=6, level=0.4)
    clips["slotmachineWin"] = t

    t = effect(0.85)
    for k, note in enumerate((G4, F4 + 1, F4)):
        t.add(0.22 * k, tone(r, 0.24, hz(note), "square", decay=5, level=0.55))
    t.add(0.66, tone(r, 0.19, hz(E4), "square", decay=6, to_freq=hz(E4) * 0.9, vibrato=8, level=0.55))
    clips["slotmachineLoose"] = t

    # One star to five: the higher the rating, the higher and fuller the chime.
    for stars, note in enumerate((C5, D5, E5, G5, A5), start=1):
        t = effect(0.35 + 0.05 * stars)
        chime(t, 0, note, 0.35 + 0.05 * stars, decay=8)
        if stars >= 3:
            chime(t, 0.05, note + 12, 0.3 + 0.05 * stars, decay=9, level=0.4)
        clips["starRatingPopup%d" % stars] = t
    return clips


def make_music():
    # Four bars of C - G - Am - F at 100 beats a minute: 9.6 seconds, looped by the game.
    beat = 0.6
    bar = 4 * beat
    r = MUSIC_RATE
    rng = random.Random(3)
    t = Track(4 * bar, r, wrap=True)
    chords = ((C4, E4, G4), (B4 - 12, D4, G4), (A4 - 12, C4, E4), (A4 - 12, C4, F4))
    roots = (C4 - 12, G4 - 24, A4 - 24, F4 - 12)
    melody = (
        (0, E5, 1), (1, G5, 0.5), (1.5, A5, 0.5), (2, G5, 1), (3, E5, 1),
        (4, D5, 1), (5, G5, 1), (6, B4, 0.5), (6.5, A5, 0.5), (7, G5, 1),
        (8, C5, 1), (9, E5, 0.5), (9.5, A5, 0.5), (10, G5, 1.5), (11.5, E5, 0.5),
        (12, F5, 1), (13, E5, 0.5), (13.5, D5, 0.5), (14, C5, 1), (15, D5, 1),
    )
    for b in range(4):
        start = b * bar
        # Soft pad: the chord held for the bar.
        for note in chords[b]:
            t.add(start, tone(r, bar, hz(note), "triangle", attack=0.08, decay=0.9, level=0.16))
        # Bouncy bass on the eighths, root and fifth.
        for k in range(8):
            note = roots[b] + (7 if k % 4 == 3 else 0)
            t.add(start + k * beat / 2, tone(r, 0.28, hz(note), "triangle", attack=0.004, decay=9, level=0.5))
        # Light hats on the off-beats, a soft click on the beats.
        for k in range(8):
            level = 0.12 if k % 2 else 0.05
            t.add(start + k * beat / 2, noise(r, 0.05, rng, decay=70, bright=0.97, level=level))
    for at, note, length in melody:
        t.add(at * beat, tone(r, length * beat + 0.3, hz(note), "pulse", attack=0.006, decay=3.2, level=0.32))
        t.add(at * beat, tone(r, 0.35, hz(note + 12), "sine", decay=10, level=0.08))
    return t


def main():
    for name, track in make_effects().items():
        track.write(name)
    make_music().write("mainMusic", peak=0.6)


if __name__ == "__main__":
    main()
