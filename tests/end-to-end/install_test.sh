#!/usr/bin/env bash
# install_test.sh BUILD_DIR [EMULATOR]
# Installs the headless build into a private prefix as a developer would,
# runs the installed kyr2sim from there (a scenario outside any installation
# runs in the installed share/kyr2; the station scenario with its events in
# its own), and packs the Debian package, holding both to the program's
# layout: no test plug-in, no test. A Windows build names its EMULATOR
# (wine), which runs the installed kyr2sim.exe; a Debian package holds a
# Linux program, so a Windows build is not packed.
set -euo pipefail
build=$1
emulator=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
data=$prefix/share/kyr2
if [ -n "$emulator" ]; then
    program=(bin/kyr2sim.exe bin/libkyr2host.dll) module=dll
    # The program names its folders as Windows does: wine's drive Z: is /.
    shown_data=Z:${data//\//\\}
else
    program=(bin/kyr2sim lib/libkyr2host.so) module=so
    shown_data=$data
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

if [ -n "$emulator" ]; then
    echo "the headless build installs as a Windows program"
    exit 0
fi
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack made no Debian package"
packed=$(dpkg-deb -c "$work/package"/kyr2sim_*.deb | awk '{print $NF}')
for file in ./usr/bin/kyr2sim ./usr/lib/libkyr2host.so ./usr/share/kyr2/Modules/Dravek.so; do
    grep -qxF "$file" <<<"$packed" || fail "the package lacks $file"
done
if grep -qE 'Test|Probe' <<<"$packed"; then fail "the package holds a test plug-in"; fi
echo "the headless build installs and packs as a program"
