#!/usr/bin/env python3
"""Draws the Verdalis icon, a two-tone green leaf on its stem, and writes every
file made from it: the three Windows icon images (raw DIBs with their AND
masks, for the resource script) and the PNGs for the desktop and the title bar.

    tools/icon/draw_icon.py [OUTPUT_DIR]     (default: packaging/icon)

Standard library only, so any Python 3 runs it.
"""

import math
import pathlib
import struct
import sys
import zlib

# The leaf is a teardrop, the hull of a round base and a pointed tip, laid on
# the rising diagonal so its vein and stem fall on clean pixel steps at
# 16 x 16. Coordinates are fractions of the icon's side, y downwards.
BASE_CENTRE = (0.40, 0.60)
BASE_RADIUS = 0.28
TIP = (0.92, 0.08)
STEM_END = (0.05, 0.95)
VEIN_END = 0.75                 # how far along from the base to the tip the vein runs

# The standard 16-colour palette; indices into it name the colours below.
PALETTE_16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
PALETTE_2 = [(0x00, 0x00, 0x00), (0xFF, 0xFF, 0xFF)]

# Parts of the picture, and the colour each takes in 16 and in 2 colours.
OUTLINE, SHADE, LIGHT, STEM, VEIN = range(5)
COLOUR_16 = {OUTLINE: 0, SHADE: 2, LIGHT: 10, STEM: 3, VEIN: 3}
COLOUR_2 = {OUTLINE: 0, SHADE: 1, LIGHT: 1, STEM: 0, VEIN: 0}

PNG_SIZES = (16, 32, 48, 64, 128, 256)
SMOOTH_SAMPLES = 4              # per pixel side, for the renders above 32


