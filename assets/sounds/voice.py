"""The speech engine. To change engines, replace `say`.

Festival turns words into phones, and its HTS voice gives each 5 ms frame a spectrum. That voice was trained on flat
read prose, so we sound the spectra ourselves, with the lively melody in which one talks to a small child.
"""

import re
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
from scipy.ndimage import gaussian_filter1d

from .audio import RATE, filtered, gain, run

VOICE = "cmu_us_slt_arctic_hts"
MODEL = f"/usr/share/festival/voices/us/{VOICE}/hts/{VOICE}.htsvoice"
# Fixed by the model: samples a frame, mel-cepstral coefficients a frame, and their frequency warping.
FRAME, COEFFICIENTS, WARP = 160, 45, 0.45

RESTING_HERTZ = 178
# The voice is unhurried over a lone word, but needs slowing in a sentence.
WORD_SPEED, SENTENCE_SPEED = 1, 0.88
# The fewest frames for each step of a glide, and for a consonant that opens or closes a line.
GLIDE_FRAMES, SHORT_GLIDE_FRAMES = 21, 13
SHORT_VOWELS = {"ih", "eh", "ah", "uh", "ax"}
OUTER_FRAMES = {"s": 36, "sh": 32, "z": 28, "f": 30, "th": 28, "t": 28, "m": 30, "n": 24, "l": 24, "w": 26}
# The most frames for the phones of "the", which turns into "that" when drawn out.
MOST_FRAMES = {"dh": 12, "ax": 22}
# Decibels for the consonants that the voice makes too faint or too sharp.
CONSONANT_GAINS = {"f": 3, "th": 4, "s": -3, "z": -3, "p": 4, "k": 2, "d": -9, "b": -2}
# Decibels by hertz: less boom and more presence, to suit a phone's speaker.
EQUALISER = {250: -5, 600: 0, 2500: 2, 5000: 3, 7000: 3, 10000: -4}

FFT = 2048
BINS = np.fft.rfftfreq(FFT, 1 / RATE)
TICKS = 10_000_000 * FRAME // RATE  # A frame, in the time unit of label files.


@dataclass
class Phone:
    name: str
    label: str
    frames: int
    start: int = 0
    glide: list[float] = field(default_factory=list)

    @property
    def end(self):
        return self.start + self.frames

    @property
    def is_vowel(self):
        return self.name[0] in "aeiou"


def say(words, melody, pronunciation=""):
    """The samples of one line. speech.txt explains the arguments."""
    with tempfile.TemporaryDirectory() as folder:
        labels, timing, cepstra, pitch = (Path(folder) / name for name in ("labels", "timing", "cepstra", "pitch"))
        run("festival", "--pipe", stdin=_festival_script(words, pronunciation, labels).encode())
        run("hts_engine", "-m", MODEL, "-r", SENTENCE_SPEED if " " in words else WORD_SPEED, "-od", timing, labels)
        phones = _read_phones(timing)
        glides = [[float(pitch) for pitch in glide.split(">")] for glide in melody.split()]
        vowels = [phone for phone in phones if phone.is_vowel]
        if len(vowels) != len(glides):
            raise ValueError(f'"{words}" has {len(vowels)} syllables, but its melody is "{melody}"')
        for vowel, glide in zip(vowels, glides):
            vowel.glide = glide
        _enunciate(phones)
        labels.write_text("".join(f"{phone.start * TICKS} {phone.end * TICKS} {phone.label}\n" for phone in phones))
        run("hts_engine", "-m", MODEL, "-vp", "-om", cepstra, "-of", pitch, labels)
        spectra = _spectra(np.fromfile(cepstra, np.float32).reshape(-1, COEFFICIENTS))
        voiced = np.fromfile(pitch, np.float32) > 0

    for phone in phones:
        # The model croaks in some of these.
        voiced[phone.start : phone.end] |= phone.is_vowel or phone.name in ("w", "y", "r", "l", "m", "n")
    hertz = _hertz(phones)
    spectra *= gaussian_filter1d(gain(_levelling(spectra, phones, hertz) + _shaping(phones)), 1.5)[:, None]
    return filtered(_vocode(spectra, voiced, hertz), "highpass", 90)


def _festival_script(words, pronunciation, labels):
    script = f"(voice_{VOICE})"
    if pronunciation:
        syllables = "".join(f"(({part.replace('1', '')}) {int('1' in part)})" for part in pronunciation.split("-"))
        script += f"""(lex.add.entry '("respelt" nil ({syllables})))"""
        words = " ".join([*words.split()[:-1], "respelt"])
    return script + f'(hts_dump_feats (SynthText "{words}.") hts_feats_list "{labels}")'


