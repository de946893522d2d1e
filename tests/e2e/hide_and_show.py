"""Hidden and shown again, a window is as the user left it. One window of each
placement rule, centred ("Природа России"), placed by the window manager
("О себе") and at its stored place (gallery picture "3"), is moved and
resized, hidden and shown again; then maximised, hidden, shown again and
restored. Each time it comes back active, where and as large as the user left
it, maximised if it was and then restorable to that place; and its focus is
on the button that had it."""

import sys

from desktop import Desktop, Rect, wait_for
from stored_layout import (ABOUT_ME, ABOUT_ME_EXIT, GALLERY, MAIN_MENU, MAIN_MENU_BUTTONS, NATURE_OF_RUSSIA,
                           NATURE_OF_RUSSIA_EXIT)

MAXIMISED = {"MAXIMIZED_VERT", "MAXIMIZED_HORZ"}


def hidden_and_shown(desktop, program, window, hide, show):
    hide(desktop.window(window.id))
    program.wait_for_window(window.name, mapped=False)
    show()
    again = program.wait_for_window(window.name)
    assert again.id == window.id, f"hiding unloaded {window.name!r}"
    wait_for(f"{window.name!r} shown again and active", lambda: desktop.focused() == window.id)
    return again


def comes_back_as_left(desktop, program, window, place, hide, show):
    """Moves and resizes the window to `place`, then maximises it, hiding and
    showing it after each; leaves it restored, at `place`, shown and active."""
    name = window.name
    desktop.move_and_resize(window, place)
    wait_for(f"{name!r} moved and resized", lambda: desktop.window(window.id).client == place)
    again = hidden_and_shown(desktop, program, window, hide, show)
    assert again.client == place, f"{name!r} left at {place}, shown again at {again.client}"

    desktop.maximise(window)
    wait_for(f"{name!r} maximised", lambda: MAXIMISED <= desktop.states(window))
    maximised = desktop.window(window.id).client
    hidden_and_shown(desktop, program, window, hide, show)
    wait_for(f"{name!r} shown again maximised", lambda: MAXIMISED <= desktop.states(window))
    assert desktop.window(window.id).client == maximised, desktop.window(window.id)

    desktop.maximise(window, on=False)

    def restored():
        now = desktop.window(window.id)
        return not MAXIMISED & desktop.states(window) and now.client == place

    wait_for(f"{name!r} restored to {place}, not {desktop.window(window.id).client}", restored)


def main(executable):
    with Desktop() as desktop:
        program = desktop.start_program(executable)
        menu = program.wait_for_window(MAIN_MENU)

        def from_menu(button):
            return lambda: desktop.click(menu, MAIN_MENU_BUTTONS[button])

        def press(button):
            return lambda window: desktop.click(window, button)

        # One button each: the focus is on it, so Return hides the window.
        for name, place, exit_button in ((NATURE_OF_RUSSIA, Rect(600, 40, 640, 560), NATURE_OF_RUSSIA_EXIT),
                                         (ABOUT_ME, Rect(900, 700, 300, 180), ABOUT_ME_EXIT)):
            from_menu(name)()
            window = program.wait_for_window(name)
            comes_back_as_left(desktop, program, window, place, press(exit_button), from_menu(name))
            desktop.type_into(window, "Return")
            program.wait_for_window(name, mapped=False)

        # "3" goes back to "2" with its second button, "Предидущая", and "2"
        # shows it again with "Следующая", which has the focus on "2".
        from_menu("Галерея")()
        for caption, _, onward in GALLERY[:2]:
            desktop.click(program.wait_for_window(caption), onward)
        third = program.wait_for_window(GALLERY[2][0])
        second_caption, fourth_caption = GALLERY[1][0], GALLERY[3][0]
        desktop.type_into(third, "Tab")

        def back_to_second(window):
            desktop.type_into(window, "Return")
            second = program.wait_for_window(second_caption)
            assert not any(w.name == fourth_caption and w.mapped for w in program.windows()), \
                f"the focus on {window.name!r} moved to the other button"
            return second

        def on_from_second():
            desktop.type_into(program.wait_for_window(second_caption), "Return")

        comes_back_as_left(desktop, program, third, Rect(20, 40, 320, 230), back_to_second, on_from_second)
        desktop.screenshot("hide_and_show.png")
        back_to_second(third)


if __name__ == "__main__":
    main(sys.argv[1])
