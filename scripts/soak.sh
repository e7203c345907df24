#!/usr/bin/env bash
# The long soak of the whole program on Qt's offscreen platform, with AddressSanitizer and
# UndefinedBehaviorSanitizer, followed by the long-input timings. Prints its figures.
# Usage: [JOBS=N] scripts/soak.sh [events, default 100000] [seed, default 1]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
events=${1:-100000}
seed=${2:-1}
cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=Debug -DGRIMHOLLOW_SANITIZE=ON -DGRIMHOLLOW_TESTS=ON >/dev/null
cmake --build build-soak -j"$jobs" --target program_soak_test >/dev/null
export QT_QPA_PLATFORM=offscreen
source scripts/sanitizer-options.sh
build-soak/program_soak_test "$events" "$seed" --long-input
