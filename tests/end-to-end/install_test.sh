#!/usr/bin/env bash
# install_test.sh BUILD_DIR [EMULATOR]
# Installs the headless build into a private prefix as a developer would,
# runs the installed kyr2sim from there (a scenario outside any installation
# runs in the installed share/kyr2; the station scenario with its events in
# its own), and holds it to the program's layout: no test plug-in, no test;
# on Linux the host library and the plug-ins in lib/kyr2/, which
# share/kyr2/Modules links to, also over a prefix of the earlier layout. A
# Windows build names its EMULATOR (wine), which runs the installed
# kyr2sim.exe. package_test.sh packs the Debian package.
set -euo pipefail
build=$1
emulator=${2:-}
source "$(dirname "$0")/../support/script_test.sh"

prefix=$work/prefix
data=$prefix/share/kyr2
if [ -n "$emulator" ]; then
    program=(bin/kyr2sim.exe bin/libkyr2host.dll) module=dll
    # The program names its folders as Windows does: wine's drive Z: is /.
    shown_data=Z:${data//\//\\}
else
    program=(bin/kyr2sim lib/kyr2/host/libkyr2host.so) module=so
    shown_data=$data
    # An earlier install's plug-ins folder, which the link replaces.
    mkdir -p "$data/Modules"
    touch "$data/Modules/Dravek.so"
fi
cmake --install "$build" --prefix "$prefix" >/dev/null
if [ -z "$emulator" ]; then
    [ "$(readlink "$data/Modules")" = ../../lib/kyr2/Modules ] ||
        fail "share/kyr2/Modules is not a link to ../../lib/kyr2/Modules"
    if find "$prefix/share" -name '*.so' | grep -q .; then
        fail "a shared library was installed below share/: $(find "$prefix/share" -name '*.so')"
    fi
fi
kyr2sim() { ${emulator:+"$emulator"} "$prefix/${program[0]}" "$@"; }
for file in "${program[@]}" share/kyr2/Modules/Sulm.$module share/kyr2/Modules/UMmu.$module \
    share/kyr2/Config/Vessels/UMmu.cfg "share/kyr2/Scenarios/Kyr-2 station.events" \
    share/kyr2/Scenarios/Kyr-2/Service\ module.scn share/doc/kyr2sim/Kyr-2.md; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
if find "$prefix" -name '*Test*' -o -name '*Probe*' -o -name '*_tests*' | grep -q .; then
    fail "a test plug-in or test was installed: $(find "$prefix" -name '*Test*' -o -name '*Probe*')"
fi

cp "$data/Scenarios/Kyr-2/Service module.scn" "$work/service.scn"
log=$(kyr2sim run "$work/service.scn" --until 1) || fail "the installed kyr2sim failed: $log"
grep -qF "root $shown_data (the installation kyr2sim was installed with)" <<<"$log" ||
    fail "a scenario outside an installation did not run in the installed one: $log"
log=$(kyr2sim run "$data/Scenarios/Kyr-2 station.scn" \
    --events "$data/Scenarios/Kyr-2 station.events" --until 40 --save "$work/end.scn") ||
    fail "the station scenario failed in the installed program: $log"
grep -qF "EVA OK - Mironova Elena left the ship" <<<"$log" || fail "no EVA in the station's log: $log"

echo "the headless build installs as a program"
