"""The panels of the modal alerts. Their buttons are laid along the bottom by the game."""

from kit import *
from pictures.screens.lettering import candy_text
from pictures.screens.sweets import candy_star, cupcake, doughnut, macaron, sprinkles, twinkles

PANEL = rect(10, 12, 390, 328, 44)


def iced_biscuit(colour):
    card = PANEL.grown(-11)
    drips = [capsule((19 + 46 * i, 330), (19 + 46 * i, 272 - i * 2 % 3 * 8), 26) for i in range(9)]
    icing = sum(drips, rect(0, 262, 410, 90))
    yield outline(PANEL, WHITE, 8)
    yield form(PANEL, CRUST, light="flat", shade=7)
    yield outline(card, CARAMEL, 1.5), fill(card, linear(CREAM, "#ffe9c7"))
    coat = form(icing, colour, light="flat", shade=5, shine=0)
    yield clip(PANEL.grown(3), cast_shadow(icing, 0, -4), coat)
    yield clip(rect(0, 254, 410, 100), stroke(PANEL.grown(1.5), ink(colour), 3.5))
    yield streak(arc(56, 294, 36, 36, 100, 160), 5)


def face(x, y, scale):
    """Two bright eyes and a smile, for a sweet that looks at the player."""
    eyes = [(fill(ellipse(u, 6, 5, 6.5), BROWN), glint(u - 1.5, 8.5, 2)) for u in (-17, 17)]
    cheeks = [glow(u, -5, 12, 9, PINK) for u in (-29, 29)]
    return place([cheeks, eyes, stroke(arc(0, -2, 8, 7, 200, 340), BROWN, 3)], x, y, scale=scale)


def company(y, icing):
    """A smiling cupcake between two friends."""
    yield ground_shadow(205, y + 3, 140, 11, 0.22)
    yield place(doughnut(), 112, y, scale=0.5)
    yield place(macaron(), 292, y, scale=0.85)
    yield place(macaron(GREEN), 294, y + 33, turn=-6, scale=0.7)
    yield place([cupcake(icing, SKY), face(0, 30, 1.15)], 205, y, scale=0.6)
    yield candy_star(58, y + 62, 12, turn=-12)
    yield candy_star(354, y + 52, 12, BLUE, turn=14)


@picture("Alert_Exit", 410, 350, words="Leave this dish?", colour=PINK, floor=143)
@picture("Alert_Exit2", 410, 350, words="Quit the game?", colour=LILAC, floor=136)
def exit_alert(words, colour, floor):
    yield iced_biscuit(colour)
    yield text(words, 200, 288, 38, WHITE, ink(colour), 4.5)
    yield company(floor, ROSE)


@picture("social_media_alert", 410, 350)
def social_alert():
    yield iced_biscuit(BLUE)
    yield sprinkles(rect(34, 262, 50, 56), 4, seed=3)
    yield sprinkles(rect(322, 256, 56, 40), 3, seed=5)
    yield candy_text("Follow us", 205, 290, 48, YELLOW)
    yield twinkles((58, 64, 14), (352, 70, 12), (76, 92, 7), (334, 46, 7), colour=GOLD)
