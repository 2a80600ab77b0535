"""Lays pictures out on one labelled sheet, on the colour of the table, for looking at.

Each WHAT is one of
  pictures/buttons.py       the pictures of a module or a folder of modules
  'BT_*'                    the pictures whose names match
  back+flour@187,168+front  a stack: later pictures are centred on the first, or on a point of it
"""

import sys

sys.dont_write_bytecode = True

import argparse
import base64
import fnmatch
import struct
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import sources
from kit.raster import rasterise

GAP, LABEL_HEIGHT, LETTER_WIDTH = 12, 18, 6.6


def catalogue():
    """Every picture, as name -> (source, asset). A broken source is left out with a warning."""
    pictures = {}
    for source in sources.discover():
        try:
            found = [asset for asset in sources.load(source) if asset.name.endswith(".png")]
        except Exception as error:
            print(f"sheet: {source} is broken: {error!r}", file=sys.stderr)
            continue
        pictures.update((asset.name.removesuffix(".png"), (source, asset)) for asset in found)
    return pictures


def layer(text, pictures):
    name, _, point = text.partition("@")
    if name not in pictures:
        sys.exit(f"sheet: there is no picture {name}")
    return name, tuple(map(float, point.split(","))) if point else None


def select(what, pictures):
    """The cells that one argument asks for; a cell is a list of (name, centre or None)."""
    if "+" in what:
        return [[layer(text, pictures) for text in what.split("+")]]
    place = what.removeprefix("art/").removesuffix(".py").rstrip("/")
    names = fnmatch.filter(pictures, what.removesuffix(".png")) or [
        name for name, (source, _) in pictures.items() if f"/{place}/" in f"/{source[:-3]}/"
    ]
    if not names:
        sys.exit(f"sheet: nothing matches {what}")
    return [[(name, None)] for name in names]


def size_of(png):
    return struct.unpack(">II", png[16:24])


def stack(cell, pngs):
    width, height = size_of(pngs[cell[0][0]])
    yield f'<rect width="{width}" height="{height}" fill="none" stroke="#000" opacity=".18"/>'
    for name, centre in cell:
        x, y = centre or (width / 2, height / 2)
        w, h = size_of(pngs[name])
        yield (
            f'<image x="{x - w / 2}" y="{height - y - h / 2}" width="{w}" height="{h}" '
            f'href="data:image/png;base64,{base64.b64encode(pngs[name]).decode()}"/>'
        )


def lay_out(cells, pngs, page_width, zoom, ground):
    parts, x, y, right, bottom = [], GAP, GAP, 0, 0
    for cell in cells:
        name = cell[0][0]
        label = name + (f" +{len(cell) - 1}" if len(cell) > 1 else "")
        width, height = (round(side * zoom) for side in size_of(pngs[name]))
        width = max(width, round(len(label) * LETTER_WIDTH))
        if x > GAP and x + width > page_width:
            x, y = GAP, bottom
        parts += [f'<g transform="translate({x} {y}) scale({zoom})">', *stack(cell, pngs), "</g>"]
        parts.append(f'<text x="{x}" y="{y + height + 14}">{label}</text>')
        x += width + GAP
        right, bottom = max(right, x), max(bottom, y + height + LABEL_HEIGHT + GAP)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{right}" height="{bottom}" '
        'font-family="Quicksand" font-weight="700" font-size="12" fill="#4a2a1a">'
        f'<rect width="100%" height="100%" fill="{ground}"/>{"".join(parts)}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("what", nargs="+", metavar="WHAT")
    parser.add_argument("-o", "--out", type=Path, default=Path("build/sheet.png"))
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--width", type=int, default=1500, help="where a row wraps")
    parser.add_argument("--ground", default="#edbb7e")
    options = parser.parse_args()

    pictures = catalogue()
    cells = [cell for what in options.what for cell in select(what, pictures)]
    wanted = {name: pictures[name][1] for cell in cells for name, _ in cell}
    with ThreadPoolExecutor(4) as pool:
        made = pool.map(lambda asset: asset.finished(asset.draft()), wanted.values())
        pngs = dict(zip(wanted, made))
    page = lay_out(cells, pngs, options.width, options.zoom, options.ground)
    options.out.parent.mkdir(parents=True, exist_ok=True)
    options.out.write_bytes(rasterise(page.encode()))
    print(options.out)


if __name__ == "__main__":
    main()
