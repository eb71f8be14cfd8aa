#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The layer gate (tools/check-layers.py) on a small planted tree: it passes the tree as it
should be and fails on each kind of offence, naming the file."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GATE = Path(__file__).resolve().parents[2] / "tools" / "check-layers.py"

CLEAN = {
    "os/filesystem.h": "#pragma once\n#ifdef Q_OS_UNIX\n#include <unistd.h>\n#endif\n",
    "os/filesystem.cpp": '#include "filesystem.h"\n#include <filesystem>\n',
    "common/numbers.h": "#pragma once\n",
    "common/numbers.cpp": '#include "numbers.h"\n#include "filesystem.h"\n',
    "platform/core/wavfile.h": "#pragma once\n",
    "platform/geometry.h": "#pragma once\n",
    "results/core/runs.h": "#pragma once\n",
    "runner/form1.cpp": '#include "geometry.h"\n',
    "editor/startfor.h": "#pragma once\n",
    "convert/convert.cpp": '#include "runs.h"\n',
    "tests/common/tst_numbers.cpp": "#include <sys/stat.h>\n#ifdef Q_OS_LINUX\n#endif\n",
}


class Gate(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = Path(self.dir.name)
        self.build = self.root / "build"
        for name, text in CLEAN.items():
            self.plant(name, text)
        (self.build / "runner" / "autogen").mkdir(parents=True)
        self.deps = {
            "os/CMakeFiles/os.dir/filesystem.cpp.o": ["os/filesystem.cpp", "os/filesystem.h", "/usr/include/unistd.h"],
            "common/CMakeFiles/c.dir/numbers.cpp.o": ["common/numbers.cpp", "common/numbers.h", "os/filesystem.h"],
            "runner/CMakeFiles/r.dir/form1.cpp.o": ["runner/form1.cpp", "platform/geometry.h", "results/core/runs.h",
                                                    "platform/core/wavfile.h"],
            "convert/CMakeFiles/v.dir/convert.cpp.o": ["convert/convert.cpp", "results/core/runs.h"],
            "runner/CMakeFiles/r.dir/autogen/mocs_compilation.cpp.o": ["build/runner/autogen/mocs.cpp",
                                                                       "platform/geometry.h"],
            "tests/common/CMakeFiles/t.dir/tst_numbers.cpp.o": ["tests/common/tst_numbers.cpp", "editor/startfor.h",
                                                               "runner/form1.cpp"],
        }

    def tearDown(self):
        self.dir.cleanup()

    def plant(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def run_gate(self):
        listing = ""
        for obj, deps in self.deps.items():
            listing += f"{obj}: #deps {len(deps)}, deps mtime 1 (VALID)\n"
            listing += "".join(f"    {d if d.startswith('/') else self.root / d}\n" for d in deps) + "\n"
        deps_file = self.root / "deps.txt"
        deps_file.write_text(listing)
        return subprocess.run([sys.executable, str(GATE), "--root", str(self.root), "--deps", str(deps_file)],
                              capture_output=True, text=True)

    def assertFailsNaming(self, *words):
        result = self.run_gate()
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        for word in words:
            self.assertIn(word, result.stdout)

    def test_clean_tree_passes(self):
        result = self.run_gate()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_upward_include(self):
        # However it was spelled ("../platform/core/wavfile.h"), the compiler read it.
        self.deps["common/CMakeFiles/c.dir/numbers.cpp.o"].append("platform/core/wavfile.h")
        self.assertFailsNaming("common/numbers.cpp", "platform/core/wavfile.h")

    def test_results_core_stands_beside_the_desktop(self):
        self.deps["results/core/CMakeFiles/rc.dir/runs.cpp.o"] = ["results/core/runs.cpp", "platform/geometry.h"]
        self.assertFailsNaming("results/core/runs.cpp", "platform/geometry.h")
        self.deps["convert/CMakeFiles/v.dir/convert.cpp.o"].append("platform/geometry.h")
        self.assertFailsNaming("convert/convert.cpp")

    def test_one_program_reads_another(self):
        self.deps["runner/CMakeFiles/r.dir/form1.cpp.o"].append("editor/startfor.h")
        self.assertFailsNaming("runner/form1.cpp", "editor/startfor.h")

    def test_generated_code_counts_as_its_target_folder(self):
        self.deps["runner/CMakeFiles/r.dir/autogen/mocs_compilation.cpp.o"].append("convert/convert.h")
        self.plant("convert/convert.h", "#pragma once\n")
        self.assertFailsNaming("runner/", "convert/convert.h")

    def test_product_reads_a_test_header(self):
        self.deps["editor/CMakeFiles/e.dir/x.cpp.o"] = ["editor/x.cpp", "tests/support/testenv.h"]
        self.assertFailsNaming("editor/x.cpp", "tests/support/testenv.h")

    def test_operating_system_named_outside_os(self):
        for text, named in (("#ifdef Q_OS_WIN\n#endif\n", "Q_OS_WIN"),
                            ("#include <unistd.h>\n", "unistd.h"),
                            ("#include <sys/stat.h>\n", "sys/stat.h"),
                            ("#include <filesystem>\n", "filesystem"),
                            ("auto s = std::filesystem::status(p);\n", "std::filesystem"),
                            ("#include <QStorageInfo>\n", "QStorageInfo"),
                            ("auto id = QSysInfo::machineUniqueId();\n", "QSysInfo")):
            with self.subTest(named):
                self.plant("common/numbers.cpp", '#include "numbers.h"\n' + text)
                self.assertFailsNaming("common/numbers.cpp:2", named)
        self.plant("common/numbers.cpp", CLEAN["common/numbers.cpp"])
        self.assertEqual(self.run_gate().returncode, 0)


if __name__ == "__main__":
    unittest.main()
