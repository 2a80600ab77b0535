"""Turns SVG into PNG. A change to this file rasterises every picture again."""

import subprocess


def rasterise(svg, *options):
    command = ["rsvg-convert", "--unlimited", *options]
    result = subprocess.run(command, input=svg, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"rsvg-convert: {result.stderr.decode().strip()}")
    return result.stdout


def rasterise_opaque(svg):
    return rasterise(svg, "--background-color=white")
