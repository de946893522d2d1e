"""The road of one request in the real program under a real window manager:
the main menu opens centred, "Галерея" opens picture "1" beside it, the
gallery walks through "7" one window at a time, "Конец" leaves it, and
"Выход" ends the program with status 0 and all its windows."""

import sys

from desktop import Desktop
from stored_layout import GALLERY, MAIN_MENU, MAIN_MENU_BUTTONS, MAIN_MENU_SIZE


def named(windows, name):
    return next((w for w in windows if w.name == name), None)


def only_mapped(*names):
    """The condition that exactly the windows of these captions are mapped."""
    return lambda windows: sorted(w.name for w in windows if w.mapped) == sorted(names)


def main(executable):
    with Desktop() as desktop:
        program = desktop.start_program(executable)

        menu = program.wait_for_window(MAIN_MENU)
        assert only_mapped(MAIN_MENU)(program.windows()), f"at start: {program.windows()}"
        assert menu.client.size() == MAIN_MENU_SIZE, menu
        assert desktop.centred(menu), f"main menu not centred: frame {desktop.frame(menu)}"

        desktop.click(menu, MAIN_MENU_BUTTONS["Галерея"])
        current = None
        for step, (caption, client, onward) in enumerate(GALLERY):
            if step > 0:
                # The window before is hidden once this one is shown.
                desktop.click(current, GALLERY[step - 1][2])
            windows = program.wait_until(f"gallery window {caption!r} alone beside the main menu",
                                         only_mapped(MAIN_MENU, caption))
            current = named(windows, caption)
            assert current.client == client, f"{caption!r} opened at {current.client}, not {client}"

        desktop.screenshot("road_of_one_request.png")
        desktop.click(current, GALLERY[-1][2])  # "Конец"
        windows = program.wait_until("no gallery window mapped", only_mapped(MAIN_MENU))
        assert named(windows, MAIN_MENU).client == menu.client, "the main menu moved"

        desktop.click(menu, MAIN_MENU_BUTTONS["Выход"])
        program.assert_ends_cleanly("Выход")


if __name__ == "__main__":
    main(sys.argv[1])
