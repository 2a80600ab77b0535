"""Geometry without colour. A shape is runs of points, so it can be measured, moved and joined."""

import math
import random

from . import pathdata

__all__ = """Shape arc blob capsule circle curve drop ellipse heart leaf lerp line path polar
    polygon rect ring scallop scatter seeded smooth sparkle star symmetric""".split()


def _area(run):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(run, run[1:] + run[:1])) / 2


class Shape:
    """Has `left`, `right`, `bottom`, `top`, `width`, `height` and `centre`."""

    def __init__(self, *runs):
        self.runs = [list(run) for run in runs]
        self.points = [point for run in self.runs for point in run]
        xs, ys = zip(*self.points)
        self.left, self.right, self.bottom, self.top = min(xs), max(xs), min(ys), max(ys)
        self.width, self.height = self.right - self.left, self.top - self.bottom
        self.centre = self.at(0.5, 0.5)

    def __str__(self):
        return "".join("M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in run) for run in self.runs)

    def __add__(self, other):
        """Both as one shape, with one outline round them."""
        return Shape(*self._anticlockwise(), *other._anticlockwise())

    def __sub__(self, hole):
        """With a hole, which must lie wholly inside; `erase` cuts across an edge."""
        return Shape(*self._anticlockwise(), *(run[::-1] for run in hole._anticlockwise()))

    def _anticlockwise(self):
        outer = max(map(_area, self.runs), key=abs)
        return self.runs if outer >= 0 else [run[::-1] for run in self.runs]

    def at(self, across, up):
        """The point at these fractions of the shape's box."""
        return self.left + self.width * across, self.bottom + self.height * up

    def contains(self, x, y):
        winding = 0
        for run in self.runs:
            for (x0, y0), (x1, y1) in zip(run, run[1:] + run[:1]):
                if (y0 <= y) != (y1 <= y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                    winding += 1 if y1 > y0 else -1
        return winding != 0

    def mapped(self, function):
        """Every point put through `function(x, y) -> (x, y)`."""
        return Shape(*([function(x, y) for x, y in run] for run in self.runs))

    def moved(self, dx, dy):
        return self.mapped(lambda x, y: (x + dx, y + dy))

    def scaled(self, sx, sy=None, about=None):
        (cx, cy), sy = about or self.centre, sx if sy is None else sy
        return self.mapped(lambda x, y: (cx + (x - cx) * sx, cy + (y - cy) * sy))

    def grown(self, margin):
        """Stretched until its box is `margin` larger on every side; negative shrinks it."""
        return self.scaled(1 + 2 * margin / self.width, 1 + 2 * margin / self.height)

    def inset(self, margin):
        """The edge moved evenly inwards, by less than the radius of its tightest bend."""

        def shifted(run):
            run = [p for p, q in zip(run, run[1:] + run[:1]) if math.dist(p, q) > 0.01]
            for a, p, b in zip(run[-1:] + run, run, run[1:] + run[:1]):
                before, after = math.dist(a, p), math.dist(p, b)
                dx, dy = ((p[i] - a[i]) / before + (b[i] - p[i]) / after for i in (0, 1))
                k = margin / (math.hypot(dx, dy) or 1)
                yield p[0] - dy * k, p[1] + dx * k

        runs = [list(shifted(run)) for run in self._anticlockwise()]
        return Shape(*(run + run[:1] for run in runs))

    def turned(self, degrees, about=None):
        """Turned clockwise. Unlike with `place`, a form of it is still lit from the upper left."""
        cx, cy = about or self.centre
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return self.mapped(
            lambda x, y: (
                cx + (x - cx) * cos + (y - cy) * sin,
                cy - (x - cx) * sin + (y - cy) * cos,
            )
        )

    def mirrored(self, axis_x):
        return self.mapped(lambda x, y: (2 * axis_x - x, y))

    def cut(self, start, end):
        """What lies to the left of the endless line from `start` towards `end`."""
        (ax, ay), (bx, by) = start, end

        def side(point):
            return (bx - ax) * (point[1] - ay) - (by - ay) * (point[0] - ax)

        def kept(run):
            for p, q in zip(run, run[1:] + run[:1]):
                if side(p) >= 0:
                    yield p
                if (side(p) >= 0) != (side(q) >= 0):
                    yield lerp(p, q, side(p) / (side(p) - side(q)))

        return Shape(*filter(None, (list(kept(run)) for run in self.runs)))

    def within(self, left=-1e4, right=1e4, bottom=-1e4, top=1e4):
        """The part inside these limits: a slice."""
        upright = self.cut((left, 1), (left, 0)).cut((right, 0), (right, 1))
        return upright.cut((0, bottom), (1, bottom)).cut((1, top), (0, top))


def lerp(a, b, t):
    """Part of the way between two numbers or two points."""
    return tuple(lerp(p, q, t) for p, q in zip(a, b)) if isinstance(a, tuple) else a + (b - a) * t


def polar(x, y, degrees, rx, ry=None):
    """A point on an ellipse: 0 is to the right, 90 above, 270 below."""
    angle = math.radians(degrees)
    return x + rx * math.cos(angle), y + (rx if ry is None else ry) * math.sin(angle)


def ring(x, y, count, rx, ry=None, start=90):
    """Evenly spaced points round an ellipse."""
    return [polar(x, y, start + 360 * i / count, rx, ry) for i in range(count)]


def path(data):
    """SVG path data with y up: M L H V C S Q Z, in either case."""
    return Shape(*pathdata.read(data))


def line(*points):
    return Shape(points)


def arc(x, y, rx, ry, start, end):
    """Part of an ellipse: 0 to 180 is the far half of a rim, 180 to 360 the near half."""
    steps = max(4, round(abs(end - start) / 360 * min(160, 32 + max(rx, ry))))
    return Shape(polar(x, y, lerp(start, end, i / steps), rx, ry) for i in range(steps + 1))


def ellipse(x, y, rx, ry):
    return arc(x, y, rx, ry, 0, 360)


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rect(left, bottom, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    x0, x1, y0, y1 = left + r, left + width - r, bottom + r, bottom + height - r
    corners = [(x1, y1, 0), (x0, y1, 90), (x0, y0, 180), (x1, y0, 270)]
    points = [point for x, y, a in corners for point in arc(x, y, r, r, a, a + 90).points]
    return Shape(points + points[:1])


def capsule(start, end, radius, end_radius=None):
    """A rod with round ends, which may taper."""
    r = radius if end_radius is None else end_radius
    heading = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    points = arc(*start, radius, radius, heading + 90, heading + 270).points
    points += arc(*end, r, r, heading - 90, heading + 90).points
    return Shape(points + points[:1])


def polygon(*corners, radius=0):
    """Straight sides, each corner rounded off over `radius`."""
    points = []
    for i, corner in enumerate(corners):
        enter, leave = (
            lerp(corner, other, min(0.5, radius / (math.dist(corner, other) or 1)))
            for other in (corners[i - 1], corners[(i + 1) % len(corners)])
        )
        points += [enter, *pathdata.bezier(enter, corner, leave)] if radius else [corner]
    return Shape(points + points[:1])


def _spline(knots):
    points = [knots[1]]
    for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:]):
        leave = b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6
        enter = c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6
        points += pathdata.bezier(b, leave, enter, c)
    return Shape(points)


def curve(*points):
    """An open, smooth line through the points."""
    return _spline([points[0], *points, points[-1]])


def smooth(*points):
    """A closed, smooth outline through the points."""
    return _spline([points[-1], *points, *points[:2]])


def symmetric(half, axis_x):
    """A closed outline from one side of it, drawn from end to end."""
    return Shape(half.points + half.mirrored(axis_x).points[::-1] + half.points[:1])


def seeded(seed):
    """A random generator that gives the same numbers in every bake."""
    return random.Random(seed)


def blob(x, y, rx, ry, seed=0, wobble=0.1, lobes=9):
    """An uneven ellipse: a puddle, a lump of dough."""
    chance = seeded(seed)
    sizes = [1 + chance.uniform(-wobble, wobble) for _ in range(lobes)]
    return smooth(*(polar(x, y, 360 * i / lobes, rx * k, ry * k) for i, k in enumerate(sizes)))


def scallop(x, y, rx, ry, count, depth):
    """An ellipse edged with round bumps that reach out to rx and ry."""
    points = []
    for step in range(count * 12 + 1):
        k = 1 - depth / rx * (1 - abs(math.sin(math.pi * step / 12)))
        points.append(polar(x, y, 30 * step / count, rx * k, ry * k))
    return Shape(points)


def star(x, y, radius, points=5, inner=0.52, rounding=0.16):
    radii = [radius, radius * inner] * points
    corners = (polar(x, y, 90 + 180 * i / points, r) for i, r in enumerate(radii))
    return polygon(*corners, radius=radius * rounding)


def sparkle(x, y, radius):
    return star(x, y, radius, points=4, inner=0.28, rounding=0.14)


def _unit(half, x, y, size):
    return symmetric(path(half), 0).scaled(size / 100, about=(0, 0)).moved(x, y)


def heart(x, y, radius):
    return _unit("M0 48 C22 108 100 92 100 28 C100 -22 40 -62 0 -90", x, y, radius)


def drop(x, y, radius):
    """Its round part is centred on (x, y); its tip is two radii above."""
    return _unit("M0 200 C30 130 100 70 100 0 C100 -56 56 -100 0 -100", x, y, radius)


def leaf(start, end, width):
    """Pointed at both ends."""
    (mx, my), k = lerp(start, end, 0.45), width / math.dist(start, end)
    dx, dy = (start[1] - end[1]) * k, (end[0] - start[0]) * k
    there = pathdata.bezier(start, (mx + dx, my + dy), end)
    return Shape([start, *there, *pathdata.bezier(end, (mx - dx, my - dy), start)])


def scatter(shape, count, seed=0, gap=0):
    """Up to `count` points inside a shape, `gap` apart or more, the farthest (highest) first."""
    chance, points = seeded(seed), []
    for _ in range(count * 40):
        point = shape.at(chance.random(), chance.random())
        apart = not gap or all(math.dist(point, other) >= gap for other in points)
        if apart and shape.contains(*point):
            points.append(point)
            if len(points) == count:
                break
    return sorted(points, key=lambda point: -point[1])
