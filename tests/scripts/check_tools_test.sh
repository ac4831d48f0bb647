#!/usr/bin/env bash
# check_tools_test.sh CHECK_TOOLS
# Runs the build-tools check on a PATH of stand-ins: every tool but
# rsvg-convert is there, `id` says who the user is, `sudo` lets the user in
# or asks for a password, and `apt-get` only notes what it was asked. The
# check installs what is missing when the user may and says so in one line,
# stops with the one command to run when not, and asks only for what the
# target needs. Run as root, it is run once more as nobody with the system's
# own id and no sudo.
set -euo pipefail
check_tools=$(realpath "$1")
source "$(dirname "$0")/../support/script_test.sh"
chmod 755 "$work"

stub() { printf '#!/bin/sh\n%s\n' "$2" >"$work/$1/$3" && chmod 755 "$work/$1/$3"; }
tools_path() {
    mkdir -p "$work/$1"
    for tool in bash env mktemp rm cat true; do ln -s "$(type -P "$tool")" "$work/$1/$tool"; done
    for tool in cmake g++ make help2man x86_64-w64-mingw32-g++-posix; do stub "$1" : "$tool"; done
    stub "$1" "echo \"\$DEBIAN_FRONTEND \$*\" >>$work/apt.log; [ \"\$1\" != update ] || exit \${APT_UPDATE_STATUS:-0}" apt-get
}
tools_path root
stub root 'echo 0' id
tools_path user
stub user 'echo 65534' id
cp -a "$work/user" "$work/sudo-free" && stub sudo-free '[ "$1" = -n ] && shift; exec "$@"' sudo
cp -a "$work/user" "$work/sudo-password" && stub sudo-password 'exit 1' sudo

installs='noninteractive update
noninteractive install -y librsvg2-bin'
# user (PATH) | option | exit status | whether apt-get installs | what it says
cases=(
    "root||0|yes|installing the missing build tools: apt-get install librsvg2-bin"
    "root|--demo|0|no|"
    "sudo-free||0|yes|installing the missing build tools: apt-get install librsvg2-bin"
    "user||1|no|missing build tools: install them as root with: apt-get install librsvg2-bin"
    "sudo-password||1|no|missing build tools: install them with: sudo apt-get install librsvg2-bin"
    "sudo-password|--demo|0|no|"
)
for row in "${cases[@]}"; do
    IFS='|' read -r user option status install said <<<"$row"
    asked=
    [ "$install" = no ] || asked=$installs
    rm -f "$work/apt.log"
    actual=0
    PATH=$work/$user "$check_tools" $option 2>"$work/said" || actual=$?
    [ "$actual" = "$status" ] || fail "$user $option: exit $actual, not $status: $(cat "$work/said")"
    [ "$(cat "$work/said")" = "$said" ] || fail "$user $option said: $(cat "$work/said")"
    [ "$(cat "$work/apt.log" 2>/dev/null)" = "$asked" ] ||
        fail "$user $option asked apt-get: $(cat "$work/apt.log" 2>/dev/null)"
done

# An install that fails shows apt-get's words and stops.
actual=0
APT_UPDATE_STATUS=100 PATH=$work/root "$check_tools" 2>"$work/said" || actual=$?
[ "$actual" = 1 ] || fail "a failed apt-get update gave exit $actual"
grep -qxF "the build tools could not be installed: apt-get install librsvg2-bin" "$work/said" ||
    fail "a failed apt-get update said: $(cat "$work/said")"

if [ "$(id -u)" -ne 0 ]; then
    echo "as nobody: skipped, not run as root"
    exit 0
fi
rm "$work/user/id"
ln -s "$(type -P id)" "$work/user/id"
rm -f "$work/apt.log"
actual=0
setpriv --reuid=nobody --regid=nogroup --clear-groups env PATH="$work/user" "$check_tools" \
    2>"$work/said" || actual=$?
[ "$actual" = 1 ] && [ ! -e "$work/apt.log" ] &&
    grep -qxF "missing build tools: install them as root with: apt-get install librsvg2-bin" \
        "$work/said" || fail "as nobody: exit $actual: $(cat "$work/said")"
echo "the build-tools check installs what is missing or names the command"
