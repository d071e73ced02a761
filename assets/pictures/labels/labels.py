"""The words on buttons and links. A subject's label leads with pictures, for those who cannot read yet."""

from ..items._style import BLUE, GREEN, INK, PINK, RED, YELLOW, picture
from ..items._type import ANDIKA, QUICKSAND
from ..items.shapes import SHAPES

CREAM = "#FFF6E0"

# Icons are drawn about their own centre, within 15 units of it.
STAR = "M0-12 3.7-4.4 12-3.2 6 2.7 7.4 11 0 7-7.4 11-6 2.7-12-3.2-3.7-4.4z"
ICONS = {
    "star": f'<path d="{STAR}" fill="#FFC933"/>',
    "back": '<path d="M-11 0 0-10.5V-4.5H10V4.5H0V10.5z" fill="#fff" stroke-width="5" paint-order="stroke"/>',
    "microphone": (
        '<path d="M-9-1a9 9 0 0 0 18 0M0 8v5M-5.5 13h11" fill="none" stroke-width="2.2"/>'
        f'<rect x="-5.5" y="-14" width="11" height="18.5" rx="5.5" fill="{RED[0]}"/>'
        '<path d="M-5-7.5h4M-5-3.5h4" stroke-width="1.4"/>'
    ),
    "cheer": (
        '<path d="M-6-12H6a7 7 0 0 1 7 7V1a7 7 0 0 1-7 7H0l-8 5.5 1-5.6A7 7 0 0 1-13 1V-5a7 7 0 0 1 7-7z" fill="#fff"/>'
        f'<path d="M0 4.5C-12-3-5-11.5 0-5.5 5-11.5 12-3 0 4.5z" fill="{RED[0]}" stroke="none"/>'
    ),
    "burst": '<circle r="15" fill="#141A45" stroke="none"/><circle r="1.8" fill="#fff" stroke="none"/>'
    + "".join(
        f'<g transform="rotate({45 * ray})" stroke="{paint[0]}"><path d="M0-5v-6.5" stroke-width="2.2"/>'
        '<circle cx="4.2" cy="-10.2" r="1" fill="#fff" stroke="none"/></g>'
        for ray, paint in enumerate([YELLOW, PINK, BLUE, GREEN] * 2)
    ),
    "apps": "".join(
        f'<rect x="{x}" y="{y}" width="11" height="11" rx="3.5" fill="{paint[0]}"/>'
        for x, y, paint in [(-11.5, -11.5, RED), (0.5, -11.5, YELLOW), (-11.5, 0.5, BLUE), (0.5, 0.5, GREEN)]
    ),
    "lifebelt": (
        '<g fill="none"><circle r="8.5" stroke-width="9.5"/><circle r="8.5" stroke="#fff" stroke-width="6.5"/>'
        f'<circle r="8.5" stroke="{RED[0]}" stroke-width="6.5" stroke-dasharray="6.676" stroke-linecap="butt"'
        ' transform="rotate(22.5)"/></g>'
    ),
}


def icon(name, x, y, scale=1):
    return f'<g transform="translate({x:.2f} {y}) scale({scale})" stroke="{INK}" stroke-width="1.8">{ICONS[name]}</g>'


def inked(outline, weight=0.4):
    return f'<path d="{outline.path}" fill="{INK}" stroke="{INK}" stroke-width="{weight}"/>'


def outlined(outline, fill, edge, weight=0.5):
    return (
        f'<path d="{outline.path}" stroke="{INK}" stroke-width="{weight + 2 * edge}"/>'
        f'<path d="{outline.path}" fill="{fill}" stroke="{fill}" stroke-width="{weight}"/>'
    )


def menu(width, height, text, tracking=0.02):
    """One size and one baseline for the whole title menu, set by its lowest box."""
    word = QUICKSAND.line(text, 17.8, tracking)
    return picture(width, height, inked(word.placed(width / 2, height / 2 + 6.2, min(word.width * 0.9, width - 1.2)), 0.8))


def subject(width, height, caption, row):
    """`row` is drawn about x 0, between y 0 and 23."""
    words = QUICKSAND.line(caption, 11.5, 0.02).placed(0, 31.8)
    return picture(width, height, f'<g transform="translate({width / 2} {height / 2 - 17})">{row}{inked(words)}</g>')


