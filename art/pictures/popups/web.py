"""What the downloaded promotions are shown in: the poster, the list of more games, its rows and
icons, the notice while connecting, and the "New" badge on the splash screen.

Whatever a download fills in is left plain, since the download is stretched over it.
"""

from kit import *
from pictures.screens.lettering import candy_text
from pictures.screens.sweets import candy_star, cupcake, doughnut, lollipop, macaron, twinkles


def poster(width, height):
    """A framed board. The close button stands at its top right corner, 25 in from both edges."""
    board = rect(14, 16, width - 28, height - 30, 40)
    window = board.inset(26)
    yield cast_shadow(board, 0, -6, 3, 0.4)
    yield form(board, PINK, light="flat", line=3.5, shade=6)
    yield stroke(board.inset(12), WHITE, 3, 0.8, dash=(12, 12))
    yield outline(window, darker(PINK, 0.3), 3)
    yield fill(window, linear(lighter(SKY, 0.5), CREAM))
    yield clip(window, rays(width / 2, height * 0.45, max(width, height) * 0.7, 16, opacity=0.7))
    middle = width / 2, height * 0.45
    yield place(cupcake(), middle[0], middle[1] - 95, scale=1.3)
    yield place(lollipop(PINK), middle[0] - 170, middle[1] - 90, turn=-14)
    yield place(doughnut(), middle[0] + 170, middle[1] - 80, scale=0.9)
    yield twinkles((middle[0] - 190, middle[1] + 150, 22), (middle[0] + 200, middle[1] + 130, 18))


@picture("web_posterPortrait", 680, 910)
def portrait_poster():
    yield poster(680, 910)


@picture("web_poster1", 910, 680)
def landscape_poster():
    yield poster(910, 680)


def list_panel(width, height, header, header_only):
    """A tall card whose header band is `header` high; the rows scroll below it."""
    card = rect(10, 12, width - 20, height - 22, 44)
    band = card.within(bottom=height - header)
    title = candy_text("More Games", width / 2, height - header / 2 - 6, 54, YELLOW)
    if header_only:
        yield clip(band, form(card, PINK, light="flat", line=0, shade=0, shine=0))
        yield stroke(card.within(bottom=height - header + 4), ink(PINK), 3.5)
        yield place(candy_star(0, 0, 18), 70, height - header / 2)
        yield place(candy_star(0, 0, 18, BLUE), width - 150, height - header / 2)
        yield title
        return
    yield cast_shadow(card, 0, -6, 3, 0.4)
    yield form(card, PINK, light="flat", line=3.5, shade=6)
    yield outline(card.inset(14).within(top=height - header - 6), darker(PINK, 0.3), 2)
    yield fill(card.inset(14).within(top=height - header - 6), linear(CREAM, "#ffe9d2"))
    yield stroke(card.inset(8), WHITE, 2.5, 0.7, dash=(10, 11))


PORTRAIT, LANDSCAPE = {"width": 752, "height": 1024}, {"width": 831, "height": 676}


@picture("web_moregameAlert1", 752, 1024, **PORTRAIT, header_only=False)
@picture("web_alert_upper1", 752, 1024, **PORTRAIT, header_only=True)
@picture("web_moregameAlert", 831, 676, **LANDSCAPE, header_only=False)
@picture("web_alert_upper", 831, 676, **LANDSCAPE, header_only=True)
def more_games(width, height, header_only):
    """The header is the top 86; the close button stands in it, 48 from the right."""
    yield list_panel(width, height, 86, header_only)


@picture("game_box1", 350, 120, width=350)
@picture("game_box", 400, 120, width=400)
def game_row(width):
    """A row of the list: the icon's well at (59, 60), the name at (120, 90), a button below it."""
    card = rect(6, 8, width - 12, 106, 26)
    well = rect(9, 10, 100, 100, 22)
    yield cast_shadow(card, 0, -3, 1.5, 0.3)
    yield form(card, CREAM, light="flat", edge=darker(ROSE, 0.2), line=2.5, shade=3)
    yield clip(card, fill(rect(0, 8, width, 20), ROSE, 0.5))
    yield outline(well.moved(0, -1), darker(ROSE, 0.25), 1.5), fill(well, lighter(ROSE, 0.4))
    yield place(pill_button(110, 44, GREEN, "Play", size=20), width - 128, 12)


def empty_icon(size):
    """A rounded tile with a sweet on it, until a picture is downloaded."""
    tile = rect(4, 5, size - 8, size - 8, size * 0.22)
    yield form(tile, SKY, light="flat", edge=ink(SKY), line=2.5, shade=4)
    yield place(macaron(PINK), size / 2, size * 0.3, scale=size / 100)


@picture("web_icon", 100, 100, size=100)
@picture("web_new_game_icon", 102, 102, size=102)
def icon(size):
    yield empty_icon(size)


@picture("web_connecting_alert", 768, 1024)
def connecting():
    """Dims the screen. The spinner turns 20 below the middle, under the word."""
    yield fill(rect(0, 0, 768, 1024), alpha(SLATE, 0.75))
    card = rect(164, 420, 440, 250, 40)
    yield cast_shadow(card, 0, -6, 3, 0.45)
    yield form(card, CREAM, light="flat", edge=darker(PINK, 0.2), line=3.5, shade=6)
    yield candy_text("Connecting", 384, 612, 46, PINK)


@picture("web_progress_loading", 90, 90)
def spinner():
    """Twelve dots fading round a ring; the game turns it."""
    for i, (x, y) in enumerate(ring(45, 45, 12, 33)):
        yield form(circle(x, y, 4 + 3.5 * i / 11), PINK, line=1.5, shade=0, shine=0.6)


@picture("web_New_Game_Frame", 150, 170)
def new_game_frame():
    """A gold frame round a window 110 across about (75, 98), with a ribbon that says "New"."""
    outer, window = rect(10, 36, 130, 124, 28), rect(20, 43, 110, 110, 20)
    yield cast_shadow(outer - window, 0, -4, 2)
    yield erase(window, form(outer - window, GOLD, light="flat", line=3, shade=5))
    yield stroke(window, darker(GOLD, 0.3), 2.5)
    yield form(rect(30, 8, 90, 40, 16), RED, light="roll", line=2.5)
    yield text("New", 75, 28, 26, WHITE, edge=ink(RED), edge_width=2.4)
    yield candy_star(22, 152, 14), candy_star(130, 40, 10, PINK)


@picture("web_rays", 220, 220)
def soft_rays():
    beams = group(rays(110, 110, 108, 12, "#fff8cf", 1))
    yield glow(110, 110, 96, 96, "#fff2a8", 0.7), blur(1.2, beams)
