"""The house style: outlined, shaded forms with their highlights and shadows."""

from .colours import BROWN, WHITE, alpha, darker, ink, lighter
from .paint import blur, clip, fade, fill, flatten, linear, mask, outline, place, radial, stroke
from .paint import tint
from .shapes import Shape, circle, ellipse, line, polygon, ring, scatter, seeded

__all__ = """cast_shadow cube form glass glint gloss glow ground_shadow lit rays rod specks
    streak""".split()


def lit(colour, light="ball"):
    """The gradient of a "ball", an upright "column", a lying "roll", or a "flat" face."""
    high, low = lighter(colour, 0.42), darker(colour, 0.13)
    round_about = (0, lighter(colour, 0.15)), (0.22, high), (0.55, colour), (1, low)
    if light == "ball":
        return radial(high, (0.55, colour), low, centre=(0.34, 0.74), radius=0.85)
    if light == "column":
        return linear(*round_about, start=(0, 0), end=(1, 0))
    if light == "roll":
        return linear(*round_about)
    if light == "flat":
        return linear(lighter(colour, 0.25), darker(colour, 0.05), start=(0.2, 1), end=(0.8, 0))
    raise ValueError(f"unknown light {light!r}")


def _soft_shade(shape, paint, colour, depth):
    """Lit copies of the shape creep towards the light over a dark one: quicker than a blur."""
    steps = max(2, min(8, round(depth)))
    body = fill(shape, paint)
    yield fill(shape, colour)
    for step in range(steps):
        shift = depth * step / steps
        copy = body if step == steps - 1 else fill(shape, paint, 1 / (steps - step + 1))
        yield place(copy, -shift * 0.6, shift)


def form(
    shape, colour, *details, light="ball", paint=None, edge=None, line=None, shade=None, shine=0.5
):
    """A solid thing: outline, gradient, soft shade at the lower right, and a highlight.

    `details` are drawn on its surface and clipped to it. `paint` replaces the gradient and `edge`
    the outline's colour. `line` is the outline's width, which lies outside the shape; `shade` is
    the depth of the shade; `shine` is the highlight's strength. 0 leaves any of those three out.
    """
    size = min(shape.width, shape.height)
    line = min(3.5, 1.3 + size / 50) if line is None else line
    shade = min(18, size * 0.13) if shade is None else shade
    paint = paint or lit(colour, light)
    body = _soft_shade(shape, paint, darker(colour, 0.24), shade) if shade else fill(shape, paint)
    surface = clip(shape, body, details, shine and _highlight(shape, light, shine))
    return (outline(shape, edge or ink(colour), line) if line else "") + surface


def _highlight(shape, light, strength):
    size = min(shape.width, shape.height)
    thickness = max(1.5, min(8, size * 0.075))
    if light == "column":
        return streak(line(shape.at(0.17, 0.3), shape.at(0.17, 0.76)), thickness, strength)
    if light == "roll":
        return streak(line(shape.at(0.14, 0.76), shape.at(0.62, 0.76)), thickness, strength)
    if light == "flat":
        edge = outline(shape, WHITE, 0) + place(fill(shape, "#000"), thickness / 3, -thickness / 2)
        return mask(edge, fill(shape, WHITE, strength))
    return gloss(*shape.at(0.3, 0.74), shape.width * 0.15, shape.height * 0.09, -30, strength)


def gloss(x, y, rx, ry, turn=-30, opacity=0.6):
    """An oval highlight that fades downwards."""
    paint = linear(WHITE, alpha(WHITE, 0.35))
    return place(fill(ellipse(0, 0, rx, ry), paint, opacity), x, y, turn)


def streak(shape, width=6, opacity=0.55):
    """A highlight along a line."""
    return stroke(shape, WHITE, width, opacity)


def glint(x, y, radius, opacity=0.9):
    return fill(circle(x, y, radius), WHITE, opacity)


