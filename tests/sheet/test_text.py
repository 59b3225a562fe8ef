"""The text form from the command line: a .txt file holds exactly what
--output - prints, and a sheet made without --seed can be made again, byte
for byte, from the code the program prints; so can each sheet of a class
set from its own code. Also --help and --version.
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
    check(sheet.version == 3, f"the text form's version is {sheet.version}")
    title = "・".join(titles[name] for name in names)
    check(sheet.title == f"連立方程式のドリル（{title}）", f"title line {sheet.title!r}")
    # Twenty symbols, or more for a sheet of many sections.
    check(re.fullmatch(r"レベル2　コード [2-9A-HJKMNP-Z]{4}(-[2-9A-HJKMNP-Z]{4}){4,}", sheet.note),
          f"note line {sheet.note!r}")
    check([h.split("　", 1)[0] for h in sheet.headings] == [str(i + 1) for i in range(len(names))],
          f"headings {sheet.headings!r}")
    check(sheet.first == [1 + sum(counts[:i]) for i in range(len(names))], f"sections start at {sheet.first!r}")
    check(sorted(sheet.equations) == list(range(1, total + 1)), f"problems {sorted(sheet.equations)}")
    check([line.split(" ")[0] for line in sheet.answers] == [f"({n})" for n in range(1, total + 1)],
          f"key {sheet.answers!r}")


def check_class_set(program):
    """A class set made without a seed prints one code for each version, in
    order, and each code makes that version alone: its number, problems and
    key."""
    with tempfile.TemporaryDirectory(prefix="quorlin-sheet-") as folder:
        path = os.path.join(folder, "set.txt")
        told = run_ok(program, "--kinds", "add:2,fractions:1", "--versions", "3", "--output", path).stdout.decode()
        codes = re.findall(r"^code (\S+)$", told, re.M)
        check(len(codes) == 3 and told == "".join(f"code {c}\n" for c in codes), f"codes printed: {told!r}")
        check(len(set(codes)) == 3, f"the versions share a code: {codes}")
        with open(path, encoding="utf-8") as made:
            text = made.read()
        blocks = re.split(r"^No\.\d+　コード .*\n", text.split("\n解答")[0], flags=re.M)[1:]
        keys = re.split(r"^解答　No\.\d+\n", text, flags=re.M)[1:]
        check(len(blocks) == 3 and len(keys) == 3, f"{len(blocks)} versions and {len(keys)} keys in the class set")
        for number, code in enumerate(codes, 1):
            check(f"\nNo.{number}　コード {code}\n" in text, f"version {number} is not headed with its code")
            alone = run_ok(program, "--code", code, "--output", "-").stdout.decode("utf-8")
            # Alone, a later version keeps its number, on its heading and its key.
            label = f"No.{number}　" if number > 1 else ""
            check(alone.split("\n")[2].startswith(f"レベル2　{label}コード "), f"version {number}'s heading")
            problems, key = re.split(r"\n解答(?:　No\.\d+)?\n", alone)
            check(problems.split("\n", 3)[3].strip() == blocks[number - 1].strip(),
                  f"code {code} does not make version {number}'s problems")
            check(key.strip() == keys[number - 1].strip(), f"code {code} does not make version {number}'s key")


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quorlin-sheet-") as folder:
        path = os.path.join(folder, "sheet.txt")
        told = run_ok(program, "--method", "add", "--count", "7", "--per-page", "4", "--paper", "b5", "--steps",
                      "--output", path).stdout.decode()
        code = re.fullmatch(r"code (\S+)\n", told)
        check(code, f"no code printed for a sheet made without a seed: {told!r}")
        with open(path, "rb") as made:
            first = made.read()
        again = run_ok(program, "--code", code.group(1).lower(), "--output", "-")
        check(again.stdout == first, "the printed code does not make the same sheet again")
        check(first.decode("utf-8").startswith(
            f"quorlin-sheet text 3\n連立方程式のドリル（加減法）\nレベル2　コード {code.group(1)}\n"),
              f"unexpected first lines: {first.decode('utf-8').splitlines()[:3]!r}")
        titled = run_ok(program, "--code", code.group(1), "--title", "2年3組 小テスト", "--output", "-").stdout
        check(titled.decode("utf-8").split("\n")[1] == "2年3組 小テスト", "--title with --code is not the title")
        # A seed or code given is not printed: standard output stays empty for scripts.
        for given in (["--seed", "1"], ["--code", code.group(1)]):
            quiet = run_ok(program, *given, "--output", path)
            check(quiet.stdout == b"", f"printed {quiet.stdout!r} for {given}")
        # A seed from before codes: the sheet shows it, and the program says why there is no code.
        told = run_ok(program, "--seed", "4294967296", "--output", path).stdout.decode()
        check(told == "note: seed 4294967296 is beyond what a sheet code holds, as on sheets printed before "
              "codes: the sheet shows its seed instead, and --seed 4294967296 makes it again\n", f"told {told!r}")
        with open(path, encoding="utf-8") as made:
            check(made.read().split("\n")[2] == "レベル2　シード 4294967296", "the sheet does not show its seed")
    check_class_set(program)
    check_sections(program)
    usage = run_ok(program, "--help").stdout.decode()
    words = " ".join(usage.split())  # as read, whatever the help's line breaks
    check(usage.startswith("Usage: quorlin-sheet [--kinds NAME[:N],... | --method add|sub|mix]") and
          "--code CODE" in usage and "--versions" in usage and "--per-page" in usage and
          "--no-answers" in usage and "Level 2 is the default" in words and
          "remake a sheet printed before levels existed with --level 3" in words,
          f"unexpected help: {usage[:200]!r}")
    version = run_ok(program, "--version").stdout.decode()
    check(re.fullmatch(r"quorlin-sheet \d+\.\d+\.\d+\n", version), f"unexpected version: {version!r}")


if __name__ == "__main__":
    run_test(main)
