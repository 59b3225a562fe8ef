"""Bad command lines: each exits with status 2 and one line on standard
error, writes nothing and leaves an existing file at the path as it was, with
no temporary file beside it.
Usage: test_cli_errors.py PROGRAM"""

import os
import sys
import tempfile

from sheet_cli import check, run, run_test

EARLIER = b"an earlier sheet\n"

# (arguments, the file the command names, with an earlier one in place or
# not[, what its one line must say])
CASES = [
    (["--method", "both", "--output", "sheet.pdf"], "sheet.pdf"),
    (["--count", "0", "--output", "sheet.pdf"], "sheet.pdf"),
    (["--count", "41", "--output", "sheet.txt"], "sheet.txt"),
    (["--count", "ten", "--output", "sheet.odt"], "sheet.odt"),
    (["--count", "-3", "--output", "sheet.pdf"], "sheet.pdf"),
    (["--count", "--output", "sheet.pdf"], "sheet.pdf"),             # no value for --count
    (["--seed", "abc", "--output", "sheet.pdf"], "sheet.pdf"),
    (["--seed", "-1", "--output", "sheet.pdf"], "sheet.pdf"),
    (["--seed", "18446744073709551616", "--output", "sheet.pdf"], "sheet.pdf"),
    (["--seed", "1.5", "--output", "sheet.txt"], "sheet.txt"),
    (["--output", "sheet.doc"], "sheet.doc"),                        # unknown extension
    (["--output", "sheet"], "sheet"),                                # no extension
    (["--count", "5"], None),                                        # no --output
    (["--output", ""], None),
    (["--colour", "red", "--output", "sheet.pdf"], "sheet.pdf"),     # unknown option
    (["extra", "--output", "sheet.pdf"], "sheet.pdf"),               # stray argument
    (["--output", "missing/sheet.pdf"], None),                       # no such folder
    (["--output", "earlier.txt/sheet.pdf"], "earlier.txt"),         # a file where a folder must be
    (["--output", "folder.pdf"], None),                              # a folder, not a file
    (["--method", "add\nsub", "--output", "sheet.pdf"], "sheet.pdf", "'add\\nsub'"),  # a line break in the value
    (["--count", "\x1b[31m5", "--output", "sheet.txt"], "sheet.txt", "'\\e[31m5'"),  # a terminal's escape
    (["--count", "\x07\x7f5", "--output", "sheet.txt"], "sheet.txt", "'\\x07\\x7f5'"),
    (["--output", "a.txt", "--output", "sheet.txt"], "sheet.txt", "--output is given more than once"),
    (["--steps", "--steps", "--output", "sheet.txt"], "sheet.txt", "--steps is given more than once"),
    (["--seed", "1", "--seed", "2", "--output", "sheet.txt"], "sheet.txt", "--seed is given more than once"),
    # --kinds: each fault named by its item
    (["--kinds", "add:5,cubes:5", "--output", "sheet.txt"], "sheet.txt", "unknown kind 'cubes'"),
    (["--kinds", "add:0", "--output", "sheet.txt"], "sheet.txt", "'add:0'"),
    (["--kinds", "add:five", "--output", "sheet.pdf"], "sheet.pdf", "'add:five'"),
    (["--kinds", "add:", "--output", "sheet.txt"], "sheet.txt", "'add:'"),
    (["--kinds", "add:-2", "--output", "sheet.txt"], "sheet.txt", "'add:-2'"),
    (["--kinds", "add:5,sub:2,add:1", "--output", "sheet.txt"], "sheet.txt", "'add' is listed more than once"),
    (["--kinds", "add:5,,sub:5", "--output", "sheet.txt"], "sheet.txt", "empty item"),
    (["--kinds", "add:5,", "--output", "sheet.txt"], "sheet.txt", "empty item"),
    (["--kinds", "", "--output", "sheet.txt"], "sheet.txt", "empty item"),
    (["--kinds", ":5", "--output", "sheet.txt"], "sheet.txt", "empty item ':5'"),
    (["--kinds", "add:30,sub:11", "--output", "sheet.txt"], "sheet.txt", "41 problems"),
    (["--kinds", "add,sub,mix", "--count", "14", "--output", "sheet.txt"], "sheet.txt", "42 problems"),
    (["--kinds", "add", "--count", "0", "--output", "sheet.txt"], "sheet.txt", "the count must be"),
    (["--kinds", "add:5", "--method", "sub", "--output", "sheet.txt"], "sheet.txt", "--kinds"),
    (["--kinds", "add", "--kinds", "sub", "--output", "sheet.txt"], "sheet.txt", "--kinds is given more than once"),
    (["--kinds", "add:5,su\x1bb", "--output", "sheet.txt"], "sheet.txt", "'su\\eb'"),
    # the layout and the class set
    (["--per-page", "1", "--output", "sheet.pdf"], "sheet.pdf", "--per-page must be a whole number from 2 to 10"),
    (["--per-page", "11", "--output", "sheet.pdf"], "sheet.pdf", "not '11'"),
    (["--paper", "a3", "--output", "sheet.pdf"], "sheet.pdf", "unknown paper 'a3'"),
    (["--versions", "0", "--output", "sheet.pdf"], "sheet.pdf", "--versions must be a whole number from 1 to 50"),
    (["--versions", "51", "--output", "sheet.txt"], "sheet.txt", "not '51'"),
    (["--title", "一行目\n二行目", "--output", "sheet.txt"], "sheet.txt", "at most 60 characters on one line"),
    (["--title", "あ" * 61, "--output", "sheet.pdf"], "sheet.pdf", "at most 60 characters"),
    (["--title", "一行目\u2028二行目", "--output", "sheet.pdf"], "sheet.pdf", "at most 60 characters on one line"),
    (["--title", "赤\x1b[31m", "--output", "sheet.pdf"], "sheet.pdf", "at most 60 characters on one line"),
    (["--kinds", "add:2147483647,sub:2147483647,mix:4", "--output", "sheet.pdf"], "sheet.pdf",
     "the count of 'add:2147483647'"),
    (["--kinds", "add:-5,sub:3", "--output", "sheet.pdf"], "sheet.pdf", "the count of 'add:-5'"),
    # --code: a slip in copying it, and the options it holds given again
    (["--code", "2222-2222-2222-2222-2223", "--output", "sheet.pdf"], "sheet.pdf", "is mistyped"),
    (["--code", "2222-2222-2222-2222", "--output", "sheet.txt"], "sheet.txt", "is not as long as a code"),
    (["--code", "2222-2222-2222-2222-222O", "--output", "sheet.txt"], "sheet.txt", "a character no code has"),
    (["--code", "2222-2222-2222-2222-2222", "--seed", "4", "--output", "sheet.txt"], "sheet.txt",
     "--code holds the sheet's options, --seed too"),
    (["--code", "2222-2222-2222-2222-2222", "--kinds", "add", "--output", "sheet.pdf"], "sheet.pdf", "--kinds too"),
    (["--code", "2222-2222-2222-2222-2222", "--paper", "b4", "--output", "sheet.pdf"], "sheet.pdf", "--paper too"),
    (["--code", "2222-2222-2222-2222-2222", "--versions", "2", "--output", "sheet.txt"], "sheet.txt",
     "--versions too"),
    (["--code", "2222-2222-2222-2222-2222", "--no-answers", "--output", "sheet.txt"], "sheet.txt",
     "--no-answers too"),
]


