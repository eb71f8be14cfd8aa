#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks that docs/DESIGN.md names only what the tree has.

Every back-quoted identifier must occur in the tree, and where its line names files (as
`name.*`, `name.cpp`, or a path), in one of those files. A file name is looked for under
the folder of the section it stands in (a heading that names a folder), then anywhere; a
name of a file the programs write or a system header must at least occur in the tree's
text. Every source file of the programs' folders must be named on some line. Prints each
broken name; exit status 1 if there is any."""
import fnmatch
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
NOTE = "docs/DESIGN.md"
IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
FILELIKE = re.compile(r"^[A-Za-z0-9_.*/+~-]+$")
# The folders whose every source file the note names.
PRODUCT = ("os/", "common/", "platform/", "runner/", "editor/", "convert/", "results/")


def tracked():
    out = subprocess.run(["git", "ls-files"], cwd=ROOT, check=True, capture_output=True, text=True).stdout
    return [p for p in out.splitlines() if (ROOT / p).is_file()]


def has_word(text, name):
    return all(re.search(r"(?<![A-Za-z0-9_])" + re.escape(part) + r"(?![A-Za-z0-9_])", text)
               for part in name.split("::"))


def main():
    files = tracked()
    texts = {}
    for path in files:
        if path != NOTE:
            texts[path] = (ROOT / path).read_text(encoding="utf-8", errors="replace")
    corpus = "\n".join(texts.values())

    def matches(name, folder):
        name = name.rstrip("/")
        found = []
        for candidate in ([folder.rstrip("/") + "/" + name] if folder else []) + [name, "*/" + name]:
            found = [p for p in files if fnmatch.fnmatch(p, candidate) or fnmatch.fnmatch(p, candidate + "/*")
                     or fnmatch.fnmatch(p, candidate + ".*")]
            if found:
                return found
        return found

    broken = []
    listed = set()
    folder = ""
    for number, line in enumerate((ROOT / NOTE).read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("#"):
            # A heading says which folder its lines' file names are in; it names no file itself.
            named = re.findall(r"`?([A-Za-z0-9_./-]+/)`?", line)
            folder = named[0] if named else ""
            continue
        names = re.findall(r"`([^`\n]+)`", line)
        homes = []
        for name in names:
            if IDENTIFIER.match(name) and "." not in name:
                continue
            if not FILELIKE.match(name) or name.startswith("/") or name.startswith("./"):
                continue
            found = matches(name, folder)
            if found:
                homes += found
                # A folder named outside a folder's own section (the layers) names none of its files.
                if folder or not name.endswith("/"):
                    listed.update(found)
            elif name not in corpus:
                broken.append((number, name, "no such file or folder"))
        for name in names:
            if not IDENTIFIER.match(name):
                continue
            where = [texts[p] for p in homes if p in texts and not p.endswith("/")]
            if where and not any(has_word(t, name) for t in where):
                broken.append((number, name, "not in " + ", ".join(sorted(set(homes))[:4])))
            elif not has_word(corpus, name):
                broken.append((number, name, "not in the tree"))
    for path in files:
        if path.startswith(PRODUCT) and re.search(r"\.(cpp|h)$", path) and path not in listed:
            broken.append((0, path, "a source file the note does not name"))
    for number, name, why in broken:
        print(f"{NOTE}:{number}: `{name}`: {why}")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
