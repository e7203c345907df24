#!/usr/bin/env bash
# Builds the benchmarks in Release in build-bench/ and prints one table: the core's conversions
# beside the standard library's, each calculation, click to result in every calculator window,
# memory over 10,000 openings of each window, and start-up and peak memory beside a bare Qt
# window and one with a label. Windows run on a private Xvfb display. Then the web edition in
# headless Chromium: its weight, its first paint beside a plain page, click to answer, and
# Lighthouse's scores.
# Usage: [JOBS=N] scripts/benchmark.sh [start-up runs, default 41]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
# On a busy machine the start-up ratio spreads over about ±0.05 between runs of 21 and ±0.035
# between runs of 41, which take some eight seconds more.
runs="${1:-41}"
scripts/install-dependencies.sh bench
scripts/install-dependencies.sh web-test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGRIMHOLLOW_TESTS=OFF \
    -DGRIMHOLLOW_BENCHMARKS=ON >/dev/null
cmake --build build-bench -j"$jobs" >/dev/null
# The web edition, and Lighthouse with the tools its lockfile pins.
scripts/build-web.sh >/dev/null
(cd bench/web && npm ci --ignore-scripts --no-audit --no-fund --silent)

source scripts/private-display.sh
# Qt wants a private runtime folder; a fresh one keeps the runs from touching the user's.
runtimeDir="$(mktemp -d)"
# -noreset: without it the server resets whenever its last client leaves, and every start-up
# measured would pay for that reset.
StartPrivateDisplay -noreset
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$runtimeDir"' EXIT
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtimeDir"

printf '| %-50s | %14s | %-22s | %14s | %6s | %-9s | %-6s |\n' \
    measure value "beside" "its value" ratio goal ""
printf '|%s|%s|%s|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..52})" "$(printf -- '-%.0s' {1..16})" \
    "$(printf -- '-%.0s' {1..24})" "$(printf -- '-%.0s' {1..16})" "$(printf -- '-%.0s' {1..8})" \
    "$(printf -- '-%.0s' {1..11})" "$(printf -- '-%.0s' {1..8})"
# Repetitions in random order, so that a drift in the machine's speed falls on a conversion and
# its standard counterpart alike; the table takes the medians.
build-bench/grimhollow-bench-conversions --benchmark_repetitions=15 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.02
build-bench/grimhollow-bench-clicks
QT_QPA_PLATFORM=offscreen build-bench/grimhollow-bench-window-cycles
build-bench/grimhollow-bench-start-up-runner "$runs" build-bench/grimhollow-bench-start-up \
    build-bench/grimhollow-bench-bare-window
node bench/web/web-benchmark.mjs build-web/site build-web/windows.json 21
