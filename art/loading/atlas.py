"""Packs the parts of the loading animation into one picture, and lists where each one lies."""

from assets import asset
from kit import *
from loading.parts import PARTS

WIDTH, HEIGHT = 1024, 1024
GAP = 4  # keeps a scaled part from sampling its neighbour


def regions():
    """Yields (name, left, bottom, width, height), in rows from the tallest part down."""
    x = y = GAP
    next_row = 0
    for name, ((_, _, width, height), _) in sorted(PARTS.items(), key=lambda item: -item[1][0][3]):
        if x + width + GAP > WIDTH:
            x, y = GAP, next_row
        next_row = max(next_row, y + height + GAP)
        if next_row > HEIGHT:
            raise ValueError(f"no room in the atlas for {name}")
        yield name, x, y, width, height
        x += width + GAP


@picture("food_loading_screen", WIDTH, HEIGHT)
def page():
    for name, x, y, _, _ in regions():
        box, draw = PARTS[name]
        yield place(clip(rect(*box), draw()), x, y, about=box[:2])


@asset("food_loading_screen.atlas")
def atlas():
    lines = ["food_loading_screen.png", *(" ".join(map(str, region)) for region in regions())]
    return "\n".join(lines) + "\n"
