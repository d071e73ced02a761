"""Plays the ABC scores of tunes/ on General MIDI instruments."""

import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from job import Job

from . import audio

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


@dataclass(frozen=True)
class Tune:
    file: str
    seconds: float
    below_speech: float
    loops: bool = False

    @property
    def score(self):
        return f"tunes/{Path(self.file).stem}.abc"

    def render(self, path):
        sound = play(Path(__file__).parent / self.score)
        if self.loops:
            sound = audio.looped(sound, self.seconds)
        else:
            sound = audio.faded(sound[: audio.samples(self.seconds)], 0.002, min(0.6, self.seconds / 4))
        audio.save(path, sound, self.below_speech)


TUNES = [
    Tune("disco.wav", 8, below_speech=4, loops=True),
    Tune("organ.mp3", 19, below_speech=5),
    Tune("turtlesong2.mp3", 18.8, below_speech=4),
    Tune("jackmusic.wav", 7.5, below_speech=4),
    Tune("ringing.wav", 4, below_speech=4),
    Tune("chime.wav", 2, below_speech=8),
    Tune("doublehorn.wav", 1, below_speech=4),
]


def play(score):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "tune.mid", Path(folder) / "tune.raw"
        # abc2midi exits with 0 even when a bar does not add up.
        complaints = audio.run("abc2midi", score, "-o", midi).decode()
        if "Error" in complaints or "Warning" in complaints:
            raise ValueError(f"{score.name}: {complaints}")
        options = ["-ni", "--chorus=0", "-r", audio.RATE, "-T", "raw", "-O", "float"]
        audio.run("fluidsynth", *options, "-F", raw, SOUNDFONT, midi)
        mono = np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1)
    # A phone cannot play the deepest bass, and the very top only adds glare.
    return audio.filtered(mono, "bandpass", (80, 9000))


def jobs():
    return [Job(tune.file, audio.code("tunes.py", tune.score), tune.render) for tune in TUNES]
