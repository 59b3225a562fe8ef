"""End to end: text copied from the program stays on the clipboard after the
program ends, because on an orderly exit Qt hands the clipboard to the
desktop's clipboard manager. Runs xfsettingsd (Xfce's settings daemon, which
owns CLIPBOARD_MANAGER) in its own D-Bus session on a private Xvfb.
Usage: test_clipboard_handoff.py close-box|sigterm|sigkill PROGRAM X11_TOOL"""

import signal
import subprocess
import sys

from notation import parse_equation
from xsession import Program, XServer, check, end_session, run_test, wait_for


class ClipboardManager:
    def __init__(self, server, x11_tool):
        self.server = server
        self.x11_tool = x11_tool

    def __enter__(self):
        # NO_AT_BRIDGE: no accessibility bus to start and leave behind.
        env = dict(self.server.env, NO_AT_BRIDGE="1")
        self._process = subprocess.Popen(
            ["dbus-run-session", "--", "xfsettingsd", "--disable-wm-check"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        wait_for("xfsettingsd to own CLIPBOARD_MANAGER", self._owner)
        return self

    def __exit__(self, *_):
        # The whole session: dbus-run-session, its bus, xfsettingsd, xfconfd.
        end_session(self._process)

    def _owner(self):
        check(self._process.poll() is None, "xfsettingsd's D-Bus session ended")
        status, owner = self.server.run(self.x11_tool, "owner", "CLIPBOARD_MANAGER",
                                        ok_statuses=(0, 1))
        return owner if status == 0 else None


def close_box(program, x11_tool):
    program.server.run(x11_tool, "close", program.window)


def sigterm(program, _):
    program.process.send_signal(signal.SIGTERM)


def sigkill(program, _):
    program.process.kill()


# How the program ends, and whether what it copied must outlive it. The last
# case shows that the manager keeps only what is handed to it, so the other
# two pass by the program's hand-off and not by some copy the manager took.
ENDINGS = {
    "close-box": ("the close box (WM_DELETE_WINDOW)", close_box, True),
    "sigterm": ("SIGTERM", sigterm, True),
    "sigkill": ("SIGKILL", sigkill, False),
}


def main():
    ending, executable, x11_tool = sys.argv[1:4]
    name, end, kept = ENDINGS[ending]
    with XServer() as server, ClipboardManager(server, x11_tool):
        with Program(server, executable) as program:
            program.click("加減法")
            copied = server.copied_by(lambda: program.click("式①コピー"))
            parse_equation(copied)
            end(program, x11_tool)
            if kept:
                program.wait_for_exit(name)
            else:
                program.process.wait()
        after = server.clipboard()
        print(f"after {name}: copied {copied.decode()!r}, clipboard then held "
              f"{after.decode() if after is not None else None!r}")
        if kept:
            check(after == copied, f"after {name} the clipboard holds {after!r}, "
                                   f"not the copied {copied!r}")
        else:
            check(after is None, f"the manager kept {after!r} though nothing was handed over")


if __name__ == "__main__":
    run_test(main)
