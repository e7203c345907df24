# The Windows edition's libraries, sourced by build-windows.sh and test-windows.sh: Qt for Windows
# (and GMP and GoogleTest for the tests) built once from Debian's sources with Debian's MinGW-w64
# into a cache outside the tree. Each build lands in a folder named by a hash of its version, its
# options and the compiler, so a change to any of them builds anew and nothing else does.

source "$(dirname "${BASH_SOURCE[0]}")/jobs.sh"
source "$(dirname "${BASH_SOURCE[0]}")/debian-sources.sh"
windowsCache="$sourceCache"
windowsToolchain="$PWD/cmake/mingw-w64-x86_64.cmake"

# The same Debian versions as the host's Qt, whose tools (moc, rcc) the build uses, and GMP: the
# mirror keeps the sources of what it ships.
qtSourceVersion="$(dpkg-query -W -f='${Version}' libqt6core6)"
qtOptions=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    # Only what the program and its tests use: Core, Gui, Widgets and Test.
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF
    # Debian's source drops the tablet header; dynamic GL needs OpenGL.
    -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF
    # The bundled copies: there are no Windows builds of the system ones.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_zstd=OFF
)
gmpSourceVersion="$(dpkg-query -W -f='${Version}' libgmp10)"
gmpOptions=(--host=x86_64-w64-mingw32 --enable-cxx --disable-shared --enable-static
    CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix)
googletestSource=/usr/src/googletest

CacheKey() {
    { printf '%s\n' "$@"; cat "$windowsToolchain"; x86_64-w64-mingw32-g++-posix --version; } |
        sha256sum | cut -c1-12
}

qtKey="$(CacheKey "$qtSourceVersion" "${qtOptions[@]}")"
qtPrefix="$windowsCache/qt-${qtSourceVersion%%+*}-win64-$qtKey"
testPrefix="$windowsCache/test-libraries-win64-$(CacheKey "$gmpSourceVersion" "${gmpOptions[@]}" \
    "$(dpkg-query -W -f='${Version}' googletest 2>/dev/null)")"
windowsPrefixes="$qtPrefix;$testPrefix"

BuildQtForWindows() {
    [[ -f "$qtPrefix/.complete" ]] && return
    echo "Building Qt for Windows into $qtPrefix (once)"
    local work="$windowsCache/work/qt"
    FetchDebianSource qt6-base "$qtSourceVersion" "$work/source"
    rm -rf "$work/build" "$qtPrefix"
    cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$windowsToolchain" \
        -DCMAKE_INSTALL_PREFIX="$qtPrefix" "${qtOptions[@]}" >"$work/configure.log"
    cmake --build "$work/build" -j"$jobs" >"$work/build.log"
    cmake --install "$work/build" >/dev/null
    # The licences the Windows packages carry beside Qt's DLLs.
    mkdir -p "$qtPrefix/licenses/Qt"
    cp "$work/source/LICENSES/"*.txt "$qtPrefix/licenses/Qt/"
    rm "$qtPrefix/licenses/Qt/LicenseRef-Qt-Commercial.txt"
    touch "$qtPrefix/.complete"
    rm -rf "$work"
}

BuildTestLibrariesForWindows() {
    [[ -f "$testPrefix/.complete" ]] && return
    echo "Building GMP and GoogleTest for Windows into $testPrefix (once)"
    local work="$windowsCache/work/test-libraries"
    rm -rf "$testPrefix"
    BuildGmpFromDebianSource "$gmpSourceVersion" "$work/gmp" "$testPrefix" "" "${gmpOptions[@]}"
    cmake -S "$googletestSource" -B "$work/googletest" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$windowsToolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$testPrefix" -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$work/googletest" -j"$jobs" >/dev/null
    cmake --install "$work/googletest" >/dev/null
    touch "$testPrefix/.complete"
    rm -rf "$work"
}