def _read_phones(timing):
    rows = re.findall(r"^(\d+) (\d+) ([^-]+-(\w+)\+.*)", timing.read_text(), re.MULTILINE)
    return [Phone(name, label, (int(end) - int(start)) // TICKS) for start, end, label, name in rows]


def _enunciate(phones):
    """Draws out the vowels that carry a glide and the outermost consonants, and lays the phones end to end."""
    first, last = phones[1], phones[-2]
    for phone in first, last:
        phone.frames = max(phone.frames, OUTER_FRAMES.get(phone.name, 0))
    # Next to a pause the voice slurs some phones. It says them in full when told that they have other neighbours.
    if first.is_vowel:
        first.label = first.label.replace("^pau-", "^ng-")
    last.label = re.sub(r"\^\w+(?=-[tp]\+)", "^s", last.label)  # "White", not "why"; "shape", not "shade".
    last.label = last.label.replace("-s+pau", "-s+ax").replace("-ow+pau", "-ow+w")
    start = 0
    for phone in phones:
        step = SHORT_GLIDE_FRAMES if phone.name in SHORT_VOWELS else GLIDE_FRAMES
        phone.frames = max(phone.frames, step * (len(phone.glide) - 1))
        phone.frames = min(phone.frames, MOST_FRAMES.get(phone.name, phone.frames))
        phone.start, start = start, start + phone.frames


def _spectra(cepstra):
    """Each frame's minimum-phase frequency response."""
    delay = np.exp(-2j * np.pi * BINS / RATE)
    warped = (delay - WARP) / (1 - WARP * delay)
    tone = gain(np.interp(BINS, list(EQUALISER), list(EQUALISER.values())))
    return tone * np.exp(cepstra @ warped ** np.arange(COEFFICIENTS)[:, None])


def _hertz(phones):
    """Each frame's pitch: every syllable's glide is spread over its vowel."""
    times, semitones = [], []
    for vowel in (phone for phone in phones if phone.glide):
        times.extend(np.linspace(vowel.start, vowel.end - 1, len(vowel.glide)))
        semitones.extend(vowel.glide)
    return RESTING_HERTZ * 2 ** (gaussian_filter1d(np.interp(np.arange(phones[-1].end), times, semitones), 4) / 12)


def _levelling(spectra, phones, hertz):
    """Decibels for each frame against the swells that come when a harmonic crosses a resonance."""
    harmonics = (np.interp(np.arange(f, 5000, f), BINS, np.abs(spectrum)) for spectrum, f in zip(spectra, hertz))
    level = 10 * np.log10(hertz * [np.sum(strengths**2) for strengths in harmonics])
    usual = np.median(np.concatenate([level[phone.start : phone.end] for phone in phones if phone.is_vowel]))
    return -0.6 * (level - usual).clip(min=-6)


def _shaping(phones):
    """Decibels for each frame that balance the consonants and silence the murmur in the pauses."""
    decibels = np.concatenate([np.full(phone.frames, CONSONANT_GAINS.get(phone.name, 0.0)) for phone in phones])
    for pause in (phone for phone in phones[1:-1] if phone.name == "pau"):
        decibels[pause.start + 8 : pause.end - 4] = -60
    first, last = phones[1], phones[-2]
    decibels[: first.start - 4] = decibels[last.end + 8 :] = -60
    if last.name in ("t", "k", "p"):
        decibels[last.end - last.frames // 2 : last.end + 8] = 7
    # An opening vowel starts cleanly: a knock before it passes for "b", a breath for "h".
    if first.is_vowel:
        decibels[: first.start + 7] += np.interp(np.arange(-first.start, 7), [3, 4, 7], [-36, -12, 0])
    return decibels


def _vocode(spectra, voiced, hertz):
    """Sounds the spectra with pulses and breath. Breath takes over a vowel's highs, where pulses alone would buzz."""
    random = np.random.default_rng(0)
    breath = np.interp(BINS, [0, 3000, 5000, 8000], [0.02, 0.1, 0.5, 1])
    # A pulse is smeared over 2 ms, as the vocal folds' own is: a perfectly sharp one rasps and peaks.
    pulse = np.sqrt(1 - breath**2) * np.exp(-2j * np.pi * np.cumsum(np.interp(BINS, [0, 4000], [0, 0.002])) * BINS[1])
    hiss = np.interp(BINS, [200, 700], [0.1, 1])  # Without rumble.
    lead = 64  # Room for the ripple that precedes a pulse placed between two samples.

    sound = np.zeros(len(spectra) * FRAME + FFT)
    time = 0.0
    while time < (len(spectra) - 1) * FRAME:
        frame, between = int(time // FRAME), time % FRAME / FRAME
        spectrum = (1 - between) * spectra[frame] + between * spectra[frame + 1]
        period = RATE / hertz[frame] * random.normal(1, 0.003) if voiced[frame] else FRAME / 2
        source = np.fft.rfft(random.standard_normal(round(period)), FFT)
        source = breath * source + pulse * np.sqrt(period) if voiced[frame] else hiss * source
        shift = np.exp(-2j * np.pi * BINS / RATE * (lead + time % 1))
        sound[int(time) : int(time) + FFT] += np.fft.irfft(spectrum * source * shift)
        time += period
    return sound
