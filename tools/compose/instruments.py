"""Additive instruments. Each takes (rng, frequency, seconds held, force from 0 to 1) and returns a mono note."""

import numpy as np

from dsp import RATE, TAU, burst, noise, ramp, timeline

HIGHEST_PARTIAL = 11000


def ringing(frequency, seconds, partials, attack=0.002):
    """Sums decaying sines, each given as (frequency ratio, level, decay time)."""
    t = timeline(seconds)
    sound = np.zeros_like(t)
    for ratio, level, decay in partials:
        if frequency * ratio < HIGHEST_PARTIAL:
            alive = t[: int(decay * 9 * RATE)]
            sound[: len(alive)] += level * np.sin(TAU * frequency * ratio * alive) * np.exp(-alive / decay)
    return sound * ramp(t / attack) * ramp((seconds - t) / min(0.4, seconds / 2))


def with_knock(sound, knock):
    sound[: len(knock)] += knock
    return sound


def piano(rng, frequency, held, force):
    life = 2.6 * (262 / frequency) ** 0.55
    partials = []
    for k in range(1, 15):
        ratio = k * np.sqrt(1 + 0.0003 * k * k)  # stiff strings run sharp
        level = abs(np.sin(k * np.pi / 7.6)) * k**-1.45 * np.exp(-k * frequency / (900 + 2600 * force))
        decay = life / (1 + 0.3 * (k - 1))
        # Two strings a hair apart give the quick first fall and the slow, beating aftersound.
        partials += [(ratio, 1.7 * level, decay * 0.25), (ratio * rng.uniform(1.0003, 1.0009), 1.2 * level, decay)]
    sound = ringing(frequency, held + 0.45, partials, attack=0.004)
    return force * with_knock(sound, 0.02 * burst(rng, 0.012, 90, 900))


def harp(rng, frequency, held, force):
    life = 1.2 * (262 / frequency) ** 0.5
    pluck_point = rng.uniform(0.26, 0.32)
    partials = [(k, np.sin(k * np.pi * pluck_point) * k**-1.6, life / k**0.85) for k in range(1, 12)]
    sound = ringing(frequency, min(life * 3, held + 1.2), partials, attack=0.003)
    return force * with_knock(sound, 0.015 * burst(rng, 0.006, 300, 2500))


def pizzicato(rng, frequency, held, force):
    partials = [(k * rng.uniform(0.999, 1.001), k**-1.1, 0.3 / k**0.7) for k in range(1, 12)]
    return force * 0.7 * ringing(frequency, held + 0.5, partials, attack=0.006)


def music_box(rng, frequency, held, force):
    partials = [(1, 0.7, 0.9), (1.002, 0.2, 1.3), (2, 0.12, 0.45), (4.02, 0.06, 0.2), (6.27, 0.08, 0.07)]
    sound = ringing(frequency, held + 2, partials, attack=0.001)
    return force * with_knock(sound, 0.015 * burst(rng, 0.002, 2000, 7000))


def drum(rng, frequency, held, force):
    partials = [(1, 1, 0.4), (1.5, 0.6, 0.3), (1.99, 0.45, 0.25), (2.44, 0.25, 0.16), (2.9, 0.15, 0.1)]
    return force * with_knock(ringing(frequency, held + 1, partials), 0.2 * burst(rng, 0.025, 80, 700))


def sustained(rng, frequency, t, levels, vibrato, cents=0.0):
    """One player holding a note, with vibrato that sets in after the start."""
    wobble = vibrato * ramp(t / 0.6) * np.sin(TAU * (rng.uniform(4.7, 5.7) * t + rng.random()))
    cycles = np.cumsum(frequency * 2 ** (cents / 1200) * (1 + wobble)) / RATE + rng.random()
    grid = np.linspace(0, 1, 2049)
    wave = sum(level * np.sin(TAU * k * grid) for k, level in enumerate(levels, 1) if k * frequency < HIGHEST_PARTIAL)
    return np.interp(cycles % 1, grid, wave)


def bowed(rng, frequency, held, attack, release, brightness):
    t = timeline(held + release)
    k = np.arange(1, 28)
    body = 1 + 0.7 * np.exp(-(((k * frequency - 480) / 200) ** 2)) + np.exp(-(((k * frequency - 2400) / 600) ** 2))
    levels = body / k * np.exp(-k * frequency / brightness)
    # One player leads, so that the others colour the note without cancelling it.
    players = ((0, 1.0), (-7, 0.4), (6, 0.4), (-3, 0.3), (11, 0.25))
    sound = sum(gain * sustained(rng, frequency, t, levels, 0.0035, cents) for cents, gain in players)
    return 0.3 * sound * ramp(t / attack) * ramp((held + release - t) / release)


def strings(rng, frequency, held, force):
    return force * bowed(rng, frequency, held, attack=0.7, release=0.9, brightness=1500)


def violins(rng, frequency, held, force):
    return force * bowed(rng, frequency, held, attack=0.11, release=0.22, brightness=2200)


def spiccato(rng, frequency, held, force):
    return force * bowed(rng, frequency, min(held, 0.06), attack=0.015, release=0.17, brightness=2000)


def flute(rng, frequency, held, force):
    seconds = held + 0.14
    t = timeline(seconds)
    tone = sustained(rng, frequency, t, (1, 0.28, 0.12, 0.035, 0.015), 0.004)
    breath = 0.025 * noise(rng, seconds, frequency, frequency * 4)
    swell = 0.8 + 0.2 * np.sin(np.pi * t / seconds)
    return force * 0.4 * (tone + breath) * swell * ramp(t / 0.07) * ramp((seconds - t) / 0.18)
