#!/usr/bin/env bash
# Builds the program into build/ and starts it.
# Usage: [JOBS=N] ./build-and-run.sh
set -euo pipefail
cd "$(dirname "$0")"
source scripts/jobs.sh
scripts/install-dependencies.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGRIMHOLLOW_TESTS=OFF >/dev/null
cmake --build build -j"$jobs"
exec build/grimhollow-db "$@"
