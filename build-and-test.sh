#!/usr/bin/env bash
# Builds every target with AddressSanitizer and UndefinedBehaviorSanitizer in build-test/
# and runs the whole suite. Window tests run on Qt's offscreen platform. Ends with one line:
# whether everything passed, with the counts of the main suite and the fuzz targets.
# Usage: [JOBS=N] ./build-and-test.sh
set -euo pipefail
cd "$(dirname "$0")"
source scripts/jobs.sh

results=()
failed=0
summarised=false
logs=$(mktemp -d)
Finish() {
    rm -rf "$logs"
    if ! $summarised; then
        echo "FAILED: stopped before the tests ran to the end (see above)"
    fi
}
trap Finish EXIT

# Runs one ctest suite and keeps its counts, from ctest's closing line, for the last line.
RunSuite() {
    local name=$1 folder=$2 status=0
    ctest --test-dir "$folder" --output-on-failure -j"$jobs" | tee "$logs/$name" || status=$?
    local closing
    closing=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$logs/$name" || true)
    if [[ $closing =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
        results+=("$name $((BASH_REMATCH[2] - BASH_REMATCH[1])) of ${BASH_REMATCH[2]}")
    else
        results+=("$name: no tests run")
        status=1
    fi
    [[ $status -eq 0 ]] || failed=1
}

scripts/install-dependencies.sh test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DGRIMHOLLOW_SANITIZE=ON -DGRIMHOLLOW_TESTS=ON >/dev/null
cmake --build build-test -j"$jobs"
source scripts/sanitizer-options.sh
RunSuite "main suite" build-test
# The fuzz targets, in their own clang configure, each fuzz a few seconds from its corpus.
source scripts/fuzz-toolchain.sh
ConfigureFuzzBuild build-fuzz-test
cmake --build build-fuzz-test -j"$jobs"
RunSuite "fuzz targets" build-fuzz-test

summarised=true
if [[ $failed -eq 0 ]]; then
    summary="All tests passed:"
else
    summary="Tests FAILED:"
fi
separator=" "
for result in "${results[@]}"; do
    summary+="$separator$result"
    separator=", "
done
echo "$summary"
exit "$failed"
