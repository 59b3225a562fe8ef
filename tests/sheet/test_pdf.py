"""The PDF read back with poppler-utils: every equation on its problem's page,
the section's heading with its instruction above the first, and every answer
in the key after the last problem (or no answer at all with --no-answers;
with --steps, every line of the working, column by column),
Japanese faces embedded as subsets, A4 pages, page 1 not blank.
Usage: test_pdf.py with-answers|without-answers|with-steps PROGRAM"""

import os
import re
import subprocess
import sys
import tempfile

from sheet_cli import check, run_ok, run_test, text_form

COUNT = 40
OPTIONS = ["--method", "mix", "--count", str(COUNT), "--seed", "20240917", "--level", "3"]
HEADING = re.compile(r"^\s*1\s+次の\S+なさい。")  # the right column's first row may share its line
ANSWER = re.compile(r"\((\d+)\)\s+χ＝(－?\d+)，\s*ｙ＝(－?\d+)")
# A4 in points, as pdftotext measures at its default 72 dots per inch, and
# the band between the key's rule and the footer where the key stands.
PAGE_WIDTH, PAGE_HEIGHT = 595, 842
BODY_TOP, BODY_BOTTOM = 72, 805


def normalise(line):
    """The words of a line, the answers after a "，" read as one however far
    apart the key's columns set them."""
    return " ".join(line.replace("　", " ").split()).replace("， ", "，")


def problem_pages(pages):
    """The page of each problem, by its label, and the last of them."""
    page_of = {}
    for index, page in enumerate(pages):
        for word in page.split():
            label = re.fullmatch(r"\((\d+)\)", word)
            if label and int(label.group(1)) not in page_of and "解答" not in page:
                page_of[int(label.group(1))] = index
    check(sorted(page_of) == list(range(1, COUNT + 1)), f"problems missing from the pages: {sorted(page_of)}")
    return page_of, max(page_of.values())


def poppler(*command):
    return subprocess.run(command, capture_output=True, check=True, timeout=60).stdout


def check_heading(page):
    """The one section's heading, "1" and its instruction, above the first
    problem."""
    lines = page.splitlines()
    heading = next((i for i, line in enumerate(lines) if HEADING.match(line)), None)
    first = next((i for i, line in enumerate(lines) if "(1)" in line.split()), None)
    check(heading is not None and first is not None and heading < first,
          f"no heading above problem (1): {lines[:8]}")


def check_text(pdf, expected, answers):
    pages = poppler("pdftotext", "-layout", pdf, "-").decode("utf-8").split("\f")
    check("連立方程式のドリル（混合）" in pages[0], "no title as text on page 1")
    check_heading(pages[0])
    # Every equation is a word of its problem's page, as the text form has it
    # less the leading space (pdftotext lays the words out by position).
    page_of, last_problem_page = problem_pages(pages)
    for number, equations in expected.equations.items():
        words = pages[page_of[number]].split()
        for equation in equations:
            check(equation.lstrip(" ") in words, f"({number}) {equation!r} is not on its page")
    found = {}
    first_key_page = None
    for index, page in enumerate(pages):
        for match in ANSWER.finditer(page):
            found[int(match.group(1))] = match.group(0)
            first_key_page = index if first_key_page is None else first_key_page
    if not answers:
        check(not found and "χ＝" not in "".join(pages) and "解答" not in "".join(pages),
              f"answers in a sheet without them: {sorted(found.values())[:3]}")
        return
    check(first_key_page is not None and first_key_page > last_problem_page,
          f"an answer on page {first_key_page and first_key_page + 1}, before the key")
    check(all("χ＝" not in page for page in pages[:last_problem_page + 1]), "an answer among the problems")
    check([normalise(found[n]) for n in sorted(found)] == [normalise(line) for line in expected.answers],
          f"the key differs from the text form's: {sorted(found.items())[:3]} ...")


def folded(lines):
    """The key's lines with each column sum read back as the text form's
    lines: the rows it multiplies, then the line that combines them, and
    each label set apart joined to its equation again. A sum's
    second row has its sign, ＋） or －）, after its label, which pdftotext
    may run into the first cell; the alignment's spaces between cells are
    dropped."""
    out = []
    i = 0
    while i < len(lines):
        # A long label on a row of its own, its equation on the next.
        if lines[i].endswith("に代入") and i + 1 < len(lines):
            out.append(f"{lines[i]} {lines[i + 1]}")
            i += 2
            continue
        words = lines[i + 1].split() if i + 1 < len(lines) else []
        if not is_sum_row(words) or i + 2 >= len(lines):
            out.append(lines[i])
            i += 1
            continue
        first, result = lines[i].split(), lines[i + 2].split()
        second = [words[0], words[1][2:]] + words[2:]
        for row in (first, second):
            if "×" in row[0]:
                out.append(f"{row[0]} {''.join(row[1:])}")
        out.append(f"{first[0]}{words[1][0]}{second[0]} {''.join(result)}")
        i += 3
    return out


