"""The custard: its powder, its stages in the mixing bowl and in the pot, and its vanilla."""

from kit import *
from pictures.bread_pudding.morsels import afloat

POWDER = "#ffd45e"
HEAP = "#ffdf7e"  # the powder in a heap, paler than its wet edges
THIN_CUSTARD = "#fff0b8"
VANILLA = "#a85a24"
IN_BOWL = 160, 85, 155, 74  # the surface in the mixing bowl: x, y, rx, ry
IN_POT = 165, 73, 158, 84  # below the pot's rim, its near edge hidden behind the wall


def _spiral(surface, start, turns, inner=0.12, outer=0.86):
    x, y, rx, ry = surface
    steps = round(turns * 60)
    reach = (lerp(inner, outer, i / steps) for i in range(steps + 1))
    return Shape(polar(x, y + 6, start + 6 * i, rx * k, ry * k * 0.9) for i, k in enumerate(reach))


def _ribbon(course, width):
    """A line that swells in its middle and tapers to nothing at both ends."""
    last = len(course.points) - 1
    swell = [width * 2 * i / last * (1 - i / last) for i in range(last + 1)]
    upper = [(x, y + k) for (x, y), k in zip(course.points, swell)]
    lower = [(x, y - k) for (x, y), k in zip(course.points, swell)]
    return Shape(upper + lower[::-1])


def _spoon_trail(surface, colour, depth):
    for start in (20, 200):
        course = _spiral(surface, start, 1.05)
        yield fill(_ribbon(course, 9), darker(colour, 0.2), depth)
        yield fill(_ribbon(course.moved(0, 5), 6), lighter(colour, 0.7), 0.8)


def _streaks(surface, colour, width, opacity):
    for start in (80, 200, 320):
        yield fill(_ribbon(_spiral(surface, start, 0.75, 0.2), width), colour, opacity)


def _floating(surface, count, seed):
    x, y, rx, ry = surface
    return scatter(ellipse(x, y + 8, rx * 0.82, ry * 0.7), count, seed, gap=26)


def _bubbles(surface, count, colour, seed):
    chance = seeded(seed)
    for x, y in _floating(surface, count, seed):
        r = chance.uniform(4, 9)
        dome = Shape(arc(x, y, r, r, 0, 180).points + arc(x, y, r, r * 0.45, 180, 360).points)
        yield form(dome, lighter(colour, 0.3), edge=darker(colour, 0.22), line=1.2, shine=1)


def _lumps(count, size, colour, seed):
    for i, (x, y) in enumerate(_floating(IN_BOWL, count, seed)):
        lump = blob(x, y, size * (1 + i % 3 * 0.25), size * 0.7, i, 0.16)
        yield fill(lump.grown(4).moved(1, -2), darker(colour, 0.1), 0.35)
        yield form(lump, colour if i % 3 else BUTTER, edge=darker(colour, 0.22), line=1.3)


@picture("BP_screen1_bowl_milk", 320, 170)
def milk():
    ripples = (stroke(ellipse(172, 90, r, r * 0.42), "#e9e6e0", 2.5, 0.8) for r in (30, 62, 96))
    yield liquid(*IN_BOWL, MILK, ripples)


def _clump(x, y, size, seed):
    """A little raft of powder floating on the milk, its edge going dark where it is wet."""
    shape = blob(x, y, size, size * 0.5, seed, 0.25, 7)
    yield fill(shape.grown(2.5), darker(POWDER, 0.12), 0.55)
    grains = specks(shape, round(size), [CREAM, GOLD], 0.9, seed=seed)
    yield form(shape, POWDER, grains, edge=darker(POWDER, 0.25), line=1.2, shade=2, shine=0.5)


