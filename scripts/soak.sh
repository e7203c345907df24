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
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-soak/program_soak_test "$events" "$seed" --long-input
