#!/usr/bin/env bash
# Cross-builds the Windows edition on Debian and writes its two packages to
# build-windows/package/: a portable zip and an installer.
# Qt for Windows (and, for the tests, GMP and GoogleTest) are built once from Debian's own
# sources into a cache outside the tree, keyed by their versions and options.
# Usage: scripts/build-windows.sh [--tests]   (--tests also builds the test suites)
set -euo pipefail
cd "$(dirname "$0")/.."
withTests=OFF
[[ "${1:-}" == --tests ]] && withTests=ON

# First, as the cache keys read the installed compiler's and Qt's versions.
scripts/install-dependencies.sh windows
source scripts/windows-toolchain.sh

BuildQtForWindows
[[ "$withTests" == ON ]] && BuildTestLibrariesForWindows

# GMP's pkg-config files come from the Windows prefix.
PKG_CONFIG_LIBDIR="$testPrefix/lib/pkgconfig" cmake -S . -B build-windows -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$windowsPrefixes" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DGRIMHOLLOW_TESTS="$withTests" >/dev/null
# windowsPackageName, as the installer's rules name it.
source build-windows/packaging/package-facts.sh
cmake --build build-windows -j"$jobs"

# The portable folder: the program with every DLL and plugin it loads beside it.
rm -rf build-windows/package
cmake --install build-windows --prefix build-windows/package/portable >/dev/null
(cd build-windows && cpack -G NSIS -B package/nsis >/dev/null)
mv build-windows/package/nsis/"$windowsPackageName"-setup.exe build-windows/package/
rm -rf build-windows/package/nsis
(cd build-windows/package && mv portable "$windowsPackageName" &&
    zip -qr "$windowsPackageName.zip" "$windowsPackageName" && rm -rf "$windowsPackageName")
ls -l build-windows/package
