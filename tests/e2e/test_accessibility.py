"""End to end: the window as a screen reader sees it, over the real
accessibility bus (AT-SPI) of a private desktop session. The window must be a
frame titled with the window's title; its buttons are pressed through the
AT-SPI Action interface, and after each press the result labels must read
the new problem: the very equations that the clipboard then gets, and the
answers that solve them.
Usage: test_accessibility.py PROGRAM, run by Debian's python3 (pyatspi is a
Debian package, which other interpreters cannot import)."""

import os
import re
import signal
import subprocess
import sys

from notation import common_solution, parse_equation
from xsession import TITLE, Program, TestFailure, XServer, check, run_test, wait_for

CAPTIONS = {"equation1": "式①", "equation2": "式②", "x": "χの答え", "y": "ｙの答え"}


class AccessibilityBus:
    """A D-Bus session of the X server's own, as a desktop session has; the
    first client to ask for the accessibility bus has at-spi2-core's
    launcher start it. Everything on it ends with the session."""

    def __init__(self, server):
        self.server = server

    def __enter__(self):
        self._process = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.server.env,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
        address = self._process.stdout.readline().decode().strip()
        check(address, "dbus-daemon gave no address")
        # The program and this reader (through pyatspi) both find the
        # accessibility bus through the session bus; Qt joins it at once only
        # when told to, since no screen reader asks it to here.
        self.server.env.update(DBUS_SESSION_BUS_ADDRESS=address, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        return self

    def __exit__(self, *_):
        # The session bus with what it started: the launcher, the
        # accessibility bus and its registry.
        os.killpg(self._process.pid, signal.SIGTERM)
        self._process.wait()


class Reader:
    """Reads the program's window through pyatspi, as a screen reader does."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.frame = wait_for("the program's frame on the accessibility bus", self._find_frame)

    def _find_frame(self):
        for application in self.pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "quorlin":
                frames = [child for child in application
                          if child.getRole() == self.pyatspi.ROLE_FRAME]
                return frames[0] if frames else None
        return None

    def _child(self, role, name_start):
        found = [child for child in self.frame
                 if child.getRole() == role and child.name.split(" ")[0] == name_start]
        check(len(found) == 1, f"{len(found)} controls named {name_start!r}")
        return found[0]

    def press(self, caption):
        """Presses a button through its AT-SPI Action interface."""
        action = self._child(self.pyatspi.ROLE_PUSH_BUTTON, caption).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check("Press" in names, f"{caption} offers no Press action, only {names}")
        action.doAction(names.index("Press"))

    def results(self):
        """What each result label reads after its caption: what it shows
        ("" before the first problem)."""
        read = {}
        for key, caption in CAPTIONS.items():
            name = self._child(self.pyatspi.ROLE_LABEL, caption).name
            check(name == caption or name.startswith(caption + " "),
                  f"the label {caption} reads {name!r}")
            read[key] = name[len(caption) + 1:]
        return read


def read_answer(text, variable):
    """The number in an answer such as "χ＝－4"; None for anything else."""
    match = re.fullmatch(f"{variable}＝(－?)([0-9]+)", text)
    return None if match is None else int(match[2]) * (-1 if match[1] else 1)


def check_problem(server, reader, button):
    """Presses button, then the two copy buttons; the labels must come to
    read the equations the clipboard got (a reader hears of each change by
    an event, so it may lag a moment), and answers that solve them."""
    reader.press(button)
    copied = [server.copied_by(lambda: reader.press(copy)).decode()
              for copy in ("式①コピー", "式②コピー")]
    # The labels read each equation without the notation's leading space,
    # which speech passes over; the answers must solve the pair.
    wanted = [text.lstrip(" ") for text in copied]
    solution = common_solution(*(parse_equation(text.encode())[0] for text in copied))

    def caught_up():
        now = reader.results()
        read = [now["equation1"], now["equation2"]]
        answers = (read_answer(now["x"], "χ"), read_answer(now["y"], "ｙ"))
        return now if read == wanted and answers == solution else None
    try:
        read = wait_for(f"the labels to read the problem {button} made", caught_up)
    except TestFailure as failure:
        raise TestFailure(f"{failure}: they read {reader.results()}, the clipboard got "
                          f"{copied}, whose solution is {solution}") from None
    print(f"{button}: read", " / ".join(read.values()))


def main():
    executable = sys.argv[1]
    with XServer() as server, AccessibilityBus(server), Program(server, executable):
        import pyatspi  # only now: it joins the accessibility bus on import
        reader = Reader(pyatspi)
        check(reader.frame.name == TITLE,
              f"the frame is titled {reader.frame.name!r}, not {TITLE!r}")
        for button in ("加減法", "代入法", "加減法"):
            check_problem(server, reader, button)


if __name__ == "__main__":
    run_test(main)
