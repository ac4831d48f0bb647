#!/usr/bin/env bash
# package_test.sh BUILD_DIR VERSION
# Packs the headless build as a Debian package and holds it to what
# packagers expect: lintian finds no error and no warning (skipped, and said
# so, without lintian), the program's own files below /usr/lib/kyr2 and none
# below /usr/share, no test plug-in, a copyright file, a changelog whose
# latest entry is VERSION, a manual page of every option --help names, and
# the manual of VERSION. Then runs the station from the package's tree, as
# the installed kyr2sim finds it.
set -euo pipefail
build=$1
version=$2
source "$(dirname "$0")/../support/script_test.sh"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack made no Debian package"
package=$work/package/kyr2sim_${version}_amd64.deb
[ -f "$package" ] || fail "no $(basename "$package"): $(ls "$work/package")"
packed=$(dpkg-deb -c "$package" | awk '{print $6}')
for file in ./usr/bin/kyr2sim ./usr/lib/kyr2/host/libkyr2host.so ./usr/lib/kyr2/Modules/Dravek.so \
    ./usr/lib/kyr2/Modules/UMmu.so ./usr/share/kyr2/Modules ./usr/share/doc/kyr2sim/copyright \
    ./usr/share/doc/kyr2sim/changelog.gz ./usr/share/doc/kyr2sim/Kyr-2.md \
    ./usr/share/man/man1/kyr2sim.1.gz; do
    grep -qxF "$file" <<<"$packed" || fail "the package lacks $file"
done
if grep -qE 'Test|Probe' <<<"$packed"; then fail "the package holds a test plug-in"; fi
if grep -E '^\./usr/share/.*\.so$' <<<"$packed"; then fail "a shared library below /usr/share"; fi

if command -v lintian >/dev/null; then
    findings=$(lintian "$package" 2>&1 | grep -E '^[EW]: ' || true)
    [ -z "$findings" ] || fail "lintian: $findings"
else
    echo "lintian: skipped, not installed (apt-get install lintian)"
fi

tree=$work/tree
dpkg-deb -x "$package" "$tree"
docs=$tree/usr/share/doc/kyr2sim
[ "$(zcat "$docs/changelog.gz" | head -1)" = "kyr2sim ($version) unstable; urgency=medium" ] ||
    fail "the changelog's latest entry is not $version: $(zcat "$docs/changelog.gz" | head -1)"
grep -qxF "Version $version." "$docs/Kyr-2.md" || fail "the manual does not say Version $version."
grep -qF "Permission is hereby granted" "$docs/copyright" || fail "the copyright file holds no license"
kyr2sim=$tree/usr/bin/kyr2sim
manual=$(zcat "$tree/usr/share/man/man1/kyr2sim.1.gz" | sed 's/\\-/-/g')
for option in $("$kyr2sim" --help | grep -oE -- '--[a-z]+' | sort -u); do
    grep -qF -- "$option" <<<"$manual" || fail "the manual page does not name $option"
done
grep -qF "kyr2sim $version" <<<"$manual" || fail "the manual page is not of kyr2sim $version"

data=$tree/usr/share/kyr2
log=$("$kyr2sim" run "$data/Scenarios/Kyr-2 station.scn" \
    --events "$data/Scenarios/Kyr-2 station.events" --until 40 --save "$work/end.scn") ||
    fail "the station scenario failed in the package's tree: $log"
grep -qF "EVA OK - Mironova Elena left the ship" <<<"$log" || fail "no EVA in the station's log: $log"
cp "$data/Scenarios/Kyr-2/Service module.scn" "$work/service.scn"
log=$("$kyr2sim" run "$work/service.scn" --until 1) || fail "kyr2sim failed: $log"
grep -qF "root $data (the installation kyr2sim was installed with)" <<<"$log" ||
    fail "a scenario outside an installation did not run in the package's: $log"
echo "the headless build packs as a Debian package"
