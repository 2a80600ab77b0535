"""The two open fonts, under the names the game asks for, each with its licence."""

from pathlib import Path

from assets import declare

FONTS = Path("/usr/share/fonts/truetype")
DOCUMENTS = Path("/usr/share/doc")


def copy(name, original):
    declare(name, original.read_bytes, needs=[original])


copy("Arial_Rounded_MT_Bold.ttf", FONTS / "quicksand/Quicksand-Bold.ttf")
copy("LICENSE-Quicksand.txt", DOCUMENTS / "fonts-quicksand/copyright")

# Fourteen segments, since seven would show the "C" of "100 C" as a small letter.
copy("DIGITAL-7.TTF", FONTS / "dseg/DSEG14Classic-Bold.ttf")
copy("LICENSE-DSEG.txt", DOCUMENTS / "fonts-dseg/copyright")
