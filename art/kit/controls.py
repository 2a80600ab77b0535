"""Things to press, and the panels they stand on."""

from .colours import CREAM, PINK, WHITE, alpha, darker, ink, lighter
from .forms import cast_shadow, form
from .paint import clip, fill, flatten, linear, outline, place, stroke, text, tint
from .shapes import circle, ellipse, rect

__all__ = ["button_face", "embossed", "panel", "pill_button", "round_button"]


def button_face(shape, colour, border=6):
    """Glossy candy in a white border. Its shadow reaches 6 below the border."""
    x, width, height = shape.centre[0], shape.width, shape.height
    if width > height * 1.2:
        inset = height * 0.2
        cap = rect(shape.left + inset, shape.at(0, 0.56)[1], width - 2 * inset, height * 0.37, 99)
    else:
        cap = ellipse(x - width * 0.03, shape.top - height * 0.27, width * 0.35, height * 0.22)
    shine = fill(cap, linear(alpha(WHITE, 0.62), alpha(WHITE, 0.06)))
    paint = linear(lighter(colour, 0.25), (0.5, colour), darker(colour, 0.14))
    edge = darker(colour, 0.36)
    candy = shape.inset(2.5)
    return flatten(
        [
            cast_shadow(shape.inset(-border), dx=0, dy=-3, softness=1.2, opacity=0.35),
            outline(shape, WHITE, border),
            form(candy, colour, shine, paint=paint, edge=edge, line=2.5, shade=4, shine=0),
        ]
    )


def embossed(glyph, colour):
    """A white glyph that stands out from a button of this colour."""
    glyph = flatten(glyph)
    return place(tint(darker(colour, 0.32), 1, glyph), 0.6, -2.4) + glyph


def round_button(size, colour, glyph=None):
    """Fills a square canvas. The glyph is drawn about (0, 0), for a button of size 100."""
    x, y, border = size / 2, size / 2 + 2.5, max(4, size * 0.06)
    face = button_face(circle(x, y, size / 2 - border - 3.5), colour, border)
    return face + embossed(place(glyph, x, y, scale=size / 100), colour)


def pill_button(width, height, colour, label="", size=None, indent=0):
    """Fills its canvas. `indent` moves the label aside for a glyph."""
    face = rect(7, 11, width - 14, height - 17, radius=height)
    x, y = face.centre
    size = size or height * 0.44
    words = text(label, x + indent, y, size, WHITE, edge=ink(colour), edge_width=size * 0.085)
    return button_face(face, colour, border=4.5) + words


def panel(shape, colour=PINK, *details, border=9):
    """A cream card with a coloured, stitched border. Its shadow reaches 10 below the shape."""
    card = shape.inset(border + 3)
    paper = fill(card, linear(CREAM, "#ffebcc"))
    inner_shade = stroke(card.moved(1, -2), darker(colour, 0.3), 6, 0.18)
    return flatten(
        [
            cast_shadow(shape, dx=0, dy=-4, softness=2.4, opacity=0.4),
            form(shape.inset(3), colour, light="flat", line=3, shade=4),
            outline(card, darker(colour, 0.25), 1.5),
            clip(card, paper, inner_shade, details),
            stroke(card.inset(8), lighter(colour, 0.35), 2.5, dash=(8, 9)),
        ]
    )
