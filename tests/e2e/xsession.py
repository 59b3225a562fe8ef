"""Shared pieces of the end-to-end tests: a private Xvfb, the program running
in it, and the stock X tools (xdotool, xclip, ImageMagick's import) that drive
and observe it from outside, as a user and other programs would.

The window's title and the places of its controls come from the file that
the build writes from the window's own layout table (tests/e2e/window.json in
the build directory), named by the environment variable QUORLIN_WINDOW_FACTS."""

import ctypes
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

def _load_facts():
    path = os.environ.get("QUORLIN_WINDOW_FACTS")
    if not path:
        sys.exit("set QUORLIN_WINDOW_FACTS to the build's tests/e2e/window.json")
    with open(path, encoding="utf-8") as facts:
        return json.load(facts)


_FACTS = _load_facts()
TITLE = _FACTS["title"]
CLIENT_SIZE = tuple(_FACTS["client_size"])
# Each control's rectangle (left, top, width, height) in logical pixels, by
# its name ("Label2") and, for the buttons, by its caption ("加減法").
RECTS = {control["name"]: tuple(control["rect"]) for control in _FACTS["controls"]}
BUTTONS = {control["text"]: tuple(control["rect"]) for control in _FACTS["controls"]
           if control["name"].startswith("Command")}
SCREEN = (1024, 768)  # room for the window at twice the scale

TIMEOUT = 30.0  # seconds for anything to happen; generous for sanitized builds


def without(env, *names):
    """An environment without the variables named."""
    return {key: value for key, value in env.items() if key not in names}


class TestFailure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def run_test(main):
    """Runs main() and turns its outcome into an exit status, so that the
    X server and the program are torn down (by the with-blocks in main) even
    when ctest ends the script early with SIGTERM or SIGINT."""
    def interrupted(signum, _frame):
        raise SystemExit(f"stopped by signal {signum}")
    signal.signal(signal.SIGTERM, interrupted)
    signal.signal(signal.SIGINT, interrupted)
    try:
        main()
    except TestFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it returns something other than None."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result is not None:
            return result
        if time.monotonic() > deadline:
            raise TestFailure(f"timed out waiting for {what}")
        time.sleep(0.05)


def end_session(process):
    """Ends a process started in a session of its own (start_new_session)
    and all it started there, and waits until every one is gone: some write
    their files into the private home on their way out."""
    os.killpg(process.pid, signal.SIGTERM)
    process.wait()
    def gone():
        try:
            os.killpg(process.pid, 0)
        except ProcessLookupError:
            return True
        return None
    wait_for("the processes of a session to end", gone)


def _die_with_parent():
    # Linux: the child gets SIGTERM if this script dies, even by SIGKILL, so
    # no X server outlives a test that ctest had to kill.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class XServer:
    """Xvfb on a display it picks itself (-displayfd), so tests run in
    parallel; -noreset keeps it from resetting when its last client leaves."""

    def __enter__(self):
        # A desktop service started on this display (a clipboard manager's
        # settings daemon, say) may still be writing its files in the private
        # home while the directory goes: that is no failure of the test.
        self._dir = tempfile.TemporaryDirectory(prefix="quorlin-e2e-", ignore_cleanup_errors=True)
        read_end, write_end = os.pipe()
        self._process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
             "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_die_with_parent)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        check(number.isdigit(), "Xvfb did not report a display number")
        runtime = os.path.join(self._dir.name, "runtime")
        os.mkdir(runtime, 0o700)
        # A private home and session: nothing read from or written to the
        # user's desktop (settings, D-Bus session, clipboard). A bus that Qt
        # autolaunches belongs to this display and ends with it.
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("DBUS_", "XDG_", "WAYLAND_", "QT_"))
                    and key not in ("DISPLAY", "SESSION_MANAGER", "XAUTHORITY")}
        self.env.update(DISPLAY=f":{number}", HOME=self._dir.name,
                        XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")
        return self

    def __exit__(self, *_):
        self._process.terminate()
        self._process.wait()
        self._dir.cleanup()

    def run(self, *command, ok_statuses=(0,), env=None):
        """Runs a command against this display, or in env if given; returns
        (status, stdout bytes)."""
        result = subprocess.run(command, env=env or self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=TIMEOUT)
        if result.returncode not in ok_statuses:
            raise TestFailure(f"{' '.join(command)} exited {result.returncode}: "
                              f"{result.stderr.decode(errors='replace').strip()}")
        return result.returncode, result.stdout

    def clipboard(self, target=None):
        """The clipboard's content as another program sees it, or None while
        nobody owns the clipboard."""
        command = ["xclip", "-selection", "clipboard", "-o"]
        if target:
            command[3:3] = ["-t", target]
        status, output = self.run(*command, ok_statuses=(0, 1))
        return output if status == 0 else None

    def copied_by(self, action):
        """Runs action, which makes the program copy something, and returns
        the clipboard's content once the copy has landed. The TIMESTAMP
        target, the time the owner took the clipboard, tells a new copy from
        an old one even when both hold the same text."""
        before = self.clipboard("TIMESTAMP")
        action()
        def stamped():
            stamp = self.clipboard("TIMESTAMP")
            return stamp if stamp not in (None, before) else None
        wait_for("the copy to reach the clipboard", stamped)
        return self.clipboard()

    def screenshot(self):
        """The screen as it is now, as a function (x, y) -> (r, g, b)."""
        _, data = self.run("import", "-window", "root", "-depth", "8", "rgb:-")
        width = SCREEN[0]
        check(len(data) == width * SCREEN[1] * 3, "unexpected screenshot size")
        return lambda x, y: tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3])


