"""The keyboard of a real session: the window manager hands the main menu the
focus at start, with "Выход" focused; Tab reaches the first article button and
Space opens it; the article takes the focus and Esc, its cancel key, hides it;
back on the main menu, Shift+Tab returns to "Выход" and Return ends the
program with status 0."""

import sys

from desktop import Desktop
from stored_layout import AIR_POLLUTION, MAIN_MENU


def main(executable):
    with Desktop() as desktop:
        program = desktop.start_program(executable)
        menu = program.wait_for_window(MAIN_MENU)

        desktop.type_into(menu, "Tab", "space")
        article = program.wait_for_window(AIR_POLLUTION)
        desktop.screenshot("keyboard.png")
        desktop.type_into(article, "Escape")
        program.wait_for_window(AIR_POLLUTION, mapped=False)
        desktop.type_into(menu, "shift+Tab", "Return")
        program.assert_ends_cleanly("Return on Выход")


if __name__ == "__main__":
    main(sys.argv[1])
