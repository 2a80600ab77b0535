"""The little gas burner and the pot that stands on it."""

from kit import *

# Seen well from above, so that what is dropped in from a spout falls inside its back rim.
POT = Vessel(222, 200, rx=175, ry=97, depth=146, colour=TEAL, base=0.91, inside="#e3f4f3")
BURNER = 227, 158  # under the pot, in the stove's canvas
IRON = "#56607c"


@picture("BP_screen2_stove1", 448, 240)
def stove():
    top = polygon((14, 84), (434, 84), (398, 232), (50, 232), radius=22)
    panel = rect(14, 16, 420, 92, 20)
    ticks = (fill(circle(*polar(224, 54, angle, 41), 3), WHITE) for angle in (30, 0, 330))
    vents = (
        stroke(line((x, 38), (x, 66)), darker(RED, 0.25), 6)
        for left in (52, 342)
        for x in range(left, left + 60, 18)
    )
    yield ground_shadow(226, 22, 222, 22, 0.5)
    yield (form(rect(x, 5, 50, 22, 8), IRON, light="column") for x in (44, 354))
    yield form(panel, lighter(RED, 0.12), vents, ticks, light="roll", shine=0)
    yield form(drop(283, 49, 8), YELLOW, line=1.5)
    yield form(top.within(bottom=90), CREAM, light="flat", edge=ink(RED), shade=5)
    yield form(ellipse(*BURNER, 164, 60), STEEL, light="flat", shade=0, shine=0)
    yield form(ellipse(*BURNER, 132, 48), IRON, shade=0, shine=0)


def _flame(x, y, height, lean):
    def tongue(size):
        return drop(0, 33, 33).scaled(size * 0.0095, size / 100, about=(0, 0)).turned(lean, (0, 0))

    yield fill(tongue(height).moved(x, y), linear(RED, ORANGE, GOLD))
    yield fill(tongue(height * 0.68).moved(x, y), linear(YELLOW, CREAM))
    yield fill(tongue(height * 0.3).moved(x, y), BLUE)


@picture("BP_screen2_stove{2..4}", 448, 240)
def flames(frame):
    """They grow towards the sides, where the pot's base curves up and away from them."""
    chance = seeded(frame)
    yield glow(BURNER[0], 140, 190, 54, ORANGE, 0.8)
    for aside in range(84, -1, -12):
        for side in (-1, 1) if aside else (1,):
            x, y = polar(*BURNER, 270 + side * aside, 146, 56)
            height = (44 + aside * 0.2) * chance.uniform(0.8, 1.15)
            yield _flame(x, y, height, side * aside * 0.28 + chance.uniform(-7, 7))


@picture("BP_screen2_stove5", 448, 240)
def grate():
    for angle in (203, 246, 294, 337):
        foot, (x, y) = polar(*BURNER, angle, 168, 64), polar(*BURNER, angle, 158, 58)
        yield rod(curve(foot, (x, y + 38), (lerp(x, BURNER[0], 0.25), y + 54)), IRON, 7, 2)


@picture("BP_screen2_stove6", 72, 72)
def knob():
    yield form(circle(36, 36, 29), CREAM, edge=ink(RED), shine=0)
    yield form(rect(28, 10, 16, 52, 8), GOLD, light="column")
    yield fill(circle(36, 54, 4), RED)


@picture("BP_screen2_boil_bowl_back", 444, 356)
def pot_back():
    """No shadow: it is drawn over the flames."""
    handle = curve((60, 214), (22, 212), (14, 190), (28, 170), (62, 166))
    yield rod(handle, GOLD, 14, 3), rod(handle.mirrored(POT.x), GOLD, 14, 3)
    yield POT.back(shadow=False)


@picture("BP_screen2_boil_bowl_frant", 444, 356)
def pot_front():
    def daisy(x, y, facing):
        petals = (fill(circle(*spot, 6), WHITE) for spot in ring(0, 0, 5, 8.5))
        return place([petals, fill(circle(0, 0, 5), GOLD)], x, y, scale=(facing, 1))

    yield POT.front(daisy(*spot) for spot in POT.around(7, drop=0.54))
