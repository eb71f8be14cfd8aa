# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Test files for the scenarios, built from readable fields."""

RECORD_LENGTH = 1382
WIDTHS = (256, 20, 256, 20, 256, 20, 256, 20, 256, 20, 2)


def record(*fields):
    """One record: fields 1 to 11 in order (missing ones blank), CP1252, cut or padded with spaces."""
    out = bytearray()
    for i, width in enumerate(WIDTHS):
        text = fields[i] if i < len(fields) else ""
        data = text.encode("cp1252")[:width]
        out += data + b" " * (width - len(data))
    assert len(out) == RECORD_LENGTH
    return bytes(out)


def header(title, font_size="20", intro="", help_text="", mark="1"):
    return record(title, font_size, intro, "", "", "", help_text, "", "", "", mark)


def question(number, text, correct, wrong1, wrong2, wrong3, sound=""):
    return record(text, sound, correct, "", wrong1, "", wrong2, "", wrong3, "", str(number)[:2])


def test_file(title, questions, font_size="20", intro="", help_text=""):
    """questions: (text, correct, wrong1, wrong2, wrong3) per question."""
    data = header(title, font_size, intro, help_text)
    for i, q in enumerate(questions, start=1):
        data += question(i, *q)
    return data


def fields_of(data, k):
    """The eleven fields of record k (from 1), with spaces at both ends removed."""
    rec = data[(k - 1) * RECORD_LENGTH:k * RECORD_LENGTH]
    out, at = [], 0
    for width in WIDTHS:
        out.append(rec[at:at + width].decode("cp1252").strip(" "))
        at += width
    return out


# A small test whose right answers are easy to tell from the wrong ones.
ARITHMETIC = [
    ("What is 2 + 2?", "4", "3", "5", "22"),
    ("What is 3 x 3?", "9", "6", "33", "12"),
    ("What is 10 - 7?", "3", "17", "2", "70"),
    ("What is 8 / 2?", "4", "6", "16", "82"),
    ("What is 5 + 6?", "11", "10", "56", "1"),
]
CORRECT = {q[0]: q[1] for q in ARITHMETIC}
