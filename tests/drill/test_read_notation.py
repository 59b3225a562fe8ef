"""read_notation, the tests' one reader of the linear notation for the Python
tests: each line in gives one line of JSON out, with the exact forms as
strings of rationals, refusals as such, and the known values of its
arguments. Usage: test_read_notation.py PROGRAM"""

import json
import subprocess
import sys

ZERO = {"x": "0", "y": "0", "z": "0", "a": "0", "b": "0", "constant": "0"}


def form(**coefficients):
    return {**ZERO, **coefficients}


def read(program, lines, *known):
    done = subprocess.run([program, *known], input="".join(line + "\n" for line in lines).encode(),
                          capture_output=True, timeout=60, check=True)
    return [json.loads(line) for line in done.stdout.decode().splitlines()]


def main():
    program = sys.argv[1]
    lines = [" 3χ/4－（ｙ－1）/3＝2", " 3χ＋ｙ＝χ－ｙ＝4", "χ＝3/2", "①×2－②×3　－11χ＝－22",
             "χ＝2，ｙ＝1を②に代入　2a－b＝3……④", "①を移項　3χ－2ｙ＝5……③", " 1χ＝2",
             " aχ＋bｙ＝7"]
    expected = [
        {"kind": "equation", "equations": [form(x="3/4", y="-1/3", constant="-5/3")],
         "sides": [form(x="3/4", y="-1/3", constant="1/3"), form(constant="2")]},
        {"kind": "equation", "equations": [form(x="2", y="2"), form(x="1", y="-1", constant="-4")],
         "sides": [form(x="3", y="1"), form(x="1", y="-1"), form(constant="4")]},
        {"kind": "line", "label": None, "equations": [form(x="1", constant="-3/2")], "names": 0,
         "answer": {"unknown": "x", "value": "3/2"}},
        {"kind": "line",
         "label": {"type": "combine", "first": 1, "multiplier1": 2, "add": False, "second": 2, "multiplier2": 3},
         "equations": [form(x="-11", constant="22")], "names": 0},
        {"kind": "line", "label": {"type": "put_into", "row": 2, "values": {"x": "2", "y": "1"}},
         "equations": [form(a="2", b="-1", constant="-3")], "names": 4},
        {"kind": "line", "label": {"type": "move", "row": 1}, "equations": [form(x="3", y="-2", constant="-5")],
         "names": 3},
        {"kind": "refused"},
        {"kind": "refused"},  # aχ with nothing known
    ]
    got = read(program, lines)
    if got != expected:
        sys.exit(f"FAIL: read {got}, expected {expected}")
    known = read(program, [" aχ＋bｙ＝7"], "χ＝2", "ｙ＝－1")
    if known != [{"kind": "equation", "equations": [form(a="2", b="-1", constant="-7")],
                  "sides": [form(a="2", b="-1"), form(constant="7")]}]:
        sys.exit(f"FAIL: with χ＝2, ｙ＝－1 read {known}")
    if subprocess.run([program, "χ＝"], input=b"", capture_output=True, timeout=60).returncode != 2:
        sys.exit("FAIL: an argument that is no answer was taken")
    print("PASS")


if __name__ == "__main__":
    main()
