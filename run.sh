#!/usr/bin/env bash
# Installs what is missing, builds, stages a program folder with the sample test and
# starts the test runner from it.
set -euo pipefail
cd "$(dirname "$0")"

./tools/deps.sh
cmake --preset default >/dev/null
cmake --build build/default -j "$(nproc)"

STAGE=build/default/programfolder
echo "Program folder: $PWD/$STAGE"
exec "$STAGE/quorrel1"
