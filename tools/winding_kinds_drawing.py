#!/usr/bin/env python3
"""Draws the kinds of winding to scale, as the program lays their turns
(src/inductance/winding_geometry.h, turn_layout.h), into
docs/winding-kinds.svg: a half-section through the bobbin's wall, the axis
below, each turn a circle of the wire's diameter.

    python3 tools/winding_kinds_drawing.py [output.svg]

Plain Python, no packages: the positions are written from the kinds'
definitions here, as the tests write them.
"""

import math
import pathlib
import sys

CU = 1.0           # the wire, in drawing units
L = 12.0           # the bobbin's length
LAYERS = 4
SCALE = 14         # pixels a unit
GAP_X, GAP_Y = 3.0, 2.5  # between the panels, in units


def square(pitch=CU, interlayer=0.0):
    per_layer = int((L - CU) / pitch * (1 + 1e-9)) + 1
    return [(CU / 2 + i * pitch, CU / 2 + j * (CU + interlayer))
            for j in range(LAYERS) for i in range(per_layer)]


def orthocyclic():
    turns = []
    for j in range(LAYERS):
        shift = CU / 2 if j % 2 else 0.0
        n = int(L / CU) if j % 2 == 0 else int((L - CU / 2) / CU)
        turns += [(CU / 2 + shift + i * CU, CU / 2 + j * math.sqrt(3) / 2 * CU) for i in range(n)]
    return turns


def sections(k=3, gap=1.5):
    each = (L - (k - 1) * gap) / k
    per_layer = int(each / CU)
    return [(s * (each + gap) + CU / 2 + i * CU, CU / 2 + j * CU)
            for s in range(k) for j in range(LAYERS - 1) for i in range(per_layer)], \
        [(s * (each + gap), each) for s in range(k)]


PANELS = [
    ("square (the default)", square(), None, False),
    ("--pitch 1.5 CU", square(pitch=1.5 * CU), None, False),
    ("--interlayer 0.4 CU", square(interlayer=0.4 * CU), None, True),
    ("--winding orthocyclic", orthocyclic(), None, False),
]
TURNS, SECTION_SPANS = sections()
PANELS.append(("--sections 3 --section-gap 1.5 CU", TURNS, SECTION_SPANS, False))


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                       pathlib.Path(__file__).resolve().parents[1] / "docs" / "winding-kinds.svg")
    height_units = LAYERS * (CU + 0.4) + 1.5
    columns = 2
    rows = (len(PANELS) + columns - 1) // columns
    width = columns * (L + GAP_X) * SCALE + GAP_X * SCALE
    height = rows * (height_units + GAP_Y) * SCALE + GAP_Y * SCALE
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" '
             f'height="{height:.0f}" font-family="sans-serif" font-size="12">',
             f'<rect width="{width:.0f}" height="{height:.0f}" fill="white"/>']
    for index, (title, turns, spans, insulated) in enumerate(PANELS):
        x0 = (GAP_X + (index % columns) * (L + GAP_X)) * SCALE
        y_axis = (GAP_Y + (index // columns) * (height_units + GAP_Y) + height_units) * SCALE
        parts.append(f'<text x="{x0:.1f}" y="{y_axis - height_units * SCALE - 6:.1f}">'
                     f'{title}</text>')
        # The bobbin's wall, and the sections' spans on it.
        parts.append(f'<rect x="{x0:.1f}" y="{y_axis:.1f}" width="{L * SCALE:.1f}" '
                     f'height="{0.5 * SCALE:.1f}" fill="#bbb"/>')
        for start, length in spans or []:
            parts.append(f'<rect x="{x0 + start * SCALE:.1f}" y="{y_axis:.1f}" '
                         f'width="{length * SCALE:.1f}" height="{0.5 * SCALE:.1f}" fill="#888"/>')
        if insulated:
            for j in range(1, LAYERS):
                y = y_axis - (j * (CU + 0.4) - 0.2) * SCALE
                parts.append(f'<rect x="{x0:.1f}" y="{y - 0.2 * SCALE:.1f}" '
                             f'width="{L * SCALE:.1f}" height="{0.4 * SCALE:.1f}" '
                             f'fill="#f2d27a"/>')
        for z, r in turns:
            parts.append(f'<circle cx="{x0 + z * SCALE:.1f}" cy="{y_axis - r * SCALE:.1f}" '
                         f'r="{CU / 2 * SCALE - 0.5:.1f}" fill="#c87533" stroke="#6b3a12"/>')
    parts.append("</svg>")
    out.write_text("\n".join(parts) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
