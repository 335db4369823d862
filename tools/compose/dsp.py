"""Signal helpers. Sounds are numpy arrays: (samples,) for mono, (samples, 2) for stereo.

Filtering and reverb are circular, so whatever runs off the end of a loop comes back at its start.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(midi_note):
    return 440 * 2 ** ((midi_note - 69) / 12)


def ramp(x):
    """Rises smoothly from 0 to 1 as x does, and is flat outside that range."""
    return 0.5 - 0.5 * np.cos(np.pi * np.clip(x, 0, 1))


def band(sound, low, high, order=2):
    frequency = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    gain = ((1 + (low / frequency) ** (2 * order)) * (1 + (frequency / high) ** (2 * order))) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound.T) * gain, len(sound)).T


def noise(rng, seconds, low, high, order=2):
    """Mono noise of unit power between two frequencies."""
    sound = band(rng.standard_normal(samples(seconds)), low, high, order)
    return sound / sound.std()


def wide_noise(rng, seconds, low, high, order=2):
    shared = noise(rng, seconds, low, high, order)
    return np.stack([0.6 * shared + 0.8 * noise(rng, seconds, low, high, order) for _ in range(2)], axis=1)


def drift(rng, seconds, speed):
    """A looping curve that wanders between 0 and 1, at up to `speed` turns a second."""
    curve = noise(rng, seconds, speed / 8, speed, order=4)
    return (curve - curve.min()) / np.ptp(curve)


def burst(rng, decay, low, high):
    """A short knock of noise that dies away with the given time constant."""
    t = timeline(decay * 7)
    return noise(rng, decay * 7, low, high) * np.exp(-t / decay) * ramp(t / 0.0006)


def silence(seconds):
    return np.zeros((samples(seconds), 2))


def place(track, sound, start, gain=1.0, pan=0.0):
    """Mixes a mono sound into a stereo track, wrapping around its end. Pan runs from -1 to 1."""
    angle = (pan + 1) * np.pi / 4
    sound = sound[: len(track)]
    positions = (samples(start) + np.arange(len(sound))) % len(track)
    track[positions] += np.outer(sound * gain, (np.cos(angle), np.sin(angle)))


def reverb(rng, track, seconds, wet):
    """Adds a hall whose tail falls by 60 dB in `seconds`, the highs sooner."""
    t = timeline(seconds)[:, None]
    response = sum(
        wide_noise(rng, seconds, low, high) * level * np.exp(-6.9 * t / (seconds * life))
        for low, high, level, life in ((140, 900, 0.6, 1.0), (900, 3200, 0.8, 0.75), (3200, 8000, 0.5, 0.4))
    )
    response *= ramp((t - 0.015) / 0.03)
    spectrum = np.fft.rfft(track, axis=0) * np.fft.rfft(response, len(track), axis=0)
    tail = np.fft.irfft(spectrum, len(track), axis=0)
    return track + tail * wet * track.std() / tail.std()


def loudness(track):
    """Level in dB of the audible part, leaving out the deep bass that a phone cannot play."""
    power = (band(track, 120, 16000) ** 2).mean(axis=1)
    window = min(samples(0.1), len(power))
    blocks = power[: len(power) // window * window].reshape(-1, window).mean(axis=1)
    return 10 * np.log10(blocks[blocks > blocks.max() / 100].mean())


def master(track, level):
    """Brings a track to `level` dB and rounds off peaks, leaving headroom for the encoder."""
    track = band(track, 28, 15000)
    track *= 10 ** ((level - loudness(track)) / 20)
    knee, room = 0.5, 0.25
    excess = np.maximum(np.abs(track) - knee, 0)
    return np.sign(track) * (np.abs(track) - excess + room * np.tanh(excess / room))
