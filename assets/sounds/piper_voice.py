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
# under the vowel (dB), and how much of their length is kept.
SIBILANTS = {"z": (-10, 4.5, 0.7), "ʒ": (-6, 8, 1)}
# Seconds of hum before a voiced sibilant's hiss.
LEAD = 0.05
# The voiced stops, and the longest time from the burst of one that opens a line to its voice (seconds).
STOPS, RELEASE = set("bdɡ"), 0.02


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
    """The same words with the pitch's rises and falls `spread` times as wide, and all of it higher by `semitones`."""
    sound = parselmouth.Sound(audio.astype(np.float64), rate)
    middle = call(sound.to_pitch_ac(pitch_floor=60, pitch_ceiling=400), "Get quantile", 0, 0, 0.5, "Hertz")
    manipulation = call(sound, "To Manipulation", 0.01, 60, 400)
    pitch = call(manipulation, "Extract pitch tier")
    call(pitch, "Formula", f"self * (self / {middle}) ^ {spread - 1} * 2 ^ ({semitones} / 12)")
    call([pitch, manipulation], "Replace pitch tier")
    return call(manipulation, "Get resynthesis (overlap-add)").values[0][: len(audio)]


def voiced(audio, rate, sounds):
    """The audio with its voiced sibilants given back their voice, and the breath after its opening voiced stop cut
    short. Each sound is (first, last, phone): the span of samples that the phone's length gives.

    The voice hisses "z" and the "zh" of "j" without the vocal folds, so that they pass for "s" and "ch". Each is said
    over a hum of the pitch of the vowel after it, which also leads in for a moment, with its hiss softer and beating
    with the hum. The hiss comes up to a tenth of a second before the span, after any burst that opens it; it ends
    where the vowel's voice begins.

    A line that opens with "b", "d" or "g" may breathe for as long after the burst as for "p", "t" or "k", and pass
    for them: the middle of the breath goes.
    """
    if not sounds:
        return audio
    pitch = parselmouth.Sound(audio.astype(np.float64), rate).to_pitch_ac(time_step=0.005, pitch_floor=60)
    step = rate // 200
    frames = audio[: len(audio) // step * step].reshape(-1, step)
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    highs = power[:, len(power[0]) * 3000 // (rate // 2) :].sum(1) / power.sum(1)
    loudness = np.sqrt(np.mean(frames**2, axis=1))

    def voice_after(time):
        times = range(time, time + rate // 5, step)
        return next((time for time in times if np.isfinite(pitch.get_value_at_time(time / rate))), None)

    pieces = []
    for first, last, phone in reversed(sounds):
        searched = range(max(first - rate // 10, 0) // step, min(last // step, len(highs)))
        if phone in STOPS:
            burst = next((frame * step for frame in searched if loudness[frame] > loudness.max() * gain(-30)), None)
            onset = None if burst is None else voice_after(burst)
            if onset is not None:
                cut = max(onset - burst - round(RELEASE * rate), 0)
                middle = (burst + onset) // 2 - cut // 2
                pieces[:0] = [audio[burst:middle], audio[middle + cut :]]
                audio = audio[:burst]
            continue
        hissing = [frame for frame in searched if highs[frame] > 0.5]
        end = voice_after(last)
        if not hissing or end is None:
            continue
        begin = next(frame for frame in range(hissing[0], -1, -1) if frame == 0 or highs[frame - 1] < 0.25) * step
        hiss, hum, kept = SIBILANTS[phone]
        hertz = np.nanmedian([pitch.get_value_at_time(end / rate + offset) for offset in np.arange(0.01, 0.08, 0.005)])
        time = np.arange(-round(LEAD * rate), end - begin) / rate
        tone = (np.sin(2 * np.pi * hertz * time) + 0.3 * np.sin(4 * np.pi * hertz * time)) / np.sqrt(0.545)
        sound = np.sqrt(np.mean(audio[end : end + rate // 10] ** 2)) * gain(-hum) * tone
        sound *= np.minimum((time - time[0]) / 0.015, 1) ** 2
        beat = (1 + 0.8 * np.sin(2 * np.pi * hertz * time[time >= 0])) / 1.4
        sound[time >= 0] += audio[begin:end] * gain(hiss) * beat
        # Its middle goes, so that it still opens with the lead and closes into the vowel.
        cut = round(len(sound) * (1 - kept))
        middle = len(sound) // 2 - cut // 2
        sound = np.delete(sound, slice(middle, middle + cut))
        pieces[:0] = [sound, audio[end:]]
        audio = audio[:begin]
    return np.concatenate([audio, *pieces])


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
    if request["spread"] != 1 or request["semitones"]:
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
    audio = voiced(audio[start:end], voice.config.sample_rate, sounds)
    json.dump({"rate": voice.config.sample_rate, "samples": audio.tolist(), "phones": phones}, sys.stdout)


if __name__ == "__main__":
    main()
