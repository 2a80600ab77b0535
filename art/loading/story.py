"""The loading animation: a cake drops onto its stand, is decorated, and jumps for joy.

Its beats are the sound cues of the splash screen's loading overlay.
"""

from itertools import cycle

from assets import asset
from kit import polar
from loading.parts import BAR_LENGTH, CANDY, LOWER, UPPER
from loading.rig import Rig

POPS = [0.41 * i for i in range(9)]  # the title, the stand, the bar, then the six toppings
LANDING = 3.68
WHOOSHES = [5.1 + 0.5 * i for i in range(6)]
JUMP = 8.1
END = 11

FLIGHT = 0.34
HITS = [time + FLIGHT for time in WHOOSHES]
PLATE, LEDGE, TOP = 112, LOWER[2], LOWER[2] + UPPER[2]  # LEDGE and TOP are heights on the cake

# What floats in each bubble, how far below the bubble's middle it hangs, where the bubble is,
# and the height on the cake that it flies to.
TOPPINGS = [
    ("chocolate", 0, (-298, 210), LEDGE),
    ("icing_pot", 0, (298, 210), TOP),
    ("berries", 0, (-280, 372), LEDGE),
    ("sprinkle_jar", 0, (280, 372), TOP),
    ("cream", 36, (-176, 496), TOP + 30),
    ("top_cherry", 38, (176, 496), TOP + 100),
]


def pop_in(bone, time):
    springs = (0.16, 1.16, 1.2, "out"), (0.28, 0.97, 0.92, "smooth"), (0.38, 1, 1, "smooth")
    return bone.key("scale", (0, 0, 0), *springs, start=time)


def squash(bone, time, amount):
    down, up = (1 + amount, 1 - amount), (1 - amount * 0.4, 1 + amount * 0.4)
    keys = (0, 1, 1), (0.07, *down, "out"), (0.22, *up, "smooth"), (0.36, 1, 1, "smooth")
    bone.key("scale", *keys, start=time)


def swing(start, end, beat):
    """Yields (time, 1), (time, -1), ... a beat apart."""
    for i in range(1, int((end - start) / beat) + 1):
        yield start + i * beat, 1 if i % 2 else -1


def sway(bone, start, end, beat, degrees):
    turns = ((time, side * degrees, "smooth") for time, side in swing(start, end, beat))
    bone.key("rotate", (start, 0), *turns)


def show_during(slot, spans, shown=1):
    slot.key("opacity", (0, 1 - shown))
    for start, end in spans:
        slot.key("opacity", (start, shown, "step"), (end, 1 - shown, "step"))


def progress_bar(rig, stage):
    bar = pop_in(rig.piece(stage, "bar", 0, -124), POPS[2])
    count = 12
    for i in range(count):
        x = BAR_LENGTH * ((i + 0.5) / count - 0.5)
        pop_in(rig.piece(bar, f"candy{i % len(CANDY)}", x), 1.2 + (END - 1.7) * i / (count - 1))


def arms(rig, body):
    for side in (1, -1):
        shoulder = rig.bone(body, side * 158, 52).key("scale", (0, side, 1))
        arm = rig.piece(shoulder, "arm")
        arm.key("rotate", (0, -70), (0.25, 38, "out"), (0.6, 16, "smooth"), start=LANDING)
        for hit in HITS[:-1]:
            arm.key("rotate", (0, 16), (0.12, -8, "out"), (0.4, 16, "smooth"), start=hit)
        waves = ((time, -38 + 20 * up, "smooth") for time, up in swing(JUMP + 0.2, END, 0.2))
        arm.key("rotate", (JUMP, 36, "smooth"), (JUMP + 0.2, -64, "out"), *waves)


def tiers(rig, body):
    """Each topping's finished look pops onto the cake as the topping hits it."""
    rig.slot(body, "lower_tier")
    pop_in(rig.piece(body, "chocolate_coat", 0, LEDGE), HITS[0])
    upper = rig.piece(body, "upper_tier", 0, LEDGE)
    pop_in(rig.piece(upper, "pink_coat", 0, TOP - LEDGE), HITS[1])
    pop_in(rig.piece(body, "berry_ring", 0, LEDGE), HITS[2])
    pop_in(rig.piece(upper, "sprinkle_coat", 0, TOP - LEDGE), HITS[3])
    cream = pop_in(rig.piece(upper, "cream", 0, TOP - LEDGE - 8), HITS[4])
    cherry = pop_in(rig.piece(cream, "top_cherry", 0, 62), HITS[5])

    # What is higher up lags behind.
    for time in (LANDING, JUMP + 0.8):
        squash(upper, time + 0.06, 0.1)
    toss = (0.2, 0, 0), (0.55, 0, 46, "out"), (0.92, 0, 0, "in")
    cherry.key("translate", *toss, start=JUMP)
    sway(cherry, JUMP + 0.9, END, 0.4, -12)


