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
# The painter takes a picture's variant by the size at which it is drawn: "@2x" from 1.5 pixels to the unit, "@4x"
# from 3. Drawn at 0.7, a picture thus comes from its plain file on a screen of 2 pixels to the unit, where it needs
# 1.4. These pictures are drawn at such scales, or larger than their content size: every file of theirs gets as many
# times the pixels. Those whose own name holds "@2x" come as the plain file only, and serve every screen.
MORE_PIXELS = {
    "backtext.png": 1.4, "backtext-en.png": 1.4, "greybutton.png": 1.4, "phone4.png": 1.4, "puz1.png": 1.4,
    "window1.png": 1.4, "bulldozertiresmini.png": 1.4, "sealbutton.png": 1.3, "jackguy.png": 1.28,
    "penguinbutton.png": 1.2, "mixtires1.png": 1.2, "mixtires2.png": 1.2, "bullpiece1.png": 1.2,
    "cancelbutton.png": 1.2, "eye1.png": 1.2, "eye@2x.png": 1.2, "bulldozerarm@2x.png": 1.2,
    "bulldozersm@2x.png": 1.2, "bulldozertires@2x.png": 1.2, "bulldozermini@2x.png": 2.8,
}


def drawings(folder):
    for path in sorted(folder.glob("[!_.]*.svg")):
        yield path.stem if path.stem.endswith(".jpg") else path.stem + ".png", path.read_text()
    for path in sorted(folder.glob("[!_]*.py")):
        yield from importlib.import_module(f".{folder.name}.{path.stem}", __name__).pictures().items()


def zooms(folder, name):
    # The desktop's icons are drawn at the size of each file.
    plain_only = folder.name in ("particles", "desktop") or "@2x" in name
    return {suffix: zoom * MORE_PIXELS.get(name, 1) for suffix, zoom in VARIANTS.items() if not plain_only or zoom == 1}


def render(svg, folder, target):
    if target.suffix == ".svg":
        target.write_text(svg)
        return
    # The SVG goes beside its source, where its references to shared parts resolve.
    with tempfile.NamedTemporaryFile("w", dir=folder, prefix=".", suffix=".svg") as source:
        source.write(svg)
        source.flush()
        for suffix, zoom in zooms(folder, target.name).items():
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
            more = f"{MORE_PIXELS[name]} times the pixels" if name in MORE_PIXELS else ""
            yield Job(name, "".join([svg, *used, more]), partial(render, svg, folder))