def glow(x, y, rx, ry, colour, opacity=1):
    """A soft patch that has faded to nothing at rx and ry: a blush, a browned spot, a lamp."""
    falloff = [(0, 1), (0.3, 0.85), (0.6, 0.42), (0.82, 0.11), (1, 0)]
    paint = radial(*((offset, alpha(colour, strength)) for offset, strength in falloff))
    return fill(ellipse(x, y, rx, ry), paint, opacity)


def ground_shadow(x, y, rx, ry, opacity=0.34):
    """The shadow under a standing thing. Nothing of it lies beyond rx and ry."""
    falloff = [(0.5, 1), (0.7, 0.72), (0.88, 0.2), (1, 0)]
    paint = radial(*((offset, alpha(BROWN, strength)) for offset, strength in falloff))
    return fill(ellipse(x, y, rx, ry), paint, opacity)


def cast_shadow(thing, dx=3, dy=-5, softness=3, opacity=0.3):
    """The shadow of a shape or drawing that lies flat. It spreads 2.5 times `softness`."""
    dark = fill(thing, BROWN) if isinstance(thing, Shape) else tint(BROWN, 1, thing)
    return fade(opacity, blur(softness, place(dark, dx, dy)))


def rod(shape, colour, width, line=2.5, shine=0.45):
    """A thick, outlined line: a handle, a stalk, a drizzle."""
    return flatten(
        [
            stroke(shape, ink(colour), width + 2 * line),
            stroke(shape, darker(colour, 0.12), width),
            stroke(shape.moved(-width * 0.08, width * 0.1), colour, width * 0.72),
            streak(shape.moved(-width * 0.14, width * 0.18), width * 0.22, shine),
        ]
    )


def glass(shape, colour="#d6f0ff", line=3, opacity=0.35):
    """A see-through form, to draw over what it holds."""
    wall = [alpha(colour, min(1, opacity * k)) for k in (1.9, 0.8, 0.6, 0.9, 2.1)]
    return flatten(
        [
            fill(shape, linear(*wall, start=(0, 0), end=(1, 0))),
            clip(shape, stroke(shape, WHITE, line * 3.4, 0.5), _highlight(shape, "column", 0.75)),
            stroke(shape, ink(colour), line),
        ]
    )


def cube(x, y, size, colour, turn=0, top=None, squash=1):
    """A soft-cornered dice of food, about `size` across; `squash` below 1 makes it a pat."""
    r, h = size / 2, size * 0.25 * squash

    def face(*corners, radius=0.12):
        return polygon(*corners, radius=size * radius).turned(turn, (0, 0)).moved(x, y)

    back, left, near, right = (r * 0.12, r * 0.44), (-r, r * 0.08), (-r * 0.12, -r * 0.44), (r, 0)
    upper = [(px, py + h) for px, py in (back, left, near, right)]
    lower = [(px, py - h) for px, py in (back, left, near, right)]
    whole = face(upper[0], upper[1], lower[1], lower[2], lower[3], upper[3])
    side = fill(face(upper[2], lower[2], lower[3], upper[3], radius=0.04), darker(colour, 0.14))
    lid = face(*upper, radius=0.1)
    faces = side, fill(lid, top or lighter(colour, 0.5)), stroke(lid, WHITE, size / 36, 0.45)
    return form(whole, colour, faces, light="flat", shade=0, shine=0)


def specks(shape, count, colours, radius=1.5, seed=0, opacity=1):
    """Grains of uneven size scattered inside a shape, in one colour or a list of them."""
    chance, colours = seeded(seed + 1), [colours] if isinstance(colours, str) else colours
    return flatten(
        f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius * chance.uniform(0.6, 1.3):.2f}" '
        f'fill="{chance.choice(colours)}" fill-opacity="{opacity}"/>'
        for x, y in scatter(shape, count, seed)
    )


def rays(x, y, radius, count, colour=WHITE, opacity=0.8):
    """Beams that fade to nothing at `radius`."""
    tips = ring(x, y, 2 * count, radius * 1.2)
    beams = Shape(*([(x, y), a, b] for a, b in zip(tips[::2], tips[1::2])))
    return clip(beams, glow(x, y, radius, radius, colour, opacity))
