"""Writes the delta's height map and its land and water colours for delta.pov.

A river enters at the top and splits again and again into meandering arms
that fan out into the sea at the bottom; forest covers the land between them.
Usage: delta_terrain.py WORKDIR
"""
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

N = 1024


def fbm(rng, size, octaves=6, persistence=0.55):
    """Smooth fractal noise in [0, 1] from upscaled random grids."""
    total = np.zeros((size, size))
    amp, weight = 1.0, 0.0
    for o in range(octaves):
        cells = 4 * 2 ** o
        grid = rng.random((cells, cells))
        up = Image.fromarray((grid * 255).astype(np.uint8)).resize((size, size), Image.BICUBIC)
        total += amp * np.asarray(up, dtype=np.float64) / 255
        weight += amp
        amp *= persistence
    return total / weight


def blur(a, r):
    """Three box blurs, close to a Gaussian, on a float array."""
    for _ in range(3):
        for axis in (0, 1):
            c = np.cumsum(np.pad(a, [((r + 1, r) if i == axis else (0, 0)) for i in (0, 1)],
                                 mode="edge"), axis=axis)
            a = (np.take(c, range(2 * r + 1, c.shape[axis]), axis=axis)
                 - np.take(c, range(0, c.shape[axis] - 2 * r - 1), axis=axis)) / (2 * r + 1)
    return a


def channels(rng):
    """Draws the branching arms; returns a mask where 1 is open water."""
    mask = Image.new("L", (N, N), 0)
    draw = ImageDraw.Draw(mask)

    def arm(x, y, heading, width, depth):
        steps = 0
        wobble = rng.uniform(0, 6.28)
        while -20 <= y < N * 1.05 and -50 < x < N + 50 and steps < 400:
            a = heading + 0.5 * math.sin(steps * 0.08 + wobble)
            nx, ny = x + 5 * math.sin(a), y + 5 * math.cos(a)
            draw.line((x, y, nx, ny), fill=255, width=max(2, int(width)))
            draw.ellipse((nx - width / 2, ny - width / 2, nx + width / 2, ny + width / 2), fill=255)
            x, y = nx, ny
            steps += 1
            if depth < 5 and steps > 15 and y > N * 0.2 and rng.random() < 0.04:
                split = rng.uniform(0.3, 0.6) * rng.choice([-1, 1])
                arm(x, y, heading + split, width * 0.65, depth + 1)
                heading -= split * 0.4
                width *= 0.85
            heading = max(-1.0, min(1.0, heading + rng.normal(0, 0.02)))
    arm(N * 0.45, -15, 0.1, 26, 0)
    return np.asarray(mask.filter(ImageFilter.GaussianBlur(2)), dtype=np.float64) / 255


def main(work):
    rng = np.random.default_rng(11)
    y = np.linspace(0, 1, N)[:, None] * np.ones((1, N))
    noise = fbm(rng, N, 8, 0.7)
    water = channels(rng)
    # The land sinks towards the sea with a ragged coast of islands and spits.
    land = 0.5 - 0.7 * np.clip((y - 0.45) / 0.45, 0, 1) + 0.13 * (noise - noise.mean()) / noise.std()
    land = np.clip(land, 0, 1)
    height = land * (1 - 0.9 * water)
    height = blur(height, 1)
    level = 0.16  # the water plane of delta.pov, as a fraction of the full height
    Image.fromarray((height.clip(0, 1) * 65535).astype(np.uint16)).save(os.path.join(work, "delta_height.png"))

    # Land: dark forest, paler meadows and bare sand where the land meets the water.
    shade = fbm(rng, N, 7)
    # Single crowns a few map pixels wide, some darker (conifers), some paler.
    crowns = blur(rng.random((N, N)), 1)
    crowns = (crowns - crowns.mean()) / crowns.std()
    forest = np.stack([0.09 + 0.10 * shade, 0.18 + 0.14 * shade, 0.07 + 0.06 * shade], -1)
    forest = forest * (1 + 0.28 * crowns[..., None])
    meadow = np.array([0.38, 0.42, 0.18])
    sand = np.array([0.66, 0.60, 0.45])
    m = (fbm(rng, N, 5) > 0.62)[..., None] * 0.7
    colour = forest * (1 - m) + meadow * m
    near = np.clip(1 - (height - level) / 0.025, 0, 1)[..., None] ** 2
    colour = colour * (1 - near) + sand * near
    Image.fromarray((colour.clip(0, 1) * 255).astype(np.uint8)).save(os.path.join(work, "delta_colour.png"))

    # Water: silt-brown in the arms, turning blue-grey out at sea.
    silt = np.asarray(Image.fromarray((water * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(40)),
                      dtype=np.float64)[..., None] / 255
    silt = np.clip(silt * 2.5 + 0.3 * (1 - y[..., None]), 0, 1) * (0.7 + 0.3 * shade[..., None])
    # Fade to clear sea towards the map's edges, where delta.pov's open sea takes over.
    u = np.linspace(0, 1, N)
    edge = np.minimum.outer(np.minimum(u, 1 - u), np.minimum(u, 1 - u))
    silt = silt * np.clip(edge / 0.35, 0, 1)[..., None] ** 1.5
    brown, blue = np.array([0.36, 0.32, 0.20]), np.array([0.12, 0.22, 0.28])
    sea = blue * (1 - silt) + brown * silt
    Image.fromarray((sea.clip(0, 1) * 255).astype(np.uint8)).save(os.path.join(work, "delta_water.png"))


if __name__ == "__main__":
    main(sys.argv[1])
