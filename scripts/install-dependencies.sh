#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and be tested, if any are missing.
# Usage: scripts/install-dependencies.sh [build|test|bench|package]
set -euo pipefail
source "$(dirname "$0")/fuzz-toolchain.sh"

packages=(
    g++ make cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation2 fonts-dejavu-core fontconfig
)
if [[ "${1:-build}" == test ]]; then
    packages+=(googletest libgtest-dev "clang-$clangVersion" "libclang-rt-$clangVersion-dev" libgmp-dev)
    # Xvfb and xwininfo, for the tests that start the program on a real X display.
    packages+=(xvfb x11-utils)
fi
if [[ "${1:-build}" == bench ]]; then
    packages+=(libbenchmark-dev xvfb xauth)
fi
# Making the Debian package and checking it: dependencies, metadata, man page, a clean Debian 12
# to install it in, and a screen to start it on.
if [[ "${1:-build}" == package ]]; then
    packages+=(dpkg-dev fakeroot file desktop-file-utils appstream man-db debootstrap
               debian-archive-keyring xvfb xauth x11-apps imagemagick python3-pil)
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
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
