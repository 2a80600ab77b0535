"""Reads SVG path data (M L H V C S Q Z, in either case) into runs of points."""

import math
import re

_NUMBERS_TAKEN = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4}
_NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?"


def bezier(*controls):
    """Points along a Bezier curve of any degree, leaving out the first."""
    length = sum(map(math.dist, controls, controls[1:]))
    steps = max(6, min(32, round(length / 4)))
    for step in range(1, steps + 1):
        t, points = step / steps, controls
        while len(points) > 1:
            points = [
                (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
                for (x0, y0), (x1, y1) in zip(points, points[1:])
            ]
        yield points[0]


def _commands(data):
    for letter, text in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", data):
        if letter in "Zz":
            yield "Z", []
            continue
        numbers = [float(number) for number in re.findall(_NUMBER, text)]
        count = _NUMBERS_TAKEN.get(letter.upper())
        if not count or len(numbers) % count:
            raise ValueError(f"cannot read the path command {letter}{text}")
        for start in range(0, len(numbers), count):
            yield letter, numbers[start : start + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def read(data):
    runs, (x, y), handle = [], (0, 0), (0, 0)
    for letter, numbers in _commands(data):
        command = letter.upper()
        ox, oy = (x, y) if letter.islower() else (0, 0)
        points = [(ox + px, oy + py) for px, py in zip(numbers[::2], numbers[1::2])]
        if command == "H":
            points = [(ox + numbers[0], y)]
        elif command == "V":
            points = [(x, oy + numbers[0])]
        elif command == "S":
            points.insert(0, (2 * x - handle[0], 2 * y - handle[1]))
        elif command == "Z":
            points = [runs[-1][0]]
        elif command == "M":
            runs.append([])
        runs[-1] += bezier((x, y), *points) if len(points) > 1 else points
        x, y = points[-1]
        handle = points[-2] if command in "CS" else (x, y)
    return runs