def spread(things, pitch):
    return [(pitch * (index - (len(things) - 1) / 2), thing) for index, thing in enumerate(things)]


def characters(texts, pitch, size=25):
    return "".join(
        outlined(ANDIKA.packed(text, size, gap=3).placed(x, 20.3), paint[0], edge=1.3, weight=0.9)
        for (x, text), paint in zip(spread(texts, pitch), [RED, BLUE, GREEN])
    )


def shapes(*names):
    return "".join(
        f'<path transform="translate({x} 10.8) scale(.21) translate(-54 -54)" d="{SHAPES[name][1]}"'
        f' fill="{SHAPES[name][0]}" stroke="{INK}" stroke-width="7"/>'
        for x, name in spread(names, 24)
    )


def dots(*names):
    """Dabs of paint in the colours of the named shapes."""
    return "".join(
        f'<g transform="translate({x} 11)"><circle r="9" fill="{SHAPES[name][0]}" stroke="{INK}" stroke-width="1.5"/>'
        '<path d="M-5.5-1.5q.8-3.2 4-4" fill="none" stroke="#fff" stroke-width="1.6" opacity=".75"/></g>'
        for x, name in spread(names, 16)
    )


def two_lines(name, first, second):
    lines = [QUICKSAND.line(text, 14).placed(77, baseline, 88) for text, baseline in [(first, 14), (second, 29)]]
    return picture(125, 34, icon(name, 18, 17) + "".join(inked(line, 0.5) for line in lines))


def fireworks():
    return picture(125, 34, icon("burst", 17, 16.5) + inked(QUICKSAND.line("Fireworks", 18.5).placed(79, 23, 86), 0.6))


def fireworks_caption():
    count, reward = QUICKSAND.line("100", 17), QUICKSAND.line("for fireworks!", 15.5)
    return picture(
        150, 25, inked(count.placed(14, 18, 26), 0.6) + icon("star", 39, 12, 0.78) + inked(reward.placed(101, 18, 96))
    )


def back():
    word = QUICKSAND.line("Back", 26, 0.01).placed(60.5, 25.5, 58)
    return picture(93, 34, icon("back", 14, 16.5) + outlined(word, "#fff", edge=2.3, weight=1))


def link(width, height, name, text):
    """Light words with a dark edge, since fireworks burst behind them."""
    words = QUICKSAND.line(text, 24, 0.01)
    left = (width - words.width - 34) / 2
    words = words.placed(left + 34 + words.width / 2, height / 2 + 6.8)
    return picture(width, height, icon(name, left + 13, height / 2 - 0.5) + outlined(words, CREAM, edge=2))


def pictures():
    labels = {
        "learntext": menu(118, 17, "LEARN"),
        "phonetext": menu(70, 16, "PLAY"),
        "recordtext": menu(123, 14, "RECORD"),
        "infotext": menu(96, 14, "PARENTS"),
        "extrastext": menu(52, 15, "EXTRAS", tracking=-0.01),
        "letstext": subject(78, 34, "Letters", characters("ABC", 21)),
        "lletstext": subject(78, 34, "letters", characters("abc", 18, size=23)),
        "numstext": subject(75, 39, "1 to 10", characters("123", 21)),
        "numstext11": subject(123, 39, "11 to 20", characters(["11", "12", "13"], 33)),
        "shapestext": subject(103, 35, "Shapes", shapes("square", "triangle", "circle", "heart")),
        "colorstext": subject(103, 35, "Colors", dots("octagon", "triangle", "rectangle", "circle", "oval", "square")),
        "recmesstext": two_lines("microphone", "Your Own", "Messages"),
        "recpostext": two_lines("cheer", "Words of", "Praise"),
        "fireworkstext": fireworks(),
        "fireworkstext2": fireworks_caption(),
        "backtext": back(),
        "rate": link(209, 29, "star", "Rate this App"),
        "moreapps2": link(283, 33, "apps", "More of our Apps"),
        "webtext": link(305, 33, "lifebelt", "Support for our Apps"),
    }
    labels |= {f"{name}-en": labels[name] for name in ["backtext", "rate", "moreapps2", "webtext"]}
    return {f"{name}.png": svg for name, svg in labels.items()}
