#!/usr/bin/env bash
# Builds the program into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-dependencies.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGRIMHOLLOW_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec build/grimhollow-db "$@"
