#!/usr/bin/env bash
# Tests the Windows edition under Wine, on a private Xvfb display and in a private Wine prefix in
# build-windows/: first the test suites cross-built for Windows, then the two packages as a player
# gets them: the portable zip unzipped into an empty folder, and the installer run silently,
# its program started, and then uninstalled silently. Any failure fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-windows.sh --tests
source scripts/windows-toolchain.sh
# The title the windows, the install folder and the Start menu carry, and windowsPackageName.
source build-windows/packaging/package-facts.sh

export WINEPREFIX="$PWD/build-windows/wine" WINEARCH=win64 WINEDEBUG=-all
# No prompts to install Wine's .NET and browser stand-ins, which nothing here uses.
export WINEDLLOVERRIDES="mscoree,mshtml="
blackBox="$PWD/build-windows/black-box"

source scripts/private-display.sh
StartPrivateDisplay
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null' EXIT
wineboot --init >/dev/null 2>&1
wineserver --wait

Fail() {
    echo "test-windows: $*" >&2
    exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
WaitFor() {
    local seconds="$1"
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

WindowsPath() {
    local path="${1//\//\\}"
    printf 'Z:%s' "$path"
}

echo "== The test suites under Wine"
runtimeDll="$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"
threadsDll="$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)"
testPath="$(WindowsPath "$qtPrefix/bin");$(WindowsPath "${runtimeDll%/*}")"
testPath+=";$(WindowsPath "${threadsDll%/*}")"
WINEPATH="$testPath" ctest --test-dir build-windows --output-on-failure -j"$jobs"

# The program's windows, by caption: the splash has none, so Qt gives it the program's name.
VisibleWindows() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}
OneWindow() {
    [[ $(VisibleWindows "$1" | wc -l) -eq 1 ]]
}
NoWindow() {
    [[ -z $(VisibleWindows "$1") ]]
}
OtherWindow() {
    local shown
    shown="$(VisibleWindows "$1")"
    [[ -n "$shown" && "$shown" != "$2" ]]
}
# Keys go to the window under the pointer, as no window manager runs.
PressOn() {
    xdotool mousemove --window "$1" 200 100
    sleep 0.2
    xdotool key "$2"
}

# Starts the program as a player would and walks the start: the splash, the welcome window about
# 6 s later, "Start" to the main menu, and its close box ending the program.
RunAsPlayer() {
    local program="$1"
    echo "-- $program"
    (cd "$(dirname "$program")" && exec env -u WINEPATH wine "$(basename "$program")") &
    local wine=$!
    WaitFor 20 OneWindow grimhollow-db || Fail "no splash"
    local splashShown=$SECONDS
    NoWindow "$title" || Fail "a window beside the splash"
    WaitFor 20 OneWindow "$title" || Fail "no welcome window after the splash"
    local waited=$((SECONDS - splashShown))
    ((waited >= 5 && waited <= 8)) || Fail "welcome window after $waited s, not about 6 s"
    WaitFor 5 NoWindow grimhollow-db || Fail "splash still shown beside the welcome window"
    local welcome
    welcome="$(VisibleWindows "$title")"
    # "Start" has the focus in the welcome window.
    PressOn "$welcome" space
    WaitFor 10 OtherWindow "$title" "$welcome" || Fail "Start opened no main menu"
    local menu
    menu="$(VisibleWindows "$title")"
    PressOn "$menu" alt+F4
    local ended=no
    for _ in $(seq 200); do
        kill -0 "$wine" 2>/dev/null || {
            ended=yes
            break
        }
        sleep 0.1
    done
    [[ $ended == yes ]] || Fail "the program did not end when its last window closed"
    wait "$wine" || Fail "the program ended with status $?"
    wineserver --wait
    local left
    left=$(OwnProgramProcesses)
    [[ -z $left ]] || Fail "a program process was left behind: $left"
}

# The program's processes in this test's own Wine prefix, each with its command line: another
# prefix on the machine may run the program at the same time. Wine hands WINEPREFIX down to
# every process it starts.
OwnProgramProcesses() {
    local pid
    for pid in $(pgrep -f 'grimhollow-db\.exe'); do
        # One that ended meanwhile has no environment left to read, and is no longer there.
        tr '\0' '\n' 2>/dev/null </proc/"$pid"/environ | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            echo "$pid $(tr '\0' ' ' 2>/dev/null </proc/"$pid"/cmdline)"
    done
    return 0
}

echo "== The portable zip"
rm -rf "$blackBox"
mkdir -p "$blackBox/portable"
unzip -q "build-windows/package/$windowsPackageName.zip" -d "$blackBox/portable"
RunAsPlayer "$blackBox/portable/$windowsPackageName/grimhollow-db.exe"

echo "== The installer"
installed="$WINEPREFIX/drive_c/Program Files/$title"
uninstallKey="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title"
startMenu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title"
wine "build-windows/package/$windowsPackageName-setup.exe" /S
wineserver --wait
[[ -f "$installed/grimhollow-db.exe" ]] || Fail "nothing installed in $installed"
[[ -f "$startMenu/$title.lnk" ]] || Fail "no Start-menu shortcut"
wine reg query "$uninstallKey" /v UninstallString | grep -q 'Uninstall.exe' ||
    Fail "no uninstaller in the installed-programs list"
# The entry as Windows reads it: its flags numbers, its size and its place.
RegistryValue() {
    wine reg query "$uninstallKey" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name'
}
for flag in NoModify NoRepair; do
    [[ $(RegistryValue "$flag") =~ REG_DWORD[[:space:]]+0x1$ ]] ||
        Fail "$flag is \"$(RegistryValue "$flag")\", not the number 1"
done
estimatedSize=$(RegistryValue EstimatedSize)
[[ $estimatedSize =~ REG_DWORD[[:space:]]+0x0*[1-9a-f][0-9a-f]*$ ]] ||
    Fail "no estimated size: \"$estimatedSize\""
[[ $(RegistryValue InstallLocation) == *"REG_SZ"*"Program Files\\$title" ]] ||
    Fail "install location \"$(RegistryValue InstallLocation)\""
RunAsPlayer "$installed/grimhollow-db.exe"
wine "$installed/Uninstall.exe" /S
wineserver --wait
[[ ! -e "$installed" ]] || Fail "left behind: $(find "$installed" | head -5)"
[[ ! -e "$startMenu" ]] || Fail "Start-menu folder left behind"
! wine reg query "$uninstallKey" >/dev/null 2>&1 || Fail "still in the installed-programs list"
echo "test-windows: all passed"
