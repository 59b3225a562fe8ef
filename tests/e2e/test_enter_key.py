"""End to end: Return and keypad Enter press the focused button, typed with
xdotool into the real program in Xvfb and read back through the clipboard.
Return on 加減法 (focused at start) makes a problem; keypad Enter on
式①コピー and Return on 式②コピー copy its two equations.
Usage: test_enter_key.py PROGRAM"""

import signal
import sys

from notation import common_solution, parse_equation
from xsession import Program, XServer, check, run_test


def main():
    executable = sys.argv[1]
    with XServer() as server, Program(server, executable) as program:
        program.wait_for_focus()
        program.key("Return")
        program.key("Tab")
        program.key("Tab")
        # Were Return ignored, the copy would be the empty text of no problem.
        first = server.copied_by(lambda: program.key("KP_Enter"))
        second = server.copied_by(lambda: (program.key("Tab"), program.key("Return")))
        print("copied:", first.decode(), "/", second.decode())
        (first_numbers, _), (second_numbers, _) = map(parse_equation, (first, second))
        check(common_solution(first_numbers, second_numbers) is not None,
              f"{first.decode()!r} and {second.decode()!r} are not one 加減法 problem")
        program.process.send_signal(signal.SIGTERM)
        program.wait_for_exit("SIGTERM")


if __name__ == "__main__":
    run_test(main)
