#!/usr/bin/python3
"""Listens to the rendered sounds with a speech recogniser and a meter. Exits with 1 if they fall short.

    assets/sounds/check.py              everything
    assets/sounds/check.py --items      only the items, alone: a quick look at a voice

The recogniser is Whisper, from the model hub, in an environment of its own. It hears every item alone, every line
word for word, and each question as the quiz plays it, at the quiz's times. Where it hears the 67 items alone, after
"nicebut" or under the applause, it may mishear one; a line or a question, never.
"""

import os
import re
import subprocess
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[1]
sys.dont_write_bytecode = True
sys.path[0] = str(ASSETS)

from sounds import environment  # noqa: E402

PACKAGES = ["torch==2.16.0", "transformers==5.27.1", "piper-tts==1.8.0", "scipy==1.17.1", "numpy==2.4.6"]
if sys.prefix == sys.base_prefix:
    subprocess.run([ASSETS.parent / "scripts/install-packages.sh", "sox", "libsox-fmt-mp3", "python3-venv"], check=True)
    listener = environment.python("listener", PACKAGES)
    os.execv(listener, [listener, __file__, *sys.argv[1:]])

import numpy as np  # noqa: E402
import torch  # noqa: E402
import transformers  # noqa: E402
from scipy import signal  # noqa: E402
from transformers import WhisperForConditionalGeneration, WhisperProcessor  # noqa: E402

import sounds  # noqa: E402
from sounds import audio, effects, speaker, speech  # noqa: E402

RESOURCES = ASSETS.parent / "resources"
MODEL = "openai/whisper-small"
torch.set_num_threads(4)
transformers.logging.set_verbosity_error()
transformers.logging.disable_progress_bar()

LINES = {Path(line.file).stem: line for line in speech.lines()}
COLOURS = "green purple orange yellow blue red pink black white grey".split()
SHAPES = "circle square triangle rectangle oval octagon heart crescent diamond star".split()
NUMBERS = "zero one two three four five six seven eight nine ten".split() + [str(n) for n in range(11, 21)]
LETTERS = list("abcdefghijklmnopqrstuvwxyz")
ITEMS = COLOURS + SHAPES + NUMBERS + LETTERS
SENTENCES = [name for name in LINES if name not in ITEMS]
# The letters that are most often taken for one another.
CONFUSABLE = ["bdegptvzc", "mn", "fsx", "qu", "ajk", "iy"]

# Other ways to write a letter's name or an item. The recogniser may write either, and is right either way.
SPELT = {"bee": "b", "be": "b", "see": "c", "sea": "c", "dee": "d", "ef": "f", "eff": "f", "gee": "g", "aitch": "h"}
SPELT |= {"eye": "i", "aye": "i", "jay": "j", "kay": "k", "el": "l", "em": "m", "en": "n", "oh": "o", "pee": "p"}
SPELT |= {"cue": "q", "queue": "q", "are": "r", "ar": "r", "ess": "s", "es": "s", "tee": "t", "tea": "t", "you": "u"}
SPELT |= {"vee": "v", "ex": "x", "why": "y", "zee": "z", "gray": "grey"}


def load(file):
    raw = audio.run("sox", RESOURCES / file, "-t", "f32", "-r", audio.RATE, "-")
    return np.frombuffer(raw, np.float32).astype(float)


def said(name):
    return load(f"{name}.wav")


def canonical(text):
    """The words of a text, lower case, without punctuation, numbers and letter names written one way."""
    words = re.sub(r"[^a-z0-9' ]", " ", text.lower().replace("-", " ")).split()
    words = " ".join(DIGITS.get(word, word) for word in words).split()
    return " ".join(SPELT.get(word, word) for word in words).replace("double u", "w")


def kept(name):
    """The words of a line that are kept, without those in brackets that are only said with them."""
    return re.sub(r"\s*\(.*?\)\s*", "", LINES[name].words)


def expected(name):
    return canonical(kept(name))


DIGITS = {str(number): name for number, name in enumerate(NUMBERS[:11])}
DIGITS |= {str(number): kept(str(number)).strip(".!?").lower() for number in range(11, 21)}


class Listener:
    def __init__(self):
        self.processor = WhisperProcessor.from_pretrained(MODEL)
        self.model = WhisperForConditionalGeneration.from_pretrained(MODEL).eval()

    def _encoded(self, sound):
        # Heard in a quiet room, with a moment before and after.
        clip = np.pad(signal.resample_poly(sound, 16000, audio.RATE), 8000)
        features = self.processor(clip, sampling_rate=16000, return_tensors="pt").input_features
        return self.model.model.encoder(features)

    def hear(self, sound, choices=()):
        """What the recogniser writes, and how likely it finds each of the choices, from 0 to 1."""
        with torch.no_grad():
            encoded = self._encoded(sound)
            ids = self.model.generate(encoder_outputs=encoded, language="en", task="transcribe", max_new_tokens=40)
            text = self.processor.batch_decode(ids, skip_special_tokens=True)[0]
            return text, [self._likelihood(encoded, choice) for choice in choices]

    def _likelihood(self, encoded, text):
        prompt = self.processor.tokenizer.convert_tokens_to_ids(
            ["<|startoftranscript|>", "<|en|>", "<|transcribe|>", "<|notimestamps|>"]
        )
        written = self.processor.tokenizer(" " + text, add_special_tokens=False).input_ids
        endoftext = self.processor.tokenizer.eos_token_id
        tokens = torch.tensor([prompt + written + [endoftext]])
        logits = self.model(encoder_outputs=encoded, decoder_input_ids=tokens[:, :-1]).logits
        chances = torch.log_softmax(logits[0, len(prompt) - 1 :], -1)
        return float(torch.exp(chances.gather(1, tokens[0, len(prompt) :, None]).sum()))


