"""The pictures, by folder. An SVG's width and height are the picture's content size.

    bear.svg            gives bear.png
    vertsplash.jpg.svg  gives vertsplash.jpg
    _parts.svg          gives nothing; its neighbours draw from it with <use href="_parts.svg#eye">
    labels.py           a family: its pictures() returns {file name: SVG text}; an SVG file name gives the SVG itself
    _outline.py         a module that families import
"""

import importlib
import io
import subprocess
import tempfile
from functools import partial
from pathlib import Path

from PIL import Image

from job import Job

HERE = Path(__file__).parent
VARIANTS = {"": 1, "@2x": 2, "@4x": 4}


def drawings(folder):
    for path in sorted(folder.glob("[!_.]*.svg")):
        yield path.stem if path.stem.endswith(".jpg") else path.stem + ".png", path.read_text()
    for path in sorted(folder.glob("[!_]*.py")):
        yield from importlib.import_module(f".{folder.name}.{path.stem}", __name__).pictures().items()


def render(svg, folder, target):
    if target.suffix == ".svg":
        target.write_text(svg)
        return
    # The desktop's icons are drawn at the size of each file.
    plain_only = folder.name in ("particles", "desktop") or "@2x" in target.name
    # The SVG goes beside its source, where its references to shared parts resolve.
    with tempfile.NamedTemporaryFile("w", dir=folder, prefix=".", suffix=".svg") as source:
        source.write(svg)
        source.flush()
        for suffix, zoom in {"": 1}.items() if plain_only else VARIANTS.items():
            png = subprocess.check_output(["rsvg-convert", "--zoom", str(zoom), source.name])
            variant = target.with_stem(target.stem + suffix)
            if target.suffix == ".jpg":
                Image.open(io.BytesIO(png)).convert("RGB").save(variant, quality=92, subsampling=0)
            else:
                variant.write_bytes(png)
                subprocess.run(["optipng", "-quiet", "-o1", "-strip", "all", variant], check=True)


def jobs():
    for folder in sorted(path for path in HERE.glob("[!_]*") if path.is_dir()):
        parts = {path.name: path.read_text() for path in sorted(folder.glob("_*.svg"))}
        for name, svg in drawings(folder):
            used = [text for part, text in parts.items() if part in svg]
            yield Job(name, "".join([svg, *used]), partial(render, svg, folder))
