"""Bowls and plates, and what lies in them."""

from dataclasses import dataclass

from .colours import BLUE, CHINA, WHITE, darker, ink, lighter, mix
from .forms import form, glow, ground_shadow, streak
from .paint import clip, fill, flatten, linear, outline, stroke
from .shapes import Shape, arc, circle, curve, ellipse, path, polar, ring, seeded, symmetric

__all__ = ["Vessel", "heap", "liquid", "mound", "plate"]


@dataclass(frozen=True)
class Vessel:
    """A bowl, pot or tin seen from the front and above, in halves to go round its contents."""

    x: float  # the centre of the opening
    y: float
    rx: float  # the opening's radii, over the rim
    ry: float
    depth: float  # from the centre of the opening down to the lowest point of the body
    colour: str
    base: float = 0  # 0 is a round bowl; otherwise the flat base's width, as a share of the top's
    foot: float = 0  # how far a foot ring shows below the body
    rim: float = 9
    rim_colour: str = WHITE
    inside: str = None
    line: float = 3.5

    @property
    def opening(self):
        return ellipse(self.x, self.y, self.rx - self.rim, self.ry - self.rim)

    @property
    def body(self):
        """The outer wall below the near rim."""
        x, y, rx, low = self.x, self.y, self.rx, self.y - self.depth
        if self.base:
            base_ry = self.ry * self.base
            wall = arc(x, low + base_ry, rx * self.base, base_ry, 360, 180)
        else:
            belly = f"C{x + rx} {y - self.depth * 0.6} {x + rx * 0.62} {low} {x} {low}"
            wall = Shape(symmetric(path(f"M{x + rx} {y} {belly}"), x).points[:-1])
        return Shape(arc(x, y, rx, self.ry, 180, 360).points + wall.points)

    def shadow(self):
        width = self.rx * (min(1.04, self.base + 0.16) if self.base else 0.84)
        height = self.ry * (self.base or 0.42)
        floor = self.y - self.depth - self.foot
        return ground_shadow(self.x + self.rx * 0.03, floor + height * 0.62, width, height)

    def back(self, shadow=True):
        """The whole empty vessel but for its pattern, which `front` adds."""
        inside = self.inside or lighter(self.colour, 0.8)
        x, y, rx, ry = self.x, self.y, self.rx, self.ry
        wall = linear(darker(inside, 0.16), lighter(inside, 0.35), start=(0.25, 1), end=(0.6, 0))
        floor = ellipse(x, y - ry * 0.75, rx * (self.base * 0.92 or 0.55), ry * 0.62)
        return flatten(
            [
                shadow and self.shadow(),
                self.foot and self._foot(),
                outline(self.body + ellipse(x, y, rx, ry), ink(self.colour), self.line),
                fill(self.body, self.colour),
                fill(ellipse(x, y, rx, ry), self.rim_colour),
                fill(self.opening, wall),
                clip(
                    self.opening,
                    fill(floor, lighter(inside, 0.5), 0.55),
                    streak(arc(x, y - ry * 0.14, rx * 0.82, ry * 0.76, 12, 48), rx / 26, 0.5),
                ),
                stroke(self.opening, darker(inside, 0.22), 1.5),
            ]
        )

    def front(self, *pattern):
        """The near wall and rim, with `pattern` drawn on the wall."""
        x, y, rx, ry, rim = self.x, self.y, self.rx, self.ry, self.rim
        inside = self.inside or lighter(self.colour, 0.8)
        outer, inner = arc(x, y, rx, ry, 180, 360), arc(x, y, rx - rim, ry - rim, 360, 180)
        under_rim = stroke(outer.moved(0, -2), darker(self.colour, 0.3), rim, 0.35)
        drop = (self.depth - ry) * 0.3
        shine = streak(arc(x, y - drop, rx * 0.93, ry * 0.95, 198, 216), rx / 24)
        wall = form(self.body, self.colour, pattern, under_rim, shine, line=0, shine=0)
        return flatten(
            [
                wall,
                stroke(outer, ink(self.colour), 2.5, 0.55),
                fill(Shape(outer.points + inner.points), self.rim_colour),
                stroke(inner, darker(inside, 0.22), 1.5),
            ]
        )

    def around(self, count, drop=0.5):
        """Places for a pattern across the wall, `drop` of the way down: (x, y, foreshortening)."""
        narrowing = 1 - (1 - self.base) * drop if self.base else 1 - 0.3 * drop**1.5
        for i in range(count):
            angle = 180 + 180 * (i + 0.5) / count
            x, y = polar(self.x, self.y, angle, self.rx * narrowing, self.ry)
            facing = -polar(0, 0, angle, 1)[1]
            yield x, y - (self.depth - self.ry) * drop, 0.45 + 0.55 * facing

    def _foot(self):
        rx, ry = self.rx * 0.44, self.ry * 0.3
        y = self.y - self.depth - self.foot + ry
        lip = arc(self.x, y, rx, ry, 180, 360).points
        shape = Shape([(self.x - rx * 0.88, y + ry), *lip, (self.x + rx * 0.88, y + ry)])
        return form(shape, darker(self.colour, 0.12), light="column", line=self.line, shine=0)


