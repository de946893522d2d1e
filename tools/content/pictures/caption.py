"""Burns a short caption into the lower left corner, as a photo agency would."""
from PIL import ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def add_caption(image, text, above=0, size=17, margin=10):
    """Writes text at the left margin, its lowest ink above row `above` (default: the bottom margin)."""
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(FONT, size)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
    x, y = margin, (above or image.height - margin) - bottom
    draw.text((x + 1, y + 1), text, font=font, fill=(20, 20, 20))
    draw.text((x, y), text, font=font, fill=(250, 246, 232))
    return image
