"""The text form pinned: each file in golden/ is what the options in its name
print (METHOD-SEED[-steps].txt: --method METHOD --count 10 --seed SEED --level 3). A
seed on a printed sheet must make the same problems in every later version,
so a difference here is a broken promise unless the wording or the layout
changed on purpose (then the files change in the same commit). golden/v1/
keeps the same sheets in the text form before levels, for
test_earlier_sheets.py. golden/codes/ is the table of printed codes: each
CODE.txt is what --code CODE prints, the code itself included, as the
program that printed it made it; a code must make its sheet for good.
Usage: test_golden.py PROGRAM"""

import difflib
import os
import sys

from sheet_cli import check, run_ok, run_test

GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")
CODES = os.path.join(GOLDEN, "codes")


def options_of(name):
    method, seed, *steps = name.removesuffix(".txt").split("-")
    return (["--method", method, "--count", "10", "--seed", seed, "--level", "3"] +
            (["--steps"] if steps == ["steps"] else []))


def compare(program, folder, name, options):
    with open(os.path.join(folder, name), encoding="utf-8") as golden:
        expected = golden.read()
    made = run_ok(program, *options, "--output", "-").stdout.decode("utf-8")
    diff = "".join(difflib.unified_diff(expected.splitlines(True), made.splitlines(True), name, "made"))
    check(made == expected, f"{' '.join(options)} no longer prints {name}:\n{diff}")
    print(f"{name}: same")


def main():
    program = sys.argv[1]
    for folder, options_of_name in ((GOLDEN, options_of), (CODES, lambda name: ["--code", name.removesuffix(".txt")])):
        names = sorted(name for name in os.listdir(folder) if name.endswith(".txt"))
        check(names, f"no golden files in {folder}")
        for name in names:
            compare(program, folder, name, options_of_name(name))


if __name__ == "__main__":
    run_test(main)
