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


def underpainting(w, h):
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    horizon = int(h * 0.58)
    # Warm sky, paler towards the horizon.
    for y in range(horizon + 5):
        t = y / horizon
        d.line((0, y, w, y), fill=(int(120 + 100 * t), int(150 + 80 * t), int(185 + 40 * t)))
    # Clouds: soft ivory masses.
    clouds = Image.new("L", (w, h), 0)
    cd = ImageDraw.Draw(clouds)
    for _ in range(40):
        cx, cy = RNG.uniform(-20, w + 20), RNG.uniform(10, horizon * 0.6)
        r = RNG.uniform(12, 40)
        cd.ellipse((cx - r * 1.6, cy - r * 0.7, cx + r * 1.6, cy + r * 0.7), fill=int(RNG.uniform(120, 220)))
    clouds = clouds.filter(ImageFilter.GaussianBlur(10))
    img = Image.composite(Image.new("RGB", (w, h), (238, 230, 212)), img, clouds)
    d = ImageDraw.Draw(img)
    # Far hills, blue-grey with distance.
    pts = [(0, horizon)] + [(x, horizon - 18 - 12 * math.sin(x / 47) - 6 * math.sin(x / 13)) for x in range(0, w + 1, 4)] + [(w, horizon)]
    d.polygon(pts, fill=(118, 132, 130))
    # Meadow, ochre-green, darker in front.
    for y in range(horizon, h):
        t = (y - horizon) / (h - horizon)
        d.line((0, y, w, y), fill=(int(150 - 60 * t), int(150 - 40 * t), int(70 - 30 * t)))
    # A track across the meadow.
    d.polygon([(w * 0.55, horizon), (w * 0.62, horizon), (w * 0.95, h), (w * 0.7, h)], fill=(160, 140, 95))
    # Trees: trunks, then crowns of many overlapping dabs lit from the left.
    for tx, ty, size in ((w * 0.28, h * 0.80, 1.0), (w * 0.70, h * 0.70, 0.75), (w * 0.92, h * 0.66, 0.5)):
        d.polygon([(tx - 7 * size, ty), (tx + 8 * size, ty), (tx + 3 * size, ty - 150 * size), (tx - 3 * size, ty - 150 * size)],
                  fill=(62, 48, 34))
        for _ in range(int(900 * size)):
            a, r = RNG.uniform(0, 2 * math.pi), RNG.uniform(0, 1) ** 0.6 * 95 * size
            x = tx + math.cos(a) * r * 1.05
            y = ty - 190 * size + math.sin(a) * r * 0.8
            lit = max(0.0, -math.cos(a) * 0.6 - math.sin(a) * 0.4) * (r / (95 * size))
            s = RNG.uniform(3, 9) * size
            g = RNG.uniform(0.8, 1.1)
            col = (int((38 + 70 * lit) * g), int((58 + 80 * lit) * g), int((28 + 30 * lit) * g))
            d.ellipse((x - s, y - s, x + s, y + s), fill=col)
        # Shadow cast on the grass.
        d.ellipse((tx - 70 * size, ty - 8 * size, tx + 90 * size, ty + 10 * size), fill=(70, 82, 38))
    # Cattle grazing: bodies, heads lowered to the grass, legs.
    for cx, cy, s, col in ((w * 0.45, h * 0.84, 1.0, (120, 70, 40)), (w * 0.58, h * 0.76, 0.7, (215, 205, 190)),
                           (w * 0.83, h * 0.79, 0.8, (90, 55, 35)), (w * 0.15, h * 0.91, 1.1, (150, 95, 55))):
        d.ellipse((cx - 22 * s, cy - 12 * s, cx + 22 * s, cy + 6 * s), fill=col)
        d.ellipse((cx - 34 * s, cy - 2 * s, cx - 18 * s, cy + 10 * s), fill=col)
        for lx in (-16, -10, 10, 16):
            d.line((cx + lx * s, cy, cx + lx * s, cy + 16 * s), fill=tuple(int(c * 0.7) for c in col), width=max(2, int(3 * s)))
        d.ellipse((cx - 20 * s, cy + 14 * s, cx + 24 * s, cy + 20 * s), fill=(60, 70, 32))
    return img.filter(ImageFilter.GaussianBlur(1.2))


def brushwork(base):
    """Repaints the image stroke by stroke, big strokes first, fine ones last."""
    w, h = base.size
    src = np.asarray(base, dtype=np.int32)
    canvas = base.filter(ImageFilter.GaussianBlur(4))
    for size, count in ((7, 5000), (4, 9000), (2.2, 9000)):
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
