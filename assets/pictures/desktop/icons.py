"""The app's icon for desktop menus: at the sizes below icon.png's that they ask for, and whole in one SVG."""

from pathlib import Path

BEAR = Path(__file__).parents[1] / "bear"
SIZES = [48, 64]


def standalone():
    """The bear's icon with the parts that it uses copied in, so that it draws without its neighbours."""
    icon, parts = ((BEAR / name).read_text() for name in ("icon.svg", "_bear.svg"))
    inside = parts[parts.index(">", parts.index("<svg")) + 1 : parts.rindex("</svg>")]
    top = icon.index(">", icon.index("<svg")) + 1
    svg = icon[:top] + "<defs>" + inside + "</defs>" + icon[top:]
    # The older spelling, which every icon loader reads.
    svg = svg.replace("_bear.svg#", "#").replace(" href=", " xlink:href=")
    return svg.replace("<svg ", '<svg xmlns:xlink="http://www.w3.org/1999/xlink" ', 1)


def pictures():
    svg = standalone()
    square = 'width="128" height="128"'
    assert square in svg
    sized = {
        f"icon{size}.png": svg.replace(square, f'width="{size}" height="{size}" viewBox="0 0 128 128"', 1)
        for size in SIZES
    }
    return sized | {"icon.svg": svg}
