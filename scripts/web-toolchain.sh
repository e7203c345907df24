# The web edition's toolchain, sourced by build-web.sh and test-web.sh: Debian's emscripten, and
# for the tests GMP and GoogleTest built once for WebAssembly from Debian's sources into a cache
# outside the tree, in a folder named by a hash of their versions, options and the compiler.

source "$(dirname "${BASH_SOURCE[0]}")/jobs.sh"

# Where the web edition builds: build-web/, or another folder so that two builds can run side by
# side (GRIMHOLLOW_WEB_BUILD=build-web-2 scripts/test-web.sh).
export GRIMHOLLOW_WEB_BUILD="${GRIMHOLLOW_WEB_BUILD:-build-web}"
webBuild=$GRIMHOLLOW_WEB_BUILD
source "$(dirname "${BASH_SOURCE[0]}")/debian-sources.sh"

# Emscripten's link step runs its JavaScript tools under node, which finds Debian's modules for
# them here whichever node is on the PATH.
export NODE_PATH=/usr/share/nodejs

webGmpVersion="$(dpkg-query -W -f='${Version}' libgmp10)"
webGmpOptions=(--host=none --disable-assembly --enable-cxx --disable-shared --enable-static
    CFLAGS=-O2 "CXXFLAGS=-O2 -fexceptions")
webTestPrefix="$sourceCache/test-libraries-wasm-$({
    printf '%s\n' "$webGmpVersion" "${webGmpOptions[@]}" \
        "$(dpkg-query -W -f='${Version}' googletest 2>/dev/null)"
    em++ --version
} | sha256sum | cut -c1-12)"

BuildTestLibrariesForWeb() {
    [[ -f "$webTestPrefix/.complete" ]] && return
    echo "Building GMP and GoogleTest for WebAssembly into $webTestPrefix (once)"
    local work="$sourceCache/work/test-libraries-wasm"
    rm -rf "$webTestPrefix"
    BuildGmpFromDebianSource "$webGmpVersion" "$work/gmp" "$webTestPrefix" emconfigure \
        "${webGmpOptions[@]}"
    emcmake cmake -S /usr/src/googletest -B "$work/googletest" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$webTestPrefix" -DCMAKE_CXX_FLAGS=-fexceptions \
        -Dgtest_disable_pthreads=ON >/dev/null
    cmake --build "$work/googletest" -j"$jobs" >/dev/null
    cmake --install "$work/googletest" >/dev/null
    touch "$webTestPrefix/.complete"
    rm -rf "$work"
}
