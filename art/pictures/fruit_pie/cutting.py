"""The fruits on the chopping board, cut by cut. Every gap lies where the blade comes down."""

from dataclasses import dataclass

from kit import *
from pictures.fruit_pie.flesh import APPLE_FLESH, PLUM_FLESH, WHEEL, cut_face
from pictures.fruit_pie.fruits import FRUITS, Fruit
from pictures.fruit_pie.pieces import fruit_piece

LINE = 3.2
FLATTENING = 0.8  # a half that has rolled onto its back looks less tall
JUICE = {1: RED, 2: JAM, 3: "#e0705a", 4: GOLD, 6: "#fff0b0", 7: GREEN, 8: ORANGE}


def shadow_under(shape):
    depth = min(24, shape.height * 0.17)
    return ground_shadow(shape.centre[0] + 2, shape.bottom + depth * 0.4, shape.width * 0.52, depth)


def juice(number, x, y, spread):
    """A few drops on the board."""
    if number not in JUICE:
        return
    colour = JUICE[number]
    for seed, (dx, dy, size) in enumerate([(0, 0, 1), (-1.35, 0.12, 0.24), (1.3, -0.16, 0.3)]):
        pool = blob(x + dx * spread, y + dy * spread, spread * size, spread * size * 0.4, seed)
        yield fade(0.75, form(pool, colour, edge=darker(colour), line=1.2, shade=0, shine=0.9))


@dataclass(frozen=True)
class Lying:
    """A fruit with its origin at (x, y) of the canvas."""

    fruit: Fruit
    x: float
    y: float

    @property
    def body(self):
        return self.fruit.body.moved(self.x, self.y)

    def put(self, drawing):
        return place(drawing, self.x, self.y)

    def whole(self):
        return shadow_under(self.body), self.put(self.fruit.whole())

    def section(self, cut, opening):
        """The oval that a cut at x = `cut` shows, `opening` times as wide as high."""
        strip = self.body.within(left=cut - 0.5, right=cut + 0.5)
        return ellipse(cut, strip.centre[1], strip.height / 2 * opening, strip.height / 2)

    def face(self, oval):
        scale = oval.width / WHEEL.width, oval.height / WHEEL.height
        yield place(cut_face(self.fruit), *oval.centre, scale=scale)
        yield stroke(oval, ink(self.fruit.colour), 1.6, 0.7)

    def chunk(self, part, oval):
        """A part of the body with its cut face."""
        edge = outline(part + oval, ink(self.fruit.colour), LINE)
        skin = clip(part, self.put(self.fruit.skin()))
        return shadow_under(part + oval), edge, skin, self.face(oval)

    def rest(self, cut, opening):
        """What is left of the fruit, to the left of the cut."""
        oval = self.section(cut, opening)
        yield juice(self.fruit.number, cut + 6, oval.bottom - 4, 26)
        yield self.chunk(self.body.within(right=cut), oval)

    def end(self, cut, opening):
        """The first piece off, turned to show its face."""
        return self.chunk(self.body.within(left=cut), self.section(cut, opening))

    def slice(self, left, right, opening, thickness, lean=0):
        """The round between two cuts, its face at `right`, tipped back by `lean` degrees."""
        front = self.section(right, opening)
        behind = self.section(left, opening)
        back = front.scaled(lerp(1, behind.height / front.height, 0.3))
        back = back.moved(-thickness, (behind.centre[1] - front.centre[1]) * 0.2)
        rim = polygon(back.at(0.5, 1), back.at(0.5, 0), front.at(0.5, 0), front.at(0.5, 1))
        side = back + rim + front
        skin = form(side, self.fruit.colour, self.put(self.fruit.markings()), line=LINE, shine=0)
        foot = front.at(0.5, 0)
        return shadow_under(side), place([skin, self.face(front)], *foot, -lean, about=foot)


# Halved and quartered


def opened(lying, side, opening):
    """One half, swung open like a page: its outline and its drawing."""
    fruit, reach = lying.fruit, lying.body.width / 2
    x = lying.x + side * (reach * opening + 6)
    bulge = side * reach * 0.1
    face = fruit.body.scaled(opening, FLATTENING, (0, 0)).moved(x, lying.y)
    dome = face.moved(bulge, -reach * 0.12)
    drawing = group(
        form(dome, fruit.colour, light="flat", line=0, shine=0),
        place(cut_face(fruit), x, lying.y, scale=(opening, FLATTENING)),
        stroke(face, ink(fruit.colour), 1.4, 0.6),
    )
    return face + dome, drawing


