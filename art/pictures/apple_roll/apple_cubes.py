"""Diced apple, from raw to caramelised."""

from kit import *

# Side, top and outline at each stage of cooking.
RAW = "#fbefc8", "#fffef4", "#b99a4e"
HALF_COOKED = "#fbcb62", "#ffe9a3", "#b9782a"
CARAMELISED = "#eb9c35", "#ffcb66", "#94501c"

TURNS = (-14, 8, 24, -30, -2)


def apple_cube(x, y, variant, stage=RAW, size=45):
    side, top, edge = stage
    turn, squash = TURNS[variant], (1, 0.9, 1.05)[variant % 3]
    body = cube(x, y, size, side, turn, top, squash)
    yield body.replace(ink(side), edge)
    if stage is not RAW:
        spice = 9 if stage is CARAMELISED else 5
        yield specks(circle(x, y, size * 0.36), spice, CINNAMON, 1.1, seed=variant, opacity=0.8)
    yield gloss(x - size * 0.1, y + size * 0.26, size * 0.17, size * 0.07, turn - 10, 0.9)
    yield stage is CARAMELISED and glint(x - size * 0.3, y - size * 0.06, size * 0.045)


@picture("AF_screen2_apple_pices_{1..5}", 56, 56, stage=RAW)
@picture("AF_screen2_apple_pices_{1..5}_1", 56, 56, stage=HALF_COOKED)
@picture("AF_screen2_apple_pices_{1..5}_2", 56, 56, stage=CARAMELISED)
def apple_piece(number, stage):
    yield apple_cube(28, 28, number - 1, stage)
