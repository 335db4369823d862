"""Turns written scores into sound.

A melody is bars separated by "|". A note is "F#5:1.5" (pitch, then beats; one beat if left out) and "-" is a rest.
Harmony is one chord a bar, such as "Dm", "Bbmaj7" or "C/E".
A figure is an accompaniment pattern, one word for each equal step of a bar: "B" is the bass, "F" the root or fifth
that answers it, digits are chord tones counted upwards, "012" plays three together, and "-" is a rest.
"""

import re
from dataclasses import dataclass
from typing import Callable

from dsp import hertz, place, reverb, silence

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m6": (0, 3, 7, 9),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "sus": (0, 5, 7),
}
LOWEST_BASS = 40


def pitch_class(name):
    return STEPS[name[0]] + name[1:].count("#") - name[1:].count("b")


def pitch(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def voice_chord(symbol, floor):
    """Maps the letters of a figure to pitches. Chord tones start at `floor`, which keeps the voices close."""
    root, quality, bass = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/(.+))?", symbol).groups()
    classes = {(pitch_class(root) + step) % 12 for step in CHORDS[quality]}
    tones = [note for note in range(floor, floor + 36) if note % 12 in classes]
    voicing = {str(index): note for index, note in enumerate(tones)}
    voicing["B"] = LOWEST_BASS + (pitch_class(bass or root) - LOWEST_BASS) % 12
    answer = pitch_class(root) + (0 if bass else 7)
    voicing["F"] = voicing["B"] + (answer - voicing["B"]) % 12
    return voicing


@dataclass
class Melody:
    instrument: Callable
    text: str
    gain: float = 1.0
    pan: float = 0.0
    first_bar: int = 0
    transpose: int = 0

    def notes(self, score):
        """Yields (beat, beats held, pitch)."""
        for bar, words in enumerate(self.text.split("|"), self.first_bar):
            beat = 0.0
            for word in words.split():
                name, _, length = word.partition(":")
                length = float(length or 1)
                if name != "-":
                    yield bar * score.metre + beat, length, pitch(name) + self.transpose
                beat += length
            if beat != score.metre:
                raise ValueError(f"bar {bar + 1} ({words.strip()}) has {beat} beats; make it {score.metre}")


@dataclass
class Figure:
    instrument: Callable
    text: str
    gain: float = 1.0
    pan: float = 0.0
    first_bar: int = 0
    floor: str = "G3"
    pedal: bool = True  # notes ring until the chord changes

    def notes(self, score):
        words = self.text.split()
        step = score.metre / len(words)
        for bar, symbol in enumerate(score.chords[self.first_bar :], self.first_bar):
            voicing = voice_chord(symbol, pitch(self.floor))
            for index, word in enumerate(words):
                held = score.metre - index * step if self.pedal else step * 0.5
                for letter in word.strip("-"):
                    yield bar * score.metre + index * step, held, voicing[letter]


@dataclass
class Score:
    tempo: int
    metre: int
    harmony: str
    voices: list
    hall: float = 3.0
    wet: float = 0.55

    @property
    def chords(self):
        return self.harmony.split()

    def force(self, rng, beat):
        """Leans on the first beat and swells towards the middle of every four-bar phrase."""
        phrase = beat / (4 * self.metre) % 1
        accent = 0.08 if beat % self.metre == 0 else 0
        return 0.6 + accent + 0.6 * phrase * (1 - phrase) + rng.uniform(-0.05, 0.05)

    def __call__(self, rng):
        beat_seconds = 60 / self.tempo
        track = silence(len(self.chords) * self.metre * beat_seconds)
        lead_in = 0.04  # keeps the first attack clear of the loop point
        for voice in self.voices:
            for beat, held, note in voice.notes(self):
                sound = voice.instrument(rng, hertz(note), held * beat_seconds, self.force(rng, beat))
                start = lead_in + beat * beat_seconds + rng.uniform(0, 0.014)
                place(track, sound, start, voice.gain, voice.pan + (note - 64) / 90)
        return reverb(rng, track, self.hall, self.wet)
