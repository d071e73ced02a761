"""Finds the app's own pictures in a screenshot, and its own sounds in a recording."""

import wave
from pathlib import Path

import numpy as np
from PIL import Image

from desktop import SAMPLE_RATE

RESOURCES = Path(__file__).resolve().parents[2] / "resources"


def picture_error(screenshot, file, centre, scale=1):
    """The median difference, from 0 to 255, over the opaque pixels of a picture shown at two pixels a unit."""
    picture = Image.open(RESOURCES / file.replace(".", "@2x.")).convert("RGBA")
    picture = picture.resize((round(picture.width * scale), round(picture.height * scale)))
    expected = Image.new("RGBA", screenshot.size)
    expected.paste(picture, (round(2 * centre[0] - picture.width / 2), round(2 * centre[1] - picture.height / 2)))
    expected = np.asarray(expected, int)
    return np.median(np.abs(np.asarray(screenshot, int) - expected[..., :3]).max(axis=2)[expected[..., 3] == 255])


def read_sound(file):
    with wave.open(str(file)) as sound:
        samples = np.frombuffer(sound.readframes(sound.getnframes()), "<i2")
        return np.fft.irfft(np.fft.rfft(samples), round(len(samples) * SAMPLE_RATE / sound.getframerate()))


def likeness(recording, piece):
    """The normalised correlation of the piece with each stretch of the recording."""
    size = 1 << len(recording).bit_length()
    products = np.fft.irfft(np.fft.rfft(recording, size) * np.fft.rfft(piece, size).conj())
    sums = np.cumsum(np.append(0, recording**2))
    energies = sums[len(piece) :] - sums[: -len(piece)]
    return products[: len(energies)] / np.sqrt((energies + 1) * (piece @ piece))


def contains(recording, file):
    """Goes by the loud tenths of a second, most of which must be there: a busy machine may drop out in between."""
    sound, tenth = read_sound(RESOURCES / file), SAMPLE_RATE // 10
    if len(recording) < len(sound):
        return False
    pieces = sound[: len(sound) // tenth * tenth].reshape(-1, tenth)
    loud = pieces[pieces.std(axis=1) > pieces.std(axis=1).max() / 3]
    return np.median([likeness(recording, piece).max() for piece in loud]) > 0.95
