#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, stages a program folder with the sample test and
# starts the test runner from it.
set -euo pipefail
cd "$(dirname "$0")"

./tools/deps.sh run
# Warnings stop the checked builds (./test.sh), not a build to use: a newer compiler's new
# warning must not keep the programs from starting.
cmake --preset default -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF >/dev/null
cmake --build build/default -j "$(nproc)"

STAGE=build/default/programfolder
echo "Program folder: $PWD/$STAGE"
# Sound names without a folder are looked up in the current folder, beside the sample test.
cd "$STAGE"
exec ./quorrel1
