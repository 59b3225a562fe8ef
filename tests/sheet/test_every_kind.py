"""Every kind that --help lists, at every level, makes a sheet from the
command line: its one section's heading, the count of problems asked for,
each with rows, and a key line for each. New kinds are covered as they join
the table.
Usage: test_every_kind.py PROGRAM"""

import sys

from sheet_cli import check, kinds, run_test, text_form

COUNT = 6


def main():
    program = sys.argv[1]
    names = kinds(program)
    check({"add", "sub", "mix"} <= set(names), f"--help lists {names!r}")
    for name in names:
        for level in ("1", "2", "3"):
            sheet = text_form(program, "--kinds", name, "--count", str(COUNT), "--level", level, "--seed", "3")
            where = f"--kinds {name} --level {level}"
            check(sheet.note.startswith(f"レベル{level}　コード "), f"{where}: note line {sheet.note!r}")
            check(len(sheet.headings) == 1 and sheet.headings[0].startswith("1　"),
                  f"{where}: headings {sheet.headings!r}")
            check(sorted(sheet.equations) == list(range(1, COUNT + 1)), f"{where}: problems {sorted(sheet.equations)}")
            check(all(1 <= len(rows) <= 3 for rows in sheet.equations.values()), f"{where}: rows {sheet.equations!r}")
            check([line.split(" ")[0] for line in sheet.answers] == [f"({n})" for n in range(1, COUNT + 1)],
                  f"{where}: key {sheet.answers!r}")
        print(f"{name}: a sheet at each level")


if __name__ == "__main__":
    run_test(main)
