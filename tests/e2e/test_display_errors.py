"""End to end: where the program cannot open a window it says why in exactly
one line on standard error and exits with status 1, not by a crash; where
one display of two works, it opens its window there.
Usage: test_display_errors.py CASE PROGRAM"""

import os
import signal
import subprocess
import sys

from weston import Weston
from xsession import TIMEOUT, Program, XServer, check, run_test, without

DEAD_WAYLAND = "no-compositor"  # no socket of that name in the runtime folder


def dead_x_display():
    """A display number no X server listens on."""
    return next(f":{number}" for number in range(999, 0, -1)
                if not os.path.exists(f"/tmp/.X11-unix/X{number}"))


def without_displays(env):
    return without(env, "DISPLAY", "WAYLAND_DISPLAY")


MISSING_PLUGIN = ('{program}: the Qt platform plugin "nosuch" could not start '
                  "(QT_DEBUG_PLUGINS=1 tells why)")
# A line Qt prints about that plugin, shown only where the user asks for Qt's.
QT_LINE = 'Could not find the Qt platform plugin "nosuch"'


def nosuch_platform(**diagnostics):
    return lambda env, x: dict(env, QT_QPA_PLATFORM="nosuch", **diagnostics)


# Each case: the program's environment, made from the session's and a dead X
# display, and what the program must do: print one line ({program} its name,
# {x} the dead display) alone or after Qt's own lines, or open its window on
# the display that works (on Xvfb, or on weston's Wayland display).
CASES = {
    "no-display": (lambda env, x: without_displays(env), "alone",
                   "{program}: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"),
    "dead-x": (lambda env, x: dict(without_displays(env), DISPLAY=x), "alone",
               "{program}: cannot open X display {x}"),
    "dead-wayland": (lambda env, x: dict(without_displays(env), WAYLAND_DISPLAY=DEAD_WAYLAND,
                                         XDG_SESSION_TYPE="wayland"), "alone",
                     "{program}: cannot open Wayland display " + DEAD_WAYLAND),
    "both-dead": (lambda env, x: dict(env, DISPLAY=x, WAYLAND_DISPLAY=DEAD_WAYLAND), "alone",
                  "{program}: cannot open X display {x} or Wayland display " + DEAD_WAYLAND),
    "missing-plugin": (nosuch_platform(), "alone", MISSING_PLUGIN),
    "debug-plugins": (nosuch_platform(QT_DEBUG_PLUGINS="1"), "after Qt's", MISSING_PLUGIN),
    "logging-rules": (nosuch_platform(QT_LOGGING_RULES="qt.qpa.*=true"), "after Qt's",
                      MISSING_PLUGIN),
    # A session whose compositor is gone but whose X server is not.
    "dead-wayland-live-x": (lambda env, x: dict(env, WAYLAND_DISPLAY=DEAD_WAYLAND,
                                                XDG_SESSION_TYPE="wayland"), "runs on X", None),
    # Only WAYLAND_DISPLAY tells of the session here, which Qt by itself
    # would not try.
    "dead-x-live-wayland": (lambda env, x: dict(without(env, "XDG_SESSION_TYPE"), DISPLAY=x),
                            "runs on Wayland", None),
}


def run_failing(executable, env):
    result = subprocess.run([executable], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, timeout=TIMEOUT)
    lines = result.stderr.decode(errors="replace").splitlines()
    print(f"status {result.returncode}, standard error:", *lines, sep="\n  ")
    check(result.returncode == 1, f"exit status {result.returncode}, not 1")
    return lines


def main():
    case, executable = sys.argv[1:3]
    environment, outcome, line = CASES[case]
    with XServer() as server:
        x = dead_x_display()
        if outcome == "runs on X":
            with Program(server, executable, env=environment(server.env, x)) as program:
                program.process.send_signal(signal.SIGTERM)
                program.wait_for_exit("SIGTERM")
            return
        if outcome == "runs on Wayland":
            # Only seen running: on its way out Qt 6.4's Wayland platform
            # leaves objects that the sanitizer build reports as leaks.
            with Weston(server) as weston, Program(server, executable, env=environment(weston.env, x),
                                                   find_window=False) as program:
                weston.settled_window(program)
            return
        lines = run_failing(executable, environment(server.env, x))
        expected = line.format(program=os.path.basename(executable), x=x)
        if outcome == "alone":
            check(lines == [expected], f"standard error is not the one line {expected!r}")
        else:
            check(lines and lines[-1] == expected, f"the last line is not {expected!r}")
            check(any(QT_LINE in earlier for earlier in lines[:-1]), f"Qt's line {QT_LINE!r} is missing")


if __name__ == "__main__":
    run_test(main)
