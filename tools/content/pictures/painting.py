"""Paints an oil landscape: large old trees over a meadow with grazing cattle.

First a smooth underpainting is composed (sky, far hills, meadow, trees,
cows); then it is repainted with thousands of short brush strokes whose
colours are picked from it, and laid on a canvas weave under old varnish.
Usage: painting.py OUT.png WIDTH HEIGHT
"""
import math
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

RNG = np.random.default_rng(7)


def sky(w, horizon):
    """Blue sky with lit cumulus: bright tops, warm grey undersides."""
    y = np.linspace(0, 1, horizon + 8)[:, None, None]
    top, low = np.array([70, 110, 170]), np.array([196, 208, 214])
    img = np.broadcast_to(top + (low - top) * y ** 0.8, (horizon + 8, w, 3)).copy()
    yy, xx = np.mgrid[0:horizon + 8, 0:w]
    for _ in range(14):
        cx, cy, r = RNG.uniform(-40, w + 40), RNG.uniform(20, horizon * 0.7), RNG.uniform(20, 48)
        for _ in range(9):
            bx, by, br = cx + RNG.normal(0, r * 0.8), cy + RNG.normal(0, r * 0.25), r * RNG.uniform(0.4, 0.8)
            d = np.hypot((xx - bx) / br, (yy - by) / (br * 0.8))
            m = np.clip(1.2 - d, 0, 1)[..., None]
            lit = np.clip(0.5 - (yy - by) / br * 0.6, 0, 1)[..., None]
            cloud = np.array([150, 150, 155]) + (np.array([250, 246, 236]) - np.array([150, 150, 155])) * lit
            img = img * (1 - m * 0.9) + cloud * m * 0.9
    return img


def tree(d, tx, ty, size):
    """An old broad oak: a stout trunk, limbs, and a crown of lit clumps."""
    trunk = (70, 54, 38)
    light = (-0.7, -0.7)  # from the upper left
    d.polygon([(tx - 10 * size, ty), (tx + 11 * size, ty), (tx + 5 * size, ty - 70 * size), (tx - 5 * size, ty - 70 * size)], fill=trunk)
    for ang in (-0.9, -0.4, 0.3, 0.8):
        x2, y2 = tx + math.sin(ang) * 70 * size, ty - 70 * size - math.cos(ang) * 55 * size
        d.line((tx, ty - 60 * size, x2, y2), fill=trunk, width=max(2, int(6 * size)))
    clumps = []
    for _ in range(int(14 + 6 * size)):
        a = RNG.uniform(0, 2 * math.pi)
        r = RNG.uniform(0.2, 1.0)
        cx = tx + math.cos(a) * r * 80 * size
        cy = ty - 140 * size + math.sin(a) * r * 55 * size
        clumps.append((cy, cx, RNG.uniform(22, 36) * size))
    for cy, cx, cr in sorted(clumps):
        # The clump's own shade, then leafy dabs lit from the upper left.
        for _ in range(int(cr * 9)):
            a, rr = RNG.uniform(0, 2 * math.pi), RNG.uniform(0, 1) ** 0.5 * cr
            x, y = cx + math.cos(a) * rr, cy + math.sin(a) * rr * 0.85
            lit = 0.5 + 0.5 * (math.cos(a) * light[0] + math.sin(a) * light[1]) * rr / cr
            lit *= 1.0 - 0.35 * max(0.0, (y - (ty - 150 * size)) / (90 * size))
            g = RNG.uniform(0.85, 1.1)
            col = (int((30 + 95 * lit) * g), int((48 + 100 * lit) * g), int((22 + 40 * lit) * g))
            s = RNG.uniform(2.5, 6) * size
            d.ellipse((x - s, y - s * 0.8, x + s, y + s * 0.8), fill=col)


def cow(d, cx, cy, s, coat, patch, facing=1):
    """A grazing cow seen from the side, head down to the grass."""
    f = facing
    dark = tuple(int(c * 0.6) for c in coat)
    # far legs, body, near legs
    for lx in (-13, 11):
        d.line((cx + lx * s * f, cy + 2 * s, cx + (lx + 1) * s * f, cy + 15 * s), fill=dark, width=max(2, int(3 * s)))
    d.rounded_rectangle((cx - 18 * s, cy - 9 * s, cx + 18 * s, cy + 5 * s), radius=int(6 * s), fill=coat)
    if patch:
        d.ellipse((cx - 6 * s, cy - 9 * s, cx + 8 * s, cy + 1 * s), fill=patch)
        d.ellipse((cx - 16 * s * f, cy - 6 * s, cx - 8 * s * f, cy + 2 * s), fill=patch)
    d.polygon([(cx + 16 * s * f, cy - 7 * s), (cx + 24 * s * f, cy + 4 * s), (cx + 28 * s * f, cy + 12 * s),
               (cx + 23 * s * f, cy + 14 * s), (cx + 17 * s * f, cy + 5 * s)], fill=coat)   # neck and lowered head
    d.ellipse((cx + 22 * s * f - 3 * s, cy + 9 * s, cx + 22 * s * f + 5 * s, cy + 15 * s), fill=coat)
    d.line((cx + 19 * s * f, cy - 1 * s, cx + 23 * s * f, cy - 3 * s), fill=dark, width=max(1, int(2 * s)))  # ear
    for lx in (-15, 9):
        d.line((cx + lx * s * f, cy + 3 * s, cx + lx * s * f, cy + 16 * s), fill=coat, width=max(2, int(3.5 * s)))
    d.line((cx - 18 * s * f, cy - 7 * s, cx - 21 * s * f, cy + 6 * s), fill=dark, width=max(1, int(1.5 * s)))  # tail
    d.ellipse((cx - 20 * s, cy + 13 * s, cx + 26 * s, cy + 18 * s), fill=(58, 70, 30))  # shadow


