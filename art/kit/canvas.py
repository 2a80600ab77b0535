"""Declares a function as a picture, or a family of pictures."""

from assets import asset

from .paint import flatten
from .raster import rasterise, rasterise_opaque

__all__ = ["picture"]


def picture(pattern, width, height, /, opaque=False, **arguments):
    """The function yields the drawings of `pattern`.png, back to front.

    It is called with one argument for each {a,b} or {1..4} in the pattern, then `arguments`.
    An `opaque` picture has full alpha everywhere, which lets the game draw it without blending.
    """

    def decorate(draw):
        @asset(f"{pattern}.png", finish=rasterise_opaque if opaque else rasterise)
        def document(*choices):
            return (
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                'stroke-linejoin="round" stroke-linecap="round" color-interpolation-filters="sRGB">'
                f'<g transform="matrix(1 0 0 -1 0 {height})">'
                f"{flatten(draw(*choices, **arguments))}</g></svg>"
            )

        return draw

    return decorate
