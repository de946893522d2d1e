"""What the window manager makes of the windows, as a user sees it: the main
menu has no taskbar button and can be neither minimised nor maximised; an
article window has a taskbar button and can be both."""

import sys

from desktop import Desktop
from stored_layout import MAIN_MENU, MAIN_MENU_BUTTONS, NATURE_OF_RUSSIA

SKIP_TASKBAR = "_NET_WM_STATE_SKIP_TASKBAR"
MINIMISE_AND_MAXIMISE = {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                         "_NET_WM_ACTION_MAXIMIZE_VERT"}


def hints(desktop, window):
    return (set(desktop.property_ids(window.id, "_NET_WM_STATE")),
            set(desktop.property_ids(window.id, "_NET_WM_ALLOWED_ACTIONS")))


def main(executable):
    with Desktop() as desktop:
        program = desktop.start_program(executable)
        menu = program.wait_for_window(MAIN_MENU)
        state, actions = hints(desktop, menu)
        assert SKIP_TASKBAR in state, f"the main menu has a taskbar button: {state}"
        assert "_NET_WM_ACTION_CLOSE" in actions, actions
        assert not actions & MINIMISE_AND_MAXIMISE, f"the main menu allows {actions & MINIMISE_AND_MAXIMISE}"

        desktop.click(menu, MAIN_MENU_BUTTONS[NATURE_OF_RUSSIA])
        article = program.wait_for_window(NATURE_OF_RUSSIA)
        state, actions = hints(desktop, article)
        assert SKIP_TASKBAR not in state, f"the article has no taskbar button: {state}"
        assert MINIMISE_AND_MAXIMISE <= actions, f"the article lacks {MINIMISE_AND_MAXIMISE - actions}"
        desktop.screenshot("window_manager_hints.png")


if __name__ == "__main__":
    main(sys.argv[1])
