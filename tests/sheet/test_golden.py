"""The text form pinned: each file in golden/ is what the options in its name
print (METHOD-SEED[-steps].txt: --method METHOD --count 10 --seed SEED --level 3). A
seed on a printed sheet must make the same problems in every later version,
so a difference here is a broken promise unless the wording or the layout
changed on purpose (then the files change in the same commit). golden/v1/
keeps the same sheets in the text form before levels, for
test_earlier_sheets.py.
Usage: test_golden.py PROGRAM"""

import difflib
import os
import sys

from sheet_cli import check, run_ok, run_test

GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")


def options_of(name):
    method, seed, *steps = name.removesuffix(".txt").split("-")
    return (["--method", method, "--count", "10", "--seed", seed, "--level", "3"] +
            (["--steps"] if steps == ["steps"] else []))


def main():
    program = sys.argv[1]
    names = sorted(name for name in os.listdir(GOLDEN) if name.endswith(".txt"))
    check(names, f"no golden files in {GOLDEN}")
    for name in names:
        with open(os.path.join(GOLDEN, name), encoding="utf-8") as golden:
            expected = golden.read()
        options = options_of(name)
        made = run_ok(program, *options, "--output", "-").stdout.decode("utf-8")
        diff = "".join(difflib.unified_diff(expected.splitlines(True), made.splitlines(True), name, "made"))
        check(made == expected, f"{' '.join(options)} no longer prints {name}:\n{diff}")
        print(f"{name}: same")


if __name__ == "__main__":
    run_test(main)
