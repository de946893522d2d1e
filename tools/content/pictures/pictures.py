"""What each picture of content/ is made from and how it is encoded."""
from dataclasses import dataclass, field


@dataclass
class Picture:
    name: str              # path below content/
    scene: str             # POV-Ray scene or Python painter in this folder
    width: int
    height: int
    seed: int
    look: dict = field(default_factory=dict)   # finish() settings
    prepare: tuple = ()    # scripts that write inputs the scene reads
    quality: int = 90
    sampling: str = "2x2"  # 2x2 is 4:2:0, 1x1 is 4:4:4
    progressive: bool = False
    dpi: int = 0           # 0 records an aspect ratio only
    adobe: bool = False
    exif: str = ""         # Exif image description
    comment: str = ""
    caption: str = ""      # burnt into the lower left corner
    caption_above: int = 0  # row the caption ends above, to clear buttons drawn over it; 0: the bottom margin

    @property
    def stem(self):
        return self.name.replace("/", "-").rsplit(".", 1)[0]


PICTURES = [
    Picture("Form1/Picture.jpg", "delta.pov", 600, 400, 1, prepare=("delta_terrain.py",),
            look=dict(contrast=0.4, tint=(1.0, 1.0, 0.97)),
            exif="Aerial view of a forested river delta"),
    Picture("Form2/Image1.jpg", "chimneys-grey.pov", 640, 425, 2, dpi=304,
            look=dict(saturation=1.05)),
    Picture("Form3/Picture.bmp", "birches.pov", 760, 570, 3,
            look=dict(saturation=0.92, tint=(1.0, 1.0, 0.96))),
    Picture("Form5/Picture.jpg", "plastic-sea.pov", 600, 397, 5, quality=95, sampling="1x1",
            look=dict(saturation=1.1)),
    Picture("Form5/Image1.jpg", "oily-shore.pov", 550, 368, 6, adobe=True,
            look=dict(saturation=1.15)),
    Picture("Form6/Image1.bmp", "painting.py", 377, 420, 7,
            look=dict(blur=0, sharpen=0, bloom=0, contrast=0.2, clip=(0, 100))),
    Picture("Form8/Picture.jpg", "litter-lawn.pov", 450, 675, 8, progressive=True,
            look=dict(tint=(1.0, 1.0, 0.98)),
            comment="Litter on a lawn beside a city street"),
    Picture("Form9/Picture.jpg", "ewaste-dump.pov", 640, 369, 9, progressive=True,
            exif="A boy before a dump of discarded computers"),
    Picture("Form10/Picture.jpg", "dead-forest.pov", 280, 197, 10, dpi=72,
            look=dict(saturation=1.0), comment="Dead forest"),
    Picture("Form11/Picture.jpg", "dead-fish.pov", 600, 408, 11, adobe=True,
            look=dict(saturation=1.1)),
    Picture("Form13/Picture.jpg", "sewage-pipe.pov", 640, 480, 13, dpi=96,
            look=dict(saturation=1.1), caption="Сброс стоков в ручей", caption_above=418,
            comment="Sewage discharged onto a stream bank"),
    Picture("Form14/Picture.jpg", "chimneys-sunset.pov", 393, 340, 14, adobe=True,
            look=dict(contrast=0.45)),
]