def forms(name, before="", after=""):
    """The ways in which the recogniser may rightly write an item, in a sentence between these words."""
    words = [name.upper()] if name in LETTERS else [expected(name).capitalize()]
    words += [number for number, word in DIGITS.items() if word == expected(name)]
    if before:
        words = [word.lower() if word.isalpha() and len(word) > 1 else word for word in words]
    return [f"{before}{word}{after}{end}" for word in words for end in ".!?"]


def report(title, total, faults, allowed=0):
    print(f"{title}: {total - len(faults)} of {total}", *faults, sep="\n    ", flush=True)
    return len(faults) <= allowed


def understood(listener, title, cases, allowed=0):
    """Cases are (the ways to write what is said, the sound, and the item that ends it, if any, and what follows that).

    Shows the chance of the right words beside each. For a sentence with an item in it, also counts the items heard.
    """
    faults, chances, missed = [], [], []
    for written, sound, *ending in cases:
        heard, chance = listener.hear(sound, written)
        chances.append(f"{written[0]} {max(chance):.2f}")
        if canonical(heard) != canonical(written[0]):
            faults.append(f'"{written[0]}" was heard as "{heard.strip()}"')
        if ending and not f" {canonical(heard)}".endswith(" ".join(["", expected(ending[0]), *ending[1:]])):
            missed.append(f'{ending[0]} in "{heard.strip()}"')
    print(f"{title}, with the chance of the right words:", *chances, sep="\n    ")
    if any(len(case) > 2 for case in cases):
        report(f"{title}: the items in them", len(cases), missed)
    return report(title, len(cases), faults, allowed)


def items_alone(listener):
    return understood(listener, "Items alone", [(forms(name), said(name)) for name in ITEMS], allowed=1)


def questions(listener):
    """Each question as the quiz asks it; in the colours scene "shape" comes 700 ms after the name, or 1100."""
    cases = []
    for name in ITEMS:
        cases.append((forms(name, f"{kept('pushthe')} "), effects.mix((0, said("pushthe")), (1.1, said(name))), name))
    for name in COLOURS:
        for gap in 0.7, 1.1:
            question = effects.mix((0, said("pushthe")), (1.1, said(name)), (1.1 + gap, said("shape")))
            shape = kept("shape").strip(".?!")
            cases.append((forms(name, f"{kept('pushthe')} ", f" {shape}"), question, name, canonical(shape)))
    return understood(listener, "Questions as the quiz asks them", cases)


def answers_shown(listener):
    """After a second miss, "nicebut" leads into the name, which comes with the chime."""
    cases = []
    for name in ITEMS:
        sound = effects.mix((0, said("nicebut")), (2.4, said(name)), (2.4, load("chime.wav")))
        cases.append((forms(name, f"{kept('nicebut')} "), sound, name))
    return understood(listener, "Answers shown after a second miss", cases, allowed=1)


def cheered(listener):
    """At a right answer, the name, the chime and the applause start together."""
    cases = []
    for name in ITEMS:
        sound = effects.mix((0, said(name)), (0, load("chime.wav")), (0, load("applause.wav")))
        cases.append((forms(name), sound[: len(said(name)) + audio.samples(0.5)]))
    return understood(listener, "Items under chime and applause", cases, allowed=1)


def sentences(listener):
    cases = [([kept(name)], said(name)) for name in SENTENCES]
    return understood(listener, "Lines word for word", cases)


def letters_distinct(listener):
    """Each letter is heard as itself rather than as any letter that is easily taken for it."""
    faults, margins = [], []
    for group in CONFUSABLE:
        for letter in group:
            _, chances = listener.hear(said(letter), [f"{other.upper()}." for other in group])
            mine = chances[group.index(letter)]
            rival, rival_chance = max(((o, c) for o, c in zip(group, chances) if o != letter), key=lambda p: p[1])
            margins.append(f"{letter} {mine:.2f}, next {rival} {rival_chance:.2f}")
            if rival_chance >= mine:
                faults.append(f"{letter} sounds more like {rival}")
    print("Letters beside their look-alikes:", *margins, sep="\n    ")
    return report("Letters heard as themselves among their look-alikes", sum(map(len, CONFUSABLE)), faults)


def letters_are_named():
    """Each letter's phones are those of its name, as the voice's own dictionary spells it out.

    Ours may draw a sound out, by a length mark, a doubled phone or a diphthong's glide written once more.
    """
    from piper.phonemize_espeak import ESPEAK_DATA_DIR, EspeakPhonemizer

    phonemizer = EspeakPhonemizer(ESPEAK_DATA_DIR)

    def phones(text):
        return "".join(phone for sentence in phonemizer.phonemize(speaker.DIALECT, text) for phone in sentence)

    def plain(phones):
        phones = re.sub(r"(.)\1", r"\1", re.sub("[ˈˌː.]", "", phones))
        return phones.replace("ɪj", "ɪ").replace("ʊw", "ʊ")

    faults = []
    for letter in LETTERS:
        ours, name = LINES[letter].pronunciation, phones(letter.upper())
        if plain(ours) != plain(name):
            faults.append(f'{letter} is "{ours}", not "{name}"')
    return report("Letters with the phones of their names", len(LETTERS), faults)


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
    listener = Listener()
    if sys.argv[1:] == ["--items"]:
        sys.exit(not items_alone(listener))
    results = [
        items_alone(listener),
        letters_distinct(listener),
        questions(listener),
        answers_shown(listener),
        cheered(listener),
        sentences(listener),
        letters_are_named(),
        levels_are_safe(),
        loops_join(),
    ]
    sys.exit(not all(results))
