"""Text as outlines, so that it can be measured and fitted exactly into a picture."""

from fontTools.misc.transform import Transform
from fontTools.pens.areaPen import AreaPen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen, replayRecording
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont


class Outline:
    """Closed contours in picture units, y downwards, the baseline at y 0 until moved."""

    def __init__(self, contours, transform=Transform()):
        self.contours, self.transform = contours, transform
        self.left, self.top, self.right, self.bottom = self._draw(BoundsPen(None), contours).bounds
        self.width = self.right - self.left

    def _draw(self, pen, contours):
        for contour in contours:
            replayRecording(contour, TransformPen(pen, self.transform))
        return pen

    def _path(self, contours):
        return self._draw(SVGPathPen(None, lambda number: f"{round(number, 2):g}"), contours).getCommands()

    def placed(self, centre, baseline, widest=float("inf")):
        """Centred on x, and narrowed if it is wider than `widest`."""
        squeeze = min(1, widest / self.width)
        move = Transform(squeeze, 0, 0, 1, centre - squeeze * (self.left + self.right) / 2, baseline)
        return Outline(self.contours, move.transform(self.transform))

    def narrowed(self, factor):
        return Outline(self.contours, Transform(factor, 0, 0, 1, 0, 0).transform(self.transform))

    @property
    def path(self):
        return self._path(self.contours)

    @property
    def silhouette(self):
        """The path without its counters."""
        return self._path([contour for contour in self.contours if self._draw(AreaPen(), [contour]).value > 0])


class Face:
    def __init__(self, file, alternates=None, kerning=None):
        font = TTFont(f"/usr/share/fonts/truetype/{file}")
        self.glyphs = font.getGlyphSet()
        self.em = font["head"].unitsPerEm
        self.names = {chr(code): name for code, name in font.getBestCmap().items()} | (alternates or {})
        self.kerning = kerning or {}

    def _contours(self, character, x):
        pen = DecomposingRecordingPen(self.glyphs)
        self.glyphs[self.names[character]].draw(TransformPen(pen, (1, 0, 0, 1, x, 0)))
        contour = []
        for step in pen.value:
            contour.append(step)
            if step[0] == "closePath":
                yield contour
                contour = []

    def line(self, text, size, tracking=0):
        """Text spaced by the font's advances; tracking and kerning are in ems."""
        contours, x = [], 0
        for index, character in enumerate(text):
            contours += self._contours(character, x)
            x += self.glyphs[self.names[character]].width
            x += self.em * (tracking + self.kerning.get(text[index : index + 2], 0))
        return Outline(contours, Transform().scale(size / self.em, -size / self.em))

    def packed(self, text, size, gap):
        """Text with exactly `gap` units between the characters' own edges."""
        contours, x = [], 0
        for character in text:
            glyph = Outline(list(self._contours(character, 0)))
            contours += self._contours(character, x - glyph.left)
            x += glyph.width + gap * self.em / size
        return Outline(contours, Transform().scale(size / self.em, -size / self.em))


# The 1 without a foot is the one that children write, and it fits its narrow picture.
ANDIKA = Face("andika/Andika-Bold.ttf", alternates={"1": "one.NoBase", "l": "l.TailL"})
QUICKSAND = Face(
    "quicksand/Quicksand-Bold.ttf",
    kerning={"AY": -0.09, "PA": -0.07, "LA": 0.01, "RA": 0.01, "Pa": -0.02, "Yo": -0.08, "Re": -0.015, "Po": -0.02},
)
