#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the tree's layers (docs/DESIGN.md).

From the compiler's own list of the headers each object read (`ninja -t deps`), whatever the
spelling of an include: no file of a layer reads a header of a layer it may not use, and no
program's folder reads another program's. From the sources' text: the operating system's
headers, its `Q_OS_` macros, the standard library's file system and Qt's looks at the disks
and the machine (QStorageInfo, QSysInfo) are named only in `os/` and in the tests.

    check-layers.py BUILD_DIR          the deps of that build (ninja -C BUILD_DIR -t deps)
    check-layers.py --deps FILE        deps already written out (- for standard input)
    --root DIR                         the tree (default: this one; every file under it is read)

Prints each offence; exit status 1 if there is any."""
import argparse
import re
import subprocess
import sys
from pathlib import Path

# Each folder's layer; a file belongs to the longest folder that holds it.
FOLDERS = {
    "os": "os",
    "common": "common",
    "platform/core": "platform/core",
    "platform": "platform",
    "results/core": "results/core",
    "runner": "runner",
    "editor": "editor",
    "convert": "convert",
    "results/window": "results/window",
}
# What each layer may use besides itself. The programs use any layer, never each other.
BASE = {"os", "common", "platform/core"}
MAY_USE = {
    "os": set(),
    "common": {"os"},
    "platform/core": {"os", "common"},
    "platform": BASE,
    # The converter links it, so it stands beside the desktop, not on it.
    "results/core": {"os", "common"},
    "runner": BASE | {"platform", "results/core"},
    "editor": BASE | {"platform", "results/core"},
    "convert": BASE | {"results/core"},
    "results/window": BASE | {"platform", "results/core"},
}
# Where the operating system may be named: its layer, and what only the tests use.
SYSTEM_ALLOWED = ("os/", "tests/")
SYSTEM_NAMES = re.compile(
    r"#[ \t]*include[ \t]*[<\"](?:(?:unistd|fcntl|poll|signal|dirent|pwd|grp|termios|spawn|dlfcn|sched|pthread"
    r"|windows|io|direct)\.h|sys/[^>\"]*|filesystem|QStorageInfo)[>\"]"
    r"|\bQ_OS_[A-Z0-9_]+|std::filesystem\b|\bQStorageInfo\b|\bQSysInfo\b")


def layer_of(relative):
    best = None
    for folder in FOLDERS:
        if (relative == folder or relative.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
            best = folder
    return FOLDERS[best] if best else None


def parse_deps(text):
    """{object: [path, ...]} from ninja's deps listing."""
    objects = {}
    current = None
    for line in text.splitlines():
        if not line.strip():
            continue
        if not line.startswith((" ", "\t")):
            current = line.split(":", 1)[0].strip()
            objects[current] = []
        elif current is not None:
            objects[current].append(line.strip())
    return objects


def relative_to(path, root):
    try:
        return Path(path).resolve().relative_to(root).as_posix()
    except ValueError:
        return None


def include_offences(objects, root, build):
    offences = set()
    for obj, deps in objects.items():
        # The object's own source, or for generated code (moc) the folder whose target built it.
        source = relative_to(deps[0], root) if deps else None
        if source is None or layer_of(source) is None or (build and relative_to(deps[0], build) is not None):
            source = obj.split("/CMakeFiles/", 1)[0] + "/" if "/CMakeFiles/" in obj else None
        if source is None:
            continue
        mine = layer_of(source)
        if mine is None:
            continue
        for dep in deps[1:]:
            header = relative_to(dep, root)
            if header is None or (build and relative_to(dep, build) is not None):
                continue
            theirs = layer_of(header)
            if theirs is None:
                if header.startswith(("tests/", "fuzz/", "bench/")):
                    offences.add(f"{source}: reads {header}, which only the tests may use")
                continue
            if theirs != mine and theirs not in MAY_USE[mine]:
                offences.add(f"{source}: reads {header}, of {theirs}/, which {mine}/ may not use")
    return sorted(offences)


def system_offences(root):
    out = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "*.cpp", "*.h"], cwd=root,
                         capture_output=True, text=True)
    files = out.stdout.splitlines() if out.returncode == 0 else \
        [p.relative_to(root).as_posix() for p in root.rglob("*") if p.suffix in (".cpp", ".h")]
    offences = []
    for name in sorted(files):
        if name.startswith(SYSTEM_ALLOWED) or not (root / name).is_file():
            continue
        text = (root / name).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            found = SYSTEM_NAMES.search(line)
            if found:
                offences.append(f"{name}:{number}: names the operating system ({found.group(0).strip()})"
                                " outside os/")
    return offences


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?")
    parser.add_argument("--deps")
    parser.add_argument("--root", default=str(Path(__file__).resolve().parent.parent))
    args = parser.parse_args()
    root = Path(args.root).resolve()
    build = None
    if args.deps:
        text = sys.stdin.read() if args.deps == "-" else Path(args.deps).read_text()
    elif args.build:
        build = Path(args.build).resolve()
        text = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], check=True, capture_output=True,
                              text=True).stdout
    else:
        parser.error("a build folder or --deps")
    objects = parse_deps(text)
    if not objects:
        print("no objects in the deps: is the build done?", file=sys.stderr)
        return 1
    offences = include_offences(objects, root, build) + system_offences(root)
    for offence in offences:
        print(offence)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main())
