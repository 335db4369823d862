#!/usr/bin/env python3
"""Synthesises the game's music, ambience and effects as Ogg Vorbis files. Needs numpy, oggenc and oggdec."""

import argparse
import subprocess
import zlib
from pathlib import Path

import numpy as np

import ambience
import effects
import scores
from dsp import RATE, master, ramp

# (folder, module, level in dB, names)
CATALOGUE = [
    ("audio", scores, -21, "menu wardrobe"),
    ("audio", effects, -21, "coin reward notice"),
    ("audio", effects, -26, "click wheel_tick page"),
    ("stories/AB/audio", scores, -21, "theme mystery tension waltz tender"),
    ("stories/AB/audio", ambience, -28, "sea rain fire"),
    ("stories/AB/audio", effects, -22, "bell thunder door chime"),
    ("stories/NT/audio", ambience, -28, "train"),
    ("stories/ML/audio", scores, -21, "winter"),
    ("stories/ML/audio", ambience, -28, "wind"),
]


def fade_edges(track):
    """Makes a one-shot start and end in silence, whatever reverb has wrapped around."""
    position = np.arange(len(track))[:, None]
    return track * ramp(position / 64) * ramp((len(track) - position) / (len(track) / 6))


def encode(track, path, serial):
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=2", f"--serial={serial}"]
    pcm = np.round(track * 32767).astype("<i2").tobytes()
    subprocess.run([*command, "-o", str(path), "-"], input=pcm, check=True)


def seam_error(path):
    """How sharply the decoded sound bends where its end meets its start."""
    pcm = subprocess.check_output(["oggdec", "--quiet", "--raw", "-o", "-", str(path)])
    track = np.frombuffer(pcm, "<i2").reshape(-1, 2).astype(float)
    return np.abs(np.diff(np.vstack([track[-2:], track[:2]]), n=2, axis=0)).max()


def encode_loop(track, path, serial):
    """Vorbis is least exact at a file's ends, so tries several nearby loop points and keeps the cleanest."""

    def attempt(shift):
        encode(np.roll(track, shift, axis=0), path, serial)
        return seam_error(path)

    attempt(min(range(0, 600, 50), key=attempt))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the content folder to write into")
    parser.add_argument("names", nargs="*", help="sounds to make (default: all)")
    arguments = parser.parse_args()

    sounds = {name: (folder, module, level) for folder, module, level, names in CATALOGUE for name in names.split()}
    for name in arguments.names or sounds:
        if name not in sounds:
            parser.error(f"no sound is called {name}; choose from {', '.join(sounds)}")
        folder, module, level = sounds[name]
        seed = zlib.crc32(name.encode()) >> 1  # fixed for each name, so a rerun gives the same file
        track = master(getattr(module, name)(np.random.default_rng(seed)), level)
        path = arguments.output / folder / f"{name}.ogg"
        if module is effects:
            encode(fade_edges(track), path, seed)
        else:
            encode_loop(track, path, seed)
        print(path)


if __name__ == "__main__":
    main()
