"""Renders the lines of speech.txt."""

from dataclasses import dataclass
from pathlib import Path

import numpy as np
from scipy.ndimage import gaussian_filter1d, maximum_filter1d

from job import Job

from . import audio, speaker


# How much longer than the voice's own the vowels are: unhurried, as one talks to a small child.
PACE = 1.3
# The least that a line leaves of its time, so that the next one never cuts it off.
SPARE_MS = 30


def limited(sound):
    """Briefly quieter wherever a peak would come too close to full scale once the line is at the speech loudness."""
    for _ in range(8):
        level = sound * audio.gain(audio.SPEECH_LOUDNESS - audio.loudness(sound))
        over = np.abs(level) / audio.gain(audio.PEAK_LIMIT - 1)
        if over.max() <= 1:
            break
        # The gain follows the peaks smoothly, over a few milliseconds.
        reach = maximum_filter1d(np.maximum(over, 1), audio.samples(0.006))
        sound = sound / gaussian_filter1d(reach, audio.samples(0.0015))
    return sound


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
        audio.save(path, limited(sound))


def lines():
    table = Path(__file__).with_name("speech.txt").read_text().splitlines()
    rows = ([cell.strip() for cell in row.split("|")] for row in table if row and not row.startswith("#"))
    return [Line(file, int(ms), *rest) for file, ms, *rest in rows]


def jobs():
    code = audio.code("speech.py", "speaker.py", "piper_voice.py", "environment.py")
    return [Job(line.file, code + repr(line), line.render) for line in lines()]
