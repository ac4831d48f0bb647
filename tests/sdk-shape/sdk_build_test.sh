#!/usr/bin/env bash
# sdk_build_test.sh SOURCE_DIR CXX
# Builds the plug-ins the way an add-on author does for the simulator's Linux
# port (the linux-port preset), against a stand-in SDK folder (the interface
# header in its Linux shape, and a libOrbitersdk.a that holds
# GetModuleVersion), installs them
# into a simulator folder, packs the add-on archive, and holds both to the
# add-on's layout. First checks that an SDK folder with a missing piece, or
# the Windows SDK without Visual Studio, is refused with the piece named.
set -euo pipefail
source_dir=$1
cxx=$2
source "$(dirname "$0")/../support/script_test.sh"

# An SDK folder without the piece named by $2 stops the configuration with $3
# (looked for with the lines joined: cmake wraps a message that names a long
# path).
expect_refused() {
    local sdk=$1 missing=$2 message=$3 log
    if log=$(cmake -S "$source_dir" -B "$work/refused" -DORBITER_SDK_DIR="$sdk" 2>&1); then
        fail "a folder without $missing was taken as an SDK"
    fi
    tr -s ' \n' ' ' <<<"$log" | grep -qF "$message" || fail "without $missing the message was: $log"
    rm -rf "$work/refused"
}
sdk=$work/sdk
expect_refused "$sdk" "the folder itself" "is not a folder"
mkdir -p "$sdk/include" "$sdk/lib"
expect_refused "$sdk" "include/Orbitersdk.h" "holds no include/Orbitersdk.h"
printf '#define KYR2_SDK_SHAPE_LINUX\n#include "%s/host/include/Orbitersdk.h"\n' \
    "$source_dir" >"$sdk/include/Orbitersdk.h"
expect_refused "$sdk" "an SDK library" "holds no SDK library"
touch "$sdk/lib/Orbitersdk.lib"
expect_refused "$sdk" "lib/orbiter.lib" "has Orbitersdk.lib but no orbiter.lib"
touch "$sdk/lib/orbiter.lib"
expect_refused "$sdk" "Visual Studio" "is built with Visual Studio"
rm "$sdk/lib/Orbitersdk.lib" "$sdk/lib/orbiter.lib"

cat >"$work/sdk_library.cpp" <<'CPP'
extern "C" __attribute__((visibility("default"))) int GetModuleVersion() { return 1; }
CPP
"$cxx" -fPIC -c "$work/sdk_library.cpp" -o "$work/sdk_library.o"
ar rcs "$sdk/lib/libOrbitersdk.a" "$work/sdk_library.o"

# Configured through the preset an add-on author picks, which takes the SDK
# folder from the environment.
ORBITER_SDK_DIR=$sdk cmake -S "$source_dir" --preset linux-port -B "$work/build" \
    -DCMAKE_CXX_COMPILER="$cxx" >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
cmake --install "$work/build" --prefix "$work/simulator" >/dev/null

installed=$(cd "$work/simulator" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
(cd "$work/build" && cpack >/dev/null) || fail "cpack made no add-on archive"
archive=$work/build/Kyr-2-1.0.0-linux.zip
packed=$(cmake -E tar tf "$archive" | grep -v '/$' | LC_ALL=C sort)
expected=$(cd "$source_dir/addon" &&
    { find Config/Vessels/Kyr2_93 Meshes Doc -type f; echo Config/Vessels/Sulm.cfg;
      echo Doc/Kyr-2-LICENSE.txt;
      find Scenarios/Kyr-2 -type f;
      for m in Dravek TAV_L3 TAV_R1 KVRU Sulm; do echo "Modules/lib$m.so"; done; } | LC_ALL=C sort)
[ "$installed" = "$expected" ] ||
    fail "installed files differ from the add-on's: $(diff <(echo "$expected") <(echo "$installed"))"
[ "$packed" = "$expected" ] ||
    fail "the archive's files differ from the add-on's: $(diff <(echo "$expected") <(echo "$packed"))"

# Each module has its entry points, takes GetModuleVersion from the SDK's
# library and carries no load glue of the headless host.
for m in Dravek TAV_L3 TAV_R1 KVRU Sulm; do
    symbols=$(nm -D "$work/simulator/Modules/lib$m.so")
    for export in ovcInit ovcExit GetModuleVersion; do
        grep -qE " T $export\$" <<<"$symbols" || fail "lib$m.so does not export $export"
    done
    if grep -qE 'InitLib|kyr2host' <<<"$symbols"; then fail "lib$m.so carries the host's load glue"; fi
done
echo "the plug-ins build and install for the simulator's Linux port"
