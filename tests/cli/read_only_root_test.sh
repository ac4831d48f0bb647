#!/usr/bin/env bash
# read_only_root_test.sh BUILD
# kyr2sim run by an ordinary user on an installation folder that the user
# cannot write (a system-wide package's share/kyr2) and whose config/ holds
# records that an earlier run left: the airlock scenario's extra-vehicular
# activity, return and hand-over go as in a writable copy, each member with
# the age the scenario gave, the log names the run's own working folder, and
# the installation stays as it was. Without a folder of its own that it can
# write, a run does not start and says why, in the log and on standard
# error. Run as root, the test drops to the user nobody; when it cannot, it
# says so and skips.
set -euo pipefail
build=$1
skipped=77
kyr2sim=$build/host/cli/kyr2sim
source "$(dirname "$0")/../support/script_test.sh"
# The installation copy is made read-only below; an ordinary user makes it
# writable again to remove it.
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

as_user=()
if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null || { echo "skipped: run as root, and setpriv is missing"; exit $skipped; }
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --reset-env --)
    chmod 755 "$work"
    "${as_user[@]}" test -x "$kyr2sim" ||
        { echo "skipped: the user nobody cannot run $kyr2sim"; exit $skipped; }
fi

# A record as the crew layer writes it: a name, then age 99, pulse 70, 100
# and weight 74, ages that no member of the scenario has.
record() {
    printf '%s' "$1"
    head -c $((80 - ${#1})) /dev/zero
    printf '\143\0\0\0\106\0\0\0\144\0\0\0\112\0\0\0'
    head -c 8 /dev/zero
}

cp -r "$build/root" "$work/writable"
installed=$work/share/kyr2
mkdir -p "$work/share"
cp -r "$build/root" "$installed"
record "UMmu_Eng-Mironova Elena" >"$installed/config/UMmutmp.cfg"
record "UMmu_Ast-Lemeshkov Svyatoslav Petr" >"$installed/config/UMmutmpT.cfg"
cp -r "$installed/config" "$work/config-before"
chmod -R a-w "$work/share"
mkdir "$work/out"
chmod 777 "$work/out"

run_airlock() {  # ROOT NAME [USER PREFIX...]: the airlock scenario for 12 s, saved in out/NAME.scn
    local root=$1 name=$2
    shift 2
    "$@" "$kyr2sim" run "$root/Scenarios/airlock.scn" --events "$root/Scenarios/airlock.events" \
        --until 12 --save "$work/out/$name.scn" >"$work/out/$name.log" 2>"$work/out/$name.err"
}

run_airlock "$work/writable" writable || fail "the run on a writable copy failed: $(cat "$work/out/writable.err")"
run_airlock "$installed" read-only "${as_user[@]}" ||
    fail "the run on the read-only installation failed: $(cat "$work/out/read-only.err")"
cmp "$work/out/writable.scn" "$work/out/read-only.scn" ||
    fail "the read-only installation's run ends otherwise: $(diff "$work/out/writable.scn" "$work/out/read-only.scn")"
grep -qF "UMMUCREW Ast-Lemeshkov_Svyatoslav_Petr-39-65-74" "$work/out/read-only.scn" ||
    fail "the member handed over did not arrive with his age"
diff -r "$work/config-before" "$installed/config" || fail "the installation's config/ changed"
[ ! -s "$work/out/read-only.err" ] || fail "the run said on standard error: $(cat "$work/out/read-only.err")"

named=$(sed -n 2p "$work/out/read-only.log")
[[ $named == *"  working folder "* ]] || fail "the log's second line names no working folder: $named"
folder=${named#*working folder }
folder=${folder%% (*}
[ ! -e "$folder" ] || fail "the working folder $folder is left after the run"

# Neither the per-user state folder nor the temporary folder can be written.
status=0
run_airlock "$installed" nowhere "${as_user[@]}" env XDG_STATE_HOME="$installed" TMPDIR="$installed" ||
    status=$?
[ "$status" = 1 ] || fail "a run without a folder of its own exits $status, not 1"
for output in log err; do
    grep -qF "no working folder of the run's own for the crew's records can be made" \
        "$work/out/nowhere.$output" || fail "the $output does not say why the run did not start"
done
echo "a read-only installation's run keeps its crew as a writable one's does"
