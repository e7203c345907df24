#!/usr/bin/env bash
# Tests the web edition: builds the site (scripts/build-web.sh), runs the core, calculation, cube
# table and reference suites compiled to WebAssembly under node, and then the page in Debian's
# Chromium, headless, through tests/web/web-test.mjs with the tools its lockfile pins.
# Usage: [JOBS=N] scripts/test-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh web-test
scripts/build-web.sh
source scripts/web-toolchain.sh

echo "== The suites compiled to WebAssembly, under node"
BuildTestLibrariesForWeb
# Emscripten's output fetches its wasm where node has a fetch, and fails on a file path.
emcmake cmake -S . -B "$webBuild"/wasm-tests -DGRIMHOLLOW_WEB=ON -DGRIMHOLLOW_TESTS=ON \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$webTestPrefix" \
    -DCMAKE_PREFIX_PATH="$webTestPrefix" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" >/dev/null
cmake --build "$webBuild"/wasm-tests -j"$jobs" >/dev/null
ctest --test-dir "$webBuild"/wasm-tests --output-on-failure -j"$jobs"

echo "== The page, in Chromium"
# The worked examples the desktop's window tests read, written down for the page's.
cmake -S . -B "$webBuild"/examples -DCMAKE_BUILD_TYPE=Release -DGRIMHOLLOW_TESTS=ON >/dev/null
cmake --build "$webBuild"/examples -j"$jobs" --target grimhollow-web-examples >/dev/null
"$webBuild"/examples/grimhollow-web-examples "$webBuild"/examples.json
# What the desktop's own windows do under real keys and clicks, for the page to be held to.
cmake --build "$webBuild"/examples -j"$jobs" --target grimhollow-web-desktop-states >/dev/null
QT_QPA_PLATFORM=offscreen "$webBuild"/examples/grimhollow-web-desktop-states \
    "$webBuild"/desktop-states.json
# No progress bar, but npm's own error and where its log is, should the registry fail.
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund --no-progress --loglevel=error)
echo "== The web edition's scripts, linted"
tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.mjs --max-warnings 0 \
    web/page/*.js tests/web/*.mjs bench/web/*.mjs
node tests/web/web-test.mjs "$webBuild/site" "$webBuild/windows.json" "$webBuild/examples.json" \
    "$webBuild/desktop-states.json"
echo "== The page on phones and at high zoom"
node tests/web/phone-test.mjs "$webBuild/site" "$webBuild/windows.json" "$webBuild/examples.json"
echo "== The page installed and offline, and a new build served whole"
node tests/web/offline-test.mjs "$webBuild/site" "$webBuild/windows.json" "$webBuild/examples.json"
echo "== A player's visit: links to windows, Back, a module that does not load, the page's policy"
node tests/web/visit-test.mjs "$webBuild/site" "$webBuild/windows.json" "$webBuild/examples.json"
echo "== The page's soak, 10,000 events from seed 1, every answer against the exact reference"
cmake --build "$webBuild"/examples -j"$jobs" --target grimhollow-web-reference >/dev/null
node tests/web/soak-web.mjs "$webBuild/site" "$webBuild/windows.json" \
    "$webBuild/examples/grimhollow-web-reference" 10000 1
