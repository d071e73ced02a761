"""The letters and numerals. Each set has one size and one baseline; the widest characters are narrowed to fit."""

from string import ascii_lowercase

from ._style import BLUE, GREEN, INK, ORANGE, PINK, RED, VIOLET, YELLOW, picture
from ._type import ANDIKA

PAINTS = [RED, YELLOW, BLUE, ORANGE, GREEN, PINK, VIOLET]
# The picture sizes of 0 to 20.
NUMERALS = [
    (87, 110), (54, 108), (73, 107), (73, 110), (87, 110), (79, 112), (77, 112),
    (87, 110), (78, 110), (80, 113), (130, 111), (108, 108), (127, 111), (127, 111),
    (141, 111), (133, 112), (131, 112), (141, 111), (132, 111), (134, 113), (160, 111),
]  # fmt: skip


def sticker(outline, width, height, baseline, paint, border=8):
    """The rim follows the silhouette alone: in a small counter it would close the hole."""
    glyph = outline.placed(width / 2, baseline, widest=width - 2 * border - 0.5)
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


def pictures():
    made = {}
    for index, letter in enumerate(ascii_lowercase):
        paint = PAINTS[index % len(PAINTS)]
        made[f"{letter}.png"] = sticker(ANDIKA.line(letter.upper(), 109), 108, 108, 87.5, paint)
        made[f"l{letter}.png"] = sticker(ANDIKA.line(letter, 90), 108, 108, 78.6, paint, border=7)
    for number, (width, height) in enumerate(NUMERALS):
        numeral = ANDIKA.packed(str(number), 120, gap=9)
        made[f"{number}.png"] = sticker(numeral, width, height, height / 2 + 42.8, PAINTS[number % len(PAINTS)])
    return made
