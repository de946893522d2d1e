"""Photographic finishing of a raw render: lens softness, levels, tone curve, colour.

A ray-traced frame straight from the renderer has hard pixel edges and a flat
tone; a touch of softness, full blacks and whites, a gentle S-curve and rich
colour make it read as a clean modern photograph.
"""
import numpy as np
from PIL import Image, ImageFilter


def finish(image, blur=0.35, sharpen=45, contrast=0.35, saturation=1.15,
           tint=(1.0, 1.0, 1.0), bloom=0.15, clip=(0.3, 99.8)):
    image = image.convert("RGB")
    if blur:
        image = image.filter(ImageFilter.GaussianBlur(blur))
    if sharpen:
        image = image.filter(ImageFilter.UnsharpMask(radius=1.0, percent=sharpen, threshold=2))
    rgb = np.asarray(image, dtype=np.float64) / 255.0

    # Bright areas bleed a little light into their surroundings, as in a lens.
    if bloom:
        glow = Image.fromarray((np.clip(rgb - 0.8, 0, 1) * 5 * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(5))
        rgb = rgb + bloom * np.asarray(glow, dtype=np.float64) / 255 * 0.25
    rgb = rgb * np.array(tint)

    # Levels: the darkest and brightest few pixels become black and white.
    grey = rgb @ np.array([0.299, 0.587, 0.114])
    low, high = np.percentile(grey, clip)
    rgb = np.clip((rgb - low) / max(high - low, 1e-3), 0, 1)
    grey = rgb @ np.array([0.299, 0.587, 0.114])
    rgb = grey[..., None] + (rgb - grey[..., None]) * saturation
    rgb = np.clip(rgb, 0, 1)
    # An S-curve: deeper shadows and brighter highlights, mid grey kept.
    rgb = rgb + contrast * (rgb * rgb * (3 - 2 * rgb) - rgb)
    return Image.fromarray((rgb.clip(0, 1) * 255 + 0.5).astype(np.uint8))
