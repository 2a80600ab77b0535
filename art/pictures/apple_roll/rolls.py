"""A rolled-up slice, from dry bread to golden, and the platter that the rolls wait on."""

import math
from dataclasses import dataclass

from kit import *

DRY, COATED, HALF_FRIED, GOLDEN = range(4)
SKINS = "#fdecc4", "#ffdc6e", "#fbc25a", "#eea43e"
CRUMB = "#fff0c6"
SUNLIT = "#fff3b0"
TOASTED = "#cf6a12"
FILLING = "#e8922e"
APPLE = "#eb9c35", "#ffcb66"  # the caramelised cubes that were rolled up in it: side and top


@dataclass(frozen=True)
class Roll:
    """A roll whose open end, on the left, is centred on (x, y)."""

    x: float
    y: float
    length: float
    radius: float
    facing: float = 0.55  # how round the open end looks: 1 would face us
    rise: float = 0  # how much higher the far end lies
    seed: int = 0

    def at(self, along, around, out=1):
        """A point of the skin: `along` from 0 to 1; `around` from 90 on top to -90 below."""
        plump = 0.06 * math.sin(math.pi * along) + 0.018 * math.sin(along * 13 + self.seed) * along
        radius = self.radius * out * (1 - 0.08 * along + plump)
        dx, dy = polar(0, 0, around, radius * self.facing, radius)
        lean = self.rise / self.length * 0.6
        return self.x + self.length * along + dx - dy * lean, self.y + self.rise * along + dy

    def hoop(self, along, start=-90, end=90, out=1):
        return line(*(self.at(along, lerp(start, end, i / 48), out) for i in range(49)))

    def lengthwise(self, around, start=0, end=1, waver=0):
        chance = seeded(self.seed + around)
        steps = [lerp(start, end, i / 6) for i in range(7)]
        return curve(*(self.at(step, around + chance.uniform(-waver, waver)) for step in steps))

    @property
    def shape(self):
        sides = self.lengthwise(-90), self.hoop(1), self.lengthwise(90, 1, 0), self.hoop(0, 90, 270)
        return Shape([point for side in sides for point in side.points])

    def spots(self, count, seed, around=(-70, 80)):
        chance = seeded(self.seed * 31 + seed)
        return [self.at(chance.uniform(0.04, 1), chance.uniform(*around)) for _ in range(count)]

    def draw(self, stage):
        skin = SKINS[stage]
        edge = ink(mix(skin, CRUST, 0.5))
        details = self._roundness(skin), self._browning(stage), self._pores(skin), self._seam(skin)
        details += (self._blisters(stage),)
        yield form(self.shape, skin, details, self._shine(stage), paint=skin, edge=edge, shine=0)
        yield self._open_end(stage, edge)

    def _roundness(self, skin):
        light = stroke(self.lengthwise(38), mix(lighter(skin, 0.6), SUNLIT, 0.5), self.radius * 0.55)
        dark = stroke(self.lengthwise(-75, -0.1, 1.1), darker(mix(skin, CRUST), 0.2), self.radius * 0.6)
        return blur(self.radius * 0.18, light, dark)

    def _browning(self, stage):
        """The lace of darker patches that egg leaves in a hot pan."""
        if stage < HALF_FRIED:
            return None
        strength, size = (0.42, 0.72)[stage - HALF_FRIED], self.radius
        patches = (glow(x, y, size * 0.85, size * 0.42, TOASTED) for x, y in self.spots(9, 1))
        lace = (
            fill(blob(x, y, size * (0.12 + i % 4 * 0.05), size * 0.09, i, 0.4, 7), TOASTED, 0.6)
            for i, (x, y) in enumerate(self.spots(26, 2))
        )
        return fade(strength, patches, blur(0.6, lace))

    def _blisters(self, stage):
        """The little bubbles that frying raises on the crust, each lit on top and shaded below."""
        if stage < HALF_FRIED:
            return None
        strength = (0.45, 0.8)[stage - HALF_FRIED]
        size = self.radius / 14
        for i, (x, y) in enumerate(self.spots(round(self.length / 7), 5, (-50, 70))):
            r = size * (0.8 + i % 4 * 0.3)
            yield fill(ellipse(x + r * 0.3, y - r * 0.45, r * 1.1, r * 0.75), TOASTED, 0.35 * strength)
            yield fill(ellipse(x, y, r, r * 0.7), SUNLIT, 0.6 * strength)
            yield i % 3 == 0 and fill(circle(x - r * 0.35, y + r * 0.2, r * 0.3), WHITE, strength)

    def _pores(self, skin):
        for i, (x, y) in enumerate(self.spots(round(self.length / 6), 3)):
            pore = ellipse(x, y, 1.6 + i % 3 * 0.9, 1.1 + i % 3 * 0.4)
            yield fill(pore.moved(0.4, -1.1), lighter(skin, 0.6), 0.7)
            yield fill(pore, darker(mix(skin, CRUST), 0.14), 0.65)

    def _seam(self, skin):
        seam = self.lengthwise(-34, waver=3)
        yield stroke(seam.moved(0, -2), CARAMEL, 4, 0.25)
        yield stroke(seam, ink(CRUST), 1.5, 0.7)
        yield stroke(seam.moved(0, 1.8), lighter(skin, 0.5), 1.5, 0.55)

    def _shine(self, stage):
        strength = (0.45, 0.85, 0.6, 0.55)[stage]
        for start, end in (0.1, 0.52), (0.6, 0.68):
            yield streak(self.lengthwise(42, start, end), self.radius * 0.14, strength)

    def _open_end(self, stage, edge):
        """The spiral of bread round cream and apple."""
        size = self.radius
        face = self.hoop(0, 0, 360)
        turns = [i / 80 for i in range(81)]
        winding = [(-34 + 480 * t, lerp(0.86, 0.4, t**1.1)) for t in turns]
        filling = line(*(self.at(0, around, out) for around, out in winding))
        cream = line(*(self.at(0, around, out - 0.1) for around, out in winding[8:]))
        yield outline(face, edge, 1.6)
        yield fill(face, lit(mix(CRUMB, SKINS[stage], 0.3)))
        yield clip(face, stroke(face, SKINS[stage], size * 0.2))
        yield stroke(cream, WHITE, size * 0.15)
        yield stroke(filling, darker(FILLING, 0.3), size * 0.12)
        yield stroke(filling, FILLING, size * 0.06)
        yield form(self.hoop(0, 0, 360, 0.42), darker(FILLING, 0.1), line=1, shade=0, shine=0)
        for variant, around in enumerate((75, 195, -45)):
            x, y = self.at(0, around, 0.2)
            yield cube(x - 1, y, size * 0.44, APPLE[0], variant * 16 - 18, top=APPLE[1])
        yield glint(*self.at(0, 130, 0.3), size * 0.05)


