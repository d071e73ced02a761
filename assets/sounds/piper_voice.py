"""The voice's side of speaker.py, run by the Python of its own environment: reads one request as JSON from stdin and
writes the samples and their rate as JSON to stdout.

The voice's model tells how long each phone lasts before it makes the sound. We give it one more input there, a factor
for each phone, so that vowels can be drawn out while the consonants stay short.
"""

import json
import re
import sys

import numpy as np
import onnx
import onnxruntime
import parselmouth
from huggingface_hub import hf_hub_download
from parselmouth.praat import call
from piper import PiperConfig, PiperVoice

VOWELS = set("aeiouæɐɑɒɔəɚɛɜɝɪʊʌᵻɨ")
LENGTH_MARKS = set("ːˈˌ")
# The voice draws these out into a long hiss, and pauses long between words.
SHORTER = {"s": 0.6, "f": 0.7, "θ": 0.7, " ": 0.6}
# The voiced sibilants that the voice hisses, before a vowel: how much softer their hiss is (dB), how far their hum is
# under the vowel (dB), how much of their length is kept, over how many seconds the hum fades out as the vowel comes
# in, from the hiss's level to its own, and how many seconds before the hum's end the vowel begins to come in. Any
# slower a fade, and the "z" blurs into the vowel: the listeners heard "See" or "C" for "Z" under the chime. The vowel
# of "z" comes in as its short hum fades, rather than after it, so that the hum does not stop dead into the vowel.
SIBILANTS = {"z": (-13, 3, 0.7, 0.002, 0.003), "ʒ": (-6, 8, 1, 0.01, 0)}
# Seconds of hum before a voiced sibilant's hiss, and of its end over which the hiss grows. The 33 ms of hum alone are
# the voice that sets "z" apart from "s": with 30, one listener heard "C" for "Z" under the chime; with 40, it beeps.
LEAD, GROWS = 0.05, 0.017
# The strengths of the hum's harmonics: with more, one listener heard "C" for "Z", the other "key" for "G".
HUM = (1, 0.3)
# The longest break within one hiss (seconds).
GAP = 0.005
# The voiced stops, the longest time from the burst of one that opens a line to its voice (seconds), and how far the
# breath that is kept fades (dB) before the voice comes up out of it.
STOPS, RELEASE, BREATH_FADE = set("bdɡ"), 0.02, 12


def model(name):
    """The voice from the model hub, with the added input "lengths" and the phones' lengths as a second output."""
    language, speaker, quality = name.split("-")
    path = f"{language[:2]}/{language}/{speaker}/{quality}/{name}.onnx"
    graph = onnx.load(hf_hub_download("rhasspy/piper-voices", path))
    config = json.loads(open(hf_hub_download("rhasspy/piper-voices", path + ".json")).read())
    nodes = graph.graph.node
    place, ceil = next((place, node) for place, node in enumerate(nodes) if node.op_type == "Ceil")
    graph.graph.input.append(onnx.helper.make_tensor_value_info("lengths", onnx.TensorProto.FLOAT, [1, 1, None]))
    nodes.insert(place, onnx.helper.make_node("Mul", [ceil.input[0], "lengths"], ["lengthened"]))
    ceil.input[0] = "lengthened"
    graph.graph.output.append(onnx.helper.make_tensor_value_info(ceil.output[0], onnx.TensorProto.FLOAT, None))
    return graph, config


def phonemes(voice, text, pronunciation):
    """The phones of the text and its closing punctuation, with the pronunciation's words in place of as many of its
    last words."""
    text, closing = re.match(r"(.*?)([.,!?]*)$", text.strip()).groups()
    if pronunciation:
        words, spoken = text.split(), pronunciation.split()
        text = " ".join(words[: -len(spoken)] + [f"[[{word}]]" for word in spoken])
    phones = [phone for sentence in voice.phonemize(text) for phone in sentence] if text else []
    while phones and phones[-1] in ".,!?":
        phones.pop()
    return phones + list(closing)


