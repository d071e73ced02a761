#!/usr/bin/python3
"""Listens to the rendered sounds with two speech recognisers and measures the voice. Exits with 1 if they fall short.

    assets/sounds/check.py                      everything
    assets/sounds/check.py red b choose         only these items and lines, alone and as the quiz joins them
    assets/sounds/check.py --figures            only the voice's figures and the levels, without the recognisers
    assets/sounds/check.py --alone              only the items and lines alone, not joined: a quick look
    assets/sounds/check.py --listener base --silence 0.3 --sounds DIR red

The recognisers are Whisper small and Whisper base, from the model hub, in an environment of their own. Each hears
every item alone, every line word for word, and each question as the quiz plays it, at the quiz's times, with each
of several lengths of silence around it, since the quiz leaves gaps of every length around a word. Where it hears
the 67 items alone, after "nicebut" or under the applause, it may mishear one; a line or a question, never.
"""

import argparse
import functools
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[1]
sys.dont_write_bytecode = True
sys.path[0] = str(ASSETS)

from sounds import environment  # noqa: E402

PACKAGES = ["torch==2.16.0", "transformers==5.27.1", "piper-tts==1.8.0", "scipy==1.17.1", "numpy==2.4.6"]
PACKAGES += ["praat-parselmouth==0.4.7", "pyloudnorm==0.2.0"]
if sys.prefix == sys.base_prefix:
    subprocess.run([ASSETS.parent / "scripts/install-packages.sh", "sox", "libsox-fmt-mp3", "python3-venv"], check=True)
    listener = environment.python("listener", PACKAGES)
    os.execv(listener, [listener, __file__, *sys.argv[1:]])

import numpy as np  # noqa: E402
import parselmouth  # noqa: E402
import pyloudnorm  # noqa: E402
import torch  # noqa: E402
import transformers  # noqa: E402
from parselmouth.praat import call  # noqa: E402
from scipy import linalg, signal  # noqa: E402
from transformers import WhisperForConditionalGeneration, WhisperProcessor  # noqa: E402
from transformers.modeling_outputs import BaseModelOutput  # noqa: E402

import sounds  # noqa: E402
from sounds import audio, effects, speaker, speech  # noqa: E402

LISTENERS = {"small": "openai/whisper-small", "base": "openai/whisper-base"}
# Seconds of silence on either side of what is heard: the check's own moment, and the shorter and longer gaps of a quiz.
SILENCES = (0.5, 0.1, 0.3, 0.6)
# Sounds heard at once. The batches keep a fixed size and order, so a run hears as the last one did.
BATCH = 4
torch.set_num_threads(int(os.environ.get("OMP_NUM_THREADS", 2)))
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
SPELT |= {"vee": "v", "ex": "x", "why": "y", "zee": "z", "gray": "grey", "fore": "four"}

# The voice's warmth, over the speech files, as one speaks to a small child: clear rather than rough or breathy,
# no creak, and not low.
LEAST_HARMONICS_TO_NOISE, LEAST_PITCH, LEAST_MEDIAN_PITCH = 10, 75, 170
# Every speech file within so many loudness units of the median.
LOUDNESS_SPREAD = 2
# A sound's first and last samples below this (dBFS).
QUIET_ENDS = -40
# The longest that speech may hum (ms) with nothing above 1 kHz within BEEP_DB of it: a voice's nasals reach 30.
BEEP_MS, BEEP_DB = 40, 45
# The most speech files whose loudest hiss reaches their loudest voice.
HARSH = 6
# How many past samples predict the next one, where the jolts at an edit are measured.
ORDER = 16
# The lines' median pitch (Hz) and range (semitones) at least, and syllables a second at most: 15 % slower than the
# 4.42 of a brisk reading.
TODDLER_PITCH, TODDLER_RANGE, TODDLER_RATE = 200, 9, 3.85
VOWELS = "aeiouæɐɑɒɔəɚɛɜɝɪʊʌᵻɨ"

sounds_folder = ASSETS.parent / "resources"


def load(file):
    raw = audio.run("sox", sounds_folder / file, "-t", "f32", "-r", audio.RATE, "-")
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


