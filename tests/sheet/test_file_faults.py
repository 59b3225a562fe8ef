"""Faults around the file a sheet goes to. Each case puts an earlier, good
sheet in place and runs the program once. A refused run exits with status 2
and one line naming the cause, and leaves the earlier file byte for byte; a
run that writes leaves a complete new file with the earlier one's mode and
owner. Either way no temporary file is left beside it.

As root the whole test runs in a mount namespace of its own (unshare -m), so
that it can fill a small tmpfs and own files by another user; as any other
user those cases are skipped, each saying why.
Usage: test_file_faults.py PROGRAM"""

import os
import stat
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

from sheet_cli import TIMEOUT, bare_environment, check, run_ok, run_test

ROOT = os.geteuid() == 0
NOBODY = 65534
IN_NAMESPACE = "QUORLIN_TEST_IN_NAMESPACE"
DISK = 64 * 1024  # the small tmpfs a full disk is made on


@dataclass
class Case:
    name: str
    target: str              # the path the run writes to, in the case's folder
    arguments: list = field(default_factory=list)
    prepare: object = None   # prepare(folder, target), after the earlier sheet is in place
    refused: str = ""        # a fragment of the one line of a refused run
    check_written: object = None  # check_written(path), for a run that writes
    needs_root: str = ""     # why the case needs root, if it does
    on_tmpfs: bool = False
    stdout_closed: bool = False


def earlier_sheet(program, path):
    """A good sheet at `path`, of another seed than the cases write."""
    run_ok(program, "--seed", "1", "--output", path)


def leave_free(folder, free):
    """Fills the tmpfs at `folder` until `free` bytes are left."""
    stats = os.statvfs(folder)
    with open(os.path.join(folder, "filler"), "wb") as filler:
        try:
            filler.write(b"\0" * max(stats.f_bavail * stats.f_frsize - free, 0))
        except OSError:
            pass  # full already: what the case wants


def make_fifo(folder, target):
    os.mkfifo(os.path.join(folder, target))


def link_to_device(folder, target):
    # A node of the test's own, never a real device: the numbers of /dev/full.
    os.mknod(os.path.join(folder, "full"), 0o600 | stat.S_IFCHR, os.makedev(1, 7))
    os.symlink("full", os.path.join(folder, target))


def link_to_earlier(folder, target):
    os.rename(os.path.join(folder, target), os.path.join(folder, "real.txt"))
    os.symlink("real.txt", os.path.join(folder, target))


def mode_of(mode):
    def prepare(folder, target):
        os.chmod(os.path.join(folder, target), mode)
    return prepare


def owned_by_nobody(folder, target):
    os.chown(os.path.join(folder, target), NOBODY, NOBODY)


def mode_kept(mode):
    def check_written(path):
        got = stat.S_IMODE(os.stat(path).st_mode)
        check(got == mode, f"mode {got:o}, not the earlier file's {mode:o}")
    return check_written


def owner_kept(path):
    info = os.stat(path)
    check((info.st_uid, info.st_gid) == (NOBODY, NOBODY),
          f"owner {info.st_uid}:{info.st_gid}, not the earlier file's {NOBODY}:{NOBODY}")


def still_a_link(path):
    check(os.path.islink(path), "the symbolic link was replaced by a file")


def full_disk_cases():
    cases = []
    for suffix in ("txt", "pdf", "odt"):
        for free, when in ((0, "already full"), (4096, "filling mid-write")):
            cases.append(Case(
                f"{suffix}, disk {when}", f"sheet.{suffix}", ["--count", "40", "--steps"],
                prepare=lambda folder, target, free=free: leave_free(folder, free),
                refused="no space left on device", needs_root="mounts a tmpfs", on_tmpfs=True))
    return cases