def face(rig, body):
    """Looks at the toppings, blinks at each one that lands, and laughs."""
    head = rig.bone(body, 0, 28)
    rig.slot(head, "cheeks", 0, -18)
    blinks = [(hit, hit + 0.16) for hit in HITS[:-1]]
    shut = [(LANDING, LANDING + 0.4), *blinks, (HITS[-1], JUMP + 1.3), (10.2, 10.5)]
    show_during(rig.slot(head, "eyes"), shut, shown=0)
    show_during(rig.slot(head, "happy_eyes"), shut)
    laughing = [(0.1, LANDING), (4.3, 5.0), (HITS[3], END + 1)]
    show_during(rig.slot(head, "smile", 0, -20), laughing, shown=0)
    show_during(rig.slot(head, "laugh", 0, -20), laughing)

    glances = zip([4.3, 4.7, *WHOOSHES], cycle([-1, 1]))
    last = 0, 0
    for time, side in [*glances, (JUMP, 0)]:
        look = side * 22, abs(side) * 5
        head.key("translate", (time - 0.14, *last), (time + 0.04, *look, "smooth"))
        last = look


def cake(rig, stand):
    body = rig.bone(stand, 0, PLATE)
    arms(rig, body)
    tiers(rig, body)
    face(rig, body)

    # It falls from above the top edge of even a tall screen.
    body.key("scale", (0, 0, 0), (LANDING - 0.5, 0.9, 1.12, "step"), (LANDING - 0.01, 0.9, 1.12))
    body.key("translate", (LANDING - 0.5, 0, 1400), (LANDING, 0, 0, "in"))
    squash(body, LANDING, 0.24)
    for hit in HITS[:-1]:
        squash(body, hit, 0.05)

    crouch = (-0.22, 1, 1), (0, 1.14, 0.8, "out"), (0.14, 0.9, 1.12, "out"), (0.42, 1, 1, "smooth")
    body.key("scale", *crouch, start=JUMP)
    body.key("translate", (0, 0, 0), (0.42, 0, 120, "out"), (0.8, 0, 0, "in"), start=JUMP)
    wriggle = (0, 0), (0.25, -7, "smooth"), (0.55, 7, "smooth"), (0.8, 0, "in")
    body.key("rotate", *wriggle, start=JUMP)
    squash(body, JUMP + 0.8, 0.16)
    sway(body, JUMP + 1.2, END, 0.4, 3)


def topping(rig, stage, number):
    """Bobs in its bubble until the bubble bursts, then flies in an arc to the cake."""
    part, hang, (x, y), height = TOPPINGS[number]
    appears, leaves = POPS[3 + number], WHOOSHES[number]
    holder = pop_in(rig.bone(stage, x, y), appears)
    bobs = ((time, 0, side * 6, "smooth") for time, side in swing(appears, leaves - 0.2, 0.6))
    holder.key("translate", (appears, 0, 0), *bobs, (leaves, 0, 0, "smooth"))

    bubble = rig.bone(holder).key("scale", (0, 1, 1), (0.16, 1.35, 1.35, "out"), start=leaves)
    rig.slot(bubble, "bubble").key("opacity", (0, 1), (0.16, 0), start=leaves)

    thing = rig.bone(holder)
    show_during(rig.slot(thing, part, 0, -hang), [(HITS[number] + 0.04, END + 1)], shown=0)
    for step in range(9):
        t = step / 8
        rise = (PLATE + height - y) * t + 360 * t * (1 - t)
        thing.key("translate", (leaves + FLIGHT * t, -x * t, rise))
    sway(thing, appears, leaves - 0.3, 0.5, 7)
    thing.key("rotate", (leaves, 0, "smooth"), (HITS[number], 360 if x < 0 else -360))
    thing.key("scale", (0, 1, 1), (FLIGHT / 2, 1.2, 1.2), (FLIGHT, 0.7, 0.7), start=leaves)

    puff = rig.bone(stage, 0, PLATE + height)
    puff.key("scale", (0, 0, 0), (0.45, 1.9, 1.3, "out"), start=HITS[number])
    rig.slot(puff, "sparkles").key("opacity", (0.2, 1), (0.45, 0), start=HITS[number])


def confetti(rig, stage):
    """Stars and hearts that burst from behind the cake as it jumps, and hang there, twinkling."""
    count = 12
    for i in range(count):
        piece = rig.piece(stage, "pink_heart" if i % 2 else "gold_star", 0, 300)
        x, y = polar(0, 0, -22 + 224 * i / (count - 1), 332 - i % 2 * 34, 240 - i % 2 * 20)
        piece.key("translate", (JUMP + 0.1, 0, 0), (JUMP + 0.7, x, y, "out"), (END, x, y - 26))
        beats = swing(JUMP + 0.5 + i % 3 * 0.1, END, 0.3)
        pulses = ((time, 1 + side * 0.14, 1 + side * 0.14, "smooth") for time, side in beats)
        piece.key("scale", (JUMP + 0.1, 0, 0), (JUMP + 0.4, 1, 1, "out"), *pulses)
        sway(piece, JUMP, END, 0.5, 16 if i % 4 < 2 else -16)


@asset("food_loading_screen.json")
def loading_animation():
    rig = Rig()
    stage = rig.bone(x=6)  # the game stands the skeleton that far left of the middle
    sway(pop_in(rig.piece(stage, "title", 0, 692), POPS[0]), 0.4, END, 1.05, 2)
    confetti(rig, stage)
    progress_bar(rig, stage)

    stand = pop_in(rig.piece(stage, "stand"), POPS[1])
    for time in (LANDING, JUMP + 0.8):
        squash(stand, time, 0.05)
    cake(rig, stand)
    for number in range(len(TOPPINGS)):
        topping(rig, stage, number)
    return rig.document("loading_ani")
