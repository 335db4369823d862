"""One-shot sounds. Each takes a random generator and returns a stereo track with room left for its tail."""

import numpy as np

from dsp import burst, drift, hertz, noise, place, ramp, reverb, silence, timeline, wide_noise
from instruments import harp, music_box, ringing
from notation import pitch


def run(rng, track, instrument, names, start, gap, gain=1.0):
    """Plays the named notes one after another, from left to right."""
    names = names.split()
    for index, name in enumerate(names):
        note = instrument(rng, hertz(pitch(name)), 0.3, 0.8)
        place(track, note, start + index * gap, gain, 0.6 * (index + 0.5) / len(names) - 0.3)


def tap(rng, frequency, decay, snap):
    track = silence(decay * 8)
    place(track, ringing(frequency, decay * 7, [(1, 1, decay), (2.3, 0.35, decay / 2)], 0.001), 0.002)
    place(track, burst(rng, 0.0015, 1500, 6000), 0.002, snap)
    return track


def click(rng):
    return tap(rng, 740, 0.014, 0.12)


def wheel_tick(rng):
    return tap(rng, 1350, 0.007, 0.5)


def coin(rng):
    track = silence(1.1)
    metal = [(1, 1, 0.13), (1.006, 0.4, 0.16), (2.32, 0.4, 0.07), (3.9, 0.2, 0.04)]
    for start, frequency, gain in ((0.002, 1760, 0.7), (0.06, 2217, 0.6), (0.13, 2637, 0.9)):
        place(track, ringing(frequency, 0.8, metal, 0.0005), start, gain)
    return reverb(rng, track, 0.5, 0.2)


def reward(rng):
    track = silence(3.2)
    run(rng, track, harp, "D4 A4 D5 E5 F#5 A5", 0.002, 0.06)
    run(rng, track, music_box, "D6 F#6 A6 D7", 0.38, 0.08, 0.6)
    return reverb(rng, track, 1.4, 0.4)


def notice(rng):
    track = silence(1.6)
    for start, name in ((0.002, "A5"), (0.13, "E6")):
        place(track, ringing(hertz(pitch(name)), 1.1, [(1, 1, 0.2), (2, 0.15, 0.1), (4, 0.06, 0.04)]), start)
    return reverb(rng, track, 0.8, 0.3)


def page(rng):
    track = silence(0.55)
    t = timeline(0.4)
    rustle = (0.3 + drift(rng, 0.4, 60)) * ramp(t / 0.16) * ramp((0.4 - t) / 0.26)
    place(track, noise(rng, 0.4, 1200, 5500) * rustle, 0, 0.6, 0.25)
    place(track, burst(rng, 0.025, 250, 2200), 0.29, 0.6, -0.25)
    return track


def chime(rng):
    track = silence(4.2)
    run(rng, track, music_box, "A5 D6 E6 A6 F6 E7 D7", 0.002, 0.11)
    return reverb(rng, track, 2.2, 0.7)


def bell(rng):
    track = silence(7)
    # Hum, prime, minor third, fifth and the upper partials of a cast bell; close pairs make it beat.
    bronze = [(0.5, 0.5, 1.8), (1, 0.7, 1.3), (1.004, 0.3, 1.3), (1.19, 0.6, 1.0), (1.5, 0.2, 0.7)]
    bronze += [(2, 0.9, 0.8), (2.007, 0.3, 0.8), (2.52, 0.25, 0.4), (3.01, 0.4, 0.35), (4.15, 0.25, 0.2), (5.4, 0.15, 0.1)]
    for start, gain in ((0.002, 1.0), (1.3, 0.85)):
        place(track, ringing(392, 5, bronze, 0.001), start, gain)
        place(track, burst(rng, 0.006, 900, 5000), start, 0.4 * gain)
    return reverb(rng, track, 1.8, 0.4)


def thunder(rng):
    seconds = 7
    t = timeline(seconds)
    track = silence(seconds)
    layers = ((900, 4500, 0.01, 0.22, 30, 0.5), (180, 900, 0.04, 0.9, 12, 1.0), (40, 220, 0.25, 1.9, 4, 1.5))
    for low, high, attack, decay, roughness, level in layers:
        shape = ramp(t / attack) * np.exp(-t / decay) * (0.15 + drift(rng, seconds, roughness) ** 2)
        track += level * wide_noise(rng, seconds, low, high) * (shape * ramp((seconds - t) / 2))[:, None]
    return reverb(rng, track, 2.0, 0.5)


def door(rng):
    track = silence(2.2)
    place(track, burst(rng, 0.006, 1200, 5000), 0.002, 0.6)
    # A hinge sticks and slips, faster in the middle of the swing.
    moment = 0.15
    while moment < 0.95:
        swing = np.sin(np.pi * (moment - 0.15) / 0.8)
        slip = ringing(560 + 120 * swing, 0.04, [(1, 1, 0.005), (1.9, 0.6, 0.004), (3.3, 0.3, 0.002)], 0.0003)
        place(track, slip, moment, 0.35 * swing * rng.uniform(0.6, 1), -0.2)
        moment += rng.uniform(0.95, 1.05) / (35 + 110 * swing)
    place(track, ringing(92, 0.6, [(1, 1, 0.08), (1.9, 0.8, 0.06), (3.2, 0.6, 0.04), (5.1, 0.3, 0.025)]), 1.08)
    place(track, burst(rng, 0.025, 120, 1100), 1.08, 0.5)
    place(track, burst(rng, 0.005, 1500, 5000), 1.16, 0.5)
    return reverb(rng, track, 0.7, 0.35)
