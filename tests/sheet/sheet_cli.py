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
    """The text form of a sheet (see sheet/text_form.h), read back: the
    problems' equations by number and the answer lines."""

    _LABEL = re.compile(r"\((\d+)\)")

    def __init__(self, text):
        lines = text.split("\n")
        check(lines[-1] == "", "the text does not end with a newline")
        self.title = lines[0]
        self.equations = {}  # number -> [equation ①, equation ②], leading space kept
        self.answers = []    # "(1) χ＝2　ｙ＝－3", in order
        in_key = False
        for i, line in enumerate(lines):
            if line == "解答":
                in_key = True
            elif in_key and line:
                self.answers.append(line)
            elif not in_key and (label := self._LABEL.fullmatch(line)):
                self.equations[int(label.group(1))] = lines[i + 1:i + 3]
        check(self.equations, "no problems in the text form")


def text_form(program, *options):
    """The text form that `options` (without --output) give."""
    return TextForm(run_ok(program, *options, "--output", "-").stdout.decode("utf-8"))
