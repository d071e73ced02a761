"""Renders the lines of speech.txt."""

from dataclasses import dataclass
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.ndimage import gaussian_filter1d, maximum_filter1d

from job import Job

from . import audio, speaker


# How much longer than the voice's own the vowels are: unhurried, as one talks to a small child.
PACE = 1.15
# Decibels added above 2 kHz, where the consonants are, so that they carry over the chime and the applause.
PRESENCE = 4
# The least that a line leaves of its time, so that the next one never cuts it off.
SPARE_MS = 30
# Every line's integrated loudness (LUFS). It leaves room below the peak limit, so that the limiter seldom acts.
LINE_LOUDNESS = -21


def integrated(sound):
    """The integrated loudness of ITU-R BS.1770, in LUFS: K-weighted, over 400 ms blocks (or the whole line, where
    it is shorter) that overlap by three quarters, without those 10 LU below the rest or under -70 LUFS."""
    # The K-weighting: a shelf of +4 dB above about 1.5 kHz, and a gentle high-pass at 38 Hz.
    shelf, rise = 2 * np.pi * 1500 / audio.RATE, 10 ** (4 / 40)
    alpha = np.sin(shelf) / np.sqrt(2)
    cos, root = np.cos(shelf), 2 * np.sqrt(rise) * alpha
    b = rise * np.array([rise + 1 + (rise - 1) * cos + root, -2 * (rise - 1 + (rise + 1) * cos)])
    b = np.append(b, rise * (rise + 1 + (rise - 1) * cos - root))
    a = [rise + 1 - (rise - 1) * cos + root, 2 * (rise - 1 - (rise + 1) * cos), rise + 1 - (rise - 1) * cos - root]
    weighted = signal.lfilter(b, a, sound)
    corner = 2 * np.pi * 38 / audio.RATE
    alpha = np.sin(corner)  # Q = 0.5
    b = np.array([1 + np.cos(corner), -2 * (1 + np.cos(corner)), 1 + np.cos(corner)]) / 2
    weighted = signal.lfilter(b, [1 + alpha, -2 * np.cos(corner), 1 - alpha], weighted)

    block = min(0.4, len(weighted) / audio.RATE)
    # The blocks start every quarter block, to the nearest one that reaches the end.
    starts = block / 4 * np.arange(round((len(weighted) / audio.RATE - block) / (block / 4)) + 1)
    spans = [(int(start * audio.RATE), int((start + block) * audio.RATE)) for start in starts]
    power = np.array([np.sum(weighted[first:last] ** 2) / (block * audio.RATE) for first, last in spans])
    power = power[power > 10 ** ((-70 + 0.691) / 10)]
    power = power[power > power.mean() / 10]
    return -0.691 + 10 * np.log10(power.mean())


def levelled(sound):
    """The line at its loudness, and briefly quieter wherever a peak would come too close to full scale there."""
    for _ in range(8):
        level = sound * audio.gain(LINE_LOUDNESS - integrated(sound))
        over = np.abs(level) / audio.gain(audio.PEAK_LIMIT - 1)
        if over.max() <= 1:
            return level
        # The gain follows the peaks smoothly, over a few milliseconds.
        reach = maximum_filter1d(np.maximum(over, 1), audio.samples(0.006))
        sound = sound / gaussian_filter1d(reach, audio.samples(0.0015))
    return sound * audio.gain(LINE_LOUDNESS - integrated(sound))


@dataclass(frozen=True)
class Line:
    file: str
    longest_ms: int
    words: str
    pronunciation: str = ""

    @property
    def leads_on(self):
        """Whether the line leads into the next one, and so fills its time."""
        return self.words.endswith(")")

    def said(self, stretch):
        """The line with its vowels drawn out PACE times, and then `stretch` times; consonants are never drawn out."""
        sound = speaker.say(self.words, self.pronunciation, PACE * stretch, min(stretch, 1))
        highs = signal.sosfiltfilt(signal.butter(2, 2000, "highpass", fs=audio.RATE, output="sos"), sound)
        sound = sound + (audio.gain(PRESENCE) - 1) * highs
        sound = audio.faded(audio.trimmed(sound, floor=42), 0.004, 0.02)
        return sound, 1000 * len(sound) / audio.RATE

    def render(self, path):
        goal, stretch = self.longest_ms - SPARE_MS, 1
        sound, ms = self.said(stretch)
        for _ in range(8):
            if ms <= goal and (not self.leads_on or ms > goal - 40):
                break
            stretch *= (goal - 20) / ms
            sound, ms = self.said(stretch)
        if ms > self.longest_ms:
            raise ValueError(f"{self.file} takes {ms:.0f} ms, but has only {self.longest_ms}")
        audio.write(path, levelled(sound))


def lines():
    table = Path(__file__).with_name("speech.txt").read_text().splitlines()
    rows = ([cell.strip() for cell in row.split("|")] for row in table if row and not row.startswith("#"))
    return [Line(file, int(ms), *rest) for file, ms, *rest in rows]


def jobs():
    code = audio.code("speech.py", "speaker.py", "piper_voice.py", "environment.py")
    return [Job(line.file, code + repr(line), line.render) for line in lines()]
