#!/usr/bin/env python3
"""Checks every text in content/ against its rules.

Counts are taken on the stored form: the file's UTF-8 text with every LF
turned into CR LF, in code page 1251, where CR LF counts two characters.
Usage: check_texts.py <content dir>; exit 0 when every rule holds, else 1.
"""

import re
import sys
from pathlib import Path

CRLF = "\r\n"
INDENT = "    "
LETTERS = {chr(c) for c in range(ord("А"), ord("я") + 1)}
OTHERS = set("0123456789 ,.-%\"():;\n")
YO = set("Ёё")
NUMBERED = re.compile(r"(\d+)\. ")

# length, paragraphs, first paragraph begins with one space, ends with CR LF
ARTICLES = {
    "Form2/Label1.txt": (3003, 6, False, True),
    "Form3/Label1.txt": (3197, 11, True, False),
    "Form5/Label1.txt": (4938, 6, True, True),
    "Form6/Label1.txt": (2601, 12, False, False),
    "Form7/Label1.txt": (2310, 8, False, False),
}
ONE_LINE = ["Form4/Label2.txt", "Form16/Label1.txt", "Form16/Label2.txt",
            "Form16/Label3.txt", "Form16/Label4.txt"]
SOURCES_NOTE = "Form4/Label4.txt"
CLOSING = "Form15/Label1.txt"
WITH_YO = "Form3/Label1.txt"


def allowed_characters(name):
    chars = LETTERS | OTHERS
    if name == WITH_YO:
        chars |= YO
    if name == CLOSING:
        chars |= {"!"}
    return chars


def read_stored(path, name, faults):
    """The stored text of a file, or None when it cannot be stored at all."""
    raw = path.read_bytes()
    if raw.startswith(b"\xef\xbb\xbf"):
        faults.append("begins with a byte order mark")
    if b"\r" in raw:
        faults.append("holds a CR: line ends must be LF alone")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        faults.append(f"not UTF-8 ({error})")
        return None
    try:
        text.encode("cp1251")
    except UnicodeEncodeError as error:
        faults.append(f"not encodable in code page 1251: {text[error.start]!r}")
    bad = sorted(set(text) - allowed_characters(name) - {"\r"})
    if bad:
        faults.append("characters not allowed: " + " ".join(map(repr, bad)))
    if name == WITH_YO and not YO & set(text):
        faults.append("holds no ё")
    return text.replace("\n", CRLF)


def check_length(stored, expected, faults):
    if len(stored) != expected:
        faults.append(f"length {len(stored)}, expected {expected}")


def check_no_double_space(body, faults):
    if "  " in body:
        faults.append(f"two spaces together at {body.index('  ')}")


def check_one_line(stored, faults):
    if CRLF in stored:
        faults.append("holds a line break")
    if not stored.strip():
        faults.append("empty")
    elif stored != stored.strip(" "):
        faults.append("begins or ends with a space")
    check_no_double_space(stored, faults)


def paragraphs_of(stored, ends_crlf, faults):
    if stored.endswith(CRLF) != ends_crlf:
        faults.append("ends with CR LF" if not ends_crlf
                      else "does not end with CR LF")
    body = stored[:-2] if ends_crlf and stored.endswith(CRLF) else stored
    return body.split(CRLF)


def check_paragraphs(paragraphs, count, lead_space, faults):
    if len(paragraphs) != count:
        faults.append(f"{len(paragraphs)} paragraphs, expected {count}")
    for number, paragraph in enumerate(paragraphs, 1):
        where = f"paragraph {number}"
        if not paragraph.strip():
            faults.append(f"{where} is empty")
            continue
        lead = INDENT if number > 1 else (" " if lead_space else "")
        rest = paragraph[len(lead):]
        if not paragraph.startswith(lead) or rest.startswith(" "):
            spaces = {0: "no space", 1: "one space"}.get(len(lead), "four spaces")
            faults.append(f"{where} must begin with {spaces}")
        if "  " in rest:
            faults.append(f"{where} holds two spaces together")


