"""Shared pieces of the command line tests: running quorlin-sheet as a script
or a teacher would, with no display, and reading its text form back."""

import os
import re
import subprocess
import sys

TIMEOUT = 60  # seconds; generous for sanitized builds


class TestFailure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def run_test(main):
    """Runs main() and turns its outcome into an exit status."""
    try:
        main()
    except TestFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")


def bare_environment(**extra):
    """The environment without any display: the command line needs none."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(LC_ALL="C.UTF-8", **extra)
    return env


def run(program, *arguments, cwd=None):
    """Runs the program; returns the CompletedProcess (stdout and stderr bytes)."""
    return subprocess.run([program, *arguments], cwd=cwd, env=bare_environment(),
                          capture_output=True, timeout=TIMEOUT, check=False)


def run_ok(program, *arguments, cwd=None):
    result = run(program, *arguments, cwd=cwd)
    check(result.returncode == 0,
          f"{' '.join(arguments)} exited {result.returncode}: {result.stderr.decode(errors='replace')}")
    return result


class TextForm:
    """The text form of one sheet (see sheet/text_form.h), read back: its
    version, title, note (level and code), section headings, the problems'
    rows by number and the answer key's lines. Versions 1 (no format line, no
    headings) and 2 (title, level and seed on one line: that line is the
    title, and there is no note) read too, and so does a word processor's
    text of the ODT, which has the layout of version 1 with headings."""

    VERSION = 3
    _FORMAT_LINE = re.compile(r"quorlin-sheet text (\d+)")
    _LABEL = re.compile(r"\((\d+)\)")
    _HEADING = re.compile(r"\d+　.+")

    def __init__(self, text):
        lines = text.split("\n")
        check(lines[-1] == "", "the text does not end with a newline")
        format_line = self._FORMAT_LINE.fullmatch(lines[0])
        self.version = int(format_line.group(1)) if format_line else 1
        self.title = lines[self.version - 1] if self.version < 3 else lines[1]
        self.note = lines[2] if self.version >= 3 else None
        self.headings = []   # "1　次の連立方程式を加減法で解きなさい。", in order
        self.first = []      # the number of each section's first problem
        self.equations = {}  # number -> its rows, leading space kept
        self.given = {}      # number -> "（χ＝2，ｙ＝1）", where a problem states values
        self.answers = []    # the key's lines after 解答, empty ones left out, in order
        in_key = False
        for i, line in enumerate(lines):
            if line == "解答" or line.startswith("解答　"):
                in_key = True
            elif in_key:
                if line:
                    self.answers.append(line)
            elif self._HEADING.fullmatch(line):
                self.headings.append(line)
                self.first.append(None)
            elif label := self._LABEL.fullmatch(line):
                number = int(label.group(1))
                rows = []
                for row in lines[i + 1:]:
                    # A word processor's text has no empty line between
                    # paragraphs: the next label or heading ends the rows too.
                    if not row or row.startswith("解答") or self._LABEL.fullmatch(row) or self._HEADING.fullmatch(row):
                        break
                    if row.startswith("（"):
                        self.given[number] = row
                    else:
                        rows.append(row)
                self.equations[number] = rows
                if self.first and self.first[-1] is None:
                    self.first[-1] = number
        check(self.equations, "no problems in the text form")


def text_form(program, *options):
    """The text form that `options` (without --output) give."""
    return TextForm(run_ok(program, *options, "--output", "-").stdout.decode("utf-8"))


def kinds(program):
    """The kinds as --help lists them, one a line under "Kinds:": their
    names, in order, each with its title."""
    usage = run_ok(program, "--help").stdout.decode()
    check("\nKinds:\n" in usage, f"--help lists no kinds: {usage!r}")
    listed = dict(re.findall(r"^  ([a-z-]+)  +(\S.*)$", usage.split("\nKinds:\n", 1)[1], re.M))
    check(listed, f"no kinds under Kinds: in --help: {usage!r}")
    return listed
