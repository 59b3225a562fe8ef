"""End to end: the program started on a machine with only some fonts (a
private fontconfig file that offers the faces of one folder) says on
standard error, in one line, that no font can draw its Japanese text exactly
when there is no Japanese face, and its window works either way.
Usage: test_fonts.py latin|ipa|noto PROGRAM FONT_CONFIGS_FOLDER"""

import os
import signal
import sys

from notation import parse_equation
from xsession import Program, XServer, check, run_test

# The font set, and whether it has a Japanese face.
FONT_SETS = {"latin": False, "ipa": True, "noto": True}
PACKAGE = "fonts-ipafont-gothic"


def main():
    font_set, executable, configs = sys.argv[1:4]
    with XServer() as server:
        server.env["FONTCONFIG_FILE"] = os.path.join(configs, font_set + ".conf")
        with Program(server, executable) as program:
            program.click("加減法")
            parse_equation(server.copied_by(lambda: program.click("式①コピー")))
            program.process.send_signal(signal.SIGTERM)
            program.wait_for_exit("SIGTERM")
            said = [line for line in program.stderr().splitlines() if "font" in line.lower()]
    print(f"with the {font_set} fonts alone the program said: {said}")
    if FONT_SETS[font_set]:
        check(not said, f"it spoke of fonts though a Japanese face is installed: {said}")
    else:
        check(len(said) == 1 and said[0].startswith("quorlin: ") and PACKAGE in said[0],
              f"not one line naming {PACKAGE}: {said}")


if __name__ == "__main__":
    run_test(main)
