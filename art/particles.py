"""The particle definitions and their textures. ParticleDefinition.h says what each key means."""

import math
import plistlib
from functools import partial
from typing import NamedTuple

from assets import declare
from kit import *

# Textures. The white ones are tinted by their definition; tinting turns EDGE into an outline in a
# richer shade of the tint.

EDGE = "#dfb0b8"


def tintable(shape):
    return form(shape, WHITE, paint=linear(WHITE, "#f8ecec"), edge=EDGE, line=3, shade=0, shine=0)


@picture("particle_star", 64, 64)
def star_texture():
    yield tintable(star(32, 32, 30))


@picture("particle_heart", 64, 64)
def heart_texture():
    yield tintable(heart(32, 33, 27))


@picture("particle_sparkle", 64, 64)
def sparkle_texture():
    yield glow(32, 32, 26, 26, WHITE, 0.6)
    yield tintable(star(32, 32, 30, points=4, inner=0.36))


@picture("particle_comet", 32, 96)
def comet_texture():
    """Flies head first, downwards."""
    yield fill(capsule((16, 16), (16, 92), 8, 1), linear(alpha(WHITE, 0), WHITE))
    yield tintable(star(16, 16, 13, rounding=0.2))


@picture("particle_crumb", 32, 32)
def crumb_texture():
    yield tintable(polygon((5, 11), (15, 9), (21, 4), (28, 17), (19, 20), (11, 27), radius=2))


@picture("particle_grain", 16, 16)
def grain_texture():
    crystal = rect(3, 3, 10, 10, 3)
    yield outline(crystal, "#c4c9dc", 1.6)
    yield fill(crystal, WHITE)


@picture("particle_cinnamon", 8, 8)
def cinnamon_texture():
    yield fill(circle(4, 4, 3.5), lit(CINNAMON))


@picture("particle_powder", 48, 80)
def powder_texture():
    """A falling wisp, faintly shaded so that it shows against a pale bowl, with loose grains."""
    wisp = leaf((24, 6), (24, 74), 17)
    yield blur(1.2, fill(wisp.moved(2, 0), "#dcc3a0", 0.4))
    yield blur(0.8, fill(wisp, CREAM))
    yield specks(ellipse(24, 40, 21, 36), 9, [WHITE, WHITE, "#ead9bd"], radius=1.9, seed=4)


@picture("particle_zest", 40, 40)
def zest_texture():
    yield rod(curve((4, 16), (14, 23), (25, 19), (36, 24)), "#ffe93d", 4.5, line=1.3)


@picture("particle_egg_drop", 32, 44)
def egg_drop_texture():
    yield form(drop(16, 15, 12), CUSTARD, shine=0.9)


@picture("particle_oil_bubble", 40, 40)
def oil_bubble_texture():
    ball = circle(20, 20, 17)
    yield fill(ball, radial((0.5, alpha(CREAM, 0.3)), alpha(CREAM, 0.9)))
    yield stroke(ball, CARAMEL, 2, 0.75)
    yield gloss(14, 27, 6, 3.5, opacity=1)


@picture("particle_milk", 32, 48, colour=MILK, edge="#c9bda8")
@picture("particle_water", 32, 48, colour=SKY, edge=darker(BLUE, 0.15))
def liquid_texture(colour, edge):
    """A length of stream, outlined only at its sides and fading at its ends, so that they join."""
    column = rect(4, 0, 24, 48)
    body = fill(column.grown(2.5), edge), fill(column, lit(colour, "column"))
    shine = streak(line((10, 14), (10, 34)), 4, 0.9)
    ends = linear(alpha(WHITE, 0), (0.35, WHITE), (0.65, WHITE), alpha(WHITE, 0))
    yield mask(fill(rect(0, 0, 32, 48), ends), body, shine)


# Ways of moving


class Spread(NamedTuple):
    mean: float
    variance: float


class Vector(NamedTuple):
    x: float
    y: float


ANY_ANGLE = Spread(0, 180)


def burst(count, reach, size, seconds=1.0, evenness=0.55, gravity=170, **more):
    """Flies out about `reach` points all round, hangs, and sinks. At `evenness` 1 it is a ring."""
    drag = 4
    fastest = reach * drag
    variance = fastest * (1 - evenness) / 1.5
    return {
        "burst": count,
        "lifespan": Spread(seconds * 0.85, seconds * 0.2),
        "angle": ANY_ANGLE,
        "speed": Spread(fastest - variance, variance),
        "drag": drag,
        "gravity": Vector(0, -gravity),
        "size": Spread(size, size * 0.35),
        "endScale": 0.45,
        "rotation": ANY_ANGLE,
        "spin": Spread(0, 240),
        "fadeIn": 0.04,
        "fadeOut": 0.3,
    } | more


def firework(size, **more):
    return burst(54, 210, size, seconds=1.2, evenness=0.65, **more)


def comets():
    return firework(22, alignToMotion=True, rotation=0, spin=0, gravity=110, endScale=0.7)


def toss(count, speed, size, **more):
    """Thrown up and out, to fall back in an arc."""
    return {
        "burst": count,
        "lifespan": Spread(0.55, 0.12),
        "angle": Spread(90, 65),
        "speed": Spread(speed, speed * 0.45),
        "gravity": Vector(0, -1300),
        "size": Spread(size, size * 0.4),
        "endScale": 0.7,
        "fadeOut": 0.25,
    } | more


