#!/usr/bin/python3
"""Listens to the rendered sounds with a speech recogniser and a meter. Exits with 1 if they fall short."""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[1]
TOOLS = ["pocketsphinx", "pocketsphinx-en-us", "sox", "libsox-fmt-mp3", "python3-numpy", "python3-scipy"]
subprocess.run([ASSETS.parent / "scripts/install-packages.sh", *TOOLS], check=True)
sys.dont_write_bytecode = True
sys.path[0] = str(ASSETS)

import numpy as np
from scipy import signal

import sounds
from sounds import audio, effects, speech

RESOURCES = ASSETS.parent / "resources"
MODEL = Path("/usr/share/pocketsphinx/model/en-us")
DICTIONARY = MODEL / "cmudict-en-us.dict"

LINES = {Path(line.file).stem: line for line in speech.lines()}
COLOURS = "green purple orange yellow blue red pink black white grey".split()
SHAPES = "circle square triangle rectangle oval octagon heart crescent diamond star".split()
NUMBERS = "zero one two three four five six seven eight nine ten".split() + [str(n) for n in range(11, 21)]
LETTERS = list("abcdefghijklmnopqrstuvwxyz")
SENTENCES = [name for name in LINES if name not in COLOURS + SHAPES + NUMBERS + LETTERS]


def load(file):
    raw = audio.run("sox", RESOURCES / file, "-t", "f32", "-r", audio.RATE, "-")
    return np.frombuffer(raw, np.float32).astype(float)


def said(name):
    return load(f"{name}.wav")


def cheered(name):
    """As at a right answer."""
    return effects.mix((0, said(name)), (0, load("chime.wav")), (0, load("applause.wav")))[: audio.samples(1)]


def words(name):
    return re.sub(r"[^a-z' ]", "", LINES[name].words.lower())


def recognise(clips, choices):
    """Which of the choices the recogniser hears in each clip.

    Each clip follows a known sentence. The recogniser subtracts an utterance's mean spectrum, so a lone syllable would
    lose the very colour of its vowel.
    """
    lead, lead_words = np.pad(said("nicebut"), (0, audio.samples(0.25))), words("nicebut")
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        for number, clip in enumerate(clips):
            padded = np.pad(signal.resample_poly(np.append(lead, clip), 16000, audio.RATE), 4000)
            # The recogniser expects a room, not digital silence.
            room = np.random.default_rng(0).normal(0, 0.0003, len(padded))
            ((padded + room) * 16000).astype("<i2").tofile(folder / f"{number}.raw")
        (folder / "clips").write_text("".join(f"{number}\n" for number in range(len(clips))))
        (folder / "grammar").write_text(f"#JSGF V1.0; grammar g; public <g> = {lead_words} ({' | '.join(choices)});")
        audio.run(
            *("pocketsphinx_batch", "-hmm", MODEL / "en-us", "-dict", DICTIONARY, "-jsgf", folder / "grammar"),
            *("-adcin", "yes", "-cepdir", folder, "-cepext", ".raw", "-ctl", folder / "clips"),
            *("-beam", "1e-80", "-wbeam", "1e-60", "-pbeam", "1e-80"),
            *("-remove_silence", "no", "-bestpath", "no", "-hyp", folder / "heard"),
        )
        rows = (folder / "heard").read_text().splitlines()
    return [row.rpartition("(")[0].removeprefix(lead_words).strip() for row in rows]


def report(title, total, faults, allowed=0):
    print(f"{title}: {total - len(faults)} of {total}", *faults, sep="\n    ")
    return len(faults) <= allowed


def understood(title, subjects, sound, allowed=0):
    faults = []
    for subject in subjects:
        heard = recognise([sound(name) for name in subject], [words(name) for name in subject])
        faults += [f'{name} was heard as "{text}"' for name, text in zip(subject, heard) if text != words(name)]
    return report(title, sum(map(len, subjects)), faults, allowed)


def letters_are_named():
    # The dictionary lists a letter's name under "a.", and writes the weak vowel "ax" as "ah".
    names = dict(re.findall(r"^([a-z])\. (.+)$", DICTIONARY.read_text().lower(), re.MULTILINE))
    ours = {name: re.sub(r"1| -", "", LINES[name].pronunciation).replace("ax", "ah") for name in LETTERS}
    faults = [f'{name} is "{ours[name]}", not "{names[name]}"' for name in LETTERS if ours[name] != names[name]]
    return report("Letters with the phonemes of their names", len(LETTERS), faults)


def levels_are_safe():
    peaks = {job.name: audio.peak(load(job.name)) for job in sounds.jobs()}
    faults = [f"{file} peaks at {peak:.1f} dBFS" for file, peak in peaks.items() if peak >= -1]
    return report(f"Peaks below -1 dBFS (highest {max(peaks.values()):.1f})", len(peaks), faults)


def loops_join():
    def clicks(loop):
        bends = np.abs(np.diff(np.roll(loop, 2), 2))  # The first two span the seam.
        return bends[:2].max() > np.percentile(bends, 95)

    loops = ["disco.wav", "bulldozer.wav"]
    return report("Loops that join", len(loops), [f"{file} clicks" for file in loops if clicks(load(file))])


if __name__ == "__main__":
    results = [
        understood("Colours, shapes and numbers", [COLOURS, SHAPES, NUMBERS], said, allowed=2),
        understood("The same under chime and applause", [COLOURS, SHAPES, NUMBERS], cheered, allowed=2),
        # Many letters rhyme, and the recogniser confuses them readily.
        understood("Letters", [LETTERS], said, allowed=3),
        understood("The same under chime and applause", [LETTERS], cheered, allowed=7),
        understood("Sentences", [SENTENCES], said),
        letters_are_named(),
        levels_are_safe(),
        loops_join(),
    ]
    sys.exit(not all(results))
