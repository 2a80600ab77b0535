"""The palette, and shades of a colour. A colour is "#rrggbb", or "#rrggbbaa" from `alpha`."""

import colorsys as _colorsys

WHITE = "#ffffff"
BLACK = "#000000"
CREAM = "#fffaf0"
MINT = "#a9e0d6"
TEAL = "#4cc7b8"
PINK = "#ff7f9f"
ROSE = "#ffc2d1"
RED = "#ef3b4f"
ORANGE = "#ff9f38"
YELLOW = "#ffd95a"
GOLD = "#ffc247"
GREEN = "#7ed05a"
LEAF = "#4fb344"
SKY = "#9fdcff"
BLUE = "#5cb6f0"
LILAC = "#b9a2f2"
PURPLE = "#8f6fdc"
BROWN = "#6b3a2a"
SLATE = "#4a5878"

TABLE = "#f6cf95"
WOOD = "#e3a566"
STEEL = "#c9d4e4"
CHINA = "#f4f9ff"
GLASS = "#d6f0ff"

FLOUR = "#fdf3df"
MILK = "#fffdf6"
BUTTER = "#ffdf6b"
DOUGH = "#f9dfa8"
CUSTARD = "#ffe58f"
CRUST = "#f3b55c"
CARAMEL = "#d98a34"
CINNAMON = "#b8692f"
CHOCOLATE = "#7b4428"
JAM = "#c22b4a"


def _channels(colour):
    digits = colour[1:] if len(colour) > 4 else "".join(digit * 2 for digit in colour[1:])
    return [int(digits[i : i + 2], 16) / 255 for i in (0, 2, 4)]


def _hex(channels):
    return "#" + "".join(f"{round(255 * min(1, max(0, channel))):02x}" for channel in channels)


def mix(first, second, amount=0.5):
    return _hex(a + (b - a) * amount for a, b in zip(_channels(first), _channels(second)))


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.2):
    """A richer shade rather than a greyer one: yellows turn towards orange, and white to blue."""
    hue, saturation, value = _colorsys.rgb_to_hsv(*_channels(colour))
    if saturation < 0.01:
        hue = 0.61
    elif 0.04 < hue < 0.19:
        hue -= (hue - 0.04) * amount * 0.7
    value *= 1 - amount * min(0.85, 0.25 + amount + saturation * 0.3)
    saturation += (1 - saturation) * amount * (0.7 + saturation * 0.7)
    return _hex(_colorsys.hsv_to_rgb(hue, min(1, saturation), value))


def ink(colour):
    """The outline for a thing of this colour."""
    return darker(colour, 0.45)


def alpha(colour, opacity):
    return f"{_hex(_channels(colour))}{round(255 * opacity):02x}"
