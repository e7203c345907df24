#!/usr/bin/env bash
# Builds the Debian package in build-deb/ and checks it as a player and a distribution would meet
# it: the install tree and its desktop entry, metainfo and man page, lintian, the hardened
# program, the package's Depends line, then an apt install into a freshly bootstrapped Debian 12
# where the program is started under Xvfb and natively on Wayland (headless weston), and at last
# removed and purged without a file left. Screenshots and logs land in build-deb/. Needs root,
# for debootstrap and chroot. Takes about three minutes, most of it debootstrap and apt.
# Usage: [JOBS=N] packaging/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
scripts/install-dependencies.sh package

build=build-deb
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DGRIMHOLLOW_TESTS=OFF -DGRIMHOLLOW_SANITIZE=OFF \
    >/dev/null
cmake --build "$build" -j"$jobs"
# appId and iconSizes, as the install rules know them.
source "$build/packaging/package-facts.sh"

echo "== install tree"
stage=$PWD/$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
expected=(bin/grimhollow-db share/applications/$appId.desktop share/metainfo/$appId.metainfo.xml
          share/man/man1/grimhollow-db.1.gz share/doc/grimhollow-db/copyright
          share/doc/grimhollow-db/changelog.gz)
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
manWarnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$stage/share/man/man1/grimhollow-db.1.gz" 2>&1 >/dev/null)
[[ -z $manWarnings ]] || { echo "$manWarnings"; exit 1; }

echo "== package"
rm -f "$build"/grimhollow-db_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$PWD/$build"/grimhollow-db_*.deb)
dpkg-deb --field "$deb" Package Version Architecture Section Depends Recommends
dpkg-deb --contents "$deb" | awk '{print $6}'
# What the package installs, as paths on the target system.
packaged=($(dpkg-deb --contents "$deb" | awk '$6 != "./" {sub(/^\./, "", $6); sub(/\/$/, "", $6); print $6}'))

echo "== lintian"
# Every tag is shown; an error or a warning fails.
lintian -I -E --pedantic --fail-on error,warning "$deb"

echo "== hardening"
unpacked=$build/unpacked
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
# Bookworm's dpkg-buildflags gives no control-flow protection, so none is asked for.
hardening-check --nocfprotection "$unpacked/usr/bin/grimhollow-db"

# What the started program must not print: a missing library, platform plugin or font.
StartFailed() {
    grep -Ei 'could not|cannot|not found|error' "$1"
}

# The tools that watch the program on the system under test: a screen for X, and for Wayland a
# headless compositor with the session and accessibility buses to press its buttons through.
xTools=(xvfb x11-apps)
waylandTools=(weston dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)

# Each check below takes a command that runs its arguments on the system under test ($1) and the
# folder where that system's / is seen from here ($2).

# Starts the installed program under Xvfb, at 1x and 2x, keeps it past the opening splash
# (6 s) and screenshots the welcome window. The display is the one the tests start
# (scripts/private-display.sh), copied into the system under test.
StartUnderXvfb() {
    local run=$1 shots=$2
    cp scripts/private-display.sh "$shots/tmp/"
    for scale in 1 2; do
        "$run" env QT_SCALE_FACTOR=$scale bash /tmp/private-display.sh -- sh -c '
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

# The package's Recommends brought Qt's Wayland plugin; the program starts natively on Wayland
# and its menu opens there (packaging/start-on-wayland.sh).
StartOnWayland() {
    local run=$1 shots=$2
    local status=0
    "$run" dpkg-query -W -f='${Package} ${Version}\n' qt6-wayland
    rm -rf "$shots/tmp/wayland" "$build/wayland"
    cp packaging/start-on-wayland.sh "$shots/tmp/"
    "$run" dbus-run-session -- /tmp/start-on-wayland.sh "$appId" /tmp/wayland \
        2>"$build/wayland-session.log" || status=$?
    cp -r "$shots/tmp/wayland" "$build/wayland"
    [[ $status -eq 0 ]] || { echo "logs in $build/wayland/"; exit 1; }
    if StartFailed "$build/wayland/grimhollow-db.log"; then
        exit 1
    fi
    echo "screenshots: $build/wayland/welcome.png, $build/wayland/main-menu.png"
}

# Of what the package installed, the paths still there: every file, and every folder that no
# other package owns.
LeftOver() {
    local run=$1 root=$2 path
    for path in "${packaged[@]}"; do
        if [[ -d $root$path && ! -L $root$path ]]; then
            "$run" dpkg-query -S "$path" >/dev/null 2>&1 || echo "$path/"
        elif [[ -e $root$path || -L $root$path ]]; then
            echo "$path"
        fi
    done
}

# Removes the package, then purges it: nothing of it may be left on the system, nor in dpkg's
# records after the purge. A package that apt installed from a file is no longer known to apt
# once removed, so dpkg purges it.
RemoveAndPurge() {
    local run=$1 root=$2 left
    "$run" apt-get remove -y grimhollow-db >"$build/remove.log" 2>&1
    left=$(LeftOver "$run" "$root")
    [[ -z $left ]] || { echo "left after remove:"; echo "$left"; exit 1; }
    "$run" dpkg --purge grimhollow-db >>"$build/remove.log" 2>&1
    left=$(LeftOver "$run" "$root")
    [[ -z $left ]] || { echo "left after purge:"; echo "$left"; exit 1; }
    if "$run" dpkg-query -W -f='${db:Status-Abbrev}' grimhollow-db 2>/dev/null | grep -qv '^un'; then
        echo "dpkg still knows grimhollow-db after the purge"
        exit 1
    fi
    echo "removed and purged: none of its ${#packaged[@]} paths left"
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
if ! debootstrap --variant=minbase bookworm "$root" "$mirror" >"$build/debootstrap.log" 2>&1; then
    # Installed on this machine instead, the package would meet what this machine already has.
    echo "FAIL: debootstrap could not make the clean Debian 12 the package is checked on"
    echo "(mirror ${mirror:-of debootstrap by default}); the end of $build/debootstrap.log:"
    tail -n 15 "$build/debootstrap.log" | sed 's/^/  /'
    echo "Run this check as root on a machine that reaches that mirror."
    exit 1
fi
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
InRoot apt-get install -y --no-install-recommends "${xTools[@]}" >>"$build/clean-apt.log" 2>&1
StartUnderXvfb InRoot "$root"
InRoot apt-get install -y --no-install-recommends "${waylandTools[@]}" >>"$build/clean-apt.log" 2>&1
StartOnWayland InRoot "$root"
RemoveAndPurge InRoot "$root"
echo "package check passed"
