#!/usr/bin/env bash
# The private display every script and test starts (scripts/private-display.sh): where Xvfb comes
# up, each way of using it gets a display that answers, with the default screen or the options
# given, and the server ends with its user; where Xvfb cannot start, it fails at once, says so
# with Xvfb's own words, and runs nothing on a display that is not there.
# Usage: private-display-test.sh starts|fails STARTER
set -euo pipefail
mode=$1
starter=$2

work=$(mktemp -d)
served=
Cleanup() {
    [[ -z $served ]] || kill "$served" 2>/dev/null || true
    rm -rf "$work"
}
trap Cleanup EXIT
unset DISPLAY

Fail() {
    echo "FAIL: $*"
    for output in "$work"/*.out; do
        [[ -s $output ]] || continue
        echo "--- $(basename "$output"):"
        cat "$output"
    done
    exit 1
}

# Run on the display, given the pid of the server behind it: its number, that server (which
# must be an Xvfb that runs) and its screen.
DescribeDisplay() {
    local number=${DISPLAY#:}
    [[ $number =~ ^[0-9]+$ ]] || { echo "DISPLAY is \"$DISPLAY\""; return 1; }
    [[ $(ps -o comm= -p "$1") == Xvfb ]] || { echo "no Xvfb runs as pid \"$1\""; return 1; }
    echo "number $number"
    echo "server $1"
    xdpyinfo | grep -E '^  (dimensions|resolution|depth of root window):' | tr -s ' '
}
export -f DescribeDisplay

ExpectDescribed() {
    local text
    for text in "$@"; do
        grep -qF -- "$text" "$work/described.out" || Fail "the display has no \"$text\""
    done
}

# The server that answered is gone once its user is.
ExpectServerEnded() {
    local server
    server=$(awk '$1 == "server" {print $2}' "$work/described.out")
    [[ -n $server ]] || Fail "no server described"
    for _ in $(seq 200); do
        kill -0 "$server" 2>/dev/null || return 0
        sleep 0.05
    done
    Fail "the server (pid $server) still runs after its user ended"
}

# A run with the Xvfb options after the first argument must fail: status 1, what failed and
# Xvfb's own error (the first argument) on stderr, and the command never run.
ExpectCannotStart() {
    local error=$1 status=0 text
    shift
    "$starter" "$@" -- sh -c 'touch "$1"' ran "$work/ran" >"$work/stdout.out" \
        2>"$work/stderr.out" || status=$?
    [[ $status -eq 1 ]] || Fail "status $status, not 1, with Xvfb options $*"
    [[ ! -e $work/ran ]] || Fail "the command ran though Xvfb did not start"
    for text in "Xvfb did not start (ended with status 1)" "$error"; do
        grep -qF -- "$text" "$work/stderr.out" || Fail "no \"$text\" on stderr"
    done
    echo "with $*, it fails and says:"
    cat "$work/stderr.out"
}

# A command that the starter runs describes the display of the Xvfb beside it.
wrapped='DescribeDisplay "$(pgrep -P $PPID -x Xvfb)"'

case $mode in
starts)
    # Wrapping a command: the default screen, and the command's own status.
    status=0
    "$starter" -- bash -c "$wrapped && exit 3" >"$work/described.out" 2>&1 || status=$?
    [[ $status -eq 3 ]] || Fail "status $status, not the command's 3"
    ExpectDescribed "dimensions: 1280x1024 pixels" "depth of root window: 24 planes"
    ExpectServerEnded
    echo "a command wrapped: $(tr '\n' ' ' <"$work/described.out")"

    # Options passed on to Xvfb, a screen of their own in place of the default.
    "$starter" -screen 0 2560x2048x16 -dpi 192 -noreset -- bash -c "$wrapped" \
        >"$work/described.out" 2>&1 || Fail "status $? with options"
    ExpectDescribed "dimensions: 2560x2048 pixels" "resolution: 192x192 dots per inch" \
        "depth of root window: 16 planes"
    ExpectServerEnded
    echo "with options: $(tr '\n' ' ' <"$work/described.out")"

    # As a server that prints its display and runs until it is ended, as a test in another
    # language uses it.
    coproc SERVED { exec "$starter" 2>"$work/served.out"; }
    served=$SERVED_PID
    read -r -t 30 -u "${SERVED[0]}" number || Fail "no display number printed"
    DISPLAY=":$number" DescribeDisplay "$(pgrep -P "$served" -x Xvfb)" \
        >"$work/described.out" 2>&1 || Fail "the printed display :$number does not answer"
    ExpectDescribed "dimensions: 1280x1024 pixels"
    kill "$served"
    wait "$served" || true
    served=
    ExpectServerEnded
    echo "served: $(tr '\n' ' ' <"$work/described.out")"

    # Sourced: DISPLAY exported and the server's pid in $xvfb for the caller to end.
    bash -c 'set -euo pipefail
        source "$1"
        StartPrivateDisplay -noreset
        DescribeDisplay "$xvfb"
        kill "$xvfb"
        wait "$xvfb" || true' sourced "$starter" >"$work/described.out" 2>&1 ||
        Fail "sourced, status $?"
    ExpectDescribed "dimensions: 1280x1024 pixels"
    ExpectServerEnded
    echo "sourced: $(tr '\n' ' ' <"$work/described.out")"
    ;;
fails)
    ExpectCannotStart "Unrecognized option: -no-such-option" -no-such-option
    # No 7-bit visual exists, so Xvfb cannot make that screen.
    ExpectCannotStart "Couldn't add screen" -screen 0 1280x1024x7
    # Sourced into a script that stops on errors, it stops that script.
    status=0
    bash -c 'set -euo pipefail
        source "$1"
        StartPrivateDisplay -no-such-option
        echo "went on with DISPLAY=$DISPLAY"' sourced "$starter" >"$work/sourced.out" 2>&1 ||
        status=$?
    [[ $status -eq 1 ]] || Fail "sourced: status $status, not 1"
    grep -qF "Unrecognized option: -no-such-option" "$work/sourced.out" ||
        Fail "sourced: no Xvfb error on stderr"
    ! grep -q "went on" "$work/sourced.out" || Fail "sourced: the script went on"
    echo "sourced: the script stopped with status 1"
    ;;
*)
    echo "unknown mode: $mode"
    exit 2
    ;;
esac
