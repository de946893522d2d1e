"""Where the windows and buttons that the tests press stand, in pixels at 96 dpi
(client areas on the screen, buttons within their client area)."""

from desktop import Rect

MAIN_MENU = "Вердалис"
MAIN_MENU_SIZE = (506, 306)
MAIN_MENU_BUTTONS = {
    "Природа России": Rect(8, 56, 169, 33),
    "О программе": Rect(368, 16, 129, 33),
    "О себе": Rect(368, 56, 129, 33),
    "Галерея": Rect(8, 224, 169, 41),
    "Выход": Rect(392, 264, 105, 33),
}

NATURE_OF_RUSSIA = "Природа России"
NATURE_OF_RUSSIA_SIZE = (609, 540)
NATURE_OF_RUSSIA_EXIT = Rect(472, 488, 129, 41)

ABOUT_PROGRAM = "О программе"

ABOUT_ME = "О себе"
ABOUT_ME_SIZE = (259, 144)
ABOUT_ME_EXIT = Rect(144, 120, 105, 25)

# The gallery walked forward: caption, client area, and the button that goes on
# ("Следующая", or "Конец" on the last).
GALLERY = [
    ("1", Rect(352, 130, 448, 672), Rect(328, 632, 97, 33)),
    ("2", Rect(244, 272, 640, 368), Rect(512, 312, 121, 41)),
    ("3", Rect(436, 366, 277, 195), Rect(200, 168, 73, 25)),
    ("4", Rect(280, 224, 598, 405), Rect(488, 368, 97, 33)),
    ("5", Rect(244, 189, 599, 395), Rect(472, 352, 113, 33)),
    ("6", Rect(232, 165, 639, 479), Rect(504, 432, 113, 33)),
    ("7", Rect(352, 236, 391, 337), Rect(296, 296, 89, 33)),
]

AIR_POLLUTION = "Загрязнение атмосферы и кислотные дожди"