def fall(drop, left, rate, size, fan=0, gravity=900, turned=0, **more):
    """Leaves its spout in an arc and ends `drop` points below it and `left` points to the left.

    `fan` is how far it opens, in degrees. A system that is `turned` on the screen, by that many
    degrees clockwise, is given a gravity that still points down the screen.
    """
    down = 130
    seconds = (math.sqrt(down**2 + 2 * gravity * drop) - down) / gravity
    heading = math.degrees(math.atan2(-down, -left / seconds))
    return {
        "rate": rate,
        "lifespan": seconds,
        "angle": Spread(heading + turned, fan),
        "speed": math.hypot(down, left / seconds),
        "gravity": Vector(*polar(0, 0, turned - 90, gravity)),
        "size": size,
        "fadeOut": 0.1,
    } | more


def stream(drop, left, width):
    """Narrows as it gathers speed."""
    return fall(drop, left, 150, Spread(width, 1.2), 0.5, alignToMotion=True, endScale=0.72)


def powder(drop, left):
    """Spreads as it falls."""
    wisps = {"spawnVariance": Vector(10, 3), "alignToMotion": True, "endScale": 1.7}
    return fall(drop, left, 380, Spread(19, 6), 12, gravity=700, **wisps)


def grains(drop, left, rate, size, **more):
    tumbling = {"rotation": ANY_ANGLE, "spin": Spread(0, 400), "spawnVariance": Vector(10, 4)}
    return fall(drop, left, rate, Spread(size, size * 0.3), **({"fan": 9} | tumbling | more))


def shaken(drop, left, size):
    """From the holes in a cap. The shaker and the system are turned 60 degrees between them."""
    return grains(drop, left, 260, size, fan=16, turned=60, spawnVariance=Vector(24, 2))


def simmer(reach):
    return {
        "rate": 110,
        "lifespan": Spread(0.55, 0.25),
        "spawnVariance": Vector(reach, reach),
        "angle": ANY_ANGLE,
        "speed": Spread(14, 12),
        "size": Spread(11, 5),
        "endScale": 2.2,
        "fadeIn": 0.2,
        "fadeOut": 0.15,
    }


PARTY = [YELLOW, YELLOW, PINK, BLUE, GREEN, LILAC]
SUNNY = [YELLOW, YELLOW, GOLD, CREAM]

# name: (texture, tints, movement). A fall is measured in its system's own, unscaled space.
DEFINITIONS = {
    "success": ("star", PARTY, burst(38, 240, 48)),
    "successBlue": ("star", [BLUE, SKY, WHITE], burst(30, 220, 38)),
    "successParticles": ("star", PARTY, burst(24, 160, 32, seconds=0.8)),
    "successSparkle_small": ("sparkle", SUNNY, burst(24, 140, 36, seconds=0.9, gravity=60)),
    "fW_0": ("comet", PARTY, comets()),
    "fW_1": ("heart", [PINK, ROSE, RED], firework(26)),
    "fW_2": ("comet", [BLUE, LILAC, PINK], comets()),
    "fW_3": ("star", [GREEN, YELLOW, TEAL], firework(28)),
    "fW_4": ("sparkle", [LILAC, PINK, YELLOW], firework(34)),
    "fW_Yellow": ("comet", SUNNY, comets()),
    "biting": (
        "crumb",
        [CRUST, CRUST, DOUGH, CARAMEL],
        toss(26, 280, 21, spawnVariance=Vector(26, 18), rotation=ANY_ANGLE, spin=Spread(0, 500)),
    ),
    "biting_1": (
        "egg_drop",
        [],
        toss(18, 400, 21, spawnVariance=Vector(55, 8), angle=Spread(90, 38), alignToMotion=True),
    ),
    # Poured liquids leave the lip a little forwards, then fall plumb.
    "milk (2)": ("milk", [], stream(drop=140, left=5, width=31)),
    "waterjug": ("water", [], stream(drop=185, left=7, width=31)),
    "pourFlour": ("powder", [], powder(drop=195, left=65)),
    "yeast-1": ("powder", [CUSTARD, lighter(CUSTARD)], powder(drop=195, left=60)),
    "Color_Particle": ("grain", [], grains(drop=120, left=55, rate=620, size=8)),
    "sw_salt_d1": ("grain", [], shaken(drop=180, left=55, size=9)),
    "pepper": ("cinnamon", [], shaken(drop=225, left=90, size=9)),
    "cheese": ("zest", [], grains(280, 0, 100, 36, fan=14, spawnVariance=Vector(80, 10))),
    "fry_oil": ("oil_bubble", [], simmer(reach=112)),
}


def property_list(texture, tints, movement):
    keys = {"texture": f"particle_{texture}.png", "colors": tints}
    for key, value in movement.items():
        if isinstance(value, Spread):
            keys |= {key: value.mean, f"{key}Variance": value.variance}
        elif isinstance(value, Vector):
            keys |= {f"{key}X": value.x, f"{key}Y": value.y}
        else:
            keys[key] = value
    return plistlib.dumps({k: round(v, 3) if isinstance(v, float) else v for k, v in keys.items()})


for name, definition in DEFINITIONS.items():
    declare(f"{name}.plist", partial(property_list, *definition))
