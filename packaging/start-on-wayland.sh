#!/usr/bin/env bash
# Starts the installed program natively on Wayland, under a headless weston of its own, and checks
# it as a Wayland desktop meets it: every window carries the desktop entry's id as its app id,
# and Start on the welcome window opens the main menu. The compositor has no input devices, so
# Start is pressed through the accessibility bus, as a screen reader would press it. Leaves in OUT
# the program's log (grimhollow-db.log), its Wayland requests (protocol.log), weston.log and
# screenshots of the welcome window and the main menu (welcome.png, main-menu.png).
# Runs on the system under test, inside a private session bus:
# Usage: dbus-run-session -- start-on-wayland.sh APP-ID OUT
set -euo pipefail
appId=$1
out=$2
mkdir -p "$out"

# A private runtime folder (mktemp makes it 0700, as Wayland wants) and socket.
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=grimhollow-check
unset DISPLAY
weston=
program=
# WAYLAND_DEBUG writes the program's requests among its own messages: each gets its own log.
protocolLine='^\[ *[0-9.]+\] '
Cleanup() {
    [[ -z $program ]] || kill "$program" 2>/dev/null || true
    [[ -z $weston ]] || kill "$weston" 2>/dev/null || true
    wait
    rm -rf "$runtime"
    if [[ -f $out/stderr ]]; then
        grep -E "$protocolLine" "$out/stderr" >"$out/protocol.log" || true
        grep -vE "$protocolLine" "$out/stderr" >"$out/grimhollow-db.log" || true
        rm "$out/stderr"
    fi
}
trap Cleanup EXIT

Fail() {
    echo "FAIL on Wayland: $*"
    exit 1
}

# Screenshots need the pixman renderer and --debug, which lets any client take one.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug >"$out/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do
    [[ -S $runtime/$WAYLAND_DISPLAY ]] && break
    sleep 0.1
done
[[ -S $runtime/$WAYLAND_DISPLAY ]] || { cat "$out/weston.log"; Fail "weston did not start"; }

# Waits for a push button of the given name in the program, then presses it if asked.
# Usage: Button wait|press NAME
Button() {
    /usr/bin/python3 - "$@" <<'EOF'
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib

action, name = sys.argv[1:]


def Find(node, depth=0):
    if node is None or depth > 12:
        return None
    if node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == name:
        return node
    for index in range(node.get_child_count()):
        found = Find(node.get_child_at_index(index), depth + 1)
        if found:
            return found
    return None


deadline = time.monotonic() + 15
while time.monotonic() < deadline:
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is None or application.get_name() != "grimhollow-db":
            continue
        try:
            button = Find(application)
        except GLib.Error:
            button = None  # a window went away while it was being read
        if button:
            if action == "press":
                button.do_action(0)
            sys.exit(0)
    time.sleep(0.2)
sys.exit(f'no "{name}" button within 15 s')
EOF
}

Screenshot() {
    local shots
    shots=$(mktemp -d)
    (cd "$shots" && weston-screenshooter)
    mv "$shots"/wayland-screenshot-*.png "$out/$1.png"
    rmdir "$shots"
}

QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=client \
    grimhollow-db 2>"$out/stderr" &
program=$!
# Past the opening splash (6 s) to the welcome window.
Button wait Start || Fail "no welcome window"
Screenshot welcome
Button press Start
Button wait EXIT || Fail "Start did not open the main menu"
# The menu's first frame.
sleep 1
kill -0 "$program" 2>/dev/null || Fail "the program ended"
Screenshot main-menu

# The splash, the welcome window and the main menu, each a toplevel named by the desktop entry.
appIds=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$out/stderr" || true)
[[ $(grep -c . <<<"$appIds") -ge 3 ]] || Fail "fewer than three toplevels: $appIds"
others=$(grep -v "set_app_id(\"$appId\")" <<<"$appIds" || true)
[[ -z $others ]] || Fail "app ids other than $appId: $others"
echo "native on Wayland, app id $appId on the splash, the welcome window and the main menu"
