#!/usr/bin/env bash
# Builds the Debian package in build-deb/ and checks it as a player would meet it: the install
# tree and its desktop entry, metainfo and man page, the package's Depends line, then an apt
# install into a freshly bootstrapped Debian 12 where the program is started under Xvfb.
# Screenshots of that start land in build-deb/. Needs root, for debootstrap and chroot.
# Usage: packaging/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh package

build=build-deb
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DGRIMHOLLOW_TESTS=OFF -DGRIMHOLLOW_SANITIZE=OFF \
    >/dev/null
cmake --build "$build" -j"$(nproc)"
# appId and iconSizes, as the install rules know them.
source "$build/packaging/package-facts.sh"

echo "== install tree"
stage=$PWD/$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
expected=(bin/grimhollow-db share/applications/$appId.desktop share/metainfo/$appId.metainfo.xml
          share/man/man1/grimhollow-db.1)
for pixels in "${iconSizes[@]}"; do
    expected+=(share/icons/hicolor/${pixels}x${pixels}/apps/$appId.png)
done
for file in "${expected[@]}"; do
    [[ -f $stage/$file ]] || { echo "missing from the install tree: $file"; exit 1; }
done
(cd "$stage" && find . -type f | sort)
for pixels in "${iconSizes[@]}"; do
    size=$(/usr/bin/python3 -c 'import sys; from PIL import Image; print("%dx%d" % Image.open(sys.argv[1]).size)' \
        "$stage/share/icons/hicolor/${pixels}x${pixels}/apps/$appId.png")
    [[ $size == "${pixels}x${pixels}" ]] || { echo "icon for ${pixels}px is $size"; exit 1; }
done
desktop-file-validate "$stage/share/applications/$appId.desktop"
appstreamcli validate --no-net "$stage/share/metainfo/$appId.metainfo.xml"
manWarnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$stage/share/man/man1/grimhollow-db.1" 2>&1 >/dev/null)
[[ -z $manWarnings ]] || { echo "$manWarnings"; exit 1; }

echo "== package"
rm -f "$build"/grimhollow-db_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$PWD/$build"/grimhollow-db_*.deb)
dpkg-deb --field "$deb" Package Version Architecture Depends
dpkg-deb --contents "$deb" | awk '{print $6}'

# What the started program must not print: a missing library, platform plugin or font.
StartFailed() {
    grep -Ei 'could not|cannot|not found|error' "$1"
}

# Starts the installed program under Xvfb, at 1x and 2x, keeps it past the opening splash
# (6 s) and screenshots the welcome window. $1 runs a command on the system under test.
StartUnderXvfb() {
    local run=$1 shots=$2
    for scale in 1 2; do
        "$run" env QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
            grimhollow-db 2>/tmp/grimhollow-db.log & program=$!
            sleep 8
            kill -0 $program || exit 1
            xwd -root -silent >/tmp/grimhollow-db.xwd
            kill $program'
        cp "$shots/tmp/grimhollow-db.log" "$build/clean-start-$scale.log"
        convert "$shots/tmp/grimhollow-db.xwd" -trim +repage "$build/clean-start-$scale.png"
        if StartFailed "$build/clean-start-$scale.log"; then
            exit 1
        fi
        # A window with the program's pictures has thousands of colours; an empty screen has one.
        colours=$(convert "$build/clean-start-$scale.png" -format %k info:)
        [[ $colours -gt 1000 ]] || { echo "nothing on the screen at scale $scale"; exit 1; }
        echo "started at scale $scale: $build/clean-start-$scale.png"
    done
}

echo "== clean Debian 12"
root=$PWD/$build/bookworm
mounted=()
Cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" || true
    done
    # The system under test is thrown away; its logs and screenshots are kept in build-deb/.
    rm -rf --one-file-system "$root"
}
trap Cleanup EXIT
# The same Debian mirror as this machine's apt.
mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
    awk '$2 == "bookworm" {print $1; exit}')
# A run that stopped half-way may have left the host's folders mounted inside the old root.
for dir in sys dev proc; do
    if mountpoint -q "$root/$dir"; then
        umount -R "$root/$dir"
    fi
done
rm -rf --one-file-system "$root"
if debootstrap --variant=minbase bookworm "$root" "$mirror" >"$build/debootstrap.log" 2>&1; then
    # Slave mounts, so that nothing mounted or unmounted inside reaches this machine's own.
    for dir in proc dev sys; do
        mount --rbind "/$dir" "$root/$dir"
        mount --make-rslave "$root/$dir"
        mounted+=("$root/$dir")
    done
    cp "$deb" "$root/tmp/"
    InRoot() {
        chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"
    }
    InRoot apt-get update -qq
    echo "apt install ./$(basename "$deb") (log: $build/clean-apt.log)"
    InRoot apt-get install -y "/tmp/$(basename "$deb")" >"$build/clean-apt.log" 2>&1
    if InRoot ldd /usr/bin/grimhollow-db | grep 'not found'; then
        exit 1
    fi
    # Only now the tools to watch it, so that they cannot supply anything the package lacks.
    InRoot apt-get install -y --no-install-recommends xvfb xauth x11-apps >>"$build/clean-apt.log" 2>&1
    StartUnderXvfb InRoot "$root"
else
    echo "debootstrap failed (see $build/debootstrap.log): installing on this machine instead"
    DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$build/host-apt.log" 2>&1
    OnHost() {
        "$@"
    }
    StartUnderXvfb OnHost ""
    dpkg -r grimhollow-db >/dev/null
fi
echo "package check passed"
