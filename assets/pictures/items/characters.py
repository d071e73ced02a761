"""The letters and numerals. Each set has one size and one baseline; the widest characters are narrowed to fit."""

from string import ascii_lowercase

from ._style import BLUE, GREEN, INK, ORANGE, PINK, RED, REACH, VIOLET, YELLOW, picture
from ._type import ANDIKA

PAINTS = [RED, YELLOW, BLUE, ORANGE, GREEN, PINK, VIOLET]
# The picture sizes of 0 to 20.
NUMERALS = [
    (87, 110), (54, 108), (73, 107), (73, 110), (87, 110), (79, 112), (77, 112),
    (87, 110), (78, 110), (80, 113), (130, 111), (108, 108), (127, 111), (127, 111),
    (141, 111), (133, 112), (131, 112), (141, 111), (132, 111), (134, 113), (160, 111),
]  # fmt: skip


def sticker(outline, width, height, baseline, paint, border):
    """The rim follows the silhouette alone: in a small counter it would close the hole."""
    glyph = outline.placed(width / 2, baseline, widest=2 * (REACH - border))
    fill, shade = paint
    return picture(
        width,
        height,
        f'<defs><path id="glyph" d="{glyph.path}"/></defs>'
        '<mask id="face"><use href="#glyph" fill="#fff" stroke="#fff" stroke-width="1.5"/></mask>'
        f'<path d="{glyph.silhouette}" fill="none" stroke="#fff" stroke-width="{2 * border}"/>'
        f'<use href="#glyph" stroke="{INK}" stroke-width="{border}"/>'
        f'<g mask="url(#face)"><rect width="{width}" height="{height}" fill="{shade}"/>'
        f'<use href="#glyph" x="-1" y="-3" fill="{fill}" stroke="{fill}" stroke-width="2"/></g>',
    )


def centred(outlines, height):
    """The one baseline of a set, which centres all of the set's ink together."""
    return height / 2 - (min(shape.top for shape in outlines) + max(shape.bottom for shape in outlines)) / 2


def letters(case, size, border, prefix=""):
    outlines = [ANDIKA.line(case(letter), size) for letter in ascii_lowercase]
    baseline = centred(outlines, 108)
    return {
        f"{prefix}{letter}.png": sticker(outline, 108, 108, baseline, PAINTS[index % len(PAINTS)], border)
        for index, (letter, outline) in enumerate(zip(ascii_lowercase, outlines))
    }


def numerals(size, border, gap):
    outlines = [ANDIKA.packed(str(number), size, gap) for number in range(len(NUMERALS))]
    # Two-figure numerals are narrowed alike, by as much as the widest of them needs to keep within the reach.
    narrowed = (2 * REACH - 2 * border) / max(outline.width for outline in outlines[10:])
    outlines = outlines[:10] + [outline.narrowed(narrowed) for outline in outlines[10:]]
    made = {}
    for number, (outline, (width, height)) in enumerate(zip(outlines, NUMERALS)):
        paint = PAINTS[number % len(PAINTS)]
        made[f"{number}.png"] = sticker(outline, width, height, centred(outlines, height), paint, border)
    return made


def pictures():
    return letters(str.upper, 96, 8) | letters(str.lower, 90, 7, prefix="l") | numerals(96, 7, gap=5)
