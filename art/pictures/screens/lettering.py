"""Fat, glossy lettering and the ribbon that carries it."""

from kit import *

# How far the pen moves for each letter of the title, as a share of the font's size.
ADVANCE = dict(D=0.73, K=0.69, c=0.53, e=0.59, h=0.59, i=0.25, n=0.6, r=0.42, s=0.49, t=0.42)


def candy_text(words, x, y, size, colour, rim=WHITE):
    """Words in one colour, with an outline and a rim round that."""
    return [rim and _rim(words, x, y, size, rim), _letters(words, x, y, size, colour)]


def bouncing_text(word, x, y, size, colours, arch=0, rim=WHITE):
    """A word whose letters lean this way and that, along an arch that is `arch` high."""
    widths = [(ADVANCE[letter] + 0.075) * size for letter in word]
    half = sum(widths) / 2
    rims, letters = [], []
    for i, letter in enumerate(word):
        across = (sum(widths[:i]) + widths[i] / 2 - half) / half
        spot = x + across * half, y + arch * (1 - across**2)
        turn = across * arch / 2.4 + (2.5 if i % 2 else -2.5)
        rims.append(place(_rim(letter, 0, 0, size, rim), *spot, turn))
        letters.append(place(_letters(letter, 0, 0, size, colours[i % len(colours)]), *spot, turn))
    return [cast_shadow(rims, 2, -6, 3, 0.35), rims, letters]


def _rim(words, x, y, size, colour):
    return text(words, x, y - size * 0.015, size, colour, colour, size * 0.135)


def _letters(words, x, y, size, colour):
    face = linear((0.2, lighter(colour, 0.5)), (0.55, colour), (0.85, darker(colour, 0.08)))
    return [
        text(words, x, y - size * 0.025, size, ink(colour), ink(colour), size * 0.058),
        text(words, x, y, size, ink(colour), ink(colour), size * 0.058),
        text(words, x, y, size, colour, colour, size * 0.028),
        text(words, x - size * 0.004, y + size * 0.006, size, face),
    ]


def ribbon(x, y, width, height, colour):
    """A band with swallow tails; the tails hang a fifth of its height lower."""
    tail, top, low = height * 0.62, y + height * 0.3, y - height * 0.68
    for side in (-1, 1):
        outer, inner = x + side * width / 2, x + side * (width / 2 - tail * 1.5)
        notch = outer - side * tail * 0.45, (top + low) / 2
        end = polygon((inner, top), (outer, top), notch, (outer, low), (inner, low), radius=4)
        yield form(end, darker(colour, 0.16), light="flat", shade=0, shine=0, line=3)
    band = rect(x - width / 2 + tail * 0.8, y - height / 2, width - tail * 1.6, height, 12)
    stitches = stroke(band.grown(-6), WHITE, 2, 0.7, dash=(7, 7))
    yield form(band, colour, stitches, light="roll", shade=5, shine=0, line=3)
