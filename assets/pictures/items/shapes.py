"""The ten shapes. They also teach the colours, so each is one flat colour."""

from math import cos, radians, sin

from ._style import INK, REACH, picture


def polygon(corners, radii, turn=0, centre_y=54):
    """Corners evenly round the centre, taking the radii in turn."""
    points = []
    for corner in range(corners):
        angle, radius = radians(turn + 360 * corner / corners), radii[corner % len(radii)]
        points.append(f"{54 + radius * sin(angle):.2f} {centre_y - radius * cos(angle):.2f}")
    return "M" + "L".join(points) + "z"


SHAPES = {
    "circle": ("#2FBF3F", "M9 54a45 45 0 0 1 90 0a45 45 0 0 1-90 0z"),
    "square": ("#9B45E0", "M13 13h82v82H13z"),
    "triangle": ("#FF8A1A", "M54 13 99.5 94H8.5z"),
    "rectangle": ("#FFE01F", "M8.5 28h91v52h-91z"),
    "oval": ("#1F6BFF", "M8.5 54a45.5 30 0 0 1 91 0a45.5 30 0 0 1-91 0z"),
    "octagon": ("#EB2028", polygon(8, [48.5], turn=22.5)),
    "heart": ("#FF8FC4", "M54 97C38 83 9 64 9 38 9 10 44 4 54 30 64 4 99 10 99 38 99 64 70 83 54 97z"),
    "crescent": ("#111111", "M87 18A45 45 0 1 0 87 90A36.5 36.5 0 1 1 87 18z"),
    "diamond": ("#FFFFFF", "M54 8.5 87 54 54 99.5 21 54z"),
    "starshape": ("#9A9A9A", polygon(10, [48, 22.5], centre_y=58)),
}


# The outlines above fill their box. Drawn smaller about its middle, with the rim kept as wide, the widest of them,
# the star with its half-width of 45.7, keeps its ink within the reach.
RIM = 8
SCALE = (REACH - RIM) / 45.7


def pictures():
    return {
        f"{name}.png": picture(
            108,
            108,
            f'<g transform="translate(54 54) scale({SCALE:.4f}) translate(-54 -54)">'
            f'<path d="{path}" stroke="#fff" stroke-width="{2 * RIM / SCALE:.2f}"/>'
            f'<path d="{path}" stroke="{INK}" stroke-width="{7 / SCALE:.2f}"/><path d="{path}" fill="{colour}"/></g>',
        )
        for name, (colour, path) in SHAPES.items()
    }
