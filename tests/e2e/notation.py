"""Reads equations in the drill sheet's notation back into numbers through
the tests' one strict reader (read_notation, named by QUORLIN_READ_NOTATION),
so the end-to-end tests can check what landed on the clipboard."""

import json
import math
import os
import subprocess
from fractions import Fraction

from xsession import TestFailure, check

_Y = {"x": "0", "y": "1", "z": "0", "a": "0", "b": "0", "constant": "0"}


def _read(text):
    reader = os.environ.get("QUORLIN_READ_NOTATION")
    check(reader, "QUORLIN_READ_NOTATION does not name the notation reader")
    done = subprocess.run([reader], input=(text + "\n").encode("utf-8"), capture_output=True, timeout=30, check=True)
    return json.loads(done.stdout)


def _whole(value):
    number = Fraction(value)
    check(number.denominator == 1, f"{value} is not a whole number")
    return int(number)


def parse_equation(raw):
    """Parses clipboard bytes holding one equation. Returns (a, b, c) for
    a·x + b·y = c and whether it was written in slope form (y = m·x + n)."""
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        raise TestFailure(f"not UTF-8: {raw!r}") from error
    check("\n" not in text, f"more than one line: {text!r}")
    read = _read(text)
    check(read["kind"] == "equation" and len(read["equations"]) == 1,
          f"not an equation in the drill notation: {text!r}")
    form = read["equations"][0]
    check(all(form[letter] == "0" for letter in ("z", "a", "b")), f"not in χ and ｙ: {text!r}")
    coefficients = (_whole(form["x"]), _whole(form["y"]), -_whole(form["constant"]))
    check(coefficients[0] != 0 and coefficients[1] != 0, f"an unknown missing: {text!r}")
    slope = read["sides"][0] == _Y
    return coefficients, slope


def common_solution(first, second):
    """The integer solution (x, y) the two equations share, by exact integer
    arithmetic (Cramer's rule), or None when both are the same line and share
    every point of it. Fails the test when they share no integer point."""
    (a, b, c), (d, e, f) = first, second
    determinant = a * e - b * d
    if determinant == 0:
        same_line = a * f == c * d and b * f == c * e
        check(same_line, f"{first} and {second} are parallel lines: no solution")
        check(c % math.gcd(a, b) == 0, f"{first} has no integer point")
        return None
    x, x_rest = divmod(c * e - b * f, determinant)
    y, y_rest = divmod(a * f - c * d, determinant)
    check(x_rest == 0 and y_rest == 0, f"{first} and {second} have no integer solution")
    return x, y