def check_case(program, arguments, existing, says=""):
    with tempfile.TemporaryDirectory(prefix="quorlin-sheet-") as folder:
        os.mkdir(os.path.join(folder, "folder.pdf"))
        if existing:
            with open(os.path.join(folder, existing), "wb") as earlier:
                earlier.write(EARLIER)
        before = sorted(os.listdir(folder))
        result = run(program, *arguments, cwd=folder)
        stderr = result.stderr.decode(errors="replace")
        print(f"{arguments!r} -> {result.returncode}: {stderr.strip()}")
        check(result.returncode == 2, f"{arguments!r} exited {result.returncode}, not 2")
        check(stderr.startswith("quorlin-sheet: ") and stderr.count("\n") == 1 and stderr.endswith("\n"),
              f"{arguments!r} did not give exactly one line on standard error: {stderr!r}")
        check(says in stderr, f"{arguments!r} did not say {says!r}: {stderr!r}")
        check(result.stdout == b"", f"{arguments!r} wrote to standard output: {result.stdout!r}")
        check(sorted(os.listdir(folder)) == before,
              f"{arguments!r} left {sorted(set(os.listdir(folder)) - set(before))} beside the target")
        if existing:
            with open(os.path.join(folder, existing), "rb") as earlier:
                check(earlier.read() == EARLIER, f"{arguments!r} changed the earlier {existing}")


def main():
    program = sys.argv[1]
    for arguments, existing, *says in CASES:
        check_case(program, arguments, existing, *says)


if __name__ == "__main__":
    run_test(main)
