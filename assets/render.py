#!/usr/bin/python3
"""Renders the pictures and sounds into resources/, redoing only those whose sources changed.

    assets/render.py                 everything that is out of date
    assets/render.py 'bear*' a.wav   only the files that match
"""

import fcntl
import fnmatch
import hashlib
import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ASSETS = Path(__file__).resolve().parent
RESOURCES = ASSETS.parent / "resources"
# What each file was last rendered from. Committed, since a checkout keeps no file times.
FINGERPRINTS = ASSETS / "fingerprints.json"

PICTURE_TOOLS = ["librsvg2-bin", "python3-pil", "python3-fonttools", "optipng", "fonts-sil-andika", "fonts-quicksand"]
SOUND_TOOLS = [
    *("python3-venv", "festival", "festvox-us-slt-hts", "htsengine"),  # The voice's environment; the shark's "nom nom".
    *("abcmidi", "fluidsynth", "fluid-soundfont-gm"),
    *("lame", "python3-numpy", "python3-scipy"),
]


def fingerprint(job):
    return hashlib.sha256(job.source.encode()).hexdigest()[:16]


def remember(done):
    with FINGERPRINTS.open("a+") as file:
        fcntl.flock(file, fcntl.LOCK_EX)
        file.seek(0)
        known = json.loads(file.read() or "{}") | {job.name: fingerprint(job) for job in done}
        file.truncate(0)
        file.write(json.dumps(known, indent=0, sort_keys=True) + "\n")


def main(patterns):
    subprocess.run([ASSETS.parent / "scripts/install-packages.sh", *PICTURE_TOOLS, *SOUND_TOOLS], check=True)
    sys.dont_write_bytecode = True
    import pictures
    import sounds

    known = json.loads(FINGERPRINTS.read_text() or "{}") if FINGERPRINTS.exists() else {}
    stale = [
        job
        for job in [*pictures.jobs(), *sounds.jobs()]
        if any(fnmatch.fnmatch(job.name, pattern) for pattern in patterns or ["*"])
        and (known.get(job.name) != fingerprint(job) or not (RESOURCES / job.name).exists())
    ]
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(lambda job: job.render(RESOURCES / job.name), stale))
    remember(stale)
    print(f"Rendered {len(stale)}:", *(job.name for job in stale))


if __name__ == "__main__":
    main(sys.argv[1:])