def half_hull(x, top):
    """The leaves that each half of a strawberry keeps, over its top."""
    yield rod(curve((x, top), (x + 2, top + 12), (x + 7, top + 21)), LEAF, 4.5)
    for dx, dy in [(-34, -6), (34, -6), (-24, 9), (24, 9), (-8, 13), (9, 13)]:
        blade = leaf((x, top - 2), (x + dx, top + dy), 15)
        yield form(blade, GREEN, edge=ink(LEAF), line=1.8, shade=2.5, shine=0)


def cherry_stone(x, y):
    """The stone, still in one half of the cherry."""
    stone = ellipse(x, y, 10, 13)
    yield form(stone, "#f0cf9c", stroke(arc(x, y, 5, 8, 100, 250), "#c99a62", 1.6, 0.8), line=1.6)


def halves(lying, opening, dressing=None):
    """The two halves, each with what stays on it: `dressing(side, x, top)` behind, and in front."""
    yield juice(lying.fruit.number, lying.x, lying.body.bottom + 10, 24)
    for side in (-1, 1):
        shape, drawing = opened(lying, side, opening)
        behind, front = dressing(side, shape.centre[0], shape.top) if dressing else ((), ())
        yield shadow_under(shape), behind, outline(shape, ink(lying.fruit.colour), LINE), drawing, front


def quarters(lying, opening, cut, flesh):
    edge = ink(lying.fruit.colour)
    yield juice(lying.fruit.number, lying.x, lying.body.bottom + 2, 30)
    for side in (-1, 1):
        shape, drawing = opened(lying, side, opening)
        upper, lower = shape.within(bottom=cut), shape.within(top=cut)
        seam = lower.within(bottom=cut - 1)
        ledge = Shape(arc(seam.centre[0], cut, seam.width / 2, 13, 0, 180).points)
        yield place([outline(upper, edge, LINE), clip(upper, drawing)], 0, 13)
        below = [
            shadow_under(lower),
            outline(lower + ledge, edge, LINE),
            fill(ledge, lying.fruit.colour),
            fill(ledge.scaled(0.92, 0.8, (seam.centre[0], cut)), lighter(flesh, 0.35)),
            clip(lower, drawing),
            streak(line((seam.left + 8, cut), (seam.right - 8, cut)), 2, 0.8),
        ]
        yield place(below, 0, -12)


STRAWBERRY = Lying(FRUITS[1], 113, 100)
CHERRY = Lying(FRUITS[2], 111, 80)
PLUM = Lying(FRUITS[3], 134, 156)
APPLE = Lying(FRUITS[6], 132, 150)


@picture("FP_screen4_fruit_1", 200, 200, lying=STRAWBERRY)
@picture("FP_screen4_fruit_2", 200, 200, lying=CHERRY)
@picture("FP_screen4_fruit_3", 280, 280, lying=PLUM)
@picture("FP_screen4_fruit_6", 280, 280, lying=APPLE)
def uncut(lying):
    yield lying.whole()


@picture("FP_screen4_fruit_3_1", 280, 280, lying=PLUM, opening=0.58)
@picture("FP_screen4_fruit_6_1", 280, 280, lying=APPLE, opening=0.53)
def halved(lying, opening):
    yield halves(lying, opening)


@picture("FP_screen4_fruit_1_1", 200, 200)
def halved_strawberry():
    yield halves(STRAWBERRY, 0.54, lambda side, x, top: ((), half_hull(x, top - 4)))


@picture("FP_screen4_fruit_2_1", 200, 200)
def halved_cherry():
    stone = lambda side, x, top: ((), side < 0 and cherry_stone(x, CHERRY.y))
    yield halves(CHERRY, 0.58, stone)


@picture("FP_screen4_fruit_3_2", 280, 280, lying=PLUM, opening=0.58, cut=161, flesh=PLUM_FLESH)
@picture("FP_screen4_fruit_6_2", 280, 280, lying=APPLE, opening=0.53, cut=162, flesh=APPLE_FLESH)
def quartered(lying, opening, cut, flesh):
    yield quarters(lying, opening, cut, flesh)


# Sliced. The picture numbers take turns: what is left, then what came off.

MANGO, MANGO_CUTS = Lying(FRUITS[4], 212, 140), (326, 242, 169, 104)
BANANA, BANANA_CUTS = Lying(FRUITS[5], 190, 88), (303, 250, 199, 152, 101)
KIWI, KIWI_CUTS = Lying(FRUITS[7], 138, 116), (191, 143)
ORANGE_FRUIT, ORANGE_CUTS = Lying(FRUITS[8], 131, 146), (131, 102)


