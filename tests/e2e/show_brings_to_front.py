"""Show brings its window to the front as the active window, whatever the user
left it as: "О программе" minimised comes back normal, and minimised from
maximised comes back maximised and can still be restored to its place; shown
again while visible behind the main menu, it is raised above it and
activated."""

import sys

from desktop import Desktop, Rect, wait_for
from stored_layout import ABOUT_PROGRAM, MAIN_MENU, MAIN_MENU_BUTTONS

MAXIMISED = {"MAXIMIZED_VERT", "MAXIMIZED_HORZ"}
MENU_BACKGROUND = Rect(290, 190, 20, 20)  # no button there, nor the window in front


def main(executable):
    with Desktop() as desktop:
        program = desktop.start_program(executable)
        menu = program.wait_for_window(MAIN_MENU)

        def shown_in_front(state):
            desktop.click(menu, MAIN_MENU_BUTTONS[ABOUT_PROGRAM])
            wait_for(f"{ABOUT_PROGRAM!r} shown, active, with state {state or 'normal'}",
                     lambda: desktop.focused() == about.id and
                     desktop.states(about) - {"FOCUSED"} == state)

        def minimised():
            desktop.minimise(about)
            wait_for(f"{ABOUT_PROGRAM!r} minimised", lambda: "HIDDEN" in desktop.states(about))

        desktop.click(menu, MAIN_MENU_BUTTONS[ABOUT_PROGRAM])
        about = program.wait_for_window(ABOUT_PROGRAM)
        placed = about.client
        minimised()
        shown_in_front(set())

        desktop.maximise(about)
        wait_for(f"{ABOUT_PROGRAM!r} maximised", lambda: MAXIMISED <= desktop.states(about))
        minimised()
        shown_in_front(MAXIMISED)
        desktop.maximise(about, on=False)
        wait_for(f"{ABOUT_PROGRAM!r} restored to {placed}", lambda: desktop.window(about.id).client == placed)

        desktop.click(menu, MENU_BACKGROUND)
        wait_for("the main menu active and in front",
                 lambda: desktop.focused() == menu.id and desktop.in_front_of(menu, about))
        shown_in_front(set())
        assert desktop.in_front_of(about, menu), f"{ABOUT_PROGRAM!r} was activated but left behind the main menu"
        desktop.screenshot("show_brings_to_front.png")


if __name__ == "__main__":
    main(sys.argv[1])
