"""The sprite sheets. Their rectangles must agree with the app's frame lists."""

# The puzzle's sheets have this many pixels to one unit of the bulldozer's drawing.
PUZZLE_ZOOM = 2.25


def part(name, transform="", turned=False):
    return f'<use href="_parts.svg#{name}" transform="{transform or "scale(1)"}" stroke-dashoffset="{6 * turned}"/>'


def sheet(width, height, ink, frames):
    body = "".join(f'<g transform="translate({x} {y})">{drawing}</g>' for x, y, drawing in frames)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" stroke="#2B2140" '
        f'stroke-width="{ink}" stroke-linejoin="round" stroke-linecap="round">{body}</svg>'
    )


def view(left, top, drawing, zoom=1):
    """Puts the drawing's point (left, top) at the frame's corner."""
    return f'<g transform="scale({zoom}) translate({-left} {-top})">{drawing}</g>'


def lane_tracks(turned):
    return view(-38.36, 55.57, part("dozer-tracks", turned=turned) + part("dozer-blade"))


def puzzle_tracks(turned):
    return view(1.58, 85.47, part("dozer-tracks", turned=turned), PUZZLE_ZOOM)


def puzzle_arm(lift):
    return view(-42.87, 29.17, part("dozer-blade", f"rotate({lift} 60 76)"), PUZZLE_ZOOM)


def puzzle_eyes(closed=0.0, gaze=-1):
    if closed == 1:
        drawing = '<path d="M-11 1q5 5 9.5 0M1.5 1q5 5 9.5 0" fill="none" stroke-width="1.8"/>'
    else:
        squint = f"translate(0 {2 * closed}) scale(1 {1 - closed})"
        drawing = f'<g transform="{squint}">{part("whites")}{part("pupils", f"translate({gaze})")}</g>'
    return f'<g transform="translate(29 29) scale({PUZZLE_ZOOM})">{drawing}</g>'


def jackhammer(lift):
    drawing = part("builder-legs") + part("hammer-bit", f"translate(0 {-lift * 1.5})")
    drawing += part("hammer", f"translate(0 {-lift / 2})") + part("chips", f"translate(0 {-lift})")
    return view(-8, 20, drawing)


def vibratory_wheels(angle, shake=0):
    drum = part("roller-drum", f"translate(46 {156 - shake}) rotate({angle})")
    beam = '<rect x="36" y="148" width="74" height="16" rx="8" fill="#FF9A2E"/><circle cx="46" cy="156" r="10" fill="#FFC933"/>'
    return view(-3, 114, drum + beam + part("roller-tyre", f"translate(228 156) rotate({angle})"))


def road_drum(centre, angle):
    return part("roller-drum", f"translate({centre} 42) rotate({angle})")


def road_tyre(angle):
    # Smaller than its frame, so that it stands on the same ground as the drum.
    return f'<g stroke-width="5.6">{part("roller-tyre", f"translate(33 28.5) scale(.67) rotate({angle})")}</g>'


def pictures():
    return {
        "bulldozertiresmini.png": sheet(176, 150, 2.8, [(2, 2, lane_tracks(False)), (2, 76, lane_tracks(True))]),
        "bulldozertires@2x.png": sheet(308, 206, 2.8, [(2, 2, puzzle_tracks(False)), (2, 104, puzzle_tracks(True))]),
        "bulldozerarm@2x.png": sheet(776, 232, 2.8, [(2 + 258 * i, 2, puzzle_arm(7 * i)) for i in range(3)]),
        "eye@2x.png": sheet(178, 178, 2.8, [
            (0, 120, puzzle_eyes(closed=0.2)),
            (0, 0, puzzle_eyes(closed=0.45)),
            (60, 0, puzzle_eyes(closed=0.7)),
            (60, 60, puzzle_eyes(closed=1)),
            (0, 59, puzzle_eyes()),
            (60, 120, puzzle_eyes(gaze=0)),
            (120, 0, puzzle_eyes(gaze=0.8)),
            (120, 59, puzzle_eyes(gaze=1.6)),
        ]),
        "jacks.png": sheet(286, 310, 3.6, [
            (2, 2, jackhammer(0)),
            (144, 2, jackhammer(2)),
            (2, 156, jackhammer(5)),
            (144, 156, jackhammer(8)),
        ]),
        "vibratorys.png": sheet(512, 512, 4, [
            (2, 260, vibratory_wheels(0, shake=1)),
            (2, 174, vibratory_wheels(0, shake=-1)),
            (2, 88, vibratory_wheels(0)),
            (2, 2, vibratory_wheels(-45)),
        ]),
        "roadrollers.png": sheet(256, 256, 4, [
            (2, 138, road_drum(41.5, 0)),
            (89, 2, road_drum(43.5, -30)),
            (2, 2, road_drum(43.5, -60)),
            (176, 70, road_tyre(0)),
            (176, 2, road_tyre(-45)),
        ]),
    }