@picture("BP_screen1_bowl_custard_powder", 320, 170)
def powder_heap():
    """A soft, rounded heap of powder sitting in the milk and soaking in at its foot."""
    x, y = 128, 84
    yield specks(ellipse(x, y - 2, 112, 44), 140, [POWDER, GOLD], 1.5, seed=1, opacity=0.8)
    yield glow(x, y - 2, 104, 34, POWDER, 0.7)
    yield fill(ellipse(x + 2, y - 3, 82, 22), darker(POWDER, 0.1), 0.8)  # soaked at the foot
    yield stroke(ellipse(x + 2, y - 5, 86, 24), lighter(MILK, 0.5), 2.5, 0.8)
    yield (_clump(cx, cy, size, i) for i, (cx, cy, size) in enumerate(
        [(38, 70, 11), (212, 92, 9), (196, 62, 13), (72, 52, 8), (236, 74, 6)]))
    half = curve((x + 82, y), (x + 70, y + 16), (x + 48, y + 38), (x + 22, y + 56), (x, y + 62))
    dome = Shape(symmetric(half, x).points[:-1] + arc(x, y, 80, 24, 180, 360).points)
    grains = specks(dome, 220, [CREAM, WHITE, GOLD, darker(POWDER, 0.15)], 1.05, seed=3)
    ridges = [
        stroke(curve(*points), darker(HEAP, 0.12), 2.2, 0.5)
        for points in (
            [(x + 30, y + 48), (x + 48, y + 30), (x + 66, y + 12)],
            [(x - 20, y + 38), (x - 40, y + 22), (x - 58, y + 6)],
            [(x + 6, y + 24), (x + 16, y + 8)],
        )
    ]
    fluff = glow(x - 22, y + 44, 40, 18, WHITE, 0.55), glow(x - 26, y + 48, 16, 7, WHITE, 0.6)
    yield blur(3, fill(dome.grown(3), lighter(POWDER, 0.3), 0.8))  # powder has no hard edge
    yield form(dome, HEAP, ridges, grains, fluff, edge=darker(POWDER, 0.12), line=1.5, shine=0)


@picture("BP_screen1_bowl_sugar", 320, 170)
def sugar_heap():
    crystals = specks(ellipse(208, 90, 56, 42), 130, [WHITE, "#cddcf0"], 1.3)
    yield glow(210, 70, 78, 34, "#c5cfe4", 0.7)
    yield heap(208, 76, 56, 54, CHINA, crystals, seed=5)
    yield (fill(sparkle(*spot), WHITE) for spot in [(190, 108, 9), (232, 84, 7), (176, 72, 6)])


@picture("BP_screen1_bowl_mix_ani{1..4}", 320, 170)
def mixing(stage):
    done = (stage - 1) / 3
    colour = mix("#fff8e0", THIN_CUSTARD, done)
    yield liquid(
        *IN_BOWL,
        colour,
        stage < 4 and _streaks(IN_BOWL, POWDER, 22 - 4 * stage, 0.9 - 0.2 * stage),
        _spoon_trail(IN_BOWL, colour, 0.45),
        stage < 4 and _lumps(19 - 5 * stage, 13 - 2.5 * stage, POWDER, stage),
        stage > 2 and _bubbles(IN_BOWL, 4, colour, 7),
    )


@picture("BP_screen2_boil_bowl_milk", 330, 160)
def poured_custard():
    yield liquid(*IN_POT, THIN_CUSTARD, _bubbles(IN_POT, 6, THIN_CUSTARD, 3))


@picture("BP_screen2_boil_bowl_vanila", 330, 160)
def vanilla_streaks():
    patch = 180, 82, 112, 50
    yield glow(*patch, CARAMEL, 0.55)
    yield _streaks(patch, VANILLA, 11, 0.8)
    yield form(blob(180, 88, 17, 9, 1), VANILLA, line=0, shine=0.8)
    # Where the drops land, at the far edge, and the ripples they leave.
    yield (stroke(ellipse(196, 146, r, r * 0.3), VANILLA, 2, 0.55 - r / 60) for r in (10, 18))
    yield form(ellipse(196, 146, 5, 2), VANILLA, line=0, shine=0)


@picture("BP_screen2_boil_bowl_mix_ani{1..4}", 330, 160)
def thickening(stage):
    colour = mix(THIN_CUSTARD, "#ffe07c", stage / 4)
    yield liquid(
        *IN_POT,
        colour,
        stage < 4 and _streaks(IN_POT, CARAMEL, 13 - 2 * stage, 0.85 - 0.22 * stage),
        _spoon_trail(IN_POT, colour, 0.3 + 0.08 * stage),
        specks(ellipse(*IN_POT), 12 * stage, VANILLA, 0.9, opacity=0.6),
        _bubbles(IN_POT, 2 + 2 * stage, colour, stage),
    )


@picture("BP_screen2_bowl_ready_pudding", 330, 160)
def soaked_bread():
    yield liquid(*IN_POT, CUSTARD)
    for seed, spot in enumerate(scatter(ellipse(165, 84, 132, 52), 24, seed=3, gap=31)):
        yield afloat(*spot, 50, seed, CUSTARD, sunk=0.24)