def livelier(audio, rate, spread, semitones):
    """The same words with the pitch's rises and falls as many times as wide as `spread` gives for each, and all of it
    higher by `semitones`."""
    sound = parselmouth.Sound(audio.astype(np.float64), rate)
    middle = call(sound.to_pitch_ac(pitch_floor=60, pitch_ceiling=400), "Get quantile", 0, 0, 0.5, "Hertz")
    manipulation = call(sound, "To Manipulation", 0.01, 60, 400)
    pitch = call(manipulation, "Extract pitch tier")
    rise, fall = spread
    widened = f"(self / {middle}) ^ (if self > {middle} then {rise - 1} else {fall - 1} fi)"
    call(pitch, "Formula", f"self * {widened} * 2 ^ ({semitones} / 12)")
    call([pitch, manipulation], "Replace pitch tier")
    return call(manipulation, "Get resynthesis (overlap-add)").values[0][: len(audio)]


def voiced(audio, rate, sounds):
    """The audio with its voiced sibilants given back their voice, and the breath after its opening voiced stop cut
    short, and where it was edited (samples). Each sound is (first, last, phone): the span that the phone's length
    gives.

    The voice hisses "z" and the "zh" of "j" without the vocal folds, so that they pass for "s" and "ch". Each is said
    over a hum of the pitch of the vowel after it, which also leads in for a moment, with its hiss softer and beating
    with the hum. The hiss comes up to a tenth of a second before the span, after any burst that opens it; it ends
    where the vowel's voice begins.

    A line that opens with "b", "d" or "g" may breathe for as long after the burst as for "p", "t" or "k", and pass
    for them: the breath goes but for its first moments, fading, and its last ones, which the voice comes up out of.
    A join in the loud middle of the breath, by the burst, would click.

    Every join is faded, so that none of them clicks: the hiss grows through the hum's lead, the hum fades out into
    the vowel, and what is cut out of a hiss or a breath is crossfaded over.
    """
    if not sounds:
        return audio, []
    pitch = parselmouth.Sound(audio.astype(np.float64), rate).to_pitch_ac(time_step=0.005, pitch_floor=60)
    step = rate // 200
    frames = audio[: len(audio) // step * step].reshape(-1, step)
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    highs = power[:, len(power[0]) * 3000 // (rate // 2) :].sum(1) / power.sum(1)
    loudness = np.sqrt(np.mean(frames**2, axis=1))
    # A hiss is bright, and loud enough not to be the hush between words.
    hisses = (highs > 0.5) & (loudness > loudness.max() * gain(-35))

    def voice_after(time):
        times = range(time, time + rate // 5, step)
        return next((time for time in times if np.isfinite(pitch.get_value_at_time(time / rate))), None)

    pieces, edits, done = [], [], 0
    for first, last, phone in sounds:
        searched = range(max(first - rate // 10, done, 0) // step, min(last // step, len(highs)))
        if phone in STOPS:
            burst = next((frame * step for frame in searched if loudness[frame] > loudness.max() * gain(-30)), None)
            onset = None if burst is None else voice_after(burst)
            cut = 0 if onset is None else onset - burst - round(RELEASE * rate)
            if cut > 0:
                # The breath fades from just after the burst to the join, and the voice comes back up to its own
                # level over its first 10 ms.
                kept, until = burst + round(RELEASE * rate), onset + round(0.01 * rate)
                breath, join = crossfaded(audio[done:until], cut, kept - done, rate, 0.008)
                fall, voice = burst - done + round(0.005 * rate), onset - cut - done
                envelope = np.ones(len(breath))
                envelope[fall:join] = gain(np.linspace(0, -BREATH_FADE, join - fall))
                envelope[join:voice] = gain(-BREATH_FADE)
                envelope[voice:] = gain(np.linspace(-BREATH_FADE, 0, len(breath) - voice))
                edits.append(sum(map(len, pieces)) + join)
                pieces.append(breath * envelope)
                done = until
            continue
        hissing = [frame for frame in searched if hisses[frame]]
        end = voice_after(last)
        if not hissing or end is None:
            continue
        # Of the hisses before the vowel, its own is the last: an "s" before it, as in "nice job", is another phone's.
        opening = hissing[-1]
        for frame in reversed(hissing):
            if frame < opening - round(GAP * rate) // step:
                break
            opening = frame
        # It begins where, going back, the sound darkens or grows louder again.
        frames = range(opening, 0, -1)
        begin = next((frame for frame in frames if highs[frame - 1] < 0.25 or loudness[frame - 1] > loudness[frame]), 0)
        begin = max(begin * step, done)
        hertz = np.nanmedian([pitch.get_value_at_time(end / rate + offset) for offset in np.arange(0.01, 0.08, 0.005)])
        pieces.append(faded_out(audio[done:begin], rate))
        said, joins = sibilant(audio[begin:], end - begin, phone, hertz, rate)
        edits += [sum(map(len, pieces)) + join for join in joins]
        pieces.append(said)
        done = end + round(SIBILANTS[phone][3] * rate)
    pieces.append(audio[done:])
    return np.concatenate(pieces), edits


def sibilant(audio, end, phone, hertz, rate):
    """A voiced sibilant from its hiss, audio[:end], and the vowel after it at `hertz`, with the edits in it: where
    the hum begins, where the hiss was cut, and where the hum ends. It takes the place of audio[:end] and of the
    vowel's first moment, while the hum fades out."""
    hiss, hum, kept, fade, early = SIBILANTS[phone]
    lead, into, early = round(LEAD * rate), round(fade * rate), round(early * rate)
    level = np.sqrt(np.mean(audio[end : end + rate // 10] ** 2)) * gain(-hum)
    # Its middle goes, so that it still opens with the lead and closes into the vowel.
    cut = round((lead + end) * (1 - kept))
    source, join = crossfaded(audio[: end + into], cut, end // 2 - cut // 2, rate)
    end -= cut
    # The hiss grows through the end of the lead: a piece of its middle, where no burst is, comes before it.
    grows, overlap = round(GROWS * rate), round(0.005 * rate)
    middle = max(end // 2, grows + overlap)
    grown = source[middle - grows - overlap : middle] * np.append(rising(grows), np.ones(overlap))
    source = np.concatenate([np.zeros(lead - grows), grown, source[overlap:]])
    source[lead : lead + overlap] = joined(grown[grows:], audio[:overlap])
    time = np.arange(-lead, end + into) / rate
    tone = sum(strength * np.sin(2 * np.pi * number * hertz * time) for number, strength in enumerate(HUM, 1))
    tone /= np.sqrt(np.sum(np.square(HUM)) / 2)
    rise = round(0.015 * rate)
    envelope = np.concatenate([rising(rise), np.ones(lead + end - rise - into), rising(into)[::-1], np.zeros(into)])
    # The hiss beats with the hum, and the vowel comes up from the hiss's level to its own.
    beat = gain(hiss) * (1 + 0.8 * np.sin(2 * np.pi * hertz * time)) / 1.4
    towards = np.concatenate([np.zeros(lead + end - early), rising(into + early)])
    said = level * tone * envelope + source * (beat * (1 - towards) + towards)
    return said, [0, *[lead + join] * bool(cut), lead + end]


def rising(length):
    return np.sin(np.linspace(0, np.pi / 2, length, endpoint=False)) ** 2


def faded_out(audio, rate):
    """Gently silent at its end, where something added begins."""
    fall = min(len(audio), round(0.005 * rate))
    return np.concatenate([audio[: len(audio) - fall], audio[len(audio) - fall :] * rising(fall)[::-1]])


def crossfaded(audio, cut, at, rate, seconds=0.005):
    """The audio without `cut` samples from `at` on, and where the two sides meet. They overlap by `seconds` at
    most, at equal power, since what is cut is a breath or a hiss."""
    overlap = max(min(round(seconds * rate), cut, at, len(audio) - at - cut), 0)
    both = joined(audio[at - overlap : at], audio[at + cut - overlap : at + cut])
    return np.concatenate([audio[: at - overlap], both, audio[at + cut :]]), at - overlap // 2


def joined(before, after):
    """`before` fading out as `after` fades in, at equal power."""
    fade = np.sin(np.linspace(0, np.pi / 2, len(before) + 2)[1:-1])
    return before * fade[::-1] + after * fade


def gain(decibels):
    return 10 ** (decibels / 20)


def main():
    request = json.load(sys.stdin)
    onnxruntime.set_seed(request["seed"])
    graph, config = model(request["voice"])
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = options.inter_op_num_threads = 1
    voice = PiperVoice(onnxruntime.InferenceSession(graph.SerializeToString(), options), PiperConfig.from_dict(config))
    voice.config.espeak_voice = request["dialect"]

    # "(before) said (after)": the parts in brackets are said too, for the melody and the joins, but cut away.
    before, said, after = re.fullmatch(r"(?:\((.*?)\))?\s*(.*?)\s*(?:\((.*?)\))?", request["words"]).groups()
    parts = [phonemes(voice, before or "", ""), phonemes(voice, said, request["pronunciation"])]
    parts.append(phonemes(voice, after or "", ""))
    phones = [*parts[0], *[" "] * bool(parts[0]), *parts[1], *[" "] * bool(parts[2]), *parts[2]]

    ids = voice.phonemes_to_ids(phones)
    # After the opening id and a pad, each phone is one id and a pad.
    lengths = np.ones(len(ids), np.float32)
    for index, phone in enumerate(phones):
        nucleus = phone in VOWELS or (phone in LENGTH_MARKS and index and phones[index - 1] in VOWELS)
        # The pad after a phone is the way into the next one: a vowel's, drawn out, would turn into a hiss.
        lengths[2 + 2 * index] = request["vowels"] if nucleus else request["consonants"] * SHORTER.get(phone, 1)
        lengths[3 + 2 * index] = request["consonants"]
    noise = request.get("noise") or [voice.config.noise_scale, voice.config.noise_w_scale]
    scales = np.array([noise[0], 1, noise[1]], np.float32)
    audio, frames = voice.session.run(
        None,
        {
            "input": np.array([ids], np.int64),
            "input_lengths": np.array([len(ids)], np.int64),
            "scales": scales,
            "lengths": lengths[None, None, :],
        },
    )
    starts = np.cumsum(np.append(0, frames.squeeze() * voice.config.hop_length)).astype(int)

    def middle_of_phone(index):
        return (starts[2 + 2 * index] + starts[4 + 2 * index]) // 2

    # Without words after it, the line ends soon after its last phone: the voice babbles in a long closing pause.
    # The phones' lengths are in steps of 12 ms, so a little is kept on either side for the bursts and breaths.
    audio, margin = audio.squeeze(), voice.config.sample_rate // 20
    if request["spread"] != [1, 1] or request["semitones"]:
        audio = livelier(audio, voice.config.sample_rate, request["spread"], request["semitones"])
    start = middle_of_phone(len(parts[0])) if parts[0] else max(starts[2] - margin, 0)
    if not parts[0] and phones[phones[0] in LENGTH_MARKS] in VOWELS:
        # The voice opens a vowel so hard that it passes for a "b" or an "h": it starts softly instead.
        start = starts[2]
        audio[start:] *= np.minimum(np.arange(len(audio) - start) / (0.03 * voice.config.sample_rate), 1) ** 2
    closing = len(phones) - len(re.search(r"[.,!?]*$", "".join(phones)).group())
    # A line that leads into more words ends where the gap before them begins: by the middle of the gap the voice is
    # already on its way into the next sound, and "the (green)" would end in a "g".
    end = starts[2 + 2 * (len(phones) - len(parts[2]) - 1)] if parts[2] else starts[2 + 2 * closing] + margin
    opening = len(parts[0]) + bool(parts[0])
    sounds = [
        (starts[2 + 2 * index] - start, starts[4 + 2 * index] - start, phone)
        for index, (phone, after) in enumerate(zip(phones, phones[1:]))
        if (phone in SIBILANTS and after in VOWELS | LENGTH_MARKS)
        or (phone in STOPS and index == opening and after != "ʒ")
    ]
    audio, edits = voiced(audio[start:end], voice.config.sample_rate, sounds)
    reply = {"rate": voice.config.sample_rate, "samples": audio.tolist(), "edits": edits, "phones": phones}
    json.dump(reply, sys.stdout)


if __name__ == "__main__":
    main()
