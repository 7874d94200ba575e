#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's images: the four arrow glyphs (32 x 32 and @2x) and the
program icon (tesselo.svg plus PNGs at every size under icons/).

Run from anywhere: python3 resources/make-images.py
Standard library only; the PNGs are written with zlib and struct.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


# --- PNG writing -------------------------------------------------------------

def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, colour_type, bit_depth, rows, extra_chunks=()):
    """rows: one bytes object per scanline, already packed for the format."""
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)  # filter type 0 on every line
    data = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
    for kind, payload in extra_chunks:
        data += png_chunk(kind, payload)
    data += png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(data)


# --- Arrow glyphs ------------------------------------------------------------

GLYPH = 32  # logical size in pixels


def up_arrow(scale):
    """The upward triangle at scale device pixels per logical pixel, as rows of
    booleans. Apex: logical pixel 15 of the top row. Base: logical pixels 1 to
    30 of the bottom row (all but the corners). A device pixel is filled when
    its centre lies between the two sides."""
    size = GLYPH * scale
    mask = []
    for j in range(size):
        y = (j + 0.5) / scale
        t = min(max((y - 0.5) / (GLYPH - 1), 0.0), 1.0)
        left = 15 - 14 * t
        right = 16 + 15 * t
        mask.append([left <= (i + 0.5) / scale <= right for i in range(size)])
    return mask


def turned(mask, direction):
    n = len(mask)
    if direction == "up":
        return mask
    if direction == "down":
        return [mask[n - 1 - y] for y in range(n)]
    if direction == "left":
        return [[mask[x][y] for x in range(n)] for y in range(n)]
    if direction == "right":
        return [[mask[n - 1 - x][y] for x in range(n)] for y in range(n)]
    raise ValueError(direction)


def write_glyph(path, mask):
    """Two-colour bitmap: index 0 white drawn transparent, index 1 black."""
    n = len(mask)
    rows = []
    for line in mask:
        packed = bytearray((n + 7) // 8)
        for x, filled in enumerate(line):
            if filled:
                packed[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(packed))
    palette = bytes([255, 255, 255, 0, 0, 0])
    transparency = bytes([0, 255])
    write_png(path, n, n, 3, 1, rows, [(b"PLTE", palette), (b"tRNS", transparency)])


# --- Program icon ------------------------------------------------------------
# Three cream letter tiles, T, E and S, interlocked in an L on a teal rounded
# square, with the fourth corner left as an empty board square. Drawn in a
# 256-unit design space; the SVG and every PNG come from the same shapes.

TEAL = (0x00, 0x80, 0x80, 255)
EMPTY_SQUARE = (0x1A, 0x99, 0x99, 255)
TILE_EDGE = (0xB8, 0x9B, 0x62, 255)
TILE = (0xF7, 0xE8, 0xC3, 255)
LETTER = (0xC0, 0x10, 0x10, 255)

TILE_SIZE = 100
STROKE = 14
# Letters as strokes in tile units (x, y, width, height), a block alphabet.
LETTERS = {
    "T": [(22, 18, 56, STROKE), (43, 18, STROKE, 64)],
    "E": [(24, 18, STROKE, 64), (24, 18, 52, STROKE), (24, 43, 44, STROKE), (24, 68, 52, STROKE)],
    "S": [(22, 18, 56, STROKE), (22, 18, STROKE, 39), (22, 43, 56, STROKE),
          (64, 43, STROKE, 39), (22, 68, 56, STROKE)],
}
TILES = [(22, 22, "T"), (134, 22, "E"), (22, 134, "S")]


def icon_shapes():
    """(x, y, width, height, corner radius, colour), back to front."""
    shapes = [(8, 8, 240, 240, 44, TEAL), (134, 134, TILE_SIZE, TILE_SIZE, 12, EMPTY_SQUARE)]
    for left, top, letter in TILES:
        shapes.append((left + 5, top + 6, TILE_SIZE, TILE_SIZE, 12, TILE_EDGE))
        shapes.append((left, top, TILE_SIZE, TILE_SIZE, 12, TILE))
        for x, y, w, h in LETTERS[letter]:
            shapes.append((left + x, top + y, w, h, 0, LETTER))
    return shapes


def write_svg(path):
    def colour(rgba):
        return "#%02x%02x%02x" % rgba[:3]

    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
             "  <!-- SPDX-FileCopyrightText: 2026 The Tesselo developers -->",
             "  <!-- SPDX-License-Identifier: GPL-3.0-or-later -->",
             "  <title>Tesselo</title>"]
    for x, y, w, h, r, rgba in icon_shapes():
        corner = ' rx="%d"' % r if r else ""
        lines.append('  <rect x="%d" y="%d" width="%d" height="%d"%s fill="%s"/>' % (x, y, w, h, corner, colour(rgba)))
    lines.append("</svg>")
    with open(path, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


def render_icon(size, samples=4):
    """Rasterises the shapes with samples x samples points per pixel."""
    n = size * samples
    unit = n / 256.0  # sample points per design unit
    palette = [(0, 0, 0, 0)]
    grid = [bytearray(n) for _ in range(n)]
    for x, y, w, h, r, rgba in icon_shapes():
        if rgba not in palette:
            palette.append(rgba)
        index = palette.index(rgba)
        for j in range(n):
            cy = (j + 0.5) / unit
            if not y <= cy < y + h:
                continue
            inset = 0.0
            if r:
                dy = max(y + r - cy, cy - (y + h - r), 0.0)
                inset = r - math.sqrt(max(r * r - dy * dy, 0.0))
            x0 = math.ceil((x + inset) * unit - 0.5)
            x1 = math.ceil((x + w - inset) * unit - 0.5)
            if x1 > x0:
                grid[j][x0:x1] = bytes([index]) * (x1 - x0)
    rows = []
    area = samples * samples
    for py in range(size):
        row = bytearray()
        block = grid[py * samples:(py + 1) * samples]
        for px in range(size):
            totals = [0, 0, 0, 0]
            for line in block:
                for index in line[px * samples:(px + 1) * samples]:
                    red, green, blue, alpha = palette[index]
                    totals[0] += red * alpha
                    totals[1] += green * alpha
                    totals[2] += blue * alpha
                    totals[3] += alpha
            alpha = totals[3]
            if alpha == 0:
                row += bytes(4)
            else:
                row += bytes([round(totals[0] / alpha), round(totals[1] / alpha), round(totals[2] / alpha),
                              round(alpha / area)])
        rows.append(bytes(row))
    return rows


ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def main():
    for direction in ("up", "down", "left", "right"):
        for scale, suffix in ((1, ""), (2, "@2x")):
            write_glyph(os.path.join(HERE, "arrow-%s%s.png" % (direction, suffix)), turned(up_arrow(scale), direction))
    write_svg(os.path.join(HERE, "tesselo.svg"))
    os.makedirs(os.path.join(HERE, "icons"), exist_ok=True)
    for size in ICON_SIZES:
        write_png(os.path.join(HERE, "icons", "tesselo-%d.png" % size), size, size, 6, 8, render_icon(size))


if __name__ == "__main__":
    main()
