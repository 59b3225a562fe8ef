"""End to end: the worksheet window ends at once on SIGTERM while it is
making the largest class set (50 sheets of 40 three-unknowns problems with
their working, level 3), remembered from an earlier start, and typed into:
the sheets are made off the GUI thread, and nobody waits for them.
Usage: test_sheet_sigterm.py PROGRAM"""

import os
import sys
import tempfile
import time

from test_sheet_window import open_window
from xsession import Program, XServer, check, run_test

LARGEST = """[General]
sections=three-unknowns:40
level=3
answers=true
steps=true
versions=50
"""
PROMPT = 2.0  # seconds: far below one remake of the largest set under the sanitizers


def main():
    executable = sys.argv[1]
    with XServer() as server, tempfile.TemporaryDirectory() as config:
        os.mkdir(os.path.join(config, "quorlin"))
        with open(os.path.join(config, "quorlin", "quorlin-sheet.conf"), "w", encoding="utf-8") as file:
            file.write(LARGEST)
        env = dict(server.env, XDG_CONFIG_HOME=config)
        with Program(server, executable, env=env, find_window=False) as program:
            open_window(server, program)
            server.run("xdotool", "type", "--delay", "20", "abc")  # into the title, each key a remake
            start = time.monotonic()
            program.process.terminate()
            program.wait_for_exit("SIGTERM")
            took = time.monotonic() - start
            print(f"ended {took:.2f} s after SIGTERM")
            check(took < PROMPT, f"the program took {took:.2f} s to end after SIGTERM")


if __name__ == "__main__":
    run_test(main)