CASES = full_disk_cases() + [
    Case("a FIFO", "pipe.txt", prepare=lambda folder, target: (os.remove(os.path.join(folder, target)),
                                                               make_fifo(folder, target)),
         refused="not a regular file"),
    Case("a link to a device", "device.txt",
         prepare=lambda folder, target: (os.remove(os.path.join(folder, target)), link_to_device(folder, target)),
         refused="not a regular file", needs_root="makes a device node"),
    Case("a name that is not UTF-8", "caf\udce9.pdf", refused="'caf\\xe9.pdf' is not valid UTF-8"),
    Case("a file of mode 0640", "sheet.txt", prepare=mode_of(0o640), check_written=mode_kept(0o640)),
    Case("a read-only file, as root", "sheet.txt", prepare=mode_of(0o444), check_written=mode_kept(0o444),
         needs_root="only root may replace a read-only file"),
    Case("a file of another owner", "sheet.txt", prepare=owned_by_nobody, check_written=owner_kept,
         needs_root="gives a file to another user"),
    Case("a link to a regular file", "sheet.txt", prepare=link_to_earlier, check_written=still_a_link),
    Case("standard output closed", "sheet.txt", stdout_closed=True,
         refused="cannot write the sheet's code to standard output; sheet.txt is written, complete"),
]


def snapshot(folder):
    """Every name in the folder with its bytes (None for what is not a regular file)."""
    result = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path, "rb") as contents:
                result[name] = contents.read()
        else:
            result[name] = None
    return result


def run_case(program, case, folder):
    """Runs the case in `folder`: stdout closed or captured."""
    target = os.fsencode(case.target)
    arguments = [program, *case.arguments, "--output", target]
    if not case.stdout_closed:
        arguments[1:1] = ["--seed", "3"]
    return subprocess.run(arguments, cwd=folder, env=bare_environment(), stdin=subprocess.DEVNULL,
                          stdout=None if case.stdout_closed else subprocess.PIPE, stderr=subprocess.PIPE,
                          # Closed, not redirected: the program must find out by writing.
                          preexec_fn=(lambda: os.close(1)) if case.stdout_closed else None,
                          timeout=TIMEOUT, check=False)


def check_case(program, case, folder):
    target = os.path.join(folder, case.target)
    earlier_sheet(program, os.path.join(folder, "sheet.txt" if "\udce9" in case.target else case.target))
    if case.prepare:
        case.prepare(folder, case.target)
    before = snapshot(folder)
    result = run_case(program, case, folder)
    stderr = result.stderr.decode(errors="replace")
    print(f"{case.name} -> {result.returncode}: {stderr.strip()}")
    after = snapshot(folder)
    if case.refused:
        check(result.returncode == 2, f"{case.name}: exited {result.returncode}, not 2")
        check(stderr.startswith("quorlin-sheet: ") and stderr.count("\n") == 1,
              f"{case.name}: not one line on standard error: {stderr!r}")
        check(case.refused in stderr, f"{case.name}: {stderr!r} does not say {case.refused!r}")
    else:
        check(result.returncode == 0, f"{case.name}: exited {result.returncode}: {stderr}")
        check(stderr == "", f"{case.name}: said {stderr!r}")
    if case.refused and not case.stdout_closed:
        check(after == before, f"{case.name}: the folder changed: {sorted(set(after) ^ set(before))} "
                               f"or an earlier file's bytes")
        return
    # Written: the same names as before and a complete new sheet in place.
    check(sorted(after) == sorted(before), f"{case.name}: left {sorted(set(after) - set(before))} beside it")
    with open(target, encoding="utf-8") as written:
        text = written.read()
    code = text.split("コード ")[1].split("\n")[0]
    expected = run_ok(program, "--code", code, "--output", "-").stdout.decode("utf-8")
    check(text == expected, f"{case.name}: the new file is not the whole sheet")
    if case.check_written:
        case.check_written(target)


def case_folder(case, parent):
    folder = tempfile.mkdtemp(dir=parent)
    if case.on_tmpfs:
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={DISK}", "tmpfs", folder], check=True)
    return folder


def main():
    program = os.path.abspath(sys.argv[1])
    if ROOT and IN_NAMESPACE not in os.environ:
        # Mounts made here vanish with the namespace, whatever happens.
        os.environ[IN_NAMESPACE] = "1"
        os.execvp("unshare", ["unshare", "-m", "--propagation", "private", sys.executable, "-B", *sys.argv])
    with tempfile.TemporaryDirectory(prefix="quorlin-sheet-") as parent:
        for case in CASES:
            if case.needs_root and not ROOT:
                print(f"skipped: {case.name} ({case.needs_root}, so it needs root)")
                continue
            folder = case_folder(case, parent)
            try:
                check_case(program, case, folder)
            finally:
                if case.on_tmpfs:
                    subprocess.run(["umount", folder], check=True)


if __name__ == "__main__":
    run_test(main)
