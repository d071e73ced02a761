"""Every sound of the app: speech (speech.txt), tunes (tunes/) and synthesised effects (effects.py)."""

from . import effects, speech, tunes


def jobs():
    return [*speech.jobs(), *tunes.jobs(), *effects.jobs()]
