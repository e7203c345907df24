#!/usr/bin/env bash
# Builds every target with AddressSanitizer and UndefinedBehaviorSanitizer in build-test/
# and runs the whole suite. Window tests run on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-dependencies.sh test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DGRIMHOLLOW_SANITIZE=ON -DGRIMHOLLOW_TESTS=ON >/dev/null
cmake --build build-test -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
# The fuzz targets, in their own clang configure, each fuzz a few seconds from its corpus.
source scripts/fuzz-toolchain.sh
ConfigureFuzzBuild build-fuzz-test
cmake --build build-fuzz-test -j"$(nproc)"
ctest --test-dir build-fuzz-test --output-on-failure -j"$(nproc)"