class Program:
    """The program under test, running on an XServer, with its window found by
    its exact title. scale sets Qt's QT_SCALE_FACTOR: the window's device
    pixels per logical pixel. env, if given, is its environment instead of
    the server's; find_window=False leaves the window to be found otherwise
    (one on a Wayland display has no X window)."""

    def __init__(self, server, executable, scale=1, env=None, find_window=True):
        self.server = server
        self.executable = executable
        self.scale = scale
        self.env = env if env is not None else server.env
        self.find_window = find_window

    def __enter__(self):
        self._stderr = tempfile.TemporaryFile()
        env = dict(self.env, QT_SCALE_FACTOR=str(self.scale))
        self.process = subprocess.Popen([self.executable], env=env,
                                        stdout=subprocess.DEVNULL, stderr=self._stderr,
                                        preexec_fn=_die_with_parent)
        if self.find_window:
            self._find_window()
        return self

    def _find_window(self):
        pattern = "^" + re.escape(TITLE) + "$"
        try:
            _, found = self.server.run("timeout", str(int(TIMEOUT)), "xdotool", "search",
                                       "--sync", "--onlyvisible", "--name", pattern)
        except TestFailure as failure:
            raise TestFailure(f"no visible window titled {TITLE!r}: {failure}\n{self.stderr()}")
        windows = found.split()
        check(len(windows) == 1, f"expected one window titled {TITLE!r}, found {len(windows)}")
        self.window = windows[0].decode()
        _, shell = self.server.run("xdotool", "getwindowgeometry", "--shell", self.window)
        geometry = dict(line.split("=", 1) for line in shell.decode().split())
        self.origin = (int(geometry["X"]), int(geometry["Y"]))
        self.size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))

    def __exit__(self, *_):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._stderr.close()

    def stderr(self):
        self._stderr.seek(0)
        return self._stderr.read().decode(errors="replace")

    def screen_point(self, x, y):
        """Where a point of the window, in logical pixels, is on the screen."""
        return self.origin[0] + x * self.scale, self.origin[1] + y * self.scale

    def click(self, caption):
        """Clicks a button at the centre of its rectangle, as a user does."""
        left, top, width, height = BUTTONS[caption]
        x, y = self.screen_point(left + width // 2, top + height // 2)
        self.server.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")

    def wait_for_focus(self):
        """Waits until the window has the keyboard focus, which it must take
        by itself on opening (there is no window manager to give it)."""
        def focused():
            _, window = self.server.run("xdotool", "getwindowfocus")
            return True if window.strip().decode() == self.window else None
        wait_for("the window to take the keyboard focus", focused)

    def key(self, name):
        self.server.run("xdotool", "key", name)

    def wait_for_exit(self, how):
        """Waits for the program to end; it must end cleanly (status 0, which
        under the sanitizers also means no error and no leak was reported)."""
        try:
            status = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise TestFailure(f"the program did not exit after {how}")
        check(status == 0, f"the program exited with status {status} after {how}\n{self.stderr()}")
