"""End to end: the real program in Xvfb, driven with xdotool as a user would
and read through the X clipboard by another process (xclip).
Usage: test_window.py mouse|keyboard|scaled PROGRAM"""

import signal
import sys

from notation import common_solution, parse_equation
from xsession import CLIENT_SIZE, RECTS, Program, XServer, check, run_test

LIGHT_GREEN = (128, 255, 128)
YELLOW = (255, 255, 0)
# Points of the window (pixels from its top-left corner) that no text or
# picture covers, and the colour each must show.
COLOUR_POINTS = [
    ((3, 100), LIGHT_GREEN),   # left of the equations' panel
    ((343, 244), LIGHT_GREEN),  # bottom-right corner, beside the credit strip
    ((100, 80), YELLOW),        # equations' panel, above equation ①
    ((330, 76), YELLOW),        # answers' panel, above the answer for x
]

def equation1_area():
    """Equation ①'s label (x0, y0, x1, y1), up to where its marker "……①"
    lies over it."""
    left, top, _, height = RECTS["Label2"]
    return left, top, RECTS["Label10"][0] - 1, top + height

# Clipboard targets that carry plain text, and those every X selection owner
# answers about itself.
TEXT_TARGETS = {"UTF8_STRING", "STRING", "TEXT", "COMPOUND_TEXT", "text/plain",
                "text/plain;charset=utf-8"}
META_TARGETS = {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS"}
ROUNDS = 3  # problems made per method: each has its own random draws


def check_targets(server):
    targets = server.clipboard("TARGETS").decode().split()
    print("clipboard TARGETS:", " ".join(targets))
    check("UTF8_STRING" in targets, f"no UTF8_STRING among {targets}")
    others = set(targets) - TEXT_TARGETS - META_TARGETS
    check(not others, f"formats other than plain text on the clipboard: {sorted(others)}")


def copy_problem(server, program, copy_second=None):
    """Copies equations ① and ② of the problem on show (② with copy_second
    if given, else with a click). Returns which of them are in slope form and
    the pair's solution (None if both are the same line)."""
    first = server.copied_by(lambda: program.click("式①コピー"))
    second = server.copied_by(copy_second or (lambda: program.click("式②コピー")))
    print("copied:", first.decode(), "/", second.decode())
    check(first != second, f"equations ① and ② are the same: {first.decode()!r}")
    (first_numbers, first_slope), (second_numbers, second_slope) = map(parse_equation,
                                                                       (first, second))
    solution = common_solution(first_numbers, second_numbers)
    if solution:
        x, y = solution
        check(-25 <= x <= 24 and -25 <= y <= 24, f"solution {solution} out of range")
    return [first_slope, second_slope], solution


def check_add_subtract(problem):
    slopes, solution = problem
    check(slopes == [False, False], "加減法 made an equation in slope form")
    # Its tests reject proportional coefficients: there is always one solution.
    check(solution is not None, "加減法 made two equations of the same line")


def check_substitution(problem):
    slopes, solution = problem
    check(sorted(slopes) == [False, True],
          f"代入法 must make one slope-form equation, not {slopes.count(True)}")
    # The standard equation is never the slope form rearranged.
    check(solution is not None, "代入法 made two equations of the same line")


def check_colours(server, program):
    screen = server.screenshot()
    pixel = lambda x, y: screen(*program.screen_point(x, y))
    for (x, y), colour in COLOUR_POINTS:
        seen = pixel(x, y)
        check(seen == colour, f"window point ({x}, {y}) shows {seen}, not {colour}")
    x0, y0, x1, y1 = equation1_area()
    inked = any(pixel(x, y) != YELLOW for x in range(x0, x1) for y in range(y0, y1))
    check(inked, "equation ① is not drawn in its label")


def mouse_session(server, executable):
    """Clicks every button; ends the program with SIGTERM."""
    with Program(server, executable) as program:
        check(program.size == CLIENT_SIZE, f"window is {program.size}, not {CLIENT_SIZE}")
        check(server.clipboard() is None, "the clipboard has an owner before any copy")
        empty = server.copied_by(lambda: program.click("式①コピー"))
        check(empty == b"", f"before any problem ① copies {empty!r}, not the empty text")
        check_targets(server)
        for _ in range(ROUNDS):
            program.click("加減法")
            check_add_subtract(copy_problem(server, program))
            program.click("代入法")
            check_substitution(copy_problem(server, program))
            check_targets(server)
        check_colours(server, program)
        program.process.send_signal(signal.SIGTERM)
        program.wait_for_exit("SIGTERM")


def keyboard_session(server, executable):
    """Space on 加減法, focused at start; Tab from 式①コピー to 式②コピー;
    ends the program with SIGINT."""
    with Program(server, executable) as program:
        program.wait_for_focus()
        program.key("space")
        check_add_subtract(copy_problem(
            server, program, copy_second=lambda: (program.key("Tab"), program.key("space"))))
        program.process.send_signal(signal.SIGINT)
        program.wait_for_exit("SIGINT")


def scaled_session(server, executable):
    """At twice the scale the window doubles in device pixels and still works."""
    with Program(server, executable, scale=2) as program:
        size = (CLIENT_SIZE[0] * 2, CLIENT_SIZE[1] * 2)
        check(program.size == size, f"window at scale 2 is {program.size}, not {size}")
        program.click("代入法")
        check_substitution(copy_problem(server, program))
        check_colours(server, program)
        program.process.send_signal(signal.SIGTERM)
        program.wait_for_exit("SIGTERM")


SCENARIOS = {"mouse": mouse_session, "keyboard": keyboard_session, "scaled": scaled_session}


def main():
    scenario, executable = sys.argv[1:3]
    with XServer() as server:
        SCENARIOS[scenario](server, executable)


if __name__ == "__main__":
    run_test(main)
