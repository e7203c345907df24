# Sourced by the scripts that show windows. StartPrivateDisplay starts an Xvfb of their own, with
# any further options given, on a display it picks itself (it writes the number to the given
# descriptor), exports DISPLAY and leaves the server's pid in $xvfb for the caller to end.
StartPrivateDisplay() {
    local displayFile
    displayFile="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp "$@" 3>"$displayFile" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
        [[ -s "$displayFile" ]] && break
        sleep 0.05
    done
    export DISPLAY=":$(cat "$displayFile")"
    rm -f "$displayFile"
}
