"""Titles in many scripts make whole PDFs (qpdf --check finds no fault in
the file's structure), and a run that succeeds says nothing on standard
error, whatever the title's script and whatever XDG_RUNTIME_DIR holds. A
character that no font here prints is said once, as a note on standard
output.
Usage: test_quiet_titles.py PROGRAM"""

import os
import subprocess
import sys
import tempfile

from sheet_cli import TIMEOUT, bare_environment, check, run_test

# Emoji, CJK Extension B, Kannada, Latin with diacritics, Arabic, Devanagari,
# Thai, and mixtures: each changes the length of the subset fonts' names and
# tables that the PDF's objects are moved by.
TITLES = [
    "😀𠮷", "𠮷野家の連立方程式", "ಘ", "ಕನ್ನಡ ಪರೀಕ್ಷೆ", "Ünïcödé façade", "Ça va? Ñandú",
    "مرحبا", "नमस्ते", "สวัสดี", "😀 2年3組 ಘ é 𠮷", "Ω≈ç√∫ 連立 😀😀😀",
    "", "２年　連立方程式の小テスト",
]
SEEDS = ["1", "7", "4294967295"]


def sheet(program, *arguments, env=None):
    return subprocess.run([program, *arguments], env=env or bare_environment(), capture_output=True,
                          timeout=TIMEOUT, check=False)


def no_font_has(character):
    listed = subprocess.run(["fc-list", f":charset={ord(character):x}"], capture_output=True, text=True, check=True)
    return listed.stdout.strip() == ""


def check_titles(program, folder):
    path = os.path.join(folder, "sheet.pdf")
    for title in TITLES:
        for seed in SEEDS:
            result = sheet(program, "--seed", seed, "--title", title, "--steps", "--output", path)
            said = f"--seed {seed} --title {title!r}"
            check(result.returncode == 0, f"{said} exited {result.returncode}")
            check(result.stderr == b"", f"{said} wrote to standard error: {result.stderr.decode()[:300]!r}")
            qpdf = subprocess.run(["qpdf", "--check", path], capture_output=True, text=True, check=False)
            check(qpdf.returncode == 0 and "WARNING" not in qpdf.stdout + qpdf.stderr,
                  f"{said}: qpdf finds a damaged file: {(qpdf.stdout + qpdf.stderr).strip()[-300:]}")
    print(f"{len(TITLES) * len(SEEDS)} PDFs whole, standard error empty")


def check_unprintable_note(program, folder):
    path = os.path.join(folder, "sheet.pdf")
    result = sheet(program, "--seed", "1", "--title", "ಘ ಘ abc", "--output", path)
    notes = [line for line in result.stdout.decode().splitlines() if line.startswith("note:")]
    if no_font_has("ಘ"):
        check(len(notes) == 1 and "ಘ (U+0C98)" in notes[0] and notes[0].count("U+") == 1,
              f"not one note naming ಘ once: {notes}")
    else:
        check(notes == [], f"a note though a font here has ಘ: {notes}")
    printable = sheet(program, "--seed", "1", "--title", "連立 é", "--output", path)
    check(printable.stdout == b"", f"a note for a title every font prints: {printable.stdout!r}")


def check_runtime_folders(program, folder):
    unusable = os.path.join(folder, "open-to-all")
    os.mkdir(unusable)
    os.chmod(unusable, 0o777)
    a_file = os.path.join(folder, "a-file")
    open(a_file, "w", encoding="utf-8").close()
    for runtime in [unusable, a_file, os.path.join(folder, "missing", "runtime")]:
        for name in ["sheet.pdf", "sheet.odt"]:
            result = sheet(program, "--seed", "1", "--output", os.path.join(folder, name),
                           env=bare_environment(XDG_RUNTIME_DIR=runtime))
            check(result.returncode == 0 and result.stderr == b"",
                  f"XDG_RUNTIME_DIR={runtime}, {name}: status {result.returncode}, said {result.stderr.decode()!r}")


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        check_titles(program, folder)
        check_unprintable_note(program, folder)
        check_runtime_folders(program, folder)


if __name__ == "__main__":
    run_test(main)
