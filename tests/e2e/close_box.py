"""The close box against the exit button. An article hidden with its exit
button comes back where the user moved it; closed with its close box it is
gone, and reopening builds it afresh at its stored place, centred. Closing
the main menu with its close box ends the program with status 0, although an
article is still open."""

import sys

from desktop import Desktop, wait_for
from stored_layout import (MAIN_MENU, MAIN_MENU_BUTTONS, NATURE_OF_RUSSIA, NATURE_OF_RUSSIA_EXIT,
                           NATURE_OF_RUSSIA_SIZE)

OPEN_ARTICLE = MAIN_MENU_BUTTONS[NATURE_OF_RUSSIA]


def main(executable):
    with Desktop() as desktop:
        program = desktop.start_program(executable)
        menu = program.wait_for_window(MAIN_MENU)

        desktop.click(menu, OPEN_ARTICLE)
        built = program.wait_for_window(NATURE_OF_RUSSIA)
        assert built.client.size() == NATURE_OF_RUSSIA_SIZE, built
        assert desktop.centred(built), f"the article is not centred: frame {desktop.frame(built)}"

        desktop.move_frame(built, 20, 30)

        def moved_away():
            window = desktop.window(built.id)
            return window if window and window.client != built.client else None
        moved = wait_for("the article moved", moved_away)
        desktop.click(moved, NATURE_OF_RUSSIA_EXIT)
        program.wait_for_window(NATURE_OF_RUSSIA, mapped=False)
        desktop.click(menu, OPEN_ARTICLE)
        again = program.wait_for_window(NATURE_OF_RUSSIA)
        assert again.id == built.id, "hiding unloaded the article"
        assert again.client == moved.client, f"hidden at {moved.client}, shown again at {again.client}"

        desktop.close_box(again)
        wait_for("the closed article's window destroyed", lambda: desktop.window(again.id) is None)
        assert any(w.name == MAIN_MENU and w.mapped for w in program.windows()), \
            "closing the article took the main menu"
        desktop.click(menu, OPEN_ARTICLE)
        rebuilt = program.wait_for_window(NATURE_OF_RUSSIA)
        assert rebuilt.client.size() == NATURE_OF_RUSSIA_SIZE, rebuilt
        assert desktop.centred(rebuilt), f"the rebuilt article is not centred: frame {desktop.frame(rebuilt)}"
        desktop.screenshot("close_box.png")

        desktop.close_box(menu)
        program.assert_ends_cleanly("closing the main menu")


if __name__ == "__main__":
    main(sys.argv[1])
