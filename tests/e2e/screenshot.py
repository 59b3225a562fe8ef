"""Takes a picture of the program's window showing a problem, from the real
program in a private Xvfb (docs/screenshot.png is made this way).
Usage: screenshot.py PROGRAM OUTPUT.png [SCALE]"""

import sys

from xsession import Program, XServer, run_test


def main():
    executable, output = sys.argv[1:3]
    scale = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    with XServer() as server, Program(server, executable, scale) as program:
        program.click("加減法")
        # The copy lands only after the click on 加減法 has been handled and
        # its problem drawn.
        server.copied_by(lambda: program.click("式①コピー"))
        server.run("import", "-window", program.window, "-strip", output)


if __name__ == "__main__":
    run_test(main)
