#!/usr/bin/env bash
# The one way the scripts and tests start an X display of their own: a private Xvfb on a display
# number it picks itself, without TCP, its screen 1280x1024x24 unless a -screen option given says
# otherwise, with any further Xvfb options given. A server that does not come up fails at once
# with Xvfb's own words, rather than later as a display that is not there.
#
# Sourced: StartPrivateDisplay [XVFB-OPTION...] exports DISPLAY and leaves the server's pid in
#   $xvfb for the caller to end; it says why and returns 1 where the server did not start.
# Run:     private-display.sh [XVFB-OPTION...] -- COMMAND [ARGUMENT...]
#   runs the command on the display, ends the server and ends with the command's status;
#          private-display.sh [XVFB-OPTION...]
#   prints the display number and keeps the server until this script is ended.

# Only a hang reaches this: a server that fails ends, and is reported, at once.
privateDisplayStartSeconds=20

StartPrivateDisplay() {
    local screen=(-screen 0 1280x1024x24) option server work polls status number
    for option in "$@"; do
        [[ $option == -screen ]] && screen=()
    done
    # Xvfb writes the display number to the given descriptor once it accepts connections.
    server=(Xvfb -displayfd 3 "${screen[@]}" -nolisten tcp "$@")
    work=$(mktemp -d)
    "${server[@]}" 3>"$work/display" >"$work/log" 2>&1 &
    xvfb=$!
    for ((polls = 0; polls < privateDisplayStartSeconds * 20; polls++)); do
        [[ -s $work/display ]] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.05
    done
    number=$(cat "$work/display")
    if [[ $number =~ ^[0-9]+$ ]] && kill -0 "$xvfb" 2>/dev/null; then
        export DISPLAY=":$number"
        # The server keeps writing to its log, unlinked from here on.
        rm -rf "$work"
        return 0
    fi
    if kill -0 "$xvfb" 2>/dev/null; then
        kill "$xvfb" 2>/dev/null || true
        status="gave no display number within $privateDisplayStartSeconds s"
    else
        wait "$xvfb" && status=0 || status=$?
        status="ended with status $status"
    fi
    {
        echo "private display: Xvfb did not start ($status):"
        echo "  ${server[*]}"
        echo "Xvfb's output:"
        # Xvfb lists every option it knows before the error of a bad one; the error is the news.
        sed '/^use: /,/^(EE)/{/^(EE)/!d}' "$work/log" | sed 's/^/  /'
    } >&2
    rm -rf "$work"
    xvfb=
    return 1
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    options=()
    while (($#)) && [[ $1 != -- ]]; do
        options+=("$1")
        shift
    done
    if [[ $# -eq 1 ]]; then
        echo "private display: no command after --" >&2
        exit 2
    fi
    StartPrivateDisplay "${options[@]}" || exit 1
    trap 'kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true' EXIT
    if (($#)); then
        shift
        status=0
        "$@" || status=$?
        exit "$status"
    fi
    echo "${DISPLAY#:}"
    wait "$xvfb" || true
fi
