"""A private X display under IceWM, the program running on it, and what a
user sees and does there: which windows are mapped where, their window
manager hints, mouse clicks, the close box and a screenshot.

Every process started here is ended when the `with` block is left, on
failure too; each child also dies with this process if it is killed."""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

SCREEN = "1280x1024x24"
TIMEOUT = 10.0  # seconds; only a failing test ever waits this long


def _die_with_parent():
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def _end(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(2)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def wait_for(what, probe, timeout=TIMEOUT, interval=0.02):
    """Polls `probe` until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {timeout} s in vain for {what}")
        time.sleep(interval)


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def size(self):
        return self.width, self.height


@dataclass(frozen=True)
class Window:
    id: int
    name: str
    mapped: bool
    client: Rect  # absolute position of the client area on the screen


class Desktop:
    def __init__(self):
        self._processes = []
        self._scratch = tempfile.mkdtemp(prefix="verdalis-e2e-")
        self.env = dict(os.environ, LC_ALL="C.UTF-8", HOME=self._scratch,
                        XDG_RUNTIME_DIR=self._scratch, QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)

    def __enter__(self):
        signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
        # The desktop itself is not under test: a server or window manager
        # that fails to come up on a busy machine gets one more go.
        for attempt in (1, 2):
            try:
                self._start_server()
                self._start_window_manager()
                return self
            except AssertionError as failure:
                if attempt == 2:
                    self.__exit__(None, None, None)
                    raise
                self._end_all()
                print(f"desktop did not come up ({failure}); starting it again", file=sys.stderr)
            except BaseException:
                self.__exit__(None, None, None)
                raise

    def __exit__(self, kind, value, trace):
        if kind is not None and self._processes:
            try:
                self.screenshot("failure.png")
            except Exception:
                pass
        self._end_all()
        shutil.rmtree(self._scratch, ignore_errors=True)
        return False

    def _end_all(self):
        for process in reversed(self._processes):
            _end(process)
        self._processes.clear()

    def _spawn(self, args, log, pass_fds=()):
        with open(log, "wb") as out:
            process = subprocess.Popen(args, env=self.env, stdin=subprocess.DEVNULL, stdout=out,
                                       stderr=subprocess.STDOUT, pass_fds=pass_fds,
                                       preexec_fn=_die_with_parent)
        self._processes.append(process)
        return process

    def _start_server(self):
        reader, writer = os.pipe()
        try:
            self._spawn(["Xvfb", "-displayfd", str(writer), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                        "xvfb.log", pass_fds=(writer,))
            os.close(writer)
            writer = -1
            number = b""
            deadline = time.monotonic() + TIMEOUT
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([reader], [], [], max(0.0, deadline - time.monotonic()))
                chunk = os.read(reader, 16) if ready else b""
                if not chunk:
                    raise AssertionError("Xvfb did not report a display (see xvfb.log)")
                number += chunk
        finally:
            os.close(reader)
            if writer >= 0:
                os.close(writer)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def _start_window_manager(self):
        self._spawn(["icewm"], "icewm.log")

        def managing():
            # The window manager names its check window on the root, and the
            # check window names itself, once it has taken the screen.
            check = self.property_ids("root", "_NET_SUPPORTING_WM_CHECK")
            return check and self.property_ids(check[0], "_NET_SUPPORTING_WM_CHECK") == check

        wait_for("IceWM to manage the screen", managing)

    # Tools -----------------------------------------------------------------

    def tool(self, *args, check=True):
        result = subprocess.run([str(a) for a in args], env=self.env, capture_output=True,
                                text=True, timeout=TIMEOUT)
        if check and result.returncode != 0:
            raise AssertionError(f"{' '.join(map(str, args))} failed: {result.stderr.strip()}")
        return result

    def _xprop(self, window, *names):
        target = ["-root"] if window == "root" else ["-id", str(window)]
        result = self.tool("xprop", *target, "-notype", *names, check=False)
        return result.stdout if result.returncode == 0 else ""

    def property_ids(self, window, name):
        """The window ids or atom names a property lists; empty if not set."""
        text = self._xprop(window, name)
        match = re.search(rf"^{name}[:=]?\s*(.*)$", text, re.M)
        if not match or "not found" in match.group(1) or "no such atom" in match.group(1):
            return []
        return [int(v, 16) if v.startswith("0x") else v
                for v in re.findall(r"0x[0-9a-fA-F]+|[A-Z_][A-Z0-9_]+", match.group(1))]

    def property_numbers(self, window, name):
        match = re.search(rf"^{name} = (.*)$", self._xprop(window, name), re.M)
        return [int(v) for v in match.group(1).split(",")] if match else []

    def screen(self):
        text = self.tool("xwininfo", "-root").stdout
        return Rect(0, 0, int(re.search(r"Width: (\d+)", text).group(1)),
                    int(re.search(r"Height: (\d+)", text).group(1)))

    def work_area(self):
        numbers = self.property_numbers("root", "_NET_WORKAREA")
        return Rect(*numbers[:4]) if len(numbers) >= 4 else None

    def frame(self, window):
        """The outer rectangle, frame included, or None while the window manager
        has not framed the window yet."""
        extents = self.property_numbers(window.id, "_NET_FRAME_EXTENTS")
        if len(extents) != 4:
            return None
        left, right, top, bottom = extents
        c = window.client
        return Rect(c.x - left, c.y - top, c.width + left + right, c.height + top + bottom)

    def centred(self, window):
        """Whether the window, frame included, stands in the middle of the screen
        or of the part the taskbar leaves free (window managers differ on whether
        the taskbar counts), to a pixel of rounding."""
        frame = self.frame(window)
        def middle_of(area):
            return (abs(frame.x - (area.x + (area.width - frame.width) / 2)) <= 1 and
                    abs(frame.y - (area.y + (area.height - frame.height) / 2)) <= 1)
        return frame is not None and any(a and middle_of(a) for a in (self.screen(), self.work_area()))

    def window(self, window_id):
        """The window as xwininfo sees it, or None once it is destroyed."""
        info = self.tool("xwininfo", "-id", window_id, check=False)
        if info.returncode != 0:
            return None
        number = lambda label: int(re.search(rf"{label}:\s+(-?\d+)", info.stdout).group(1))
        name = re.search(r'^_NET_WM_NAME = "(.*)"$', self._xprop(window_id, "_NET_WM_NAME"), re.M)
        return Window(window_id, name.group(1) if name else "",
                      "Map State: IsViewable" in info.stdout,
                      Rect(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                           number("Width"), number("Height")))

    def top_level_of(self, window_id):
        """The child of the root that holds the window: the window manager's frame."""
        while True:
            text = self.tool("xwininfo", "-children", "-id", window_id).stdout
            root = int(re.search(r"Root window id: (0x[0-9a-f]+)", text).group(1), 16)
            parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", text).group(1), 16)
            if parent == root:
                return window_id
            window_id = parent

    def in_front_of(self, window, other):
        """Whether the window's frame lies above the other's."""
        text = self.tool("xwininfo", "-root", "-children").stdout
        top_down = [int(v, 16) for v in re.findall(r"^\s+(0x[0-9a-f]+)", text, re.M)]
        return top_down.index(self.top_level_of(window.id)) < top_down.index(self.top_level_of(other.id))

    def focused(self):
        """The window that has the keyboard focus, as the window manager reports it."""
        active = self.property_ids("root", "_NET_ACTIVE_WINDOW")
        return active[0] if active else None

    # Input -------------------------------------------------------------------

    def type_into(self, window, *keys):
        """Types as a user types, to whichever window has the focus: so the
        window manager must have given it to this one."""
        wait_for(f"{window.name!r} to have the focus", lambda: self.focused() == window.id)
        self.tool("xdotool", "key", *keys)

    def click(self, window, button):
        """Clicks the middle of a button given relative to the window's client area."""
        x, y = button.centre()
        x, y = window.client.x + x, window.client.y + y
        self.tool("xdotool", "mousemove", x, y)
        frame = self.top_level_of(window.id)

        def pointer_over_window():
            found = re.search(r"WINDOW=(\d+)", self.tool("xdotool", "getmouselocation", "--shell").stdout)
            return found and int(found.group(1)) == frame

        wait_for(f"the pointer over {window.name!r} at {x},{y}, with nothing in front", pointer_over_window)
        self.tool("xdotool", "click", "1")

    def close_box(self, window):
        """Closes the window as its close box does: the window manager is asked
        (_NET_CLOSE_WINDOW) and sends the window WM_DELETE_WINDOW."""
        self.tool("wmctrl", "-i", "-c", hex(window.id))

    def move_frame(self, window, x, y):
        self.tool("wmctrl", "-i", "-r", hex(window.id), "-e", f"0,{x},{y},-1,-1")

    def move_and_resize(self, window, client):
        """Puts the client area at `client`, as dragging the title bar and the border does."""
        c = client
        self.tool("wmctrl", "-i", "-r", hex(window.id), "-e", f"0,{c.x},{c.y},{c.width},{c.height}")

    def states(self, window):
        """The window manager's state of the window: MAXIMIZED_VERT, HIDDEN (minimised), …"""
        return {s.removeprefix("_NET_WM_STATE_") for s in self.property_ids(window.id, "_NET_WM_STATE")}

    def maximise(self, window, on=True):
        """Maximises the window, or restores it, as its title-bar box does."""
        change = "add" if on else "remove"
        self.tool("wmctrl", "-i", "-r", hex(window.id), "-b", f"{change},maximized_vert,maximized_horz")

    def minimise(self, window):
        self.tool("xdotool", "windowminimize", window.id)

    def destroy(self, window):
        """Destroys the window as another program can, without asking it."""
        self.tool("xdotool", "windowclose", window.id)

    def screenshot(self, file_name):
        self.tool("import", "-display", self.env["DISPLAY"], "-window", "root", file_name)

    # The program ---------------------------------------------------------------

    def start_program(self, executable):
        return Program(self, self._spawn([executable], "program.log"))


class Program:
    def __init__(self, desktop, process):
        self.desktop = desktop
        self.process = process
        self.seen = set()

    def windows(self):
        """Every top-level window of the process that still exists, by the pid the
        toolkit writes on each."""
        if self.process.poll() is not None:
            return []
        listed = self.desktop.tool("xdotool", "search", "--pid", self.process.pid, check=False)
        ids = [int(line) for line in listed.stdout.split()]
        self.seen.update(ids)
        return [w for w in map(self.desktop.window, ids) if w is not None]

    def wait_until(self, what, condition):
        """Polls the program's windows until `condition(windows)` holds."""
        def probe():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended (status {self.process.returncode}) "
                                     f"while waiting for {what}")
            windows = self.windows()
            return windows if condition(windows) else None
        return wait_for(what, probe)

    def wait_for_window(self, name, mapped=True):
        """Waits until the window of this caption is mapped and framed by the window
        manager (or, with mapped=False, exists unmapped), and returns it."""
        def matching(w):
            return w.name == name and w.mapped == mapped and (not mapped or self.desktop.frame(w))
        state = "mapped" if mapped else "unmapped"
        windows = self.wait_until(f"window {name!r} {state}", lambda ws: any(map(matching, ws)))
        return next(filter(matching, windows))

    def wait_for_exit(self):
        try:
            return self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end")

    def all_windows_gone(self):
        return all(self.desktop.window(w) is None for w in self.seen)

    def assert_ends_cleanly(self, how):
        """`how` ends the program: status 0, and no window of it is left."""
        status = self.wait_for_exit()
        assert status == 0, f"{how} ended the program with status {status}"
        assert self.all_windows_gone(), "a window outlived the program"
