"""The ODT opened by a real word processor: LibreOffice, headless, with a
profile of its own, turns the documents into text, which must give back the
text form's problems and answers. Each equation's leading space comes back
as the no-break space (U+00A0) the document keeps it as (see sheet/odt.h);
a plain space would be dropped. Both documents go through one LibreOffice
run, which takes most of this test's time.
Usage: test_odt.py PROGRAM"""

import os
import subprocess
import sys
import tempfile

from sheet_cli import TIMEOUT, TextForm, bare_environment, check, kinds, run_ok, run_test, text_form

def documents_of(program):
    """The options of each document: two problems of every kind among them,
    so each kind's rows and stated values come through the word processor."""
    return {
        "mixed": ["--method", "mix", "--count", "12", "--seed", "31337"],
        "every-kind": ["--kinds", ",".join(kinds(program)), "--count", "2", "--seed", "12", "--level", "1"],
        "substitution": ["--method", "sub", "--count", "3", "--seed", "5", "--no-answers"],
    }


def convert(folder, documents):
    """LibreOffice's text of each document, by name."""
    profile = os.path.join(folder, "profile")
    command = ["soffice", f"-env:UserInstallation=file://{profile}", "--headless", "--norestore",
               "--convert-to", "txt:Text (encoded):UTF8", "--outdir", folder, *documents.values()]
    result = subprocess.run(command, env=bare_environment(HOME=folder), capture_output=True,
                            timeout=4 * TIMEOUT, check=False)
    texts = {}
    for name, document in documents.items():
        converted = os.path.splitext(document)[0] + ".txt"
        check(os.path.exists(converted),
              f"LibreOffice made no text of {name} ({result.returncode}): {result.stderr.decode(errors='replace')}")
        with open(converted, encoding="utf-8-sig") as text:  # LibreOffice starts it with a BOM
            texts[name] = text.read()
    return texts


def check_document(name, converted, expected):
    read = TextForm("\n".join(line.rstrip("\r") for line in converted.split("\n")))
    check(read.title == expected.title and expected.note in converted.split("\n"),
          f"{name}: title {read.title!r}, no {expected.note!r}")
    check(read.headings == expected.headings and read.first == expected.first,
          f"{name}: sections {read.headings!r} from {read.first!r}, not {expected.headings!r} from {expected.first!r}")
    check(read.equations.keys() == expected.equations.keys(), f"{name}: problems {sorted(read.equations)}")
    for number, equations in expected.equations.items():
        kept = ["\u00a0" + equation[1:] for equation in equations]
        check(read.equations[number] == kept,
              f"{name} ({number}): {read.equations[number]!r}, not {kept!r}")
    check(read.given == expected.given, f"{name}: given values {read.given!r}, not {expected.given!r}")
    check(read.answers == expected.answers, f"{name}: answers {read.answers[:2]!r}, not {expected.answers[:2]!r}")


def main():
    program = sys.argv[1]
    options_of = documents_of(program)
    with tempfile.TemporaryDirectory(prefix="quorlin-sheet-") as folder:
        documents = {}
        for name, options in options_of.items():
            documents[name] = os.path.join(folder, f"{name}.odt")
            run_ok(program, *options, "--output", documents[name])
        for name, converted in convert(folder, documents).items():
            print(f"--- {name}\n{converted}")
            check_document(name, converted, text_form(program, *options_of[name]))


if __name__ == "__main__":
    run_test(main)
