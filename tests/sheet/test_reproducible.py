"""The same options give the same bytes where SOURCE_DATE_EPOCH is set: two
runs, in two time zones, make identical PDF and ODT files, dated that time;
and the code a fresh sheet prints makes the same file again. A run that
succeeds says nothing on standard error, also where XDG_RUNTIME_DIR is unset
(cron, containers).
Usage: test_reproducible.py PROGRAM"""

import datetime
import os
import subprocess
import sys
import tempfile
import zipfile

from sheet_cli import TIMEOUT, bare_environment, check, run_test

EPOCH = 1700000000  # 2023-11-14 22:13:20 UTC
WHEN = datetime.datetime.fromtimestamp(EPOCH, datetime.timezone.utc)


def make(program, path, zone, options=("--count", "20", "--steps", "--seed", "5")):
    """The file's bytes, and what the run printed."""
    env = bare_environment(SOURCE_DATE_EPOCH=str(EPOCH), TZ=zone)
    env.pop("XDG_RUNTIME_DIR", None)
    result = subprocess.run([program, *options, "--output", path], env=env,
                            capture_output=True, timeout=TIMEOUT, check=False)
    check(result.returncode == 0, f"{path} exited {result.returncode}: {result.stderr.decode(errors='replace')}")
    check(result.stderr == b"", f"{path}: a run that succeeded said {result.stderr!r}")
    with open(path, "rb") as made:
        return made.read(), result.stdout.decode()


def pdf_creation_date(path):
    info = subprocess.run(["pdfinfo", "-isodates", path], capture_output=True, text=True, check=True).stdout
    return next(line.split(None, 1)[1].strip() for line in info.splitlines() if line.startswith("CreationDate:"))


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quorlin-sheet-") as folder:
        for suffix in ("pdf", "odt"):
            first, second = (os.path.join(folder, f"{name}.{suffix}") for name in ("first", "second"))
            check(make(program, first, "UTC") == make(program, second, "Asia/Tokyo"),
                  f"two {suffix.upper()} files of the same options and SOURCE_DATE_EPOCH differ")
            fresh, told = make(program, first, "UTC", ("--kinds", "brackets:3,add:2", "--paper", "b5"))
            code = told.removeprefix("code ").strip()
            again, _ = make(program, second, "UTC", ("--code", code))
            check(again == fresh, f"--code {code} does not make the {suffix.upper()} it was printed for again")
        created = pdf_creation_date(os.path.join(folder, "first.pdf"))
        check(created == "2023-11-14T22:13:20Z", f"the PDF's creation date is {created}, not SOURCE_DATE_EPOCH's")
        with zipfile.ZipFile(second) as odt:
            times = {entry.date_time for entry in odt.infolist()}
        check(times == {WHEN.timetuple()[:6]}, f"the ODT's entries carry {times}, not SOURCE_DATE_EPOCH's time")
        print("PDF and ODT: the same bytes twice, dated", WHEN.isoformat())


if __name__ == "__main__":
    run_test(main)
