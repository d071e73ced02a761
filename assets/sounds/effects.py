"""Synthesised effects, one function a file."""

from functools import partial

import numpy as np
from scipy import signal

from job import Job

from . import audio, voice
from .audio import RATE, faded, filtered, samples


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(time, *values):
    """Moves through the values at even steps."""
    return np.interp(time, np.linspace(0, time[-1], len(values)), values)


def tone(hertz, harmonics=(1,)):
    """A tone with a pitch for every sample, and with harmonics of the given strengths."""
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def noise(seconds, low, high, seed=0):
    band = filtered(np.random.default_rng(seed).standard_normal(samples(seconds)), "bandpass", (low, high))
    return band / band.std()


def struck(sound, decay, rise=0.002):
    return faded(sound * np.exp(-np.arange(len(sound)) / RATE / decay), rise, 0.01)


def droplet(seconds, start_hertz, end_hertz):
    return struck(tone(np.geomspace(start_hertz, end_hertz, samples(seconds)), (1, 0.15)), seconds / 4)


def mix(*parts):
    """Adds up (start time, sound) pairs."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in parts))
    for start, sound in parts:
        total[samples(start) :][: len(sound)] += sound
    return total


def in_a_room(sound, seconds, wet):
    echoes = struck(noise(seconds, 200, 4000), seconds / 6, rise=0.015)
    return mix((0, sound), (0, wet * signal.fftconvolve(sound, echoes) / np.linalg.norm(echoes)))


def button():
    """A small wooden tock."""
    return mix((0, droplet(0.1, 680, 620)), (0, 0.35 * droplet(0.04, 1750, 1700)))


def splashblink():
    """Two tiny plinks, down with the lid and up again."""
    return in_a_room(mix((0, droplet(0.09, 1100, 1250)), (0.06, droplet(0.14, 1500, 1900))), 0.15, 0.15)


def pop():
    """A soap bubble."""
    return in_a_room(mix((0, droplet(0.09, 380, 1500)), (0, 0.2 * struck(noise(0.03, 900, 3500), 0.004))), 0.15, 0.15)


def boing2():
    """A spring that jumps up and wobbles to rest."""
    time = clock(0.6)
    wobble = 1 + 0.2 * np.exp(-time / 0.3) * np.sin(2 * np.pi * 15 * time)
    hertz = (400 - 220 * np.exp(-time / 0.08)) * wobble
    return faded(struck(tone(hertz, (1, 0.6, 0.35, 0.15, 0.06)), 0.2), 0.004, 0.15)


def return1():
    """A slide whistle glides home, and lands with a soft bump."""
    time = clock(0.36)
    slide = tone(curve(time, 880, 830, 660, 520, 440), (1, 0.15, 0.08)) + 0.03 * noise(0.36, 600, 2000)
    return mix((0, faded(slide, 0.03, 0.12)), (0.34, droplet(0.14, 420, 330)))


def penguinshot():
    """Whee! A slide whistle over the swish of a belly on ice."""
    time = clock(1.3)
    hertz = curve(time, 450, 800, 1150, 1220, 1100, 920, 760, 640) * (1 + 0.02 * np.sin(2 * np.pi * 7 * time))
    swish = noise(1.3, 900, 3500) * curve(time, 0.1, 0.35, 0.25, 0.1, 0)
    return faded(tone(hertz, (1, 0.15, 0.08)) + swish, 0.04, 0.5)


def whistle():
    """A toy steam whistle, short then long, on a major chord."""

    def toot(seconds):
        scoop = 1 - 0.07 * np.exp(-clock(seconds) / 0.04)
        pipes = sum(tone(hertz * scoop, (1, 0.1, 0.12)) for hertz in (587, 740, 880))
        return faded(pipes + 0.22 * noise(seconds, 700, 3000), 0.03, 0.1)

    return in_a_room(mix((0, toot(0.25)), (0.32, toot(0.65))), 0.35, 0.25)


def nomnom():
    """The voice, slowed to a big friendly animal's, munches with its mouth full."""
    words = audio.trimmed(voice.say("Nom nom", "5>8>4 3>6>-1", "n aa1 m"), floor=35)
    munching = faded(signal.resample_poly(words / np.abs(words).max(), 6, 5), 0.01, 0.08)
    crunches = [(start, 0.12 * struck(noise(0.1, 900, 3500), 0.025)) for start in (0, 0.03, 0.4, 0.43)]
    return mix((0, munching), *crunches)