def is_sum_row(words):
    """A column sum's second row: its label, then its sign."""
    return len(words) > 1 and words[1][:2] in ("＋）", "－）")


def check_working(pdf, expected):
    """The key's pages, each read left column first, then right, give the
    text form's key line for line: no working is split, lost or reordered."""
    pages = poppler("pdftotext", pdf, "-").decode("utf-8").split("\f")
    check_heading(poppler("pdftotext", "-layout", "-l", "1", pdf, "-").decode("utf-8"))
    _, last_problem_page = problem_pages(pages)
    check(all("χ＝" not in page and "代入" not in page for page in pages[:last_problem_page + 1]),
          "working among the problems")
    read = []
    for page in range(last_problem_page + 2, len(pages)):  # pdftotext's pages count from 1
        for left in (0, PAGE_WIDTH // 2):
            column = poppler("pdftotext", "-layout", "-f", str(page), "-l", str(page), "-x", str(left),
                             "-y", str(BODY_TOP), "-W", str(PAGE_WIDTH // 2), "-H", str(BODY_BOTTOM - BODY_TOP),
                             pdf, "-").decode("utf-8")
            read += [normalise(line) for line in column.splitlines() if line.strip() and line != "\f"]
    sums = sum(1 for line in read if is_sum_row(line.split()))
    check(sums > 0, "no elimination set as a column sum")
    read = folded(read)
    wanted = [normalise(line) for line in expected.answers]
    first_difference = next((i for i, (a, b) in enumerate(zip(read, wanted)) if a != b), min(len(read), len(wanted)))
    check(read == wanted, f"the key's columns differ from the text form at line {first_difference}: "
                          f"{read[first_difference:first_difference + 2]} against "
                          f"{wanted[first_difference:first_difference + 2]}")


def check_fonts(pdf):
    rows = poppler("pdffonts", pdf).decode("utf-8").splitlines()[2:]
    print("\n".join(rows))
    check(rows, "no fonts in the PDF")
    for row in rows:
        name, emb, sub = row.split()[0], row.split()[-5], row.split()[-4]
        check(emb == "yes" and sub == "yes" and re.match(r"[A-Z]{6}\+", name),
              f"a font not embedded as a subset: {row}")
    check(any("Gothic" in row or "CJK" in row for row in rows), "no Japanese face among the fonts")


def check_pages(pdf):
    info = poppler("pdfinfo", pdf).decode("utf-8")
    check(re.search(r"^Page size:.*\(A4\)$", info, re.MULTILINE), f"not A4:\n{info}")


def check_page_one_drawn(pdf, folder):
    poppler("pdftoppm", "-f", "1", "-singlefile", "-r", "40", "-gray", pdf, os.path.join(folder, "page"))
    with open(os.path.join(folder, "page.pgm"), "rb") as image:
        data = image.read()
    # P5 header: magic, width, height, maximum, each ended by whitespace.
    fields = data.split(maxsplit=4)
    check(fields[0] == b"P5", "pdftoppm wrote no PGM")
    pixels = fields[4]
    dark = sum(1 for value in pixels if value < 128) / len(pixels)
    print(f"page 1: {dark:.2%} dark pixels")
    check(0.005 < dark < 0.5, f"page 1 looks blank or black ({dark:.2%} dark)")


def main():
    scenario, program = sys.argv[1:3]
    answers = scenario != "without-answers"
    steps = scenario == "with-steps"
    options = OPTIONS + {"with-answers": [], "without-answers": ["--no-answers"], "with-steps": ["--steps"]}[scenario]
    expected = text_form(program, *options)
    check(len(expected.equations) == COUNT, "the text form has the wrong number of problems")
    check(steps or len(expected.answers) == (COUNT if answers else 0),
          "the text form has the wrong number of answers")
    with tempfile.TemporaryDirectory(prefix="quorlin-sheet-") as folder:
        pdf = os.path.join(folder, "sheet.pdf")
        run_ok(program, *options, "--output", pdf)
        print(f"sheet.pdf: {os.path.getsize(pdf)} bytes")
        if steps:
            check_working(pdf, expected)
        else:
            check_text(pdf, expected, answers)
        check_fonts(pdf)
        check_pages(pdf)
        check_page_one_drawn(pdf, folder)


if __name__ == "__main__":
    run_test(main)