@dataclass
class Case:
    """What is heard: the ways to write it, the sound, and the item that ends it and the words after that, if any.

    Rivals are other words whose chances are told beside those of the right ones.
    """

    written: list
    sound: np.ndarray
    ending: tuple = ()
    rivals: list = field(default_factory=list)


class Listener:
    def __init__(self, name):
        self.name = name
        self.processor = WhisperProcessor.from_pretrained(LISTENERS[name])
        self.model = WhisperForConditionalGeneration.from_pretrained(LISTENERS[name]).eval()
        tokens = ["<|startoftranscript|>", "<|en|>", "<|transcribe|>", "<|notimestamps|>"]
        self.prompt = self.processor.tokenizer.convert_tokens_to_ids(tokens)

    def hear(self, cases, silence):
        """What the recogniser writes for each case, and how likely it finds each of its choices, from 0 to 1."""
        heard = []
        with torch.no_grad():
            for first in range(0, len(cases), BATCH):
                batch = cases[first : first + BATCH]
                clips = [signal.resample_poly(case.sound, 16000, audio.RATE) for case in batch]
                clips = [np.pad(clip, round(silence * 16000)) for clip in clips]
                features = self.processor(clips, sampling_rate=16000, return_tensors="pt").input_features
                encoded = self.model.model.encoder(features).last_hidden_state
                ids = self.model.generate(
                    encoder_outputs=BaseModelOutput(last_hidden_state=encoded),
                    language="en",
                    task="transcribe",
                    max_new_tokens=40,
                )
                texts = self.processor.batch_decode(ids, skip_special_tokens=True)
                choices = [(index, text) for index, case in enumerate(batch) for text in case.written + case.rivals]
                chances = iter(self._likelihoods(encoded, choices))
                for text, case in zip(texts, batch):
                    heard.append((text, [next(chances) for _ in case.written + case.rivals]))
        return heard

    def _likelihoods(self, encoded, choices):
        endoftext = self.processor.tokenizer.eos_token_id
        words = [self.processor.tokenizer(" " + text, add_special_tokens=False).input_ids for _, text in choices]
        rows = [self.prompt + written + [endoftext] for written in words]
        longest = max(map(len, rows))
        tokens = torch.tensor([row + [endoftext] * (longest - len(row)) for row in rows])
        counted = torch.tensor([[len(self.prompt) <= place < len(row) for place in range(longest)] for row in rows])
        # What the decoder draws from each sound is worked out once, after the first token, and shared by its choices.
        start = torch.tensor([[self.prompt[0]]] * len(encoded))
        cache = self.model.model.decoder(input_ids=start, encoder_hidden_states=encoded, use_cache=True).past_key_values
        sounds = torch.tensor([index for index, _ in choices])
        cache.reorder_cache(sounds)
        logits = self.model(encoder_outputs=(encoded[sounds],), decoder_input_ids=tokens[:, 1:-1], cache=cache).logits
        chances = torch.log_softmax(logits, -1).gather(2, tokens[:, 2:, None])[..., 0]
        return torch.exp((chances * counted[:, 2:]).sum(1)).tolist()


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


def understood(listeners, silences, title, cases, allowed=0, heard_apart=None):
    """Whether each listener, with each silence, hears the cases as they are meant, missing at most `allowed`.

    Shows the lowest chances of the right words. For a sentence with an item in it, also counts the items heard.
    `heard_apart`, given what was heard, tells any further faults.
    """
    passed = True
    for listener in listeners if cases else ():
        for silence in silences:
            faults, chances, missed = [], [], []
            began = time.monotonic()
            heard = listener.hear(cases, silence)
            for case, (text, chance) in zip(cases, heard):
                chances.append((max(chance[: len(case.written)]), case.written[0]))
                if canonical(text) != canonical(case.written[0]):
                    faults.append(f'"{case.written[0]}" was heard as "{text.strip()}"')
                ending = " ".join(["", expected(case.ending[0]), *case.ending[1:]]) if case.ending else ""
                if not f" {canonical(text)}".endswith(ending):
                    missed.append(f'{case.ending[0]} in "{text.strip()}"')
            setting = f"{title}, Whisper {listener.name}, {silence} s of silence"
            lowest = ", ".join(f"{words} {chance:.2f}" for chance, words in sorted(chances)[:8])
            seconds = time.monotonic() - began
            print(f"{setting}, heard in {seconds:.0f} s; the lowest chances of the right words: {lowest}")
            if any(case.ending for case in cases):
                report(f"{setting}: the items in them", len(cases), missed)
            passed &= report(setting, len(cases), faults, allowed)
            if heard_apart:
                passed &= heard_apart(setting, heard)
    return passed


