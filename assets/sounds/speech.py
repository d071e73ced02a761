"""Renders the lines of speech.txt."""

from dataclasses import dataclass
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.ndimage import gaussian_filter1d, maximum_filter1d

from job import Job

from . import audio, speaker




@dataclass(frozen=True)
class Manner:
    """How a line is said: how much longer than the voice's own each sound is, and its vowels once more; how many
    times as wide as the voice's own its pitch rises and falls; and how many semitones higher it is."""

    tempo: float
    vowels: float
    spread: tuple
    semitones: float


MANNERS = {
    # A name, which a child tells from its look-alikes by its consonants: at the voice's pace, with its vowels
    # unhurried, a little livelier and higher than the voice reads. Drawn out, swung wide or higher still, a "b"
    # passes for a "p", a "d" for a "t", "zero" for "serial" and "Z" for "C".
    "": Manner(1, 1.15, (1.3, 1.3), 4.5),
    # Talk, as one talks to a toddler: slower, higher, and with rises almost three times as wide. The falls widen
    # less, since below the voice's own range they would creak.
    "talk": Manner(1.25, 1.15, (2.8, 1.3), 6),
}
# Decibels added above 2 kHz, where the consonants are, so that they carry over the chime and the applause.
PRESENCE = 4
# How far the loudest hiss above 4 kHz stays under the loudest voice below 1 kHz (dB).
DEESSED = 2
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


def band(sound, kind, hertz):
    return signal.sosfiltfilt(signal.butter(4, hertz, kind, fs=audio.RATE, output="sos"), sound)


def deessed(sound):
    """The line with its hisses above 4 kHz kept under its loudest voice below 1 kHz, by DEESSED decibels over any
    10 ms, so that the presence brightens the consonants without making an "s" or a "t" harsh."""
    window = np.ones(audio.samples(0.01)) / audio.samples(0.01)
    hiss = band(sound, "highpass", 4000)
    voice = np.convolve(band(sound, "lowpass", 1000) ** 2, window, "same").max()
    over = np.sqrt(np.maximum(np.convolve(hiss**2, window, "same") / voice, audio.gain(-DEESSED) ** 2))
    # The hiss is turned down smoothly, over the whole 10 ms that is too loud.
    down = gaussian_filter1d(maximum_filter1d(over / audio.gain(-DEESSED), audio.samples(0.01)), audio.samples(0.002))
    return sound - hiss * (1 - 1 / down)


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
    manner: str = ""

    @property
    def leads_on(self):
        """Whether the line leads into the next one, and so fills its time."""
        return self.words.endswith(")")

    def said(self, stretch):
        """The line in its manner, and drawn out `stretch` times more, or its vowels only where `stretch` is above 1.
        Also its length (ms), and the times (seconds) where the engine edited it."""
        manner = MANNERS[self.manner]
        vowels, consonants = manner.tempo * manner.vowels * stretch, manner.tempo * min(stretch, 1)
        sound, edits = speaker.say(self.words, self.pronunciation, vowels, consonants, manner.spread, manner.semitones)
        highs = signal.sosfiltfilt(signal.butter(2, 2000, "highpass", fs=audio.RATE, output="sos"), sound)
        sound = sound + (audio.gain(PRESENCE) - 1) * highs
        first, last = audio.heard(sound, floor=42)
        sound = deessed(audio.faded(sound[first:last], 0.004, 0.02))
        return sound, 1000 * len(sound) / audio.RATE, edits - first / audio.RATE

    def spoken(self):
        """The line, drawn out as far as its time allows, and the times where it was edited."""
        goal, stretch = self.longest_ms - SPARE_MS, 1
        sound, ms, edits = self.said(stretch)
        for _ in range(8):
            if ms <= goal and (not self.leads_on or ms > goal - 40):
                break
            stretch *= (goal - 20) / ms
            sound, ms, edits = self.said(stretch)
        if ms > self.longest_ms:
            raise ValueError(f"{self.file} takes {ms:.0f} ms, but has only {self.longest_ms}")
        return sound, edits

    def render(self, path):
        audio.write(path, levelled(self.spoken()[0]))


def lines():
    table = Path(__file__).with_name("speech.txt").read_text().splitlines()
    rows = ([cell.strip() for cell in row.split("|")] for row in table if row and not row.startswith("#"))
    return [Line(file, int(ms), *rest) for file, ms, *rest in rows]


def jobs():
    code = audio.code("speech.py", "speaker.py", "piper_voice.py", "environment.py")
    return [Job(line.file, code + repr(line), line.render) for line in lines()]