def check_numbered(paragraphs, first, count, faults):
    """Paragraphs first .. first+count-1 are items 1..count; no others."""
    for index, paragraph in enumerate(paragraphs):
        match = NUMBERED.match(paragraph.lstrip(" "))
        item = index - first + 2
        if 1 <= item <= count:
            if not match or int(match.group(1)) != item:
                faults.append(f"paragraph {index + 1} must begin "
                              f"with \"{item}. \" after its indent")
        elif match:
            faults.append(f"paragraph {index + 1} is numbered "
                          "outside the list")


def check_form6(paragraphs, faults):
    if len(paragraphs) < 12:
        return
    if not paragraphs[6].endswith(":"):
        faults.append("paragraph 7 must end with a colon")
    check_numbered(paragraphs, 8, 5, faults)
    for item, paragraph in enumerate(paragraphs[7:12], 1):
        end = ";" if item < 5 else "."
        if not paragraph.endswith(end):
            faults.append(f"item {item} must end with {end!r}")


def check_form7(paragraphs, faults):
    if len(paragraphs) < 8:
        return
    check_numbered(paragraphs, 2, 5, faults)
    if not paragraphs[-1].endswith(". ") or paragraphs[-1].endswith("  "):
        faults.append("must end with one space after its last full stop")


FURTHER_FORM = {"Form6/Label1.txt": check_form6,
                "Form7/Label1.txt": check_form7}


def check_article(name, stored, faults):
    length, count, lead_space, ends_crlf = ARTICLES[name]
    check_length(stored, length, faults)
    paragraphs = paragraphs_of(stored, ends_crlf, faults)
    check_paragraphs(paragraphs, count, lead_space, faults)
    if name in FURTHER_FORM:
        FURTHER_FORM[name](paragraphs, faults)


def check_closing(stored, faults):
    """444 characters, six sentences in one paragraph, the first of 62
    characters followed by 21 spaces, one space after the closing !"""
    check_length(stored, 444, faults)
    if CRLF in stored:
        faults.append("holds a line break")
    if stored.startswith(" "):
        faults.append("begins with a space")
    if not stored.endswith("! ") or stored.endswith("  "):
        faults.append("must end with \"!\" and one space")
    ends = [m.start() for m in re.finditer(r"[.!](?= |$)", stored)]
    if len(ends) != 6:
        faults.append(f"{len(ends)} sentences, expected 6")
    if not ends or ends[0] != 61 or stored[61] != ".":
        faults.append("first sentence must be 62 characters ending with "
                      "a full stop")
    if stored[62:83] != " " * 21 or stored[83:84] in ("", " "):
        faults.append("characters 63 to 83 must be a run of exactly 21 "
                      "spaces")
    if "  " in stored[:62] or "  " in stored[83:-1]:
        faults.append("two spaces together outside the run of 21")


def check_file(root, name):
    path = root / name
    if not path.is_file():
        return ["missing"]
    faults = []
    stored = read_stored(path, name, faults)
    if stored is None:
        return faults
    if name in ARTICLES:
        check_article(name, stored, faults)
    elif name == CLOSING:
        check_closing(stored, faults)
    else:
        check_one_line(stored, faults)
        if name == SOURCES_NOTE:
            check_length(stored, 100, faults)
    return faults


def main(argv):
    if len(argv) != 2:
        print("usage: check_texts.py <content dir>", file=sys.stderr)
        return 2
    root = Path(argv[1])
    names = [*ARTICLES, *ONE_LINE, SOURCES_NOTE, CLOSING]
    failed = False
    for name in names:
        for fault in check_file(root, name):
            print(f"{root.name}/{name}: {fault}")
            failed = True
    if not failed:
        print(f"{len(names)} texts hold every rule")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
