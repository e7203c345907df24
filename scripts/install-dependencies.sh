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
# apt's output goes out as it comes, one plain line per step: no download ticker (-q), and dpkg
# run without the pseudo-terminal that would give it a progress bar, '\r' line ends and colour.
aptOptions=(-q -o Dpkg::Use-Pty=0 -o Dpkg::Progress-Fancy=0 -o APT::Color=0)
# A copy of it tells whether another package manager (on a desktop, often the automatic updates)
# holds apt's lock: then apt waits for it, up to ten minutes, instead of stopping at once.
aptLog=$(mktemp)
trap 'rm -f "$aptLog"' EXIT
# AptGet LOCK_TIMEOUT ARGUMENTS...: apt-get, its output through a pipe whether or not ours is a
# terminal, so that what it writes is the same plain lines everywhere.
AptGet() {
    local timeout=$1
    shift
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${aptOptions[@]}" \
        -o DPkg::Lock::Timeout="$timeout" "$@" 2>&1 | tee "$aptLog"
}
Apt() {
    local status=0
    AptGet 0 "$@" || status=$?
    if ((status != 0)) && grep -q 'Could not get lock' "$aptLog"; then
        echo "Another package manager is running; waiting for it to finish (up to ten minutes)"
        AptGet 600 "$@"
        return
    fi
    return "$status"
}

echo "Installing: ${missing[*]}"
Apt update
Apt install -y --no-install-recommends "${missing[@]}"