def liquid(x, y, rx, ry, colour, *details):
    """The still surface of a liquid, with `details` floating in it."""
    surface = ellipse(x, y, rx, ry)
    paint = linear(darker(colour, 0.1), (0.35, colour), lighter(colour, 0.25))
    meniscus = stroke(surface, lighter(colour, 0.55), min(9, ry * 0.16), 0.7)
    shine = [
        streak(arc(x, y, rx * 0.8, ry * 0.72, start, end), max(2, ry / 13), 0.7)
        for start, end in ((112, 152), (160, 165))
    ]
    edge = darker(colour, 0.24)
    return form(
        surface, colour, details, meniscus, shine, paint=paint, edge=edge, line=2, shade=0, shine=0
    )


def mound(x, y, rx, height, seed=0, ry=None):
    """The shape of a heap on an oval about (x, y), peaking `height` above that point."""
    chance = seeded(seed)
    profile = [(1, 0), (0.8, 0.27), (0.5, 0.55), (0.24, 0.9)]
    sides = [
        [(x + side * rx * u, y + height * v * chance.uniform(0.9, 1.06)) for u, v in profile]
        for side in (1, -1)
    ]
    skyline = curve(*sides[0], (x, y + height), *sides[1][::-1])
    return Shape(skyline.points + arc(x, y, rx, ry or rx * 0.34, 180, 360).points)


def heap(x, y, rx, height, colour, *details, seed=0, ry=None):
    """A heap of powder; see `mound`."""
    shape = mound(x, y, rx, height, seed, ry)
    light = glow(x - rx * 0.16, y + height * 0.55, rx * 0.4, height * 0.45, WHITE, 0.45)
    slopes = [
        stroke(
            curve(*((x + rx * u * side, y + height * v) for u, v in slope)),
            darker(colour, 0.16),
            2.5,
            0.5,
        )
        for side, slope in (
            (1, [(0.2, 0.58), (0.3, 0.36), (0.46, 0.2)]),
            (-1, [(0.36, 0.3), (0.46, 0.14), (0.6, 0.04)]),
        )
    ]
    return form(shape, colour, light, slopes, details, edge=darker(colour, 0.28), line=2.5, shine=0)


def plate(x, y, rx, ry, colour=CHINA, trim=BLUE, shadow=True):
    """A plate with a dotted border. Its edge and shadow reach 8 to the right and 16 below."""
    top = ellipse(x, y, rx, ry)
    thickness = min(7, rx / 22)
    edge = mix(ink(colour), trim, 0.35)
    well = ellipse(x, y - ry * 0.02, rx * 0.7, ry * 0.68)
    dots = ring(x, y, round(rx / 10) * 2 + 10, rx * 0.86, ry * 0.85)
    hollow = linear(darker(colour, 0.12), (0.45, colour), WHITE, start=(0.3, 1), end=(0.6, 0))
    return flatten(
        [
            shadow and ground_shadow(x + 2, y - 9, rx + 6, ry + 7, 0.6),
            outline(top + top.moved(0, -thickness), edge, 3),
            fill(top.moved(0, -thickness), darker(colour, 0.2)),
            form(top, colour, line=0, shade=0, shine=0),
            fill(well, hollow),
            stroke(well, darker(colour, 0.16), 2, 0.7),
            (fill(circle(*dot, max(2, rx / 60)), lighter(trim, 0.2)) for dot in dots),
            streak(arc(x, y, rx * 0.95, ry * 0.94, 105, 160), 3, 0.9),
        ]
    )
