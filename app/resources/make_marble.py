#!/usr/bin/env python3
"""Writes the main window's background: a light grey-white marble texture as a 500 x 626, 24-bit,
uncompressed BMP with a resolution of 5906 pixels per metre in both directions.

Usage: make_marble.py OUTPUT.bmp

The picture is the same on every run (fixed seed), so builds are reproducible. Standard library only.
"""

import math
import random
import struct
import sys

WIDTH = 500
HEIGHT = 626
PIXELS_PER_METRE = 5906
SEED = 101


def lattice(size, rng):
    """A (size + 1) x (size + 1) grid of random values in 0..1 whose last row and column repeat the first,
    so that the noise tiles without a seam."""
    grid = [[rng.random() for _ in range(size)] for _ in range(size)]
    for row in grid:
        row.append(row[0])
    grid.append(list(grid[0]))
    return grid


def smooth(t):
    return t * t * (3.0 - 2.0 * t)


def turbulence_field(rng):
    """Sum of four octaves of smoothed value noise, one value per pixel, roughly in 0..1."""
    field = [[0.0] * WIDTH for _ in range(HEIGHT)]
    amplitude = 0.5
    for cells in (4, 8, 16, 32):
        grid = lattice(cells, rng)
        sx = cells / WIDTH
        sy = cells / HEIGHT
        xs = []
        for x in range(WIDTH):
            gx = x * sx
            ix = int(gx)
            xs.append((ix, smooth(gx - ix)))
        for y in range(HEIGHT):
            gy = y * sy
            iy = int(gy)
            fy = smooth(gy - iy)
            top = grid[iy]
            bottom = grid[iy + 1]
            out = field[y]
            for x, (ix, fx) in enumerate(xs):
                a = top[ix] + (top[ix + 1] - top[ix]) * fx
                b = bottom[ix] + (bottom[ix + 1] - bottom[ix]) * fx
                out[x] += amplitude * (a + (b - a) * fy)
        amplitude *= 0.5
    return field


def marble_rows():
    """Rows of (blue, green, red) bytes, bottom row first as a BMP stores them."""
    rng = random.Random(SEED)
    turbulence = turbulence_field(rng)
    rows = []
    for y in range(HEIGHT - 1, -1, -1):
        line = bytearray()
        for x in range(WIDTH):
            t = turbulence[y][x]
            # Diagonal veins bent by the turbulence; the sharp power keeps most of the stone pale.
            vein = abs(math.sin((x * 0.9 + y * 0.45) * 0.035 + t * 9.0))
            darkness = (1.0 - vein) ** 6
            base = 246.0 - 10.0 * t
            grey = base - 58.0 * darkness
            r = int(max(0.0, min(255.0, grey + 2.0)))
            g = int(max(0.0, min(255.0, grey + 1.0)))
            b = int(max(0.0, min(255.0, grey + 4.0)))
            line += bytes((b, g, r))
        line += b"\0" * ((4 - len(line) % 4) % 4)  # rows are padded to whole 4-byte words
        rows.append(bytes(line))
    return rows


def write_bmp(path):
    rows = marble_rows()
    image = b"".join(rows)
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(image), 0, 0, header_size)
    info_header = struct.pack(
        "<IiiHHIIiiII",
        40,  # size of this header
        WIDTH,
        HEIGHT,  # positive: rows stored bottom-up
        1,  # planes
        24,  # bits per pixel
        0,  # BI_RGB: no compression
        len(image),
        PIXELS_PER_METRE,
        PIXELS_PER_METRE,
        0,  # colours used: none (no palette)
        0,  # important colours: all
    )
    with open(path, "wb") as out:
        out.write(file_header + info_header + image)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_marble.py OUTPUT.bmp\n")
        return 2
    write_bmp(argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
