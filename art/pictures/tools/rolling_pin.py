"""The rolling pin. Swapping its two pictures makes it seem to turn."""

from kit import *

BEECH = "#dc9a55"


def grain(seed):
    chance = seeded(seed)
    for x, y in scatter(rect(70, 22, 250, 54), 11, seed, gap=26):
        length = chance.uniform(40, 90)
        wave = curve((x, y), (x + length / 2, y + chance.uniform(-2, 2)), (x + length, y))
        yield stroke(wave, darker(BEECH, 0.3), 2.5, 0.6)


@picture("FP_screen2_roller", 460, 90, phase=1)
@picture("FP_screen2_roller1", 460, 90, phase=2)
def rolling_pin(phase):
    handle = capsule((26, 48), (70, 48), 19, 12)
    barrel = rect(84, 15, 292, 66, radius=18)
    yield cast_shadow(barrel + handle + handle.mirrored(230), dx=2, dy=-6)
    yield form(rect(70, 39, 320, 18), WOOD, light="roll")
    yield form(handle, PINK, light="roll")
    yield form(handle.mirrored(230), PINK, light="roll")
    yield form(barrel, BEECH, grain(phase), light="roll", line=3.5)
