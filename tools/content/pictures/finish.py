"""Photographic finishing of a raw render: lens softness, grading, vignette, grain.

A clean ray-traced frame reads as computer graphics; a slight blur, a film
curve, darker corners and fine grain make it read as a photograph.
"""
import numpy as np
from PIL import Image, ImageFilter


def fringe(image, amount):
    """Lateral colour of a simple lens: red drawn slightly larger than blue."""
    w, h = image.size
    r, g, b = image.split()

    def zoom(channel, k):
        big = channel.resize((round(w * k), round(h * k)), Image.BICUBIC)
        left, top = (big.width - w) // 2, (big.height - h) // 2
        return big.crop((left, top, left + w, top + h))
    return Image.merge("RGB", (zoom(r, 1 + amount), g, zoom(b, 1 + amount / 2)))


def finish(image, seed, blur=0.5, sharpen=60, contrast=1.0, saturation=1.0,
           tint=(1.0, 1.0, 1.0), lift=0.0, vignette=0.25, grain=0.008, bloom=0.25, chroma=0.003):
    image = image.convert("RGB")
    if chroma:
        image = fringe(image, chroma)
    if blur:
        image = image.filter(ImageFilter.GaussianBlur(blur))
    if sharpen:
        image = image.filter(ImageFilter.UnsharpMask(radius=1.2, percent=sharpen, threshold=2))
    rgb = np.asarray(image, dtype=np.float64) / 255.0
    h, w, _ = rgb.shape

    # Bright areas bleed a little light into their surroundings, as in a lens.
    if bloom:
        glow = Image.fromarray((np.clip(rgb - 0.75, 0, 1) * 4 * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(6))
        rgb = rgb + bloom * np.asarray(glow, dtype=np.float64) / 255 * 0.25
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
