#!/usr/bin/env bash
# Starts the program where it cannot start and checks that it says why and ends with status 1
# instead of hanging or aborting; or starts it on a real X display and checks that its splash
# appears and it keeps running, or that it does not obey Qt's own command-line options; or
# starts it on a Wayland session beside XWayland, where on GNOME it goes through XWayland and
# elsewhere stays on Wayland. Each X display is a private Xvfb, the compositor a headless weston.
# Usage: start-up-test.sh no-display|absent-display|missing-platform|silent-display PROGRAM
#        start-up-test.sh gnome-wayland|other-wayland PROGRAM SANITIZER-SUPPRESSIONS
#        start-up-test.sh memory-limit PROGRAM KILOBYTES
#        start-up-test.sh real-display|qt-options PROGRAM SANITIZER-SUPPRESSIONS
set -euo pipefail
mode=$1
program=$2

# Only a hang reaches this; every start-up that ends takes well under it.
limitSeconds=15
work=$(mktemp -d)
xvfb=
Cleanup() {
    if [[ -n $xvfb ]]; then
        kill -CONT "$xvfb" 2>/dev/null || true
        kill "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap Cleanup EXIT
# The platform to start is the one each case names, nothing from the caller's session.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
export XDG_RUNTIME_DIR=$work

Fail() {
    echo "FAIL: $*"
    echo "--- the program's stderr:"
    cat "$work/stderr"
    exit 1
}

# StartPrivateDisplay: a private Xvfb, its pid in $xvfb; where it cannot start, the test fails.
source "$(dirname "$0")/../../scripts/private-display.sh"

# Runs the command to its end, or to the limit as a hang.
Run() {
    local started
    started=$(date +%s%N)
    status=0
    timeout -k 5 "$limitSeconds" "$@" >/dev/null 2>"$work/stderr" || status=$?
    echo "ended with status $status after $((($(date +%s%N) - started) / 1000000)) ms"
    if [[ $status -eq 124 || $status -eq 137 ]]; then
        Fail "still running after $limitSeconds s"
    fi
}

ExpectCannotStart() {
    [[ $status -eq 1 ]] || Fail "status $status, not 1"
    local text
    for text in "$@"; do
        grep -F -- "$text" "$work/stderr" || Fail "no \"$text\" on stderr"
    done
}

# A window of the program's own class that the X server shows.
ProgramWindowShown() {
    local id
    for id in $(xwininfo -root -children | awk '/\("grimhollow-db" "grimhollow-db"\)/ {print $1}'); do
        if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
            return 0
        fi
    done
    return 1
}

# Starts the program on the private X display and waits for its first window; $running is
# its process.
StartShown() {
    local started
    started=$(date +%s%N)
    "$@" >/dev/null 2>"$work/stderr" &
    running=$!
    for _ in $(seq $((limitSeconds * 20))); do
        if ! kill -0 "$running" 2>/dev/null || ProgramWindowShown; then
            break
        fi
        sleep 0.05
    done
    kill -0 "$running" 2>/dev/null || { wait "$running" || Fail "ended with status $?"; }
    ProgramWindowShown || Fail "no window shown after $limitSeconds s"
    echo "splash shown after $((($(date +%s%N) - started) / 1000000)) ms"
}

# A headless weston of the test's own, standing in for the session's compositor.
StartCompositor() {
    export WAYLAND_DISPLAY=grimhollow-test
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    compositor=$!
    for _ in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && return
        sleep 0.05
    done
    cat "$work/weston.log"
    Fail "weston did not start"
}

case $mode in
gnome-wayland | other-wayland)
    # Xvfb stands in for XWayland, which a Wayland session offers beside its compositor.
    StartPrivateDisplay
    StartCompositor
    trap 'kill "$compositor" 2>/dev/null || true; Cleanup' EXIT
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$3"
    export XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client
    if [[ $mode == gnome-wayland ]]; then
        StartShown env XDG_CURRENT_DESKTOP=ubuntu:GNOME "$program"
        ! grep -q 'wl_display@1.get_registry' "$work/stderr" || Fail "it went to the compositor"
        echo "on GNOME's Wayland session it went through XWayland"
    else
        env XDG_CURRENT_DESKTOP=KDE "$program" >/dev/null 2>"$work/stderr" &
        running=$!
        for _ in $(seq $((limitSeconds * 20))); do
            grep -q 'xdg_toplevel@[0-9]*.set_title' "$work/stderr" && break
            kill -0 "$running" 2>/dev/null || break
            sleep 0.05
        done
        kill -0 "$running" 2>/dev/null || { wait "$running" || Fail "ended with status $?"; }
        grep -q 'xdg_toplevel@[0-9]*.set_title' "$work/stderr" ||
            Fail "no window on the compositor after $limitSeconds s"
        ! ProgramWindowShown || Fail "a window went to XWayland"
        echo "on another Wayland compositor it stayed native"
    fi
    kill "$running"
    wait "$running" || true
    ;;
no-display)
    Run "$program"
    ExpectCannotStart "could not connect to display" "no Qt platform plugin could be initialized"
    ;;
absent-display)
    display=4200
    while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
        display=$((display + 1))
    done
    Run env QT_QPA_PLATFORM=xcb DISPLAY=":$display" "$program"
    ExpectCannotStart "could not connect to display :$display" \
        "no Qt platform plugin could be initialized"
    ;;
missing-platform)
    # Should the plugin be installed after all, it finds no compositor and fails the same way.
    Run env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=absent "$program"
    ExpectCannotStart "no Qt platform plugin could be initialized"
    ;;
silent-display)
    # A stopped X server still accepts the connection but never answers it.
    StartPrivateDisplay
    kill -STOP "$xvfb"
    Run "$program"
    ExpectCannotStart "grimhollow-db: cannot start: no window after"
    ;;
memory-limit)
    StartPrivateDisplay
    Run bash -c 'ulimit -v "$1" && exec "$2"' memory-limit "$3" "$program"
    ExpectCannotStart "grimhollow-db: cannot start: "
    ;;
real-display)
    StartPrivateDisplay
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$3"
    StartShown "$program"
    # Past the splash's 6 s to the welcome window, every step of it under the sanitizers.
    sleep 8
    kill -0 "$running" 2>/dev/null || { wait "$running" || Fail "ended with status $?"; }
    if grep -E 'Sanitizer|runtime error' "$work/stderr"; then
        Fail "a sanitizer report"
    fi
    kill "$running"
    wait "$running" || true
    echo "ran 8 s past its splash without a report"
    ;;
qt-options)
    # The program reads no command line, so Qt's own options do nothing either: were
    # -platform offscreen obeyed, no window would reach the X display.
    StartPrivateDisplay
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$3"
    StartShown "$program" -platform offscreen -reverse -stylesheet /dev/null
    kill "$running"
    wait "$running" || true
    ;;
*)
    echo "unknown mode: $mode"
    exit 2
    ;;
esac
