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

# The program's windows as a window manager sees them, for the installed program: openbox runs on
# the display for these checks alone, as the player's walk above runs without one.
frameCheckWindows=()
WindowManagerRuns() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
AllowedActions() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed -n 's/.*= //p'
}
Managed() {
    [[ $(AllowedActions "$1") == *_NET_WM_ACTION_CLOSE* ]]
}
# "left top width height" of the window's X window on the screen: the client area where the
# window manager draws the title bar, the whole window where Wine draws it.
Place() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                             /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
Moved() {
    [[ $(Place "$1") != "$2" ]]
}
# A fixed size in its size hints, and neither resize nor maximise among the actions allowed.
CheckFixedFrame() {
    local window="$1" name="$2" actions hints size width height
    WaitFor 10 Managed "$window" || Fail "$name: not managed by the window manager"
    actions="$(AllowedActions "$window")"
    for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
        [[ $actions != *"_NET_WM_ACTION_$action"* ]] ||
            Fail "$name: the window manager may $action it ($actions)"
    done
    read -r _ _ width height <<<"$(Place "$window")"
    size="$width by $height"
    hints="$(xprop -id "$window" WM_NORMAL_HINTS)"
    [[ $hints == *"minimum size: $size"* && $hints == *"maximum size: $size"* ]] ||
        Fail "$name: $size, not its least and greatest size: $hints"
    echo "$name: fixed at $width x $height; allowed ${actions//_NET_WM_ACTION_/}"
    frameCheckWindows+=("$window")
}
# A double click on the title bar, which maximises a window that may be, leaves the window as it
# was: the window manager's title bar, or the tool window's own, which Wine draws itself.
CheckNoMaximise() {
    local window="$1" name="$2" place left top width height frameTop
    place="$(Place "$window")"
    read -r left top width height <<<"$place"
    frameTop=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | cut -d, -f3)
    local y=$((top - frameTop / 2))
    ((frameTop > 0)) || y=$((top + 6))
    xdotool mousemove $((left + width / 2)) "$y" click --repeat 2 --delay 80 1
    ! WaitFor 2 Moved "$window" "$place" || Fail "$name: maximised to $(Place "$window") from $place"
}
# Every window, the Horadric Cube's own caption among them.
ProgramWindows() {
    xdotool search --onlyvisible --name "^($title|Horadric Cube Formulae)\$" 2>/dev/null | sort
}
# The window a click at twips (left, top, width, height) of the window's table opens.
opened=""
OpenFrom() {
    local window="$1" before
    before="$(ProgramWindows)"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool mousemove --window "$window" $((($2 + $4 / 2) / 15)) $((($3 + $5 / 2) / 15)) click 1
    WaitFor 10 OpenedSince "$before" || Fail "nothing opened from $(xdotool getwindowname "$window")"
}
OpenedSince() {
    opened="$(comm -13 <(echo "$1") <(ProgramWindows) | head -1)"
    [[ -n $opened ]]
}
Gone() {
    ! ProgramWindows | grep -qx "$1"
}
Ended() {
    ! kill -0 "$1" 2>/dev/null
}
# Alt+F4, which the window manager turns into a close.
CloseAndWait() {
    local name
    name="$(xdotool getwindowname "$1")"
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool key alt+F4
    WaitFor 10 Gone "$1" || Fail "$name did not close"
}

CheckFramesUnderWindowManager() {
    local program="$1"
    echo "-- $program under a window manager"
    if ! command -v openbox >/dev/null; then
        echo "test-windows: no openbox installed, so the frames go unchecked by a window manager"
        return
    fi
    openbox >"$blackBox/openbox.log" 2>&1 &
    local wm=$!
    WaitFor 10 WindowManagerRuns || Fail "openbox did not come up: $(cat "$blackBox/openbox.log")"
    (cd "$(dirname "$program")" && exec env -u WINEPATH wine "$(basename "$program")") &
    local wine=$!
    WaitFor 20 OneWindow grimhollow-db || Fail "no splash"
    CheckFixedFrame "$(VisibleWindows grimhollow-db)" splash
    WaitFor 20 OneWindow "$title" || Fail "no welcome window"
    local welcome
    welcome="$(VisibleWindows "$title")"
    CheckFixedFrame "$welcome" "welcome window"
    CheckNoMaximise "$welcome" "welcome window"
    # The title bar, for a look: build-windows/black-box/welcome-title-bar.png.
    if command -v import >/dev/null; then
        local left top width
        read -r left top width _ <<<"$(Place "$welcome")"
        import -window root -crop "$((width + 20))x40+$((left - 10))+$((top - 30))" \
            "$blackBox/welcome-title-bar.png"
    fi
    OpenFrom "$welcome" 360 6480 735 255
    local menu="$opened"
    CheckFixedFrame "$menu" "main menu"
    CheckNoMaximise "$menu" "main menu"
    # The main menu's GO! buttons by their places in its table, and the throwing weapons' button
    # in the melee damage window.
    local opening window twips
    for opening in "monster base experience:360 3360 735 270" "attack rating:360 3840 735 270" \
        "mana regeneration:360 4320 735 270" "experience added:360 4800 735 270" \
        "experience loss:360 5280 735 270" "Horadric Cube:360 6000 735 255"; do
        read -ra twips <<<"${opening#*:}"
        OpenFrom "$menu" "${twips[@]}"
        window="$opened"
        CheckFixedFrame "$window" "${opening%%:*}"
        CheckNoMaximise "$window" "${opening%%:*}"
        CloseAndWait "$window"
    done
    OpenFrom "$menu" 360 2880 735 255
    local melee="$opened"
    CheckFixedFrame "$melee" "melee damage"
    CheckNoMaximise "$melee" "melee damage"
    OpenFrom "$melee" 240 6360 855 495
    CheckFixedFrame "$opened" "throwing damage"
    CheckNoMaximise "$opened" "throwing damage"
    CloseAndWait "$opened"
    CloseAndWait "$melee"
    echo "${#frameCheckWindows[@]} windows fixed in size, none maximisable"
    CloseAndWait "$menu"
    WaitFor 20 Ended "$wine" || Fail "the program did not end when its last window closed"
    wineserver --wait
    kill "$wm"
    wait "$wm" 2>/dev/null || true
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
CheckFramesUnderWindowManager "$installed/grimhollow-db.exe"
wine "$installed/Uninstall.exe" /S
wineserver --wait
[[ ! -e "$installed" ]] || Fail "left behind: $(find "$installed" | head -5)"
[[ ! -e "$startMenu" ]] || Fail "Start-menu folder left behind"
! wine reg query "$uninstallKey" >/dev/null 2>&1 || Fail "still in the installed-programs list"
echo "test-windows: all passed"
