"""End to end: the program in a Wayland session (weston with XWayland,
nested in Xvfb), started as a session starts it, and on Wayland itself. The
user clicks where Qt's own title bar on Wayland has its maximise button and
double-clicks the title bar; the program must keep running at its own size
and copy equations to the clipboard of the display it opened.
Usage: test_wayland_session.py session|wayland|wayland-only PROGRAM"""

import sys

from notation import common_solution, parse_equation
from weston import Weston
from xsession import (BUTTONS, CLIENT_SIZE, TITLE, Program, XServer, check, run_test,
                      wait_for, without)

# Qt's title bar on Wayland, above the client area: 30 pixels high, with
# buttons 18 wide, 5 apart, the last 8 from the right of its 3-pixel border;
# maximise is the second from the right. Through XWayland the same points lie
# in the title bar that weston draws.
MAXIMISE = (CLIENT_SIZE[0] + 3 - 8 - 18 - 5 - 18 // 2, -15)
TITLE_BAR = (CLIENT_SIZE[0] // 4, -15)


# The program's environment in weston's session, the platform it must open
# its window on, and weston's shell: a session's own environment (DISPLAY
# naming XWayland, no platform named), Wayland named by the user, a session
# with no X server, and a kiosk, whose shell makes every window full screen
# as it opens.
SCENARIOS = {
    "session": (lambda env: env, "xcb", "desktop-shell.so"),
    "wayland": (lambda env: dict(env, QT_QPA_PLATFORM="wayland"), "wayland", "desktop-shell.so"),
    "wayland-only": (lambda env: without(env, "DISPLAY"), "wayland", "desktop-shell.so"),
    "kiosk": (lambda env: dict(env, QT_QPA_PLATFORM="wayland"), "wayland", "kiosk-shell.so"),
}


def x_windows_titled(weston):
    """The X windows on XWayland with the program's title."""
    status, found = weston.server.run("xdotool", "search", "--name", f"^{TITLE}$",
                                      ok_statuses=(0, 1), env=weston.env)
    return found.split() if status == 0 else []


def clipboard_reader(weston, platform):
    """Reads the clipboard as another program on the same display would:
    None while it holds nothing."""
    command = (["xclip", "-selection", "clipboard", "-o"] if platform == "xcb"
               else ["wl-paste", "--no-newline"])
    def read():
        status, output = weston.server.run(*command, ok_statuses=(0, 1), env=weston.env)
        return output if status == 0 else None
    return read


def main():
    scenario, executable = sys.argv[1:3]
    environment, platform, shell = SCENARIOS[scenario]
    with XServer() as server, Weston(server, shell) as weston:
        with Program(server, executable, env=environment(weston.env), find_window=False) as program:
            place = weston.settled_window(program)
            on_x = bool(x_windows_titled(weston))
            check(on_x == (platform == "xcb"),
                  f"the window opened {'through XWayland' if on_x else 'on Wayland'}, not on {platform}")
            for (x, y), count in ((MAXIMISE, 1), (TITLE_BAR, 2)):
                weston.click(place[0] + x, place[1] + y, count)
                place = weston.settled_window(program)

            def click(caption):
                left, top, width, height = BUTTONS[caption]
                weston.click(place[0] + left + width // 2, place[1] + top + height // 2)
            read = clipboard_reader(weston, platform)
            def copy(caption):
                before = read()
                click(caption)
                def copied():
                    now = read()
                    return now if now not in (None, before) else None
                return wait_for(f"{caption} to reach the clipboard", copied)
            click("加減法")
            equations = [copy("式①コピー"), copy("式②コピー")]
            print("copied:", " / ".join(equation.decode() for equation in equations))
            first, second = (parse_equation(equation)[0] for equation in equations)
            check(common_solution(first, second) is not None, "加減法 made two equations of the same line")
            check(program.process.poll() is None, "the program ended")


if __name__ == "__main__":
    run_test(main)