def lying_roll(x, y, length, radius, stage):
    """A roll `length` long over all, lying across (x, y)."""
    roll = Roll(x - length / 2 + radius * 0.6, y, length - radius * 1.2, radius, facing=0.6)
    yield cast_shadow(roll.shape, 1, -3, 1.5)
    yield roll.draw(stage)


@picture("AF_screen3_plate_bread_roll", 230, 80)
def fresh_roll():
    yield lying_roll(114, 42, 218, 33, DRY)


@picture("AF_screen4_plate_breadroll", 190, 70, stage=DRY)
@picture("AF_screen4_egg_breadroll", 190, 70, stage=COATED)
@picture("AF_screen5_breadroll_bake_ani2", 190, 70, stage=HALF_FRIED)
@picture("AF_screen5_breadroll_bake_ani3", 190, 70, stage=GOLDEN)
def roll_in_the_making(stage):
    yield lying_roll(94, 37, 180, 28, stage)


@picture("AF_screen4_plate", 280, 170)
def platter():
    top = rect(6, 18, 264, 147, 58)
    well = rect(28, 36, 220, 111, 42)
    yield cast_shadow(top, 2, -9, 3, 0.35)
    yield outline(top + top.moved(0, -6), ink(TEAL), 3)
    yield fill(top.moved(0, -6), darker(TEAL, 0.1))
    yield form(top, lighter(TEAL, 0.35), light="flat", line=0, shade=0)
    yield stroke(rect(17, 27, 242, 129, 50), WHITE, 5, dash=(0, 15.2))
    yield fill(well, linear(darker(CHINA, 0.14), (0.4, CHINA), WHITE))
    yield stroke(well, TEAL, 2)
