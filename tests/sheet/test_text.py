"""The text form from the command line: a .txt file holds exactly what
--output - prints, and a sheet made without --seed can be made again, byte
for byte, from the seed the program prints. Also --help and --version.
Usage: test_text.py PROGRAM"""

import os
import re
import sys
import tempfile

from sheet_cli import check, kinds, run_ok, run_test, text_form


def check_sections(program):
    """--kinds in the reverse of the table's order, counts 1, 2, 3, ...: the
    sections come in the order given, each under its heading, the problems
    numbered on across them, the key one line for each."""
    titles = kinds(program)
    names = list(reversed(titles))
    counts = [i % 3 + 1 for i in range(len(names))]
    sheet = text_form(program, "--kinds", ",".join(f"{n}:{c}" for n, c in zip(names, counts)), "--seed", "4")
    total = sum(counts)
    check(sheet.version == 2, f"the text form's version is {sheet.version}")
    title = "・".join(titles[name] for name in names)
    check(sheet.title == f"連立方程式のドリル（{title}）　レベル2　シード 4", f"title line {sheet.title!r}")
    check([h.split("　", 1)[0] for h in sheet.headings] == [str(i + 1) for i in range(len(names))],
          f"headings {sheet.headings!r}")
    check(sheet.first == [1 + sum(counts[:i]) for i in range(len(names))], f"sections start at {sheet.first!r}")
    check(sorted(sheet.equations) == list(range(1, total + 1)), f"problems {sorted(sheet.equations)}")
    check([line.split(" ")[0] for line in sheet.answers] == [f"({n})" for n in range(1, total + 1)],
          f"key {sheet.answers!r}")


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quorlin-sheet-") as folder:
        path = os.path.join(folder, "sheet.txt")
        told = run_ok(program, "--method", "add", "--count", "7", "--output", path).stdout.decode()
        seed = re.fullmatch(r"seed (\d+)\n", told)
        check(seed, f"no seed printed for a sheet made without one: {told!r}")
        with open(path, "rb") as made:
            first = made.read()
        again = run_ok(program, "--method", "add", "--count", "7", "--seed", seed.group(1), "--output", "-")
        check(again.stdout == first, "the printed seed does not make the same sheet again")
        check(first.decode("utf-8").startswith(
            f"quorlin-sheet text 2\n連立方程式のドリル（加減法）　レベル2　シード {seed.group(1)}\n"),
              f"unexpected first lines: {first.decode('utf-8').splitlines()[:2]!r}")
        # A seed given is not printed: standard output stays empty for scripts.
        quiet = run_ok(program, "--seed", "1", "--output", path)
        check(quiet.stdout == b"", f"printed {quiet.stdout!r} for a seed it was given")
    check_sections(program)
    usage = run_ok(program, "--help").stdout.decode()
    words = " ".join(usage.split())  # as read, whatever the help's line breaks
    check(usage.startswith("Usage: quorlin-sheet [--kinds NAME[:N],... | --method add|sub|mix]") and
          "--no-answers" in usage and "Level 2 is the default" in words and
          "remake a sheet printed before levels existed with --level 3" in words,
          f"unexpected help: {usage[:200]!r}")
    version = run_ok(program, "--version").stdout.decode()
    check(re.fullmatch(r"quorlin-sheet \d+\.\d+\.\d+\n", version), f"unexpected version: {version!r}")


if __name__ == "__main__":
    run_test(main)
