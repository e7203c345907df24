#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and be tested, if any are missing.
# Usage: scripts/install-dependencies.sh [build|test|bench|package|windows|web|web-test]
set -euo pipefail
source "$(dirname "$0")/fuzz-toolchain.sh"

# dpkg-dev: dpkg-buildflags, whose hardening flags every Release build carries. qt6-wayland:
# Qt's Wayland plugin, so that on a Wayland session the program runs natively.
# libfontconfig-dev: start-up reads the system's font configuration ahead of Qt.
packages=(
    g++ make cmake pkg-config dpkg-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-wayland libfontconfig-dev
    fonts-liberation2 fonts-dejavu-core fontconfig
)
if [[ "${1:-build}" == test ]]; then
    packages+=(googletest libgtest-dev "clang-$clangVersion" "libclang-rt-$clangVersion-dev" libgmp-dev)
    # Xvfb and xwininfo, for the tests that start the program on a real X display, xclip to read
    # its selections there as another program pastes them, and weston for the tests that start
    # it beside a Wayland compositor.
    packages+=(xvfb x11-utils xclip weston)
    # The screen reader (which looks for other screen readers with pgrep), its accessibility bus,
    # a private session bus, keys sent to the window, and the interpreter of the test that
    # listens to them.
    packages+=(orca at-spi2-core dbus-daemon dbus-session-bus-common procps xdotool python3)
fi
if [[ "${1:-build}" == bench ]]; then
    packages+=(libbenchmark-dev xvfb xauth)
fi
# The Windows edition: the MinGW-w64 cross compiler, what builds Qt, GMP and GoogleTest for
# Windows from Debian's sources (the host's Qt tools among it), NSIS for the installer, and Wine
# on Xvfb to run the programs and tests, with openbox as the window manager whose allowed actions
# the test reads.
if [[ "${1:-build}" == windows ]]; then
    packages+=(g++-mingw-w64-x86-64-posix ninja-build dpkg-dev debian-archive-keyring m4
               googletest nsis zip unzip wine wine64 xvfb x11-utils xdotool openbox)
fi
# The web edition: emscripten and fast_float for its module, what cuts the faces down to web fonts, npm for the
# test tools the lockfiles pin; for its tests, Chromium to drive and GMP and GoogleTest built for
# WebAssembly from Debian's sources.
if [[ "${1:-build}" == web || "${1:-build}" == web-test ]]; then
    packages+=(emscripten libfast-float-dev fonttools python3-brotli python3)
    command -v npm >/dev/null || packages+=(npm)
fi
if [[ "${1:-build}" == web-test ]]; then
    packages+=(chromium googletest libgtest-dev libgmp-dev dpkg-dev debian-archive-keyring m4)
fi
# Making the Debian package and checking it: dependencies, metadata, man page, lintian and
# hardening-check (devscripts), a clean Debian 12 to install it in, and what reads the icons and
# the screenshots; the screen it starts on is installed inside that clean system.
if [[ "${1:-build}" == package ]]; then
    packages+=(fakeroot file desktop-file-utils appstream man-db lintian devscripts debootstrap
               debian-archive-keyring imagemagick python3-pil)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
# Another package manager (on a desktop, often the automatic updates) may hold apt's lock: then
# apt waits for it, up to ten minutes, instead of stopping at once.
Apt() {
    local output status=0
    output=$("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=0 \
        "$@" 2>&1) || status=$?
    if ((status != 0)) && grep -q 'Could not get lock' <<<"$output"; then
        echo "Another package manager is running; waiting for it to finish (up to ten minutes)"
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
        return
    fi
    [[ -z $output ]] || printf '%s\n' "$output"
    return "$status"
}

echo "Installing: ${missing[*]}"
Apt update -qq
Apt install -y -qq --no-install-recommends "${missing[@]}"