def _distance_to_segment(x, y, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.dist((x, y), (ax + t * dx, ay + t * dy))


def _unit(vx, vy):
    length = math.hypot(vx, vy)
    return vx / length, vy / length


AXIS = _unit(TIP[0] - BASE_CENTRE[0], TIP[1] - BASE_CENTRE[1])
NORMAL = (AXIS[1], -AXIS[0])    # across the vein, towards the upper-left (lit) half
# The straight edges leave the tip as tangents to the round base; the
# base's arc is the part of its circle at least this angle from the axis.
ARC_START = math.acos(BASE_RADIUS / math.dist(BASE_CENTRE, TIP))
TANGENTS = [(BASE_CENTRE[0] + BASE_RADIUS * math.cos(math.atan2(AXIS[1], AXIS[0]) + turn),
             BASE_CENTRE[1] + BASE_RADIUS * math.sin(math.atan2(AXIS[1], AXIS[0]) + turn))
            for turn in (ARC_START, -ARC_START)]
VEIN_TIP = (BASE_CENTRE[0] + VEIN_END * (TIP[0] - BASE_CENTRE[0]),
            BASE_CENTRE[1] + VEIN_END * (TIP[1] - BASE_CENTRE[1]))


def _in_triangle(x, y, a, b, c):
    def cross(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    d1, d2, d3 = cross(a, b), cross(b, c), cross(c, a)
    return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)


def _depth_inside_leaf(x, y):
    """Distance from (x, y) to the leaf's edge: positive inside, negative outside.

    The leaf is the round base together with the triangle from the tip to
    the two tangent points, so its edge is two segments and one arc."""
    cx, cy = BASE_CENTRE
    from_centre = math.dist((x, y), BASE_CENTRE)
    distance = min(_distance_to_segment(x, y, TIP, t) for t in TANGENTS)
    if from_centre > 0:
        cos_angle = ((x - cx) * AXIS[0] + (y - cy) * AXIS[1]) / from_centre
        if cos_angle <= math.cos(ARC_START):
            distance = min(distance, abs(BASE_RADIUS - from_centre))
    inside = from_centre <= BASE_RADIUS or _in_triangle(x, y, TIP, *TANGENTS)
    return distance if inside else -distance


def _lit_side(x, y):
    return (x - BASE_CENTRE[0]) * NORMAL[0] + (y - BASE_CENTRE[1]) * NORMAL[1] > 0


def pixel_parts(size):
    """Crisp picture for the icon sizes: one part per pixel, None where transparent.

    A pixel is leaf where its centre is, but for a lone pixel at the tip,
    which would float free of the outline; the leaf pixels touching the
    outside become the one-pixel outline, the vein is one pixel wide, and the
    stem is one pixel wide at 16 and two at 32, so it reads at both sizes.
    """
    def centre(i):
        return (i + 0.5) / size

    leaf = [[_depth_inside_leaf(centre(c), centre(r)) > 0 for c in range(size)] for r in range(size)]

    def is_leaf(r, c):
        return 0 <= r < size and 0 <= c < size and leaf[r][c]

    neighbours = ((1, 0), (-1, 0), (0, 1), (0, -1))
    lone = [(r, c) for r in range(size) for c in range(size)
            if leaf[r][c] and not any(is_leaf(r + dr, c + dc) for dr, dc in neighbours)]
    for r, c in lone:
        leaf[r][c] = False

    parts = []
    for r in range(size):
        row = []
        for c in range(size):
            x, y = centre(c), centre(r)
            if leaf[r][c]:
                edge = not all(is_leaf(r + dr, c + dc) for dr, dc in neighbours)
                if edge:
                    row.append(OUTLINE)
                elif _distance_to_segment(x, y, STEM_END, VEIN_TIP) <= 0.5 / size + 1e-9:
                    row.append(VEIN)
                else:
                    row.append(LIGHT if _lit_side(x, y) else SHADE)
            elif _distance_to_segment(x, y, STEM_END, BASE_CENTRE) <= 1 / 32 + 1e-9:
                row.append(STEM)
            else:
                row.append(None)
        parts.append(row)
    return parts


def _smooth_part(x, y, outline_width):
    """The part under one sample of a smooth render, None outside the picture."""
    depth = _depth_inside_leaf(x, y)
    if depth > outline_width:
        if _distance_to_segment(x, y, STEM_END, VEIN_TIP) <= outline_width / 2:
            return VEIN
        return LIGHT if _lit_side(x, y) else SHADE
    if depth > 0:
        return OUTLINE
    if _distance_to_segment(x, y, STEM_END, BASE_CENTRE) <= outline_width:
        return STEM
    return None


def smooth_rgba(size):
    """Antialiased render for the large sizes, in the same colours as the icon."""
    outline_width = max(1.0, size / 40) / size
    n = SMOOTH_SAMPLES
    pixels = []
    for r in range(size):
        row = []
        for c in range(size):
            red = green = blue = covered = 0
            for sr in range(n):
                for sc in range(n):
                    part = _smooth_part((c + (sc + 0.5) / n) / size, (r + (sr + 0.5) / n) / size, outline_width)
                    if part is not None:
                        pr, pg, pb = PALETTE_16[COLOUR_16[part]]
                        red, green, blue, covered = red + pr, green + pg, blue + pb, covered + 1
            if covered:
                row.append((round(red / covered), round(green / covered), round(blue / covered),
                            round(255 * covered / (n * n))))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    return pixels


def _rows_bottom_up(rows, bits, size):
    """Packs rows of indices at the given bit depth, bottom row first, each
    padded to a 32-bit boundary as DIBs require."""
    stride = (size * bits + 31) // 32 * 4
    out = bytearray()
    for row in reversed(rows):
        packed = bytearray(stride)
        for c, value in enumerate(row):
            bit = c * bits
            packed[bit // 8] |= value << (8 - bits - bit % 8)
        out += packed
    return bytes(out)


def icon_image(parts, bits, colour, palette):
    """One icon image as the resource holds it: the header (height doubled for
    the mask), the palette, the colour bitmap and the AND mask (1 = transparent)."""
    size = len(parts)
    xor = _rows_bottom_up([[0 if p is None else colour[p] for p in row] for row in parts], bits, size)
    mask = _rows_bottom_up([[1 if p is None else 0 for p in row] for row in parts], 1, size)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, len(xor) + len(mask), 0, 0, 0, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + colours + xor + mask


def png(pixels):
    """A truecolour-with-alpha PNG of rows of RGBA tuples."""
    size = len(pixels)
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def crisp_rgba(parts):
    return [[(0, 0, 0, 0) if p is None else PALETTE_16[COLOUR_16[p]] + (255,) for p in row] for row in parts]


def main(argv):
    out_dir = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "packaging" / "icon"
    out_dir.mkdir(parents=True, exist_ok=True)
    parts_32, parts_16 = pixel_parts(32), pixel_parts(16)
    files = {
        "verdalis-32-1bpp.dib": icon_image(parts_32, 1, COLOUR_2, PALETTE_2),
        "verdalis-32-4bpp.dib": icon_image(parts_32, 4, COLOUR_16, PALETTE_16),
        "verdalis-16-4bpp.dib": icon_image(parts_16, 4, COLOUR_16, PALETTE_16),
    }
    crisp_parts = {16: parts_16, 32: parts_32}
    for size in PNG_SIZES:
        pixels = crisp_rgba(crisp_parts[size]) if size in crisp_parts else smooth_rgba(size)
        files[f"verdalis-{size}.png"] = png(pixels)
    for name, data in files.items():
        (out_dir / name).write_bytes(data)


if __name__ == "__main__":
    main(sys.argv)
