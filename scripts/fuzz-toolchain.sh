# Sourced by the scripts that build the fuzz targets, and by the one that installs their clang.

clangVersion=14

# ConfigureFuzzBuild <build folder>: the pure libraries and their libFuzzer targets, with clang.
ConfigureFuzzBuild() {
    CC=clang-$clangVersion CXX=clang++-$clangVersion cmake -S . -B "$1" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIMHOLLOW_SANITIZE=ON -DGRIMHOLLOW_FUZZ=ON >/dev/null
}
