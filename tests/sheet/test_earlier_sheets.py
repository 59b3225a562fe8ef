"""The sheets printed before levels existed come again under --level 3, draw
for draw: each file in golden/v1/, in the text form of that time, has the
same problems (every row of every number) and the same key (answers or
working, line for line) as today's text form of the same options with
--level 3. Only the layout around them (format line, level, headings) is new,
the working's end: it then gave each answer a line of its own, where today
one answer line gives both; a value put back into a row, then "①に代入",
which today names the value: "χ＝2を①に代入"; a value of 0 put in, then
written as a term ("2×0＋3ｙ＝9"), today left out with the line it made;
and a negative value put in that opens its side, then bracketed
("（－4）＋ｙ＝3" and on the next line "－4＋ｙ＝3"), today written once as a
number.
Usage: test_earlier_sheets.py PROGRAM"""

import os
import re
import sys

from sheet_cli import TextForm, check, run_test, text_form

LABEL = re.compile(r"\(\d+\)")
PUT_IN = re.compile(r"^(?:[χｙｚab]＝[^　]*を)?[①-⑳]に代入　")
ZERO_TERM = re.compile(r"[＋－×]0(?![0-9.])")
OPENING_VALUE = re.compile(r"(^|＝)（(－[0-9./]+)）")


def comparable(key):
    """The key's lines as both text forms agree on them: without the labels
    that put values into a row (which now name them), without the lines
    that wrote a value of 0 put in as a term, a value opening its side
    unbracketed, and a line that repeats the one above it written once."""
    lines = []
    for line in key:
        if ZERO_TERM.search(line):
            continue
        line = OPENING_VALUE.sub(r"\1\2", PUT_IN.sub("", line))
        if not lines or lines[-1] != line:
            lines.append(line)
    return lines


def one_answer_line(key):
    """The key's lines with each worked entry's last two, "χ＝2" and
    "ｙ＝－3", made the one answer line that ends a working today."""
    lines = []
    i = 0
    while i < len(key):
        if (i + 1 < len(key) and key[i].startswith("χ＝") and key[i + 1].startswith("ｙ＝") and
                (i + 2 == len(key) or LABEL.fullmatch(key[i + 2]))):
            lines.append(f"答　{key[i]}，{key[i + 1]}")
            i += 2
        else:
            lines.append(key[i])
            i += 1
    return lines
from test_golden import GOLDEN, options_of

EARLIER = os.path.join(GOLDEN, "v1")


def main():
    program = sys.argv[1]
    names = sorted(os.listdir(EARLIER))
    check(names, f"no sheets of the first text form in {EARLIER}")
    for name in names:
        with open(os.path.join(EARLIER, name), encoding="utf-8") as earlier:
            then = TextForm(earlier.read())
        check(then.version == 1, f"{name} is not in the first text form")
        now = text_form(program, *options_of(name))
        check(now.version == TextForm.VERSION, f"{' '.join(options_of(name))} does not print today's text form")
        differ = [n for n in then.equations if now.equations.get(n) != then.equations[n]]
        check(now.equations == then.equations, f"{name}: problems {differ} differ")
        check(comparable(now.answers) == comparable(one_answer_line(then.answers)), f"{name}: the key differs")
        print(f"{name}: the same {len(then.equations)} problems and key")


if __name__ == "__main__":
    run_test(main)
