"""Looping backdrops. Each takes a random generator and returns a stereo track."""

import numpy as np

from dsp import TAU, burst, drift, noise, place, ramp, reverb, silence, timeline, wide_noise
from instruments import ringing

SECONDS = 24


def wash(rng, low, high, speed, depth):
    """Wide noise that swells and ebbs by the fraction `depth`."""
    return wide_noise(rng, SECONDS, low, high) * (1 - depth + depth * drift(rng, SECONDS, speed))[:, None]


def sprinkle(rng, track, count, gain, make_sound):
    """Scatters short sounds over the track, most of them faint."""
    for _ in range(count):
        place(track, make_sound(), rng.uniform(0, SECONDS), gain * rng.random() ** 3, rng.uniform(-0.8, 0.8))


def sea(rng):
    track = 0.2 * wash(rng, 50, 420, 0.3, 0.5) + 0.035 * wash(rng, 500, 3000, 0.4, 0.5)
    t = timeline(11)
    # A wave is a low swell, then the break, then foam hissing back.
    layers = ((70, 500, 2.2, 1.3, 0.9), (350, 1800, 2.7, 1.4, 0.7), (1500, 6000, 3.6, 2.0, 0.24))
    for start, size, pan in ((0.5, 1.0, -0.3), (6.8, 0.7, 0.35), (12.1, 0.95, 0.0), (18.6, 0.65, -0.2)):
        for low, high, crest, decay, level in layers:
            shape = ramp(t / crest) ** 2 * np.exp(-np.maximum(t - crest, 0) / decay) * ramp((11 - t) / 2)
            for spread in (-0.5, 0.5):
                place(track, noise(rng, 11, low, high) * shape, start, size * level, pan + spread)
    return track


def rain(rng):
    track = 0.3 * wash(rng, 700, 5500, 0.4, 0.35) + 0.18 * wash(rng, 70, 600, 0.25, 0.5)
    sprinkle(rng, track, 2600, 1.1, lambda: burst(rng, 0.002, 1200, rng.uniform(2500, 7000)))
    sprinkle(rng, track, 150, 0.8, lambda: ringing(rng.uniform(900, 2600), 0.06, [(1, 1, 0.009)], 0.001))
    return reverb(rng, track, 0.6, 0.3)


def fire(rng):
    track = 0.4 * wash(rng, 50, 320, 4, 0.65) + 0.03 * wash(rng, 1000, 5000, 7, 0.8)
    sprinkle(rng, track, 900, 0.8, lambda: burst(rng, 0.001, 1800, 8000))
    sprinkle(rng, track, 90, 1.9, lambda: burst(rng, rng.uniform(0.002, 0.007), 500, 3500))
    return reverb(rng, track, 0.5, 0.2)


def wind(rng):
    gust = drift(rng, SECONDS, 0.3)[:, None]
    track = 0.4 * wash(rng, 60, 450, 0.5, 0.4) * (0.4 + gust) + 0.09 * wash(rng, 700, 3000, 2, 0.4) * gust**2
    # Narrow bands take turns as the gust rises, which is heard as one gliding howl.
    for position in np.linspace(0, 1, 14):
        centre = 280 * 2 ** (1.5 * position)
        share = np.exp(-(((gust - position) / 0.08) ** 2))
        track += 0.3 * wide_noise(rng, SECONDS, centre * 0.98, centre * 1.02, order=12) * share * (0.3 + gust)
    return track


def train(rng):
    rail_seconds = 1.5
    sway = 1 + 0.18 * np.sin(TAU * timeline(SECONDS) / rail_seconds)[:, None]
    track = (0.4 * wash(rng, 40, 240, 1, 0.3) + 0.06 * wash(rng, 350, 1800, 0.5, 0.5)) * sway
    wheels = silence(SECONDS)
    for joint in np.arange(0.2, SECONDS, rail_seconds):
        for delay, gain, pan in ((0, 0.8, -0.35), (0.15, 1, -0.25), (0.52, 0.6, 0.25), (0.67, 0.8, 0.35)):
            gain *= rng.uniform(0.8, 1.1)
            place(wheels, burst(rng, 0.035, 70, 420), joint + delay, 1.3 * gain, pan)
            place(wheels, burst(rng, 0.012, 500, 2000), joint + delay, 0.5 * gain, pan)
    return track + reverb(rng, wheels, 0.5, 0.4)
