"""A Wayland session for the end-to-end tests: weston, nested in the private
Xvfb with its x11 backend, and its XWayland server, driven from the Xvfb
display with xdotool as a user would, and read through screenshots of it.

Where weston puts a window is its own choice, so a window of the program is
found on the screen by its client area: light green, CLIENT_SIZE, with a
border of light green rows and columns (see client_area)."""

import os
import re
import subprocess
import tempfile

from xsession import CLIENT_SIZE, SCREEN, check, end_session, wait_for

# Smaller than the Xvfb screen, so that the pointer can leave weston's window
# and enter it again (see click).
OUTPUT = (900, 700)
OUTSIDE = (SCREEN[0] - 1, SCREEN[1] - 1)
# Where the pointer rests between clicks, drawn by weston where it hides no
# window: the middle of the desktop shell's panel along the top.
REST = (OUTPUT[0] // 2, 10)
LIGHT_GREEN = bytes((128, 255, 128))


class Weston:
    """weston with XWayland on an XServer, with its desktop shell or another
    (kiosk-shell.so: every window full screen). env is the environment of a
    program in this session: WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland and
    DISPLAY naming XWayland."""

    def __init__(self, server, shell="desktop-shell.so"):
        self.server = server
        self.shell = shell

    def __enter__(self):
        self._log = tempfile.NamedTemporaryFile(prefix="weston-", suffix=".log")
        socket = "quorlin-wayland"
        self._process = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", f"--shell={self.shell}", "--xwayland", "--no-config",
             f"--socket={socket}", f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}",
             "--idle-time=0", f"--log={self._log.name}"],
            env=self.server.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        runtime = self.server.env["XDG_RUNTIME_DIR"]
        wait_for("weston's Wayland socket",
                 lambda: True if os.path.exists(os.path.join(runtime, socket)) else None)
        xwayland = wait_for("weston's XWayland display", self._xwayland_display)
        self.env = dict(self.server.env, WAYLAND_DISPLAY=socket, XDG_SESSION_TYPE="wayland",
                        DISPLAY=xwayland)
        self._move_to(*REST)
        return self

    def __exit__(self, *_):
        # weston and what it started: its shell's clients and XWayland.
        end_session(self._process)
        self._log.close()

    def _xwayland_display(self):
        check(self._process.poll() is None, f"weston ended:\n{self.log()}")
        found = re.search(r"xserver listening on display (:\d+)", self.log())
        return found.group(1) if found else None

    def log(self):
        with open(self._log.name, encoding="utf-8", errors="replace") as log:
            return log.read()

    def client_area(self):
        """The top-left corner of the program's client area on the screen, or
        None while no such area of exactly CLIENT_SIZE shows. Its first and
        last rows are light green from edge to edge, and nothing beside
        them is."""
        _, data = self.server.run("import", "-window", "root", "-depth", "8", "rgb:-")
        width, height = CLIENT_SIZE
        row = SCREEN[0] * 3
        top = data.find(LIGHT_GREEN * width)
        if top < 0:
            return None
        x, y = top % row // 3, top // row
        def green(dx, dy):
            if not (0 <= x + dx < SCREEN[0] and 0 <= y + dy < SCREEN[1]):
                return False
            start = (y + dy) * row + (x + dx) * 3
            return data[start:start + 3] == LIGHT_GREEN
        bottom = all(green(dx, height - 1) for dx in range(width))
        edges = not any(green(dx, dy) for dx, dy in ((-1, 0), (width, 0), (0, height),
                                                      (width - 1, height)))
        return (x, y) if bottom and edges else None

    def settled_window(self, program):
        """The top-left corner of the program's client area once it shows at
        one place in two screenshots running, the program still running: by
        then what weston and the program do after a click is done."""
        previous = [None]
        def settled():
            check(program.process.poll() is None,
                  f"the program ended with status {program.process.poll()}\n{program.stderr()}")
            found = self.client_area()
            place = found if found is not None and found == previous[0] else None
            previous[0] = found
            return place
        return wait_for("the window at its own size, settled", settled)

    def click(self, x, y, count=1):
        """Clicks at a point of the screen, then puts the pointer to rest."""
        self._move_to(x, y)
        self.server.run("xdotool", "click", "--repeat", str(count), "--delay", "100", "1")
        self._move_to(*REST)

    def _move_to(self, x, y):
        # weston's x11 backend moves its pointer by the X pointer's motion
        # since it entered weston's window, so the pointer leaves the window
        # and enters it again at the point.
        self.server.run("xdotool", "mousemove", "--sync", *map(str, OUTSIDE),
                        "mousemove", "--sync", str(x), str(y))
