"""The finished pie as one drawing, for the screens that show it off."""

from kit import *

from pictures.fruit_pie.crust import BAKED, bare_pie
from pictures.fruit_pie.tin import PIE_CENTRE, pie_plate
from pictures.fruit_pie.tops import top_crust


def _berries():
    chance = seeded(8)
    for x, y in scatter(ellipse(252, 236, 176, 112), 90, seed=2, gap=25):
        colour = chance.choice([RED, RED, "#d81f48", "#6670d8", GOLD])
        yield form(circle(x, y, chance.uniform(12, 16)), colour, shine=0.85)


def _cream_swirl(x, y):
    shadow, edge = darker(CREAM, 0.16), darker(CREAM, 0.34)
    tip = path("M-26 50 C-24 68 -2 70 -4 92 C18 84 32 66 25 50 C14 38 -16 38 -26 50")
    for tier in ellipse(0, 12, 56, 29), ellipse(0, 37, 42, 22), tip:
        lines = (
            curve(tier.at(u + 0.1, 0.9), tier.at(u + 0.06, 0.4), tier.at(u - 0.1, 0))
            for u in (0.25, 0.5, 0.75)
        )
        folds = [stroke(fold, shadow, 2.5) for fold in lines]
        yield place(form(tier, CREAM, folds, edge=edge, line=2.5, shine=0.9), x, y)


def _strawberry(x, y):
    body = symmetric(path("M0 30 C18 42 38 30 36 6 C34 -16 14 -42 0 -42"), 0)
    seeds = (fill(ellipse(*p, 1.7, 2.8), BUTTER) for p in scatter(body.grown(-7), 18, 1, gap=13))
    leaves = (form(leaf((0, 32), tip, 11), LEAF, shine=0) for tip in ring(0, 32, 6, 28, 17, 15))
    yield place([form(body, RED, seeds, shine=0.7), leaves], x, y, turn=18)


def finished_pie(cutter=1, plate=True, garnish=True):
    """A golden berry pie on a 540x420 canvas; `place` it with `about=(270, 210)`."""
    pie = [bare_pie(), _berries(), place(top_crust(cutter, BAKED), 253, 235, about=(220, 150))]
    yield plate and pie_plate()
    yield place(pie, 267, 230, about=PIE_CENTRE)
    if garnish:
        yield ground_shadow(282, 270, 96, 42, 0.5), _cream_swirl(252, 274), _strawberry(316, 290)
