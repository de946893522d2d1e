"""Photographic finishing of a raw render: lens softness, grading, vignette, grain.

A clean ray-traced frame reads as computer graphics; a slight blur, a film
curve, darker corners and fine grain make it read as a photograph.
"""
import numpy as np
from PIL import Image, ImageFilter


def finish(image, seed, blur=0.5, sharpen=60, contrast=1.0, saturation=1.0,
           tint=(1.0, 1.0, 1.0), lift=0.0, vignette=0.25, grain=0.008):
    image = image.convert("RGB")
    if blur:
        image = image.filter(ImageFilter.GaussianBlur(blur))
    if sharpen:
        image = image.filter(ImageFilter.UnsharpMask(radius=1.2, percent=sharpen, threshold=2))
    rgb = np.asarray(image, dtype=np.float64) / 255.0
    h, w, _ = rgb.shape

    rgb = rgb * np.array(tint)
    grey = rgb @ np.array([0.299, 0.587, 0.114])
    rgb = grey[..., None] + (rgb - grey[..., None]) * saturation
    # An S-curve around mid grey, then lifted blacks like a print.
    rgb = np.clip(rgb, 0, 1)
    rgb = 0.5 + (rgb - 0.5) * contrast
    rgb = lift + (1 - lift) * np.clip(rgb, 0, 1)

    y, x = np.mgrid[0:h, 0:w]
    r = np.hypot((x - w / 2) / (w / 2), (y - h / 2) / (h / 2)) / np.sqrt(2)
    rgb *= (1 - vignette * r ** 2.2)[..., None]

    rng = np.random.default_rng(seed)
    noise = rng.normal(0, 1, (h, w))
    noise = np.asarray(Image.fromarray(((noise * 40) + 128).clip(0, 255).astype(np.uint8))
                       .filter(ImageFilter.GaussianBlur(0.6)), dtype=np.float64)
    noise = (noise - 128) / 40 * 1.6
    # Grain shows most in the mid tones, as on film.
    weight = 4 * grey.clip(0, 1) * (1 - grey.clip(0, 1)) + 0.25
    rgb += (grain * noise * weight)[..., None]
    rgb += rng.normal(0, grain * 0.25, rgb.shape)
    return Image.fromarray((rgb.clip(0, 1) * 255 + 0.5).astype(np.uint8))
