"""End to end: under a real window manager (xfwm4 on Xvfb) the window is made
full screen from outside, as its window menu or wmctrl does, and must go back
to its own size at once. The program is stopped while the window manager
applies the state, so that the test sees it applied before it sees it undone.
(xfwm4 offers no maximising for a window of one size.)
Usage: test_window_manager.py PROGRAM"""

import signal
import subprocess
import sys

from xsession import CLIENT_SIZE, SCREEN, Program, XServer, check, end_session, run_test, wait_for

LARGE_STATES = ("_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                "_NET_WM_STATE_MAXIMIZED_HORZ")


class WindowManager:
    """xfwm4 in a D-Bus session of its own, as Xfce starts it."""

    def __init__(self, server):
        self.server = server

    def __enter__(self):
        # NO_AT_BRIDGE: no accessibility bus to start and leave behind.
        self._process = subprocess.Popen(
            ["dbus-run-session", "--", "xfwm4", "--compositor=off"],
            env=dict(self.server.env, NO_AT_BRIDGE="1"), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        def managing():
            check(self._process.poll() is None, "xfwm4 ended")
            status, _ = self.server.run("wmctrl", "-m", ok_statuses=(0, 1))
            return True if status == 0 else None
        wait_for("xfwm4 to manage the screen", managing)
        return self

    def __exit__(self, *_):
        # xfwm4, its bus and the settings daemon the bus started.
        end_session(self._process)


def window_facts(program):
    """The window's size and its _NET_WM_STATE atoms."""
    _, shell = program.server.run("xdotool", "getwindowgeometry", "--shell", program.window)
    geometry = dict(line.split("=", 1) for line in shell.decode().split())
    _, state = program.server.run("xprop", "-id", program.window, "_NET_WM_STATE")
    return (int(geometry["WIDTH"]), int(geometry["HEIGHT"])), state.decode()


def main():
    executable = sys.argv[1]
    with XServer() as server, WindowManager(server), Program(server, executable) as program:
        program.process.send_signal(signal.SIGSTOP)
        server.run("wmctrl", "-i", "-r", program.window, "-b", "add,fullscreen")
        def applied():
            size, state = window_facts(program)
            return True if size == SCREEN and "_NET_WM_STATE_FULLSCREEN" in state else None
        wait_for("xfwm4 to make the window full screen", applied)
        print("full screen:", window_facts(program))

        program.process.send_signal(signal.SIGCONT)
        def undone():
            size, state = window_facts(program)
            large = any(atom in state for atom in LARGE_STATES)
            return True if size == CLIENT_SIZE and not large else None
        wait_for("the window to go back to its own size", undone)
        print("back:", window_facts(program))

        program.process.send_signal(signal.SIGTERM)
        program.wait_for_exit("SIGTERM")


if __name__ == "__main__":
    run_test(main)