@picture("BP_screen2_liquid_ani{1,2}", 60, 170)
def falling_custard(phase):
    """From the lip of the tipped bowl, at (28, 162), down into the pot."""
    sway = 1.5 if phase == 1 else -1.5
    left = curve((36, 168), (17, 152), (11 + sway, 108), (14 - sway, 60), (14, 14))
    right = curve((31, 14), (30 - sway, 60), (32 + sway, 108), (42, 140), (54, 152))
    edge = darker(THIN_CUSTARD, 0.24)
    splash = scallop(24, 13, 21 + sway, 10, 6 + phase, 5)
    middle = curve((24, 152), (18, 108), (20, 24))
    gleam = stroke(middle, WHITE, 3.5, 0.9, dash=(18 + 14 * phase, 20))
    shape = Shape(left.points + right.points) + splash
    yield form(shape, THIN_CUSTARD, gleam, edge=edge, line=1.6, shade=4, shine=0)
    for x, y in ((5, 24 + 8 * phase), (45, 42 - 8 * phase)):
        yield form(circle(x, y, 3), THIN_CUSTARD, edge=edge, line=1.2)


def _flan(x, y):
    """The little caramel custard on the box."""
    body = polygon((x - 27, y - 16), (x + 27, y - 16), (x + 18, y + 18), (x - 18, y + 18), radius=8)
    yield form(ellipse(x, y - 16, 35, 9), SKY, line=1.5, shine=0)
    yield form(body, YELLOW, fill(scallop(x, y + 20, 28, 15, 9, 7), CINNAMON), light="column")
    yield form(circle(x, y + 22, 6), RED)


@picture("BP_screen1_custard_powder", 170, 240, shadow=False)
@picture("BP_screen1_custard_powder_shadow", 170, 240, shadow=True)
def custard_box(shadow):
    def panel(colour, *corners, details=None):
        return form(polygon(*corners, radius=4), colour, details, light="flat", shade=0, shine=0)

    label = [
        fill(scallop(80, 8, 110, 40, 16, 10), ORANGE),
        fill(rect(20, 140, 120, 34), RED),
        text("Custard", 80, 157, 25, WHITE),
        form(circle(80, 91, 42), CREAM, edge=WHITE, shade=0, shine=0),
        _flan(80, 88),
        streak(line((33, 56), (33, 130)), 5),
    ]
    yield shadow and ground_shadow(92, 22, 78, 20)
    yield panel(lighter(YELLOW), (46, 202), (156, 202), (162, 230), (60, 234))
    yield panel(CINNAMON, (24, 184), (136, 184), (156, 202), (46, 202))
    yield heap(84, 186, 54, 28, POWDER, specks(ellipse(84, 198, 44, 14), 40, CREAM, 1), ry=6)
    yield panel(lighter(YELLOW), (24, 184), (44, 200), (28, 218), (6, 200))
    yield panel(darker(GOLD, 0.12), (136, 16), (156, 34), (156, 202), (136, 184))
    yield panel(YELLOW, (24, 16), (136, 16), (136, 184), (24, 184), details=label)


def _vanilla_flower(x, y):
    for k in (0, 8):
        yield rod(curve((x - 20, y - 18 + k), (x, y - 12), (x + 21, y + 8 - k)), BROWN, 3, 1)
    for tip in ring(x - 2, y + 5, 5, 21):
        yield form(leaf((x - 2, y + 5), tip, 13), "#fff3b8", line=1.2, shade=0, shine=0)
    yield form(circle(x - 2, y + 5, 5), ORANGE, line=1)


@picture("BP_screen2_vanila_bottle", 96, 230, shadow=False)
@picture("BP_screen2_vanila_bottle_shadow", 96, 230, shadow=True)
def vanilla_bottle(shadow):
    body = symmetric(path("M48 196 H61 V168 C61 150 86 152 86 124 V30 C86 14 70 12 48 12"), 48)
    label = [
        form(rect(4, 36, 88, 86), CREAM, light="column", edge=GOLD, shade=0, shine=0),
        text("Vanilla", 48, 108, 19, BROWN),
        _vanilla_flower(48, 68),
        streak(curve((19, 130), (26, 144), (40, 156), (41, 180)), 4),
    ]
    yield shadow and ground_shadow(50, 16, 46, 15)
    yield form(body, VANILLA, label, light="column", shine=0)
    yield form(polygon((38, 196), (58, 196), (52, 227), (44, 227), radius=3), CREAM, light="column")
    yield form(rect(30, 182, 36, 20, 6), GOLD, light="column")


@picture("BP_screen2_vanila_drop", 26, 38)
def vanilla_drop():
    """Low in its canvas: it ends its fall on the custard's far edge, not on the pot's rim."""
    yield form(drop(13, 11, 9), VANILLA, shine=0.9)
