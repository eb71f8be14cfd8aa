#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fails when a catalogue in translations/ is not complete and sound:

  - an entry unfinished, obsolete or vanished, or with an empty translation;
  - a text of the sources that the catalogue does not have yet (lupdate run on a copy; the
    English catalogue has only the plural forms of the counted texts);
  - a translation without the %1.. of its English text, or without a blank or line break that
    the English has at either end (the texts that are joined to others need them), except that
    a language written without blanks between words may drop a blank;
  - an access letter (&) missing or added, two texts of one window or menu with the same
    access letter, or a key of the question screen (N, E) given another letter.

usage: check-translations.py [--lupdate PATH] [SOURCE-ROOT]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ["de", "es", "fr", "ja", "ru"]
SOURCE_FOLDERS = ["runner", "editor", "platform", "common", "convert", "results"]
# English keeps only the plural forms of the counted texts; its other texts are the sources.
PLURAL_ONLY = ["en"]
# Written without blanks between words: a text joined to another needs no blank at its edge.
WITHOUT_BLANKS = ["ja"]
# The question screen's keys are Latin whatever the language: their access letters stay so.
KEPT_ACCESS_LETTERS = {"Form1"}

PLACEHOLDER = re.compile(r"%(\d)")
ACCESS = re.compile(r"&([^&\s])")


def access_letters(text):
    return ACCESS.findall(text.replace("&&", ""))


def text_of(element):
    return "".join(element.itertext()) if element is not None else ""


def translations_of(message):
    translation = message.find("translation")
    if translation is None:
        return None, []
    forms = translation.findall("numerusform")
    return translation, [text_of(f) for f in forms] if forms else [text_of(translation)]


def language_of(name):
    """quorrel_ja.ts -> ja"""
    return name[len("quorrel_"):-len(".ts")]


def check_file(path, problems):
    name = os.path.basename(path)
    root = ET.parse(path).getroot()
    count = 0
    for context in root.iter("context"):
        context_name = text_of(context.find("name"))
        letters = {}
        for message in context.iter("message"):
            count += 1
            source = text_of(message.find("source"))
            where = "%s: %s: %r" % (name, context_name, source[:60])
            translation, texts = translations_of(message)
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                problems.append("%s is %s" % (where, kind))
                continue
            for text in texts:
                if not text:
                    problems.append("%s has an empty translation" % where)
                    continue
                if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                    problems.append("%s: the translation %r has other %%-numbers" % (where, text[:60]))
                for edge, test in (("start", str.startswith), ("end", str.endswith)):
                    for blank in (" ", "\n"):
                        # A blank may be added (French puts one before ; and :), never lost,
                        # except where the language has no blanks between words; a line break stays.
                        if blank == " " and language_of(name) in WITHOUT_BLANKS:
                            continue
                        if test(source, blank) and not test(text, blank):
                            problems.append("%s: the translation %r lacks the %r at its %s" % (where, text[:60], blank, edge))
                wanted, given = access_letters(source), access_letters(text)
                if len(wanted) != len(given):
                    problems.append("%s: the translation %r has %d access letters, not %d" % (where, text, len(given), len(wanted)))
                elif given:
                    letter = given[0].upper()
                    if context_name in KEPT_ACCESS_LETTERS and letter != wanted[0].upper():
                        problems.append("%s: the access letter must stay %s (its key), not %s" % (where, wanted[0], letter))
                    other = letters.get(letter)
                    if other is not None and other != source:
                        problems.append("%s: the access letter %s is also %r's" % (where, letter, other))
                    letters[letter] = source
    return count


def main():
    args = sys.argv[1:]
    lupdate = shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate"
    if args[:1] == ["--lupdate"]:
        lupdate, args = args[1], args[2:]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    folder = os.path.join(root, "translations")
    problems = []
    counts = {}
    for language in LANGUAGES + PLURAL_ONLY:
        path = os.path.join(folder, "quorrel_%s.ts" % language)
        if not os.path.isfile(path):
            problems.append("%s is missing" % path)
            continue
        counts[language] = check_file(path, problems)
    # The catalogues as lupdate would make them from today's sources: a text not yet in them
    # comes in unfinished, one no longer in the sources goes.
    if not os.access(lupdate, os.X_OK):
        problems.append("lupdate not found (%s): the catalogues cannot be compared with the sources" % lupdate)
    else:
        with tempfile.TemporaryDirectory() as work:
            copies = []
            for language in counts:
                copy = os.path.join(work, "quorrel_%s.ts" % language)
                shutil.copy(os.path.join(folder, "quorrel_%s.ts" % language), copy)
                copies.append(copy)
            sources = [os.path.join(root, f) for f in SOURCE_FOLDERS]
            for options, files in (([], [c for c in copies if c[-5:-3] not in PLURAL_ONLY]),
                                   (["-pluralonly"], [c for c in copies if c[-5:-3] in PLURAL_ONLY])):
                if not files:
                    continue
                try:
                    # lupdate has been seen to spin on some expressions; a hang is a failure here.
                    run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                                          "-extensions", "cpp,h"] + options + sources + ["-ts"] + files,
                                         capture_output=True, text=True, timeout=300)
                except subprocess.TimeoutExpired:
                    problems.append("lupdate did not finish within 300 s")
                    continue
                if run.returncode != 0:
                    problems.append("lupdate failed: %s" % run.stderr.strip())
            for copy in copies:
                before = counts[os.path.basename(copy)[8:-3]]
                fresh = []
                after = check_file(copy, fresh)
                for problem in fresh:
                    if " is unfinished" in problem:
                        problems.append("not yet in the catalogue: " + problem)
                if after != before:
                    problems.append("%s: %d entries, the sources have %d" % (os.path.basename(copy), before, after))
    for problem in problems:
        print(problem, file=sys.stderr)
    summary = ", ".join("%s %d" % (language, counts[language]) for language in counts)
    print("catalogues: %s; %d problems" % (summary, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