@picture("FP_screen4_fruit_4", 500, 280, lying=MANGO)
@picture("FP_screen4_fruit_5", 380, 180, lying=BANANA)
@picture("FP_screen4_fruit_7", 280, 220, lying=KIWI)
@picture("FP_screen4_fruit_8", 300, 280, lying=ORANGE_FRUIT)
def unsliced(lying):
    yield lying.whole()


@picture("FP_screen4_fruit_4_{1,4,7,10}", 500, 280)
def mango_rest(number):
    yield MANGO.rest(MANGO_CUTS[int(number) // 3], 0.3)


@picture("FP_screen4_fruit_4_{2,5,8,11}", 500, 280, fallen=False)
@picture("FP_screen4_fruit_4_{3,6,9,12}", 500, 280, fallen=True)
def mango_slice(number, fallen):
    cut = (int(number) - 2) // 3
    if cut == 0:
        yield place(MANGO.end(MANGO_CUTS[0], 0.42), 92 if fallen else 40, -8 if fallen else 0)
    else:
        slab = MANGO.slice(MANGO_CUTS[cut], MANGO_CUTS[cut - 1], 0.42, 24, lean=5 * fallen)
        yield place(slab, 26 if fallen else 0, -8 if fallen else 0)


@picture("FP_screen4_fruit_4_14", 500, 280)
def diced_mango():
    yield juice(4, 250, 36, 60)
    chance = seeded(4)
    for y, first, count in [(226, 2, 3), (182, 0, 6), (100, 0, 6), (56, 1, 4)]:
        for column in range(first, first + count):
            x = 72 + 68 * column + chance.uniform(-3, 3)
            yield ground_shadow(x + 3, y - 22, 36, 15)
            yield place(fruit_piece(4, 1), x, y, chance.uniform(-16, 16), 1.36)


@picture("FP_screen4_fruit_5_{1,3,5,7,9}", 380, 180)
def banana_rest(number):
    yield BANANA.rest(BANANA_CUTS[int(number) // 2], 0.5)


@picture("FP_screen4_fruit_5_{2,4,6,8,10}", 380, 180)
def banana_slice(number):
    cut = int(number) // 2 - 1
    if cut == 0:
        yield place(BANANA.end(BANANA_CUTS[0], 0.5), 4, 0)
    else:
        yield place(BANANA.slice(BANANA_CUTS[cut], BANANA_CUTS[cut - 1], 0.58, 20), -3 * (5 - cut))


@picture("FP_screen4_fruit_7_{1,3}", 280, 220)
def kiwi_rest(number):
    yield KIWI.rest(KIWI_CUTS[int(number) // 2], 0.42)
    yield KIWI.put(KIWI.fruit.crown())


@picture("FP_screen4_fruit_7_2", 280, 220)
def kiwi_end():
    yield place(KIWI.end(KIWI_CUTS[0], 0.42), 29, -4)


@picture("FP_screen4_fruit_7_4", 280, 220)
def kiwi_slice():
    yield place(KIWI.slice(KIWI_CUTS[1], 176, 0.52, 14, lean=4), 32, -12)


@picture("FP_screen4_fruit_8_{1,3}", 300, 280)
def orange_rest(number):
    yield ORANGE_FRUIT.rest(ORANGE_CUTS[int(number) // 2], 0.34)


@picture("FP_screen4_fruit_8_2", 300, 280)
def orange_half():
    squeezed = place(ORANGE_FRUIT.end(ORANGE_CUTS[0], 0.58), scale=(0.78, 1), about=(131, 0))
    yield place(squeezed, 215, -4)


@picture("FP_screen4_fruit_8_4", 300, 280)
def orange_slice():
    yield place(ORANGE_FRUIT.slice(ORANGE_CUTS[1], ORANGE_CUTS[0], 0.46, 14, lean=4), 50, -14)


@picture("FP_screen4_fruit_8_6", 300, 280)
def diced_orange():
    """Half rounds on either side of the last cut, and wedges beyond them."""
    yield juice(8, 150, 40, 40)
    rows = [(2, 238, 180, (104, 196)), (1, 188, 180, (56, 150, 244))]
    rows += [(1, 116, 0, (56, 150, 244)), (2, 66, 0, (104, 196))]
    for kind, y, turn, places in rows:
        for x in places:
            yield ground_shadow(x + 3, y - 16, 46, 17)
            yield place(fruit_piece(8, kind), x, y, turn, 1.55)
