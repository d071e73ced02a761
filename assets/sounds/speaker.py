"""The speech engine. To change engines, replace `say`.

A neural Piper voice, downloaded from the model hub by name, speaks. It runs in an environment of its own
(environment.py), through piper_voice.py.
"""

import json
from pathlib import Path

import numpy as np
from scipy import signal

from . import environment
from .audio import RATE, run

VOICE = "en_US-kristin-medium"
DIALECT = "en-us"  # Of the phones that the voice was taught with.
PACKAGES = ["piper-tts==1.8.0", "onnx==1.24.0", "onnxruntime==1.32.0", "huggingface-hub==2.8.0", "numpy==2.4.6"]
PACKAGES += ["praat-parselmouth==0.4.7"]
# How much the voice varies each phone's sound and its length, or None for the voice's own (0.667 and 0.8): less
# than its own, it slurs the letters' consonants less.
NOISE = [0.4, 0.6]
# The voice makes each take a little differently; this one is ours.
SEED = 1


def say(words, pronunciation="", vowels=1.0, consonants=1.0, spread=(1, 1), semitones=0):
    """The samples of the words, with their vowels and consonants drawn out by these factors, the rises and falls of
    their pitch widened `spread` times and all of it `semitones` higher, and the times (seconds) where the engine
    edited its own sound, for checking that nothing clicks there.

    Words in brackets at either end are said too, but cut away: "Can you push the (green)" leads into a name.
    The pronunciation, in the voice's phones, replaces as many of the last words that are kept as it has words.
    """
    request = {"voice": VOICE, "dialect": DIALECT, "seed": SEED, "words": words, "pronunciation": pronunciation}
    request |= {"vowels": vowels, "consonants": consonants, "spread": spread, "semitones": semitones, "noise": NOISE}
    engine = Path(__file__).with_name("piper_voice.py")
    reply = json.loads(run(environment.python("voice", PACKAGES), engine, stdin=json.dumps(request).encode()))
    sound = signal.resample_poly(np.array(reply["samples"]), RATE, reply["rate"])
    return sound, np.array(reply["edits"]) / reply["rate"]