def items_alone(listeners, silences, items):
    """Each item alone, and each letter heard as itself rather than as any that is easily taken for it."""
    groups = {letter: group for group in CONFUSABLE for letter in group if letter in items}
    looks = {name: [f"{other.upper()}." for other in groups.get(name, "")] for name in items}
    cases = [Case(forms(name), said(name), rivals=looks[name]) for name in items]

    def distinct(setting, heard):
        faults, margins = [], []
        for name, case, (_, chances) in zip(items, cases, heard):
            if name not in groups:
                continue
            rivals = [(other, chance) for other, chance in zip(groups[name], chances[len(case.written) :])]
            mine = dict(rivals)[name]
            others = [(other, chance) for other, chance in rivals if other != name]
            rival, rival_chance = max(others, key=lambda pair: pair[1])
            margins.append(f"{name} {mine:.2f} against {rival} {rival_chance:.2f}")
            if rival_chance >= mine:
                faults.append(f"{name} sounds more like {rival}")
        print(f"{setting}, letters beside their look-alikes: {', '.join(margins)}")
        return report(f"{setting}: letters heard as themselves among their look-alikes", len(margins), faults)

    return understood(listeners, silences, "Items alone", cases, allowed=min(1, len(items) // 67), heard_apart=distinct)


def questions(listeners, silences, items):
    """Each question as the quiz asks it; in the colours scene "shape" comes 700 ms after the name, or 1100."""
    cases, shape = [], kept("shape").strip(".?!")
    for name in items:
        question = effects.mix((0, said("pushthe")), (1.1, said(name)))
        cases.append(Case(forms(name, f"{kept('pushthe')} "), question, (name,)))
        for gap in (0.7, 1.1) if name in COLOURS else ():
            question = effects.mix((0, said("pushthe")), (1.1, said(name)), (1.1 + gap, said("shape")))
            cases.append(Case(forms(name, f"{kept('pushthe')} ", f" {shape}"), question, (name, canonical(shape))))
    return understood(listeners, silences, "Questions as the quiz asks them", cases)


def answers_shown(listeners, silences, items):
    """After a second miss, "nicebut" leads into the name, which comes with the chime."""
    cases = []
    for name in items:
        sound = effects.mix((0, said("nicebut")), (2.4, said(name)), (2.4, load("chime.wav")))
        cases.append(Case(forms(name, f"{kept('nicebut')} "), sound, (name,)))
    return understood(listeners, silences, "Answers shown after a second miss", cases, allowed=min(1, len(items) // 67))


def cheered(listeners, silences, items):
    """At a right answer, the name, the chime and the applause start together."""
    cases = []
    for name in items:
        sound = effects.mix((0, said(name)), (0, load("chime.wav")), (0, load("applause.wav")))
        cases.append(Case(forms(name), sound[: len(said(name)) + audio.samples(0.5)]))
    return understood(listeners, silences, "Items under chime and applause", cases, allowed=min(1, len(items) // 67))


def sentences(listeners, silences, names):
    cases = [Case([kept(name)], said(name)) for name in names]
    return understood(listeners, silences, "Lines word for word", cases)


@functools.cache
def phonemizer():
    from piper.phonemize_espeak import ESPEAK_DATA_DIR, EspeakPhonemizer

    return EspeakPhonemizer(ESPEAK_DATA_DIR)


def phones(text):
    """The text's phones, as the voice's own dictionary spells them."""
    return "".join(phone for sentence in phonemizer().phonemize("en-us", text) for phone in sentence)


def letters_are_named():
    """Each letter's phones are those of its American name, as the voice's own dictionary spells it out.

    Ours may draw a sound out, by a length mark, a doubled phone or a diphthong's glide written once more.
    """

    def plain(phones):
        phones = re.sub(r"(.)\1", r"\1", re.sub("[ˈˌː.]", "", phones))
        return phones.replace("ɪj", "ɪ").replace("ʊw", "ʊ")

    faults = []
    for letter in LETTERS:
        ours = LINES[letter].pronunciation or phones(letter.upper())
        if plain(ours) != plain(phones(letter.upper())):
            faults.append(f'{letter} is "{ours}", not "{phones(letter.upper())}"')
    return report("Letters with the phones of their names", len(LETTERS), faults)


def warm(names):
    """The voice over the speech files, measured with Praat: its harmonics-to-noise ratio, creak and pitch.

    A file creaks where its lowest twentieth of pitch falls below LEAST_PITCH.
    """
    clarity, middles, faults = [], [], []
    for name in names:
        sound = parselmouth.Sound(said(name), audio.RATE)
        harmonicity = sound.to_harmonicity_cc(time_step=0.01, minimum_pitch=75, silence_threshold=0.1)
        clarity.append(call(harmonicity, "Get mean", 0, 0))
        pitch = sound.to_pitch_ac(time_step=0.01, pitch_floor=50, pitch_ceiling=600).selected_array["frequency"]
        pitch = pitch[pitch > 0]
        if not pitch.size:
            faults.append(f"{name}.wav has no voiced sound")
            continue
        middles.append(np.median(pitch))
        if np.percentile(pitch, 5) < LEAST_PITCH:
            faults.append(f"{name}.wav creaks: a twentieth of its pitch is below {np.percentile(pitch, 5):.0f} Hz")
    hnr, hertz = np.median(clarity), np.median(middles)
    print(f"Harmonics-to-noise over the {len(names)} speech files: median {hnr:.1f} dB, lowest {min(clarity):.1f} dB")
    print(f"Pitch: median of the files' medians {hertz:.0f} Hz, lowest {min(middles):.0f} Hz")
    passed = report("Speech files without creak", len(names), faults)
    return passed and hnr >= LEAST_HARMONICS_TO_NOISE and hertz >= LEAST_MEDIAN_PITCH


def even(names):
    """Every speech file within LOUDNESS_SPREAD of the median integrated loudness (ITU-R BS.1770, over 400 ms
    blocks, or over the whole file where it is shorter)."""
    levels = {}
    for name in names:
        sound = said(name)
        block = min(0.4, len(sound) / audio.RATE)
        levels[name] = pyloudnorm.Meter(audio.RATE, block_size=block).integrated_loudness(sound)
    middle = np.median(list(levels.values()))
    faults = [f"{name}.wav is at {level - middle:+.1f} LU" for name, level in levels.items()]
    faults = [fault for fault, level in zip(faults, levels.values()) if abs(level - middle) > LOUDNESS_SPREAD]
    spread = max(levels.values()) - min(levels.values())
    title = f"Speech within {LOUDNESS_SPREAD} LU of the median, {middle:.1f} LUFS (spread {spread:.1f})"
    return report(title, len(levels), faults)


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


def quiet_ends():
    """Every sound starts and ends below QUIET_ENDS dBFS, so that it neither pops as it starts nor as it is cut off."""
    ends = {job.name: [np.abs(load(job.name)[side]) for side in (0, -1)] for job in sounds.jobs()}
    levels = {name: 20 * np.log10(max(*sides, 1e-6)) for name, sides in ends.items()}
    faults = [f"{name} starts or ends at {level:.0f} dBFS" for name, level in levels.items() if level >= QUIET_ENDS]
    return report(f"Sounds that start and end quietly (loudest {max(levels.values()):.0f} dBFS)", len(levels), faults)


def frames(sound, seconds, step):
    """Overlapping frames of the sound, each through a Hann window."""
    length, hop = audio.samples(seconds), audio.samples(step)
    starts = np.arange(0, len(sound) - length, hop)
    return sound[starts[:, None] + np.arange(length)] * np.hanning(length)


def beeps(names):
    """No file hums for BEEP_MS or more with nothing above 1 kHz within BEEP_DB of it: that is a pure tone, which a
    voice never makes. A frame counts where it is within 40 dB of the file's loudest below 1 kHz."""
    longest = {}
    for name in names:
        power = np.abs(np.fft.rfft(frames(said(name), 0.01, 0.0025))) ** 2
        bins = np.fft.rfftfreq(audio.samples(0.01), 1 / audio.RATE) < 1000
        lows, highs = power[:, bins].sum(1), power[:, ~bins].sum(1)
        pure = (lows > lows.max() * 1e-4) & (highs < lows * audio.gain(-BEEP_DB) ** 2)
        runs = np.diff(np.flatnonzero(np.diff(np.concatenate([[0], pure, [0]]))))[::2]
        longest[name] = 2.5 * (runs.max() - 1) + 10 if runs.size else 0
    faults = [f"{name}.wav hums for {ms:.0f} ms" for name, ms in longest.items() if ms >= BEEP_MS]
    return report(f"Speech without a beep (longest {max(longest.values()):.0f} ms)", len(names), faults)


def harsh(names):
    """At most HARSH files whose loudest 10 ms above 4 kHz reaches their loudest 10 ms below 1 kHz."""
    window = np.ones(audio.samples(0.01)) / audio.samples(0.01)

    def loudest(sound, kind, hertz):
        band = signal.sosfiltfilt(signal.butter(6, hertz, kind, fs=audio.RATE, output="sos"), sound)
        return 10 * np.log10(np.convolve(band**2, window, "valid").max())

    over = {name: loudest(said(name), "highpass", 4000) - loudest(said(name), "lowpass", 1000) for name in names}
    bright = [f"{name}.wav {level:+.1f} dB" for name, level in sorted(over.items(), key=lambda pair: -pair[1])]
    bright = bright[: sum(level >= 0 for level in over.values())]
    print(f"Speech whose hiss reaches its voice: {len(bright)} of {len(names)}", *bright, sep="\n    ")
    return len(bright) <= HARSH


def jolts(sound, highs, at):
    """How sharply the sound changes at a sample, in decibels: the error of a prediction from the 10 ms before,
    against that prediction's own error there; the largest step between samples, against the 95th percentile of
    those around it; and its highs (above 6 kHz) over 2 ms, against their median over 2 ms around it. Each is -inf
    where the sound is too quiet for it."""
    ten, two = audio.samples(0.01), audio.samples(0.002)
    if np.sqrt(np.mean(sound[at - ten : at + ten] ** 2)) < audio.gain(-60):
        return -np.inf, -np.inf, -np.inf
    before = sound[at - ten : at] * np.hanning(ten)
    predicted = -np.inf
    if np.sqrt(np.mean(sound[at - ten : at] ** 2)) > audio.gain(-50):
        correlation = np.correlate(before, before, "full")[ten - 1 :][: ORDER + 1]
        taps = np.append(1, -linalg.solve_toeplitz(correlation[:ORDER], correlation[1:]))
        error = signal.lfilter(taps, 1, sound[at - ten : at + two])[ORDER:] ** 2
        predicted = 10 * np.log10(max(error[-two:].mean(), 1e-18) / max(error[:-two].mean(), 1e-18))
    steps = np.abs(np.diff(sound[at - ten : at + ten]))
    stepped = 20 * np.log10(steps[ten - two // 4 : ten + two // 4].max() / max(np.percentile(steps, 95), 1e-9))
    bursts = (highs[at - 10 * two : at + 10 * two] ** 2).reshape(-1, two).mean(1)
    burst = 10 * np.log10(max(bursts[len(bursts) // 2], 1e-18) / max(np.median(bursts), 1e-18))
    return predicted, stepped, burst


def worst_jolts(sound, highs, place):
    """The jolts at their worst within a millisecond of a place: a resampled edit falls on no one sample."""
    rows = [jolts(sound, highs, place + offset) for offset in range(-audio.samples(0.001), audio.samples(0.001) + 1, 8)]
    return np.max(rows, axis=0)


def clicks(names):
    """No edit that the engine made jolts the sound more than the voice does elsewhere in 99 places of 100, where it
    is measured every 5 ms away from the edits. Each file is heard from silence and into silence. The lines are
    rendered again to find their edits, which takes the voice's environment and a minute or two."""
    measures = ("prediction error", "step", "burst above 6 kHz")
    at_edits, elsewhere, margin = [], [], audio.samples(0.025)
    with ThreadPoolExecutor(4) as pool:
        edited = dict(zip(names, pool.map(lambda name: LINES[name].spoken()[1], names)))
    for name, times in edited.items():
        sound = np.pad(said(name), margin)
        highs, places = audio.filtered(sound, "highpass", 6000), margin + np.round(times * audio.RATE).astype(int)
        for place in range(margin, len(sound) - margin, audio.samples(0.005)):
            if not (places.size and np.abs(places - place).min() < margin):
                elsewhere.append(worst_jolts(sound, highs, place))
        for place in places:
            at_edits.append((f"{name}.wav at {(place - margin) / audio.RATE:.3f} s", worst_jolts(sound, highs, place)))
    plain = [np.percentile([row[index] for row in elsewhere if np.isfinite(row[index])], 99) for index in range(3)]
    highest = np.max([row for _, row in at_edits] or [[-np.inf] * 3], axis=0)
    for title, levels in ("The voice's 99th percentiles", plain), ("The highest at the edits", highest):
        print(f"{title}:", ", ".join(f"{measure} {level:.1f} dB" for measure, level in zip(measures, levels)))
    faults = []
    for where, levels in at_edits:
        over = [f"{measure} {level:.1f} dB" for measure, level, most in zip(measures, levels, plain) if level > most]
        faults += [f"{where}: {', '.join(over)}"] if over else []
    return report("Edits that do not click", len(at_edits), faults)


def toddler(names):
    """The lines as one speaks to a toddler: high, wide and unhurried. Over the lines, the median of their median
    pitches, of their ranges from the 5th to the 95th percentile (semitones), and of their syllables a second over
    the span from their first voice to their last."""
    middles, ranges, rates = [], [], []
    for name in names:
        pitch = parselmouth.Sound(said(name), audio.RATE).to_pitch_ac(time_step=0.01, pitch_floor=75, pitch_ceiling=600)
        hertz = pitch.selected_array["frequency"]
        voiced = np.flatnonzero(hertz)
        syllables = len(re.findall(f"[{VOWELS}]+", phones(kept(name))))
        rates.append(syllables / ((voiced[-1] - voiced[0] + 1) * 0.01))
        middles.append(np.median(hertz[voiced]))
        ranges.append(12 * np.log2(np.percentile(hertz[voiced], 95) / np.percentile(hertz[voiced], 5)))
    middle, wide, rate = np.median(middles), np.median(ranges), np.median(rates)
    print(f"The {len(names)} lines: pitch {middle:.0f} Hz, range {wide:.1f} semitones, {rate:.2f} syllables a second")
    return middle >= TODDLER_PITCH and wide >= TODDLER_RANGE and rate <= TODDLER_RATE


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="items and lines to hear, alone and joined (all by default)")
    parser.add_argument("--listener", choices=LISTENERS, action="append", help="only this recogniser")
    parser.add_argument("--silence", type=float, action="append", help="only this many seconds of silence")
    parser.add_argument("--figures", action="store_true", help="only the voice's figures and the levels")
    parser.add_argument("--alone", action="store_true", help="only the items and lines alone, not joined")
    parser.add_argument("--sounds", type=Path, help="the folder of the sounds (resources/ by default)")
    options = parser.parse_args()
    global sounds_folder
    sounds_folder = options.sounds or sounds_folder
    if unknown := [name for name in options.names if name not in LINES]:
        parser.error(f"no such line: {', '.join(unknown)}")

    names = options.names or list(LINES)
    results = [warm(names), even(names), beeps(names), harsh(names), clicks(names)]
    if not options.names:
        results += [letters_are_named(), levels_are_safe(), loops_join(), quiet_ends(), toddler(SENTENCES)]
    if not options.figures:
        listeners = [Listener(name) for name in options.listener or LISTENERS]
        silences = options.silence or SILENCES
        items = [name for name in ITEMS if name in options.names or not options.names]
        lines = [name for name in SENTENCES if name in options.names or not options.names]
        results += [items_alone(listeners, silences, items), sentences(listeners, silences, lines)]
        if not options.alone:
            results += [
                questions(listeners, silences, items),
                answers_shown(listeners, silences[:1], items),
                cheered(listeners, silences, items),
            ]
    sys.exit(not all(results))


if __name__ == "__main__":
    main()
