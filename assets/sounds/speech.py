"""Renders the lines of speech.txt."""

from dataclasses import dataclass
from pathlib import Path

from job import Job

from . import audio, voice


@dataclass(frozen=True)
class Line:
    file: str
    longest_ms: int
    words: str
    melody: str
    pronunciation: str = ""

    def render(self, path):
        sound = voice.say(self.words, self.melody, self.pronunciation)
        sound = audio.faded(audio.trimmed(sound, floor=42), 0.004, 0.02)
        ms = 1000 * len(sound) / audio.RATE
        if ms > self.longest_ms:
            raise ValueError(f"{self.file} takes {ms:.0f} ms, but has only {self.longest_ms}")
        audio.save(path, sound)


def lines():
    table = Path(__file__).with_name("speech.txt").read_text().splitlines()
    rows = ([cell.strip() for cell in row.split("|")] for row in table if row and not row.startswith("#"))
    return [Line(file, int(ms), *rest) for file, ms, *rest in rows]


def jobs():
    code = audio.code("speech.py", "voice.py")
    return [Job(line.file, code + repr(line), line.render) for line in lines()]
