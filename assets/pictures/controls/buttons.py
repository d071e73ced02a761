"""The plain buttons, on which a label is laid."""

from ..items._style import INK, picture

# Face, lip and highlight. The recorders' faces are dark enough for white words.
YELLOW = "#FFC933", "#E59A12", "#FFF3BF"
GREY = "#E4E4EE", "#ABABC2", "#FFFFFF"
RED = "#DE3440", "#A31F33", "#FF9C9C"
RED_PRESSED = "#AE2233", "#7A1528", None
GREEN = "#23923F", "#16672F", "#93E39A"
GREEN_PRESSED = "#187033", "#0E4B23", None


def button(width, height, colours, top, bottom, radius, margin):
    """A pressed button has no highlight, and its face sinks so that the shade lies above it."""
    face, lip, highlight = colours
    body = f'x="{margin}" y="{top}" width="{width - 2 * margin}" height="{bottom - top}" rx="{radius}"'
    glint = f'<path d="M{margin + 6} {top + 14}q1.5-7 9-9" fill="none" stroke="{highlight}" stroke-width="2.6"/>'
    return picture(
        width,
        height,
        f'<clipPath id="body"><rect {body}/></clipPath><rect {body} fill="{lip}"/>'
        f'<g clip-path="url(#body)"><rect {body} fill="{face}" transform="translate(0 {-5 if highlight else 5})"/></g>'
        f'<rect {body} fill="none" stroke="{INK}" stroke-width="2.4"/>{glint if highlight else ""}',
    )


def menu_button(width, height, colours):
    """Menu rows are 50 apart, so the drawing stays lower than its picture."""
    return button(width, height, colours, top=height / 2 - 21.8, bottom=height / 2 + 23.6, radius=19, margin=width / 2 - 68)


def recorder_button(colours):
    return button(104, 44, colours, top=2, bottom=42.6, radius=15, margin=1.5)


def pictures():
    return {
        "ybutton.png": menu_button(141, 53, YELLOW),
        "greybutton.png": menu_button(139, 50, GREY),
        "recbutton1.png": recorder_button(RED),
        "recbutton2.png": recorder_button(RED_PRESSED),
        "playbutton1.png": recorder_button(GREEN),
        "playbutton2.png": recorder_button(GREEN_PRESSED),
    }
