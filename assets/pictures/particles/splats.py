"""Splats of paint: a pool whose arms end in round drops, with loose drops between them."""

from cmath import rect
from math import radians

from ..items._style import picture

# The pool's radius, then its arms and its loose drops, each as (angle, distance from the centre, radius).
SPLATS = {
    "splat.png": (
        31,
        [(0, 52, 9), (38, 42, 6), (76, 53, 8), (118, 45, 10), (160, 55, 7), (196, 42, 7),
         (238, 51, 11), (282, 43, 6), (318, 54, 7)],
        [(36, 58, 4), (98, 57, 3), (196, 58, 4), (281, 58, 3.5), (140, 56, 2), (340, 54, 2.5)],
    ),
    "splat1.png": (
        29,
        [(10, 48, 13), (72, 42, 9), (128, 50, 11), (186, 41, 11), (246, 51, 10), (306, 42, 9)],
        [(44, 56, 5), (214, 56, 5), (160, 57, 3.5), (332, 57, 4)],
    ),
}


def at(angle, distance, sideways=0):
    point = 64 + 64j + rect(1, radians(angle)) * complex(distance, sideways)
    return f"{point.real:.1f} {point.imag:.1f}"


def splat(pool, arms, drops):
    path = f"M{at(arms[0][0], arms[0][1], -arms[0][2])}"
    for (angle, reach, size), (next_angle, next_reach, next_size) in zip(arms, arms[1:] + arms[:1]):
        half = (next_angle - angle) % 360 / 2
        valley, bend = angle + half, pool * radians(half) * 1.1
        tip = at(next_angle, next_reach, -next_size)
        path += f"A{size} {size} 0 0 1 {at(angle, reach, size)}"
        path += f"C{at(angle, reach - size, size)} {at(valley, pool, -bend)} {at(valley, pool)}"
        path += f"C{at(valley, pool, bend)} {at(next_angle, next_reach - next_size, -next_size)} {tip}"
    loose = "".join(f'<circle transform="translate({at(angle, reach)})" r="{size}"/>' for angle, reach, size in drops)
    return picture(128, 128, f'<g fill="#fff"><path d="{path}z"/>{loose}</g>')


def pictures():
    return {name: splat(*parts) for name, parts in SPLATS.items()}
