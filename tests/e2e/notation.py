"""Reads equations in the drill sheet's notation back into numbers, strictly,
so the end-to-end tests can check what landed on the clipboard."""

import math
import re

from xsession import TestFailure, check

# A number: ASCII digits, no sign, no leading zero.
_NUMBER = r"(0|[1-9][0-9]*)"
# A coefficient: empty for 1, never "1", "0" or a leading zero.
_COEFFICIENT = r"([2-9]|[1-9][0-9]+)?"
_STANDARD = re.compile(f" (－?){_COEFFICIENT}χ([＋－]){_COEFFICIENT}ｙ＝(－?){_NUMBER}")
_SLOPE = re.compile(f" ｙ＝(－?){_COEFFICIENT}χ([＋－]){_NUMBER}")


def _signed(sign, digits, default=None):
    value = int(digits) if digits else default
    return -value if sign == "－" else value


def parse_equation(raw):
    """Parses clipboard bytes holding one equation. Returns (a, b, c) for
    a·x + b·y = c and whether it was written in slope form (y = m·x + n)."""
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        raise TestFailure(f"not UTF-8: {raw!r}") from error
    if match := _STANDARD.fullmatch(text):
        x_sign, a, y_sign, b, c_sign, c = match.groups()
        return (_signed(x_sign, a, 1), _signed(y_sign, b, 1), _signed(c_sign, c)), False
    if match := _SLOPE.fullmatch(text):
        m_sign, m, n_sign, n = match.groups()
        check(n != "0", f"slope form with a zero constant: {text!r}")
        # y = m·x + n, that is -m·x + y = n
        return (-_signed(m_sign, m, 1), 1, _signed(n_sign, n)), True
    raise TestFailure(f"not an equation in the drill notation: {text!r}")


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
