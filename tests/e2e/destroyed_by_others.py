"""A window that another program destroys is gone as if closed: an article
destroyed while shown, and "О себе" destroyed while hidden, are built afresh
at their next opening; the main menu destroyed ends the program with status 0
and all its windows."""

import sys

from desktop import Desktop, wait_for
from stored_layout import (ABOUT_ME, ABOUT_ME_EXIT, MAIN_MENU, MAIN_MENU_BUTTONS, NATURE_OF_RUSSIA,
                           NATURE_OF_RUSSIA_EXIT, NATURE_OF_RUSSIA_SIZE)


def main(executable):
    with Desktop() as desktop:
        program = desktop.start_program(executable)
        menu = program.wait_for_window(MAIN_MENU)

        def destroyed_and_rebuilt(window):
            desktop.destroy(window)
            wait_for(f"{window.name!r} destroyed", lambda: desktop.window(window.id) is None)
            assert any(w.name == MAIN_MENU and w.mapped for w in program.windows()), \
                f"destroying {window.name!r} took the main menu"
            desktop.click(menu, MAIN_MENU_BUTTONS[window.name])
            rebuilt = program.wait_for_window(window.name)
            assert rebuilt.id != window.id
            return rebuilt

        desktop.click(menu, MAIN_MENU_BUTTONS[NATURE_OF_RUSSIA])
        nature = program.wait_for_window(NATURE_OF_RUSSIA)
        desktop.move_frame(nature, 20, 30)
        wait_for("the article moved", lambda: desktop.window(nature.id).client != nature.client)
        rebuilt = destroyed_and_rebuilt(nature)
        assert rebuilt.client.size() == NATURE_OF_RUSSIA_SIZE, rebuilt
        assert desktop.centred(rebuilt), f"the rebuilt article is not centred: frame {desktop.frame(rebuilt)}"
        desktop.click(rebuilt, NATURE_OF_RUSSIA_EXIT)
        program.wait_for_window(NATURE_OF_RUSSIA, mapped=False)

        desktop.click(menu, MAIN_MENU_BUTTONS[ABOUT_ME])
        about = program.wait_for_window(ABOUT_ME)
        desktop.click(about, ABOUT_ME_EXIT)
        hidden = program.wait_for_window(ABOUT_ME, mapped=False)
        destroyed_and_rebuilt(hidden)
        desktop.screenshot("destroyed_by_others.png")

        desktop.destroy(menu)
        program.assert_ends_cleanly("destroying the main menu")


if __name__ == "__main__":
    main(sys.argv[1])
