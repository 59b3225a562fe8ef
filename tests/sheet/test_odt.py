"""The ODT as a real word processor opens it: LibreOffice, headless, with a
profile of its own, turns each document into text and into PDF.
- The text gives back the text form's problems and answers: every equation
  exactly, its leading space included; a row's mark (……①) stands apart from
  it at a tab, beside each row of a problem of two or three rows and of no
  other, and the answers alone stand apart at tabs too, lined up.
- The PDF's words, read with pdftotext -bbox, show the layout: the
  instruction lines, the problem numbers in two columns, a ……① beside every
  problem of two or three rows, the code in the footer, the key after a page break, and no entry
  of the key split across pages.
- The archive is a valid package: the mimetype first and stored, every XML
  part well-formed, and the manifest listing every entry.
- The pupil's page: 「　　点」 in the top right corner of every page of
  problems unless --no-score; 答 under each problem where it has answer
  boxes; the note at the head of a key asked for in red; and a class set's
  answer table, each version's row holding its answers, on as many pages as
  the program's own PDF gives it.
All documents go through one LibreOffice run for each format.
Usage: test_odt.py PROGRAM"""

import os
import re
import subprocess
import sys
import tempfile
import zipfile
from xml.dom import minidom

from sheet_cli import TIMEOUT, TextForm, bare_environment, check, kinds, run_ok, run_test, text_form

MARK = re.compile(r"\t……[①-⑳]$")
LABEL = re.compile(r"\((\d+)\)")


# The line an ODT gives at the head of a key asked for in red.
RED_KEY_NOTE = "朱書きの解答はPDFと印刷でのみ作れます。ここでは解答を別のページにまとめています。"
NAMES = re.compile(r"[^，＝]+＝")  # "χ＝" before each value of an answer line


def documents_of(program):
    """The options of each document: two problems of every kind among them,
    so each kind's rows and stated values come through the word processor."""
    return {
        "mixed": ["--method", "mix", "--count", "12", "--seed", "31337", "--steps", "--no-score"],
        "every-kind": ["--kinds", ",".join(kinds(program)), "--count", "2", "--seed", "12", "--level", "1"],
        "substitution": ["--method", "sub", "--count", "3", "--seed", "5", "--no-answers", "--paper", "b5"],
        "boxes": ["--kinds", "three-unknowns:3,add:3", "--seed", "9", "--key", "red"],
    }


# A class set whose answer table runs on to a second page.
CLASS_SET = ["--kinds", "add:6,fractions:2", "--versions", "50", "--seed", "21"]


def convert(folder, documents, target):
    """LibreOffice's `target` ("txt" or "pdf") of each document: its path, by name."""
    profile = os.path.join(folder, "profile")
    filters = {"txt": "txt:Text (encoded):UTF8", "pdf": "pdf"}
    out = os.path.join(folder, target)
    command = ["soffice", f"-env:UserInstallation=file://{profile}", "--headless", "--norestore",
               "--convert-to", filters[target], "--outdir", out, *documents.values()]
    result = subprocess.run(command, env=bare_environment(HOME=folder), capture_output=True,
                            timeout=4 * TIMEOUT, check=False)
    converted = {}
    for name, document in documents.items():
        path = os.path.join(out, os.path.splitext(os.path.basename(document))[0] + "." + target)
        check(os.path.exists(path),
              f"LibreOffice made no {target} of {name} ({result.returncode}): {result.stderr.decode(errors='replace')}")
        converted[name] = path
    return converted


def as_text_form(converted):
    """The word processor's text in the text form's lines: a row's mark and
    the answers' tabs taken out."""
    lines = []
    for line in converted.split("\n"):
        line = MARK.sub("", line.rstrip("\r"))
        if LABEL.match(line) and "\t" in line:
            label, answers = line.split("\t", 1)
            line = f"{label} {answers.replace(chr(9), '')}"
        lines.append(line)
    return "\n".join(lines)


def marked_rows(expected):
    """Each row of the problems of two or three rows, with its mark: an
    A＝B＝C problem is one row, and has none."""
    return [f"{row}\t……{chr(ord('①') + i)}" for rows in expected.equations.values() if len(rows) > 1
            for i, row in enumerate(rows)]