def underpainting(w, h):
    horizon = int(h * 0.56)
    img = Image.new("RGB", (w, h))
    img.paste(Image.fromarray(sky(w, horizon).clip(0, 255).astype(np.uint8)), (0, 0))
    d = ImageDraw.Draw(img)
    # Far hills and a blue tree line.
    d.polygon([(0, horizon)] + [(x, horizon - 14 - 9 * math.sin(x / 41) - 5 * math.sin(x / 11 + 1)) for x in range(0, w + 1, 3)]
              + [(w, horizon)], fill=(120, 138, 140))
    for x in range(0, w, 5):
        r = RNG.uniform(4, 9)
        d.ellipse((x - r, horizon - 4 - r, x + r, horizon - 4 + r), fill=(84, 104, 88))
    # Meadow in evening light: warm ochre-green, deeper in front.
    for y in range(horizon, h):
        t = (y - horizon) / (h - horizon)
        d.line((0, y, w, y), fill=(int(158 - 70 * t), int(152 - 45 * t), int(72 - 34 * t)))
    d.polygon([(w * 0.57, horizon), (w * 0.61, horizon), (w * 0.98, h), (w * 0.78, h)], fill=(170, 150, 100))
    # Trees, the farthest first; their shadows fall to the right.
    for tx, ty, size in ((w * 0.90, h * 0.66, 0.45), (w * 0.68, h * 0.70, 0.7), (w * 0.27, h * 0.79, 1.05)):
        d.ellipse((tx - 40 * size, ty - 6 * size, tx + 130 * size, ty + 12 * size), fill=(78, 88, 40))
        tree(d, tx, ty, size)
    # The herd, grazing in the sun.
    cow(d, w * 0.50, h * 0.80, 1.4, (125, 72, 40), (235, 228, 215), 1)
    cow(d, w * 0.72, h * 0.73, 0.85, (230, 222, 205), (110, 70, 45), -1)
    cow(d, w * 0.15, h * 0.90, 1.8, (95, 58, 36), None, 1)
    cow(d, w * 0.88, h * 0.81, 1.1, (150, 96, 56), (235, 228, 215), -1)
    return img.filter(ImageFilter.GaussianBlur(0.8))


def brushwork(base):
    """Repaints the image stroke by stroke, big strokes first, fine ones last."""
    w, h = base.size
    src = np.asarray(base, dtype=np.int32)
    canvas = base.filter(ImageFilter.GaussianBlur(2))
    for size, count in ((5, 4000), (3, 9000), (1.6, 12000)):
        layer = ImageDraw.Draw(canvas, "RGBA")
        for _ in range(count):
            x, y = RNG.uniform(0, w - 1), RNG.uniform(0, h - 1)
            r, g, b = src[int(y), int(x)] + RNG.integers(-12, 13, 3)
            a = RNG.uniform(-0.5, 0.5) + (0.0 if y < h * 0.55 else 0.3)
            L = size * RNG.uniform(1.2, 2.2)
            dx, dy = math.cos(a) * L, math.sin(a) * L
            layer.line((x - dx, y - dy, x + dx, y + dy), fill=(int(r), int(g), int(b), 200), width=max(1, int(size)))
    return canvas


def canvas_and_varnish(img):
    rgb = np.asarray(img, dtype=np.float64) / 255
    h, w, _ = rgb.shape
    y, x = np.mgrid[0:h, 0:w]
    weave = 0.03 * (np.sin(x * 2.2) * np.sin(y * 2.2))
    rgb = rgb * (1 + weave[..., None])
    rgb = rgb * np.array([1.0, 0.96, 0.84]) + np.array([0.03, 0.02, 0.0])  # yellowed varnish
    return Image.fromarray((rgb.clip(0, 1) * 255).astype(np.uint8))


def main(out, w, h):
    canvas_and_varnish(brushwork(underpainting(w, h))).save(out)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]))