def bulldozer():
    """Two seconds of a chugging engine, which loop."""

    def chug(number):
        thump = tone(curve(clock(0.2), 125, 100), (0.7, 1, 0.8, 0.6, 0.4, 0.25))
        puff = 0.7 * noise(0.2, 250, 1300, seed=number)
        return (1, 0.6, 0.8, 0.6)[number % 4] * struck(thump + puff, 0.045, rise=0.008)

    return audio.looped(mix(*((number / 12, chug(number)) for number in range(24))), 2)


def fireworks_launch():
    """A breathy rising whoosh."""
    time = clock(0.8)
    air = noise(0.8, 300, 1000) * curve(time, 1, 0.5, 0.1, 0)
    air += noise(0.8, 1200, 3000, seed=1) * curve(time, 0.1, 0.6, 0.3, 0)
    return faded(air + tone(np.geomspace(650, 1500, len(time))) * curve(time, 0, 0.5, 0.4, 0.1), 0.04, 0.3)


def fireworks_explode():
    """A distant puff, then glitter."""
    random = np.random.default_rng(0)
    puff = struck(noise(0.7, 130, 900), 0.12, rise=0.012) + droplet(0.7, 190, 70)
    glitter = [
        (start, 0.7 * (1.25 - start) * struck(noise(0.03, 1800, 5000, seed), 0.004))
        for seed, start in enumerate(random.uniform(0.15, 1.1, 40))
    ]
    return in_a_room(mix((0, puff), *glitter), 0.5, 0.4)


# Nobody claps before this (seconds), so that the name's first sounds come through alone.
FIRST_CLAP = 0.4


def applause():
    """A few friends clap, each with their own hands and pace. It swells late, so that the item's name comes first."""
    random = np.random.default_rng(0)
    claps = []
    for _ in range(16):
        hands, pace, nearness = random.uniform(700, 1900), random.uniform(0.19, 0.29), random.uniform(0.4, 1)
        for start in np.arange(random.uniform(0, 0.4), random.uniform(2.6, 3.3), pace):
            seed = random.integers(1 << 30)
            clap = noise(0.06, hands * 0.75, hands * 1.35, seed) + 0.4 * noise(0.06, 500, 6000, seed)
            claps.append((abs(start + random.normal(0, 0.012)), nearness * struck(clap, 0.008, rise=0.0007)))
    sound = in_a_room(mix(*[(start, clap) for start, clap in claps if start >= FIRST_CLAP]), 0.5, 0.7)
    return sound * np.interp(np.arange(len(sound)) / RATE, [0, 0.65, 1.1, 2.2, 3.7], [0.06, 0.14, 1, 1, 0.2])


# Decibels below the voice. Dozens of fireworks can sound at once.
BELOW_SPEECH = {
    button: 8,
    splashblink: 7,
    pop: 6,
    boing2: 5,
    return1: 6,
    penguinshot: 5,
    whistle: 5,
    nomnom: 1,
    bulldozer: 8,
    fireworks_launch: 14,
    fireworks_explode: 13,
    applause: 12,
}


def render(effect, path):
    audio.save(path, effect(), BELOW_SPEECH[effect])


def jobs():
    code = audio.code("effects.py", "voice.py")
    return [Job(f"{effect.__name__}.wav", code, partial(render, effect)) for effect in BELOW_SPEECH]
