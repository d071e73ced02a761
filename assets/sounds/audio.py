"""What all sounds share. A sound is a numpy array of mono samples at RATE, with full scale at 1."""

import subprocess
import wave
from pathlib import Path

import numpy as np
from scipy import signal

RATE = 32000
SPEECH_LOUDNESS = -18
PEAK_LIMIT = -1.5
# Seconds from a loop's seam to its first beat.
SEAM = 0.02


def code(*files):
    """The text of these files of the package and of this one, for a job's fingerprint."""
    return "".join((Path(__file__).parent / file).read_text() for file in ("audio.py", *files))


def run(*command, stdin=None):
    result = subprocess.run([str(part) for part in command], input=stdin, capture_output=True)
    if result.returncode:
        raise RuntimeError(f"{command[0]} failed: {(result.stdout + result.stderr).decode(errors='replace')}")
    return result.stdout


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(sound):
    return 20 * np.log10(np.abs(sound).max())


def filtered(sound, kind, hertz):
    """Through a gentle "lowpass", "highpass" or "bandpass" filter."""
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound)


def loudness(sound):
    """Close to LUFS, but over 100 ms blocks, so that it also suits a single word or a click."""
    weighted = filtered(sound, "highpass", 60)
    weighted += 0.58 * signal.lfilter(*signal.butter(1, 1700, "highpass", fs=RATE), weighted)
    power = signal.fftconvolve(weighted**2, np.ones(samples(0.1))) / samples(0.1)
    return 10 * np.log10(power[power > power.max() / 10].mean()) - 0.7


def faded(sound, rise, fall):
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(time / rise, time[::-1] / fall).clip(max=1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def heard(sound, floor):
    """Where the sound begins and ends, without the ends that are more than `floor` decibels below the loudest part."""
    power = np.convolve(sound**2, np.ones(samples(0.01)), "same")
    loud = np.flatnonzero(power > power.max() * gain(-floor) ** 2)
    return loud[0], loud[-1]


def trimmed(sound, floor):
    first, last = heard(sound, floor)
    return sound[first:last]


def looped(sound, seconds):
    """Wraps whatever rings on past the end round to the start, so that the end joins the start.

    The seam falls a moment before the first beat, where only the last notes ring, and dips to silence there over a
    few milliseconds: a loop that is started or stopped then does not pop, and played round it does not step.
    """
    length = samples(seconds)
    sound = np.pad(sound, (samples(SEAM), -(len(sound) + samples(SEAM)) % length))
    return faded(sound.reshape(-1, length).sum(axis=0), SEAM / 2, SEAM / 2)


def save(path, sound, below_speech=0):
    """Writes a WAV or an MP3, so many decibels quieter than the voice."""
    write(path, sound * gain(SPEECH_LOUDNESS - below_speech - loudness(sound)))


def write(path, sound):
    """Writes a WAV or an MP3 at the level that the sound has."""
    if peak(sound) > PEAK_LIMIT:
        raise ValueError(f"{path.name} peaks at {peak(sound):.1f} dBFS")
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    if path.suffix == ".mp3":
        run("lame", "-r", "-s", RATE / 1000, "-m", "m", "-b", 96, "-q", 2, "--noreplaygain", "-", path, stdin=pcm)
        return
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(pcm)
