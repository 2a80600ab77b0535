"""The top crust: the sheet, the cutters, the round that they cut, and that round on the pie."""

from kit import *

from pictures.fruit_pie.crust import BAKED, PASTRY, RAW, TOASTED
from pictures.fruit_pie.patterns import LATTICE_PITCH, LATTICE_STRIP, ORIGIN, holes, pierced

CUTTER_COLOURS = RED, PINK, BLUE, GREEN, PURPLE, GOLD, TEAL, ORANGE
# Of its canvas, so that a cutter resting by the edge of the table is whole on screen.
CUTTER_SIZE = 0.9


def _round(x, y):
    return scallop(x, y, 186, 186, 28, 11)


def _joined(shapes):
    return Shape(*(run for shape in shapes for run in shape.runs))


def _side(underside, colour, edge, line):
    """The thickness of something flat: its shape again, a little lower."""
    return outline(underside, edge, line), fill(underside, colour)


@picture("FP_screen7_mold_{1..8}", 400, 400)
def cutter(number):
    """A chunky plastic cutter: raised blades round every opening, whose inner walls show at the far
    side of each hole, a thick rim with a row of studs, and a glossy top lit from the upper left."""
    colour = CUTTER_COLOURS[number - 1]
    depth = 12
    openings = [hole.moved(198, 204) for hole in holes(number)]
    edge, blades = scallop(198, 204, 188, 188, 28, 11), _joined(openings)
    disc = pierced(edge, openings)
    wall = darker(colour, 0.3)
    side = [
        fill(disc.moved(0, -depth * k / 8), mix(wall, colour, k / 16)) for k in range(8, 0, -1)
    ]
    top = radial(lighter(colour, 0.5), (0.45, lighter(colour, 0.12)), darker(colour, 0.08),
                 centre=(0.3, 0.78), radius=0.9)
    studs = [
        (fill(circle(x + 1, y - 2, 6.5), darker(colour, 0.22), 0.8),
         fill(circle(x, y, 6), lighter(colour, 0.3)), glint(x - 2, y + 2, 2.2, 0.85))
        for x, y in ring(198, 204, 28, 176, start=90 + 360 / 56)
    ]
    details = [
        blur(1.5, stroke(blades.moved(1.5, -3), darker(colour, 0.3), 12, 0.55)),
        stroke(blades, lighter(colour, 0.75), 10),
        stroke(blades.moved(-1, 1.5), WHITE, 3, 0.6),
        stroke(circle(199.5, 202, 162), darker(colour, 0.25), 7, 0.55),
        stroke(circle(198, 204, 162), lighter(colour, 0.55), 5),
        studs,
        streak(arc(198, 204, 162, 162, 104, 160), 7, 0.9),
        streak(arc(198, 204, 162, 162, 167, 172), 7, 0.9),
        glow(120, 294, 70, 44, WHITE, 0.35),
    ]
    drawing = [
        cast_shadow(disc, 4, -depth - 2, 2, 0.34),
        outline(disc.moved(0, -depth), ink(colour), 2.5),
        side,
        form(disc, colour, details, paint=top, edge=ink(colour), line=2.5, shade=0, shine=0),
    ]
    yield place(drawing, 198, 204, scale=CUTTER_SIZE, about=(198, 204))


def rolled_dough(shape, seed, rim=4):
    """Thin, floury pastry seen from above: its soft edge catches the light at the upper left and
    rounds away into shade at the lower right, with drifts of flour and a few air bubbles."""
    colour, edge = PASTRY[RAW], darker(PASTRY[RAW], 0.36)
    chance = seeded(seed)
    paint = radial(lighter(colour, 0.45), (0.45, lighter(colour, 0.1)), darker(colour, 0.1),
                   centre=(0.3, 0.75), radius=0.95)
    warm = [glow(x, y, 110, 80, "#efc17e", 0.22) for x, y in scatter(shape, 3, seed + 3, gap=140)]
    flour = []
    for x, y in scatter(shape.grown(-20), 5, seed, gap=110):
        drift = ellipse(x, y, chance.uniform(40, 70), chance.uniform(26, 42))
        flour += [glow(x, y, drift.width * 0.6, drift.height * 0.6, WHITE, 0.35),
                  specks(drift, 40, [WHITE, "#fffaf0"], 1.5, seed + round(x), 0.9)]
    bubbles = []
    for x, y in scatter(shape.grown(-30), 9, seed + 7, gap=60):
        r = chance.uniform(3, 6)
        bubbles += [fill(ellipse(x + 1, y - 1.5, r, r * 0.7), darker(colour, 0.16), 0.55),
                    fill(ellipse(x - 0.8, y + 0.8, r * 0.6, r * 0.4), WHITE, 0.7)]
    grains = specks(shape, 320, [WHITE, WHITE, WHITE, darker(colour, 0.16)], 1.3, seed, 0.8)
    lit_rim = blur(2.5, stroke(shape.moved(rim, -rim), WHITE, rim * 2.4, 0.75))
    shaded_rim = blur(3, stroke(shape.moved(-rim, rim), darker(colour, 0.3), rim * 2.6, 0.7))
    yield cast_shadow(shape, 3, -7, 3, 0.34)
    yield outline(shape.moved(0, -3), edge, 2)
    yield fill(shape.moved(0, -3), darker(colour, 0.22))
    yield form(shape, colour, warm, flour, bubbles, grains, shaded_rim, lit_rim, paint=paint,
               edge=edge, line=2, shade=0, shine=0)


