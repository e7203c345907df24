#!/usr/bin/env bash
# The install step (scripts/install-dependencies.sh) against a stand-in apt-get on PATH, as a
# user who is not root: each line apt writes is shown while apt still runs, as plain lines, and
# through sudo; where another package manager holds apt's lock, it says so and runs apt again
# waiting up to ten minutes; any other failure of apt is shown once and ends the step with
# apt's status.
# Usage: install-dependencies-test.sh lock-held|apt-fails INSTALLER
set -euo pipefail
mode=$1
installer=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs=$work/bin
mkdir "$stubs"

Fail() {
    echo "FAIL: $*"
    for file in out calls; do
        [[ -s $work/$file ]] || continue
        echo "--- $file:"
        cat -A "$work/$file"
    done
    exit 1
}

# Every package missing, and the user not root.
printf '#!/bin/sh\nexit 1\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\n[ "$1" = -u ] && { echo 1000; exit 0; }\nexec /usr/bin/id "$@"\n' >"$stubs/id"
cat >"$stubs/sudo" <<'EOF'
#!/bin/sh
echo "sudo $*" >>"$STUB_WORK/calls"
exec "$@"
EOF
# apt-get as apt 2.6 writes through a pipe: its first line at once, the next only once the test
# has seen the first; dpkg's lines end in "\r\n" unless it runs without its pseudo-terminal.
cat >"$stubs/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >>"$STUB_WORK/calls"
end=$'\r'
[[ " $* " == *" Dpkg::Use-Pty=0 "* ]] && end=
case " $* " in
*" update "*)
    echo "Get:1 http://deb.debian.org/debian bookworm InRelease [151 kB]"
    for _ in $(seq 300); do
        [[ -e $STUB_WORK/released ]] && break
        sleep 0.1
    done
    [[ -e $STUB_WORK/released ]] || { echo "E: never released"; exit 1; }
    echo "Reading package lists..."
    ;;
*" DPkg::Lock::Timeout=0 "*)
    if [[ $STUB_MODE == lock-held ]]; then
        echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
        echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
    else
        echo "E: Unable to locate package g++" >&2
    fi
    exit 100
    ;;
*)
    printf 'Unpacking g++ (4:12.2.0-3) ...%s\n' "$end"
    printf 'Setting up g++ (4:12.2.0-3) ...%s\n' "$end"
    ;;
esac
EOF
chmod +x "$stubs"/*
export STUB_WORK=$work STUB_MODE=$mode

status=0
PATH=$stubs:$PATH "$installer" build >"$work/out" 2>&1 &
installing=$!
# apt's first line must show while apt still runs, not once it has ended.
for _ in $(seq 200); do
    grep -q '^Get:1 ' "$work/out" && break
    sleep 0.1
done
grep -q '^Get:1 ' "$work/out" || {
    touch "$work/released"
    wait "$installing" || true
    Fail "apt's first line did not show while apt ran"
}
touch "$work/released"
wait "$installing" || status=$?

! grep -q $'\r' "$work/out" || Fail "a line of apt's output holds a carriage return"
[[ $(grep -c '^Get:1 ' "$work/out") -eq 1 ]] || Fail "apt's first line not shown once"
grep -q '^Reading package lists...$' "$work/out" || Fail "apt's last line of update not shown"
# Each apt-get through sudo.
[[ $(grep -c '^apt-get ' "$work/calls") -eq $(grep -c '^sudo env .* apt-get ' "$work/calls") ]] ||
    Fail "apt-get run without sudo"

case $mode in
lock-held)
    [[ $status -eq 0 ]] || Fail "status $status, not 0, once the lock was free"
    grep -q '^apt-get .*DPkg::Lock::Timeout=600 install ' "$work/calls" ||
        Fail "apt not run again waiting for the lock"
    [[ $(grep -c 'Could not get lock' "$work/out") -eq 1 ]] || Fail "apt's lock error not shown once"
    grep -A1 'Unable to acquire the dpkg frontend lock' "$work/out" |
        grep -q '^Another package manager is running; waiting for it to finish' ||
        Fail "no word of the wait after apt's lock error"
    grep -q '^Setting up g++ ' "$work/out" || Fail "the waiting apt's lines not shown"
    echo "lock held: apt's lines shown as they came, the wait told, then:"
    tail -n 3 "$work/out"
    ;;
apt-fails)
    [[ $status -eq 100 ]] || Fail "status $status, not apt's 100"
    [[ $(grep -c '^apt-get .* install ' "$work/calls") -eq 1 ]] || Fail "apt run again"
    [[ $(grep -c '^E: Unable to locate package g++$' "$work/out") -eq 1 ]] ||
        Fail "apt's error not shown once"
    ! grep -q 'Another package manager' "$work/out" || Fail "a wait told where no lock was held"
    echo "apt failed: status $status, its error shown once:"
    tail -n 1 "$work/out"
    ;;
*)
    echo "unknown mode: $mode"
    exit 2
    ;;
esac
