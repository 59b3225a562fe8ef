"""Without arguments quorlin-sheet opens its window; without a display it
says so in the drill window's own words, naming itself, and exits with the
drill window's status.
Usage: test_no_display.py QUORLIN_SHEET QUORLIN"""

import subprocess
import sys

from sheet_cli import TIMEOUT, bare_environment, check, run_test


def start_without_display(program):
    return subprocess.run([program], env=bare_environment(), capture_output=True, timeout=TIMEOUT, check=False)


def main():
    sheet, drill = sys.argv[1:3]
    sheet_result, drill_result = start_without_display(sheet), start_without_display(drill)
    said = sheet_result.stderr.decode()
    print(f"quorlin-sheet -> {sheet_result.returncode}: {said.strip()}")
    check(drill_result.returncode != 0, "the drill window started without a display")
    check(sheet_result.returncode == drill_result.returncode,
          f"status {sheet_result.returncode}, the drill window's is {drill_result.returncode}")
    check(said.startswith("quorlin-sheet: ") and said.count("\n") == 1, f"not one line naming the program: {said!r}")
    check(said.replace("quorlin-sheet", "quorlin") == drill_result.stderr.decode(),
          f"{said!r} is not the drill window's {drill_result.stderr.decode()!r}")


if __name__ == "__main__":
    run_test(main)