@picture("FP_screen7_mold_dough", 560, 520, cut=False)
@picture("FP_screen7_mold_cut_dough2", 560, 520, cut=True)
def sheet(cut):
    whole = blob(280, 262, 260, 238, seed=5, wobble=0.022, lobes=11)
    hole = _round(278, 264).scaled(CUTTER_SIZE).grown(6)
    yield rolled_dough(whole - hole if cut else whole, seed=1)


@picture("FP_screen7_mold_{1..8}_1", 400, 400)
def cut_round(number):
    top = pierced(_round(0, 0), holes(number)).scaled(CUTTER_SIZE, about=ORIGIN)
    yield rolled_dough(top.moved(198, 204), seed=2, rim=2.5)


def _on_pie(shape):
    """From straight above to the pie's slant, domed over the fruit."""
    return shape.mapped(
        lambda x, y: (220 + x * 1.12, 149 + y * 0.715 + 9 * (1 - (x * x + y * y) / 186**2))
    )


def _weave():
    """The edges of the strip that lies on top at each crossing of the lattice."""
    half = LATTICE_STRIP / 2
    for i in range(-3, 3):
        for j in range(-3, 3):
            x, y = (i + 0.5) * LATTICE_PITCH, (j + 0.5) * LATTICE_PITCH
            for side in (-half, half):
                edge = line((x + side, y - half - 3), (x + side, y + half + 3))
                yield edge.turned(90 * ((i + j) % 2), (x, y)).turned(45, ORIGIN)


def _rope(stage):
    """The crimped edge: plump twists, each toasted on its crown."""
    colour = PASTRY[stage]
    toast = mix(colour, TOASTED, 0.12 + 0.2 * stage)
    twist = ellipse(0, 176, 29, 13.5).turned(-27)
    twists = [_on_pie(twist.turned(12 * i, ORIGIN)) for i in range(30)]
    twists = [each.scaled(1, 1.1) for each in twists]

    def draw(each):
        crown = glow(*each.at(0.6, 0.45), 20, 13, toast, 0.5 + 0.25 * stage / BAKED)
        shine = gloss(*each.at(0.4, 0.64), 8, 3.2, -15)
        edge = darker(colour, 0.4)
        return form(each, colour, crown, shine, edge=edge, line=1.8, shade=5, shine=0)

    yield blur(3, fill(_joined(twists).moved(1, -4), darker(colour, 0.5), 0.45))
    yield map(draw, twists)
    yield clip(twists[-1].grown(3), draw(twists[0]), draw(twists[1]))  # closes the ring


def top_crust(cutter_number, stage):
    """The top as it lies on the pie, on a 440x300 canvas."""
    colour, done = PASTRY[stage], stage / BAKED
    edge, toast = darker(colour, 0.4), mix(colour, TOASTED, 0.15 + 0.6 * done)
    openings = [_on_pie(hole) for hole in holes(cutter_number)]
    disc, cuts = _on_pie(circle(0, 0, 178)), _joined(openings)
    lid = pierced(disc, openings)
    seams = _on_pie(_joined(_weave())) if cutter_number == 1 else None

    soft = [
        stroke(disc, toast, 50, 0.7),
        stroke(cuts.moved(-1, 2), toast, 9, 0.75 + 0.15 * done),
        seams and stroke(seams, darker(toast, 0.15), 5, 0.7),
    ]
    surface = [
        (glow(x, y, 40, 24, toast, 0.7 * done) for x, y in scatter(disc, 14, seed=3, gap=56)),
        (glow(x, y, 12, 7, darker(toast, 0.12), 0.55 * done) for x, y in scatter(lid, 22, seed=4, gap=30)),
        blur(3.5, soft),
        glow(180, 180, 170, 100, "#fff0b8", 0.55),
        blur(0.8, stroke(cuts.moved(1.5, -3.5), lighter(colour, 0.75), 3, 0.8)),
        seams and stroke(seams, edge, 1.8),
        specks(lid, round(60 + 200 * done), [WHITE, CREAM], 1.1, seed=6, opacity=0.8),
    ]
    yield clip(disc, blur(3, fill(lid.moved(2, -9), darker(JAM, 0.6), 0.5)))
    yield clip(disc, _side(lid.moved(0, -5), darker(toast, 0.1), edge, 1.8))
    yield form(lid, colour, surface, edge=edge, line=1.4, shade=0, shine=0)
    yield _rope(stage)


@picture("FP_screen7_pie_ani_{1..8}", 440, 300, stage=RAW)
@picture("FP_screen7_pie_ani_{1..8}_{1..3}", 440, 300)
def top_on_pie(number, stage):
    yield top_crust(number, stage)
