#!/usr/bin/env bash
# The soak of the web page, as scripts/soak.sh soaks the desktop: builds the site
# (scripts/build-web.sh) and the exact reference's helper, then drives the page in Debian's
# Chromium, headless, with random events from a fixed seed (tests/web/soak-web.mjs), every answer
# checked against the reference. Prints its figures.
# Usage: [JOBS=N] [GRIMHOLLOW_WEB_BUILD=folder] scripts/soak-web.sh [events, default 10000]
#        [seed, default 1]
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-10000}
seed=${2:-1}
scripts/install-dependencies.sh web-test
scripts/build-web.sh
source scripts/web-toolchain.sh
cmake -S . -B "$webBuild"/examples -DCMAKE_BUILD_TYPE=Release -DGRIMHOLLOW_TESTS=ON >/dev/null
cmake --build "$webBuild"/examples -j"$jobs" --target grimhollow-web-reference >/dev/null
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund --silent)
echo "== The page's soak, $events events from seed $seed"
node tests/web/soak-web.mjs "$webBuild/site" "$webBuild/windows.json" \
    "$webBuild/examples/grimhollow-web-reference" "$events" "$seed"
