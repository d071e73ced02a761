"""What the items and the labels share."""

INK = "#2B2140"
# How far an item's ink may reach from the middle of its picture. A full strip row shows its pictures at 0.42, the
# outermost 20 units from the screen's edges, so anything wider would be cut off.
REACH = 44

# Each paint is a fill and its shade.
RED = "#FF5A5F", "#E23A4A"
ORANGE = "#FF9A2E", "#EE7612"
YELLOW = "#FFDA3D", "#F5B014"
GREEN = "#7BDD55", "#4CB840"
BLUE = "#56BEFF", "#2E95EC"
VIOLET = "#C28CFF", "#A064EE"
PINK = "#FF8FC4", "#F264A8"


def picture(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"'
        f' stroke-linejoin="round" stroke-linecap="round">{body}</svg>'
    )
