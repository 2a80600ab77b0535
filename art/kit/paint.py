"""Plain paint on shapes, and ways to combine drawings.

A drawing is a piece of SVG, or any nesting of lists and generators of drawings; None and False
draw nothing. A paint is a colour or a gradient.
"""

import hashlib
from typing import NamedTuple
from xml.sax.saxutils import escape

from .shapes import Shape

__all__ = """blur clip erase fade fill flatten group linear mask outline place radial stroke text
    tint""".split()

_EVERYWHERE = 'x="-2000" y="-2000" width="5000" height="5000"'


class Gradient(NamedTuple):
    definition: str
    url: str


def flatten(drawing):
    """A drawing as one string, which unlike a generator can be used twice."""
    if isinstance(drawing, Shape):
        raise TypeError("a shape must be painted (form, fill, stroke) before it is drawn")
    if isinstance(drawing, str):
        return drawing
    return "".join(map(flatten, drawing)) if drawing else ""


def define(tag, attributes, content):
    """A definition and its url. It is named after its content, so repeats do no harm."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{content}".encode()).hexdigest()[:12]
    return f'<{tag} id="{name}" {attributes}>{content}</{tag}>', f"url(#{name})"


def _stops(stops):
    for i, stop in enumerate(stops):
        offset, colour = stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop)
        yield f'<stop offset="{offset:.3f}" stop-color="{colour}"/>'


def linear(*stops, start=(0, 1), end=(0, 0)):
    """Top to bottom, or between two fractions of the shape's box.

    A stop is a colour, or (offset, colour).
    """
    ends = f'x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}"'
    return Gradient(*define("linearGradient", ends, flatten(_stops(stops))))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    """From the inside out; centre and radius are fractions of the shape's box."""
    extent = f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"'
    return Gradient(*define("radialGradient", extent, flatten(_stops(stops))))


def _resolve(paint):
    return paint if isinstance(paint, Gradient) else ("", paint)


def fill(shape, paint, opacity=1):
    definition, value = _resolve(paint)
    return f'{definition}<path d="{shape}" fill="{value}" fill-opacity="{opacity:.3f}"/>'


def stroke(shape, paint, width=3, opacity=1, dash=None):
    """A line along the shape. `dash` is (on, off); (0, 12) gives dots."""
    definition, value = _resolve(paint)
    dashes = f' stroke-dasharray="{dash[0]} {dash[1]}"' if dash else ""
    return (
        f'{definition}<path d="{shape}" fill="none" stroke="{value}" '
        f'stroke-width="{width:.2f}" stroke-opacity="{opacity:.3f}"{dashes}/>'
    )


def outline(shape, colour, width=3):
    """The shape fattened by `width`. Drawn first, it shows as an edge round what covers it."""
    closed = Shape(*(run + run[:1] for run in shape.runs))
    return f'<path d="{closed}" fill="{colour}" stroke="{colour}" stroke-width="{2 * width:.2f}"/>'


def text(words, x, y, size, paint, edge=None, edge_width=None, anchor="middle"):
    """Rounded lettering whose capitals are centred on (x, y), with an `edge` colour if given."""
    definition, value = _resolve(paint)
    if definition:  # letters are drawn upside down to the canvas, and their gradient with them
        flip = 'gradientTransform="matrix(1 0 0 -1 0 1)"'
        tag = definition[1 : definition.index(" ")]
        flipped, value = define(tag, f'href="{value[4:-1]}" {flip}', "")
        definition += flipped

    def letters(style):
        return (
            f'<text transform="matrix(1 0 0 -1 {x:.2f} {y - size * 0.35:.2f})" font-size="{size}" '
            f'font-family="Quicksand" font-weight="700" text-anchor="{anchor}" {style}>'
            f"{escape(words)}</text>"
        )

    border = 2 * (edge_width or size * 0.11)
    behind = letters(f'fill="{edge}" stroke="{edge}" stroke-width="{border:.2f}"') if edge else ""
    return definition + behind + letters(f'fill="{value}"')


def group(*drawings):
    return flatten(drawings)


def _wrap(attributes, drawings):
    return f"<g {attributes}>{flatten(drawings)}</g>"


def place(drawing, x=0, y=0, turn=0, scale=1, about=(0, 0)):
    """Puts the drawing's point `about` at (x, y), scaled and turned clockwise round it.

    `scale` may be a pair; (-1, 1) mirrors.
    """
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    steps = f"translate({x:.2f} {y:.2f}) rotate({-turn:.2f}) scale({sx:.4f} {sy:.4f})"
    return _wrap(f'transform="{steps} translate({-about[0]:.2f} {-about[1]:.2f})"', drawing)


def fade(opacity, *drawings):
    return _wrap(f'opacity="{opacity:.3f}"', drawings)


def clip(shape, *drawings):
    """Only what lies inside the shape."""
    definition, url = define("clipPath", "", f'<path d="{shape}"/>')
    return definition + _wrap(f'clip-path="{url}"', drawings)


def mask(stencil, *drawings):
    """Only where the drawing `stencil` is white; grey or faint white lets part through."""
    definition, url = define("mask", f'maskUnits="userSpaceOnUse" {_EVERYWHERE}', flatten(stencil))
    return definition + _wrap(f'mask="{url}"', drawings)


def erase(shape, *drawings):
    """Only what lies outside the shape."""
    return mask([f'<rect {_EVERYWHERE} fill="#fff"/>', fill(shape, "#000")], drawings)


def _filtered(effect, drawings):
    definition, url = define("filter", f'filterUnits="userSpaceOnUse" {_EVERYWHERE}', effect)
    return definition + _wrap(f'filter="{url}"', drawings)


def blur(radius, *drawings):
    """Spreads about 2.5 radii. Blur many things at once, and outside any turn, which smears it."""
    return _filtered(f'<feGaussianBlur stdDeviation="{radius:.2f}"/>', drawings)


def tint(colour, amount, *drawings):
    """The drawings washed with a colour; at 1 they are its silhouette."""
    wash = f'<feFlood flood-color="{colour}" flood-opacity="{amount:.3f}"/>'
    return _filtered(wash + '<feComposite in2="SourceGraphic" operator="atop"/>', drawings)
