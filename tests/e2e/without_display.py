"""Started where no display can be reached (none named, one with no server,
one that does not parse), the program says so in one line and ends with
status 1: no abort, no core, no advice to reinstall. Where the platform asks
for no display (offscreen), it starts as ever."""

import os
import subprocess
import sys
import tempfile

GRAPHICAL_SESSION_NEEDED = "; программе нужен графический сеанс.\n"


def free_display():
    """A display number no X server here holds, from :97 up."""
    number = 97
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def environment(runtime_dir, **settings):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM")}
    env["XDG_RUNTIME_DIR"] = runtime_dir
    env.update(settings)
    return env


def refused(executable, env, display_words):
    run = subprocess.run([executable], env=env, capture_output=True, text=True, timeout=10)
    assert run.returncode == 1, f"{display_words}: status {run.returncode}, stderr {run.stderr!r}"
    assert run.stdout == "", run.stdout
    expected = f"Verdalis: {display_words}{GRAPHICAL_SESSION_NEEDED}"
    assert run.stderr == expected, f"stderr {run.stderr!r}, expected {expected!r}"


def main(executable):
    with tempfile.TemporaryDirectory() as runtime_dir:
        unused = free_display()
        refused(executable, environment(runtime_dir), "дисплей X11 не задан (переменная DISPLAY пуста)")
        refused(executable, environment(runtime_dir, DISPLAY=unused), f"нет связи с дисплеем X11 «{unused}»")
        refused(executable, environment(runtime_dir, DISPLAY="::::"), "нет связи с дисплеем X11 «::::»")
        refused(executable, environment(runtime_dir, QT_QPA_PLATFORM="xcb", DISPLAY=unused),
                f"нет связи с дисплеем X11 «{unused}»")
        refused(executable, environment(runtime_dir, XDG_SESSION_TYPE="wayland"),
                "нет связи с дисплеем Wayland «wayland-0», дисплей X11 не задан (переменная DISPLAY пуста)")

        # Offscreen needs no display: the program starts and runs until it is ended.
        program = subprocess.Popen([executable], env=environment(runtime_dir, QT_QPA_PLATFORM="offscreen"),
                                   stderr=subprocess.PIPE, text=True)
        try:
            program.wait(1.5)
        except subprocess.TimeoutExpired:
            pass
        running = program.poll() is None
        program.terminate()
        _, stderr = program.communicate(timeout=5)
        assert running, f"offscreen: ended with status {program.returncode}, stderr {stderr!r}"
        assert "графический сеанс" not in stderr, stderr


if __name__ == "__main__":
    main(sys.argv[1])
    print("ok")