def check_text(name, converted, expected):
    # The key's note is no line of the text form.
    converted = converted.replace(RED_KEY_NOTE + "\n", "")
    marks = [line.rstrip("\r") for line in converted.split("\n") if MARK.search(line.rstrip("\r"))]
    wanted = marked_rows(expected)
    check(marks == wanted, f"{name}: {len(marks)} rows with a mark apart at a tab, not {len(wanted)}: "
          f"{[pair for pair in zip(marks, wanted) if pair[0] != pair[1]][:2]}")
    read = TextForm(as_text_form(converted))
    check(read.title == expected.title, f"{name}: title {read.title!r}")
    check(read.headings == expected.headings and read.first == expected.first,
          f"{name}: sections {read.headings!r} from {read.first!r}, not {expected.headings!r} from {expected.first!r}")
    check(read.equations == expected.equations,
          f"{name}: rows {[(n, r) for n, r in read.equations.items() if r != expected.equations.get(n)][:2]}")
    check(read.given == expected.given, f"{name}: given values {read.given!r}, not {expected.given!r}")
    check(read.answers == expected.answers, f"{name}: answers {read.answers[:3]!r}, not {expected.answers[:3]!r}")


def words_of(pdf):
    """Each page's words: (text, x, y), from pdftotext -bbox."""
    html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True, check=True).stdout
    pages = []
    for page in html.split("<page ")[1:]:
        pages.append([(m.group(5), float(m.group(1)), float(m.group(2))) for m in re.finditer(
            r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', page)])
    return pages


def check_pages(name, pdf, expected):
    pages = words_of(pdf)
    key_pages = [i for i, words in enumerate(pages) if any(w[0] == "解答" and w[2] < 100 for w in words)]
    problem_pages = pages[:key_pages[0]] if key_pages else pages
    labels = [(int(LABEL.fullmatch(w[0]).group(1)), w[1], w[2], i)
              for i, words in enumerate(problem_pages) for w in words if LABEL.fullmatch(w[0])]
    check(sorted(n for n, *_ in labels) == sorted(expected.equations),
          f"{name}: problem numbers {sorted(n for n, *_ in labels)} on the problem pages")
    # A column holds at most five problems, so eight and more fill both.
    lefts = sorted({round(x) for _, x, _, _ in labels})
    check(len(lefts) <= 2, f"{name}: problem numbers at x {lefts}, more than two columns")
    if len(labels) >= 8:
        check(len(lefts) == 2 and lefts[1] - lefts[0] > 150, f"{name}: problem numbers at x {lefts}, not two columns")
    for number, x, y, page in labels:
        if len(expected.equations[number]) == 1:
            continue
        # The label stands in the middle of the rows it numbers: ① is above
        # it by half a row, more where the rows hold stacked fractions.
        marks = [w for w in problem_pages[page] if w[0].endswith("……①") and abs(w[2] - y) < 24 and 0 < w[1] - x < 300]
        check(marks, f"{name}: no ……① beside ({number})")
    for heading in expected.headings:
        first = heading.split("　", 1)[1][:6]
        check(any(first in w[0] for words in problem_pages for w in words), f"{name}: no instruction {heading!r}")
    code = expected.note.split("コード ")[1]
    check(all(any(w[0] == code for w in words) for words in problem_pages), f"{name}: the code {code} is not on every page")
    if not expected.answers:
        check(not key_pages, f"{name}: a key without answers")
        return
    check(key_pages and key_pages[0] == len(problem_pages), f"{name}: the key does not start on a page of its own")
    # Each entry whole on one page: its label, and its last line (the 答
    # line, or the answers themselves) on the same page.
    key_words = [[w[0] for w in words] for words in pages[key_pages[0]:]]
    for number in expected.equations:
        where = [i for i, words in enumerate(key_words) if f"({number})" in words]
        check(len(where) == 1, f"{name}: the key's ({number}) on pages {where}")
    if any(line.startswith("答") for line in expected.answers):
        answer_lines = [i for i, words in enumerate(key_words) for w in words if w == "答"]
        labels_at = sorted(i for number in expected.equations for i, words in enumerate(key_words)
                           if f"({number})" in words)
        check(answer_lines == labels_at, f"{name}: the 答 lines on key pages {answer_lines}, labels on {labels_at}")


def check_pupils_page(name, pdf, options, expected):
    """The score in the top right corner of each page of problems, 答 under
    each problem where the sheet has boxes, and the note under the key's
    heading where it was asked for in red."""
    pages = words_of(pdf)
    key_pages = [i for i, words in enumerate(pages) if any(w[0] == "解答" and w[2] < 100 for w in words)]
    problem_pages = pages[:key_pages[0]] if key_pages else pages
    scored = [any(w[0] == "点" and w[1] > 400 and w[2] < 100 for w in words) for words in problem_pages]
    check(scored == [("--no-score" not in options)] * len(problem_pages),
          f"{name}: the score's 点 at the top right of the pages of problems: {scored}")
    answer_marks = sum(1 for words in problem_pages for w in words if w[0].startswith("答"))
    boxes = "--answer-boxes" in options or "red" in options
    check(answer_marks == (len(expected.equations) if boxes else 0),
          f"{name}: {answer_marks} 答 on the pages of problems, for {len(expected.equations)} problems")
    if key_pages:
        first = "".join(w[0] for w in pages[key_pages[0]] if w[2] < 150)
        check((RED_KEY_NOTE in first) == ("red" in options), f"{name}: the key's head reads {first[:80]!r}")


def class_set_answers(program):
    """Each version's answers in the text form, as the table writes them:
    "No.3" -> {"(1)": "2，－3"}."""
    text = run_ok(program, *CLASS_SET, "--output", "-").stdout.decode("utf-8")
    answers = {}
    version = None
    for line in text.split("\n"):
        if line.startswith("解答　"):
            version = answers.setdefault(line.split("　")[1], {})
        elif version is not None and (entry := re.fullmatch(r"(\(\d+\)) (.+)", line)):
            version[entry.group(1)] = NAMES.sub("", entry.group(2))
    return answers


def check_table(pdf, printed, wanted):
    """Each page of the answer table: under its head, "(1)" and so on across,
    a row for each version, its label first and then its answers under
    their problems' heads; every version's on one page, the pages as many as
    the program's PDF `printed` has."""
    pages = [words for words in words_of(pdf) if any(w[0] == "解答一覧" for w in words)]
    printed_pages = [words for words in words_of(printed) if any(w[0] == "解答一覧" for w in words)]
    check(len(pages) == len(printed_pages) > 1,
          f"the answer table on {len(pages)} pages of the ODT, {len(printed_pages)} of the PDF")
    read = {}
    for words in pages:
        heads = sorted((w[1], w[0]) for w in words if LABEL.fullmatch(w[0]) and w[2] > 40)
        for label, x, y in [(w[0], w[1], w[2]) for w in words if re.fullmatch(r"No\.\d+", w[0])]:
            row = sorted((w[1], w[0]) for w in words if abs(w[2] - y) < 3 and w[1] > x + 10)
            check(len(row) == len(heads), f"{label}: {len(row)} cells under {len(heads)} problems: {row}")
            check(label not in read, f"{label} on two pages")
            read[label] = {head: cell for (_, head), (_, cell) in zip(heads, row)}
    for label, answers in wanted.items():
        got = {problem: cell for problem, cell in read.get(label, {}).items()}
        check(got == answers, f"{label}: the table reads {got}, not {answers}")
    check(read.keys() == wanted.keys(), f"the table has versions {sorted(read)[:5]}..., not {sorted(wanted)[:5]}...")


def check_package(name, path):
    with zipfile.ZipFile(path) as odt:
        entries = odt.infolist()
        check(entries[0].filename == "mimetype" and entries[0].compress_type == zipfile.ZIP_STORED and
              odt.read("mimetype") == b"application/vnd.oasis.opendocument.text",
              f"{name}: the mimetype is not the first entry, stored")
        for entry in entries:
            if entry.filename.endswith(".xml"):
                minidom.parseString(odt.read(entry.filename))  # raises on XML that is not well-formed
        manifest = minidom.parseString(odt.read("META-INF/manifest.xml"))
        listed = {e.getAttribute("manifest:full-path") for e in manifest.getElementsByTagName("manifest:file-entry")}
        stored = {e.filename for e in entries} - {"mimetype", "META-INF/manifest.xml"}
        check(listed == stored | {"/"}, f"{name}: the manifest lists {sorted(listed)}, the archive has {sorted(stored)}")


def main():
    program = sys.argv[1]
    options_of = documents_of(program)
    with tempfile.TemporaryDirectory(prefix="quorlin-sheet-") as folder:
        documents = {}
        for name, options in options_of.items():
            documents[name] = os.path.join(folder, f"{name}.odt")
            run_ok(program, *options, "--output", documents[name])
            check_package(name, documents[name])
        texts = convert(folder, documents, "txt")
        documents["class-set"] = os.path.join(folder, "class-set.odt")
        run_ok(program, *CLASS_SET, "--output", documents["class-set"])
        pdfs = convert(folder, documents, "pdf")
        for name in options_of:
            expected = text_form(program, *options_of[name])
            with open(texts[name], encoding="utf-8-sig") as text:  # LibreOffice starts it with a BOM
                check_text(name, text.read(), expected)
            check_pages(name, pdfs[name], expected)
            check_pupils_page(name, pdfs[name], options_of[name], expected)
            print(f"{name}: the text form's rows and key, and the PDF's layout")
        printed = os.path.join(folder, "class-set.pdf")
        run_ok(program, *CLASS_SET, "--output", printed)
        check_table(pdfs["class-set"], printed, class_set_answers(program))
        print("class-set: the answer table, every version's answers")


if __name__ == "__main__":
    run_test(main)
