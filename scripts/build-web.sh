#!/usr/bin/env bash
# Builds the web edition into build-web/site/: a static site, index.html and what it loads, that
# any static web server serves and that also opens straight from disk. Its windows are the
# desktop's, written down by the desktop's own code (web/ExportWindows.cpp); its answers are the
# desktop's C++ compiled to WebAssembly (web/PageAnswers.cpp).
# Usage: [JOBS=N] scripts/build-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh web
source scripts/web-toolchain.sh

echo "== The answers, compiled to WebAssembly"
emcmake cmake -S . -B "$webBuild"/wasm -DGRIMHOLLOW_WEB=ON -DGRIMHOLLOW_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$webBuild"/wasm -j"$jobs" --target grimhollow-answers >/dev/null

echo "== The desktop's windows, written down"
cmake -S . -B "$webBuild"/native -DCMAKE_BUILD_TYPE=Release -DGRIMHOLLOW_TESTS=OFF >/dev/null
cmake --build "$webBuild"/native -j"$jobs" --target grimhollow-web-export >/dev/null

site="$webBuild/site"
rm -rf "$site"
mkdir -p "$site"
"$webBuild"/native/grimhollow-web-export "$site" "$webBuild/windows.json"
cp "$webBuild"/wasm/grimhollow-answers.js "$site/answers.js"
cp assets/icon-32.png assets/icon-192.png assets/icon-512.png assets/icon-maskable-512.png "$site/"
python3 web/make-site.py "$site" web/page assets/fonts/YanoneKaffeesatz-Bold.otf \
    "$webBuild/windows.json"
# What a page at 1x may load: all but the high-density pictures and the faces' licences; and
# what its worker keeps after one visit: every file.
loaded=$(find "$site" -type f ! -name '*@2x.*' ! -name '*.txt' -printf '%s\n' | awk '{ sum += $1 } END { print sum }')
kept=$(find "$site" -type f ! -name service-worker.js -printf '%s\n' | awk '{ sum += $1 } END { print sum }')
echo "build-web: the site is in $site ($loaded bytes that a page at 1x may load, $kept that its worker keeps)"
