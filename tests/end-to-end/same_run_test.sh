#!/usr/bin/env bash
# same_run_test.sh LINUX_BUILD WINDOWS_BUILD EMULATOR
# The station scenario run with its events by the Linux and the Windows
# build, each in a copy of its own installation folder laid out alike: the
# logs, the saved scenarios and the motion plots are the same but for line
# ends and for the folder each run took place in, which the log names the way
# its system spells it (the Windows build run through EMULATOR, wine, whose
# drive Z: is /), and for the working folder of each run's own, which each
# system makes where it keeps a user's state and fills its own way. The plot
# tests read the Linux plot; the Windows one is held to it here. The trace
# is not compared: its shortest-form states show the last bit of the
# systems' sine and cosine, which differ in about one value in five hundred
# (neither is correctly rounded throughout), where the station's save and
# plot, with fewer digits, come out the same.
set -euo pipefail
linux=$1
windows=$2
emulator=$3
source "$(dirname "$0")/../support/script_test.sh"

[ -x "$linux/host/cli/kyr2sim" ] ||
    fail "no Linux build in $linux: build it first (make build), or name it with -DKYR2_LINUX_BUILD"
arguments=(run "root/Scenarios/Kyr-2 station.scn" --events "root/Scenarios/Kyr-2 station.events"
    --until 200 --save end.scn --plot end.svg)
mkdir "$work/linux" "$work/windows"
cp -r "$linux/root" "$work/linux/root"
cp -r "$windows/root" "$work/windows/root"
(cd "$work/linux" && "$linux/host/cli/kyr2sim" "${arguments[@]}" >log) || fail "the Linux run failed"
(cd "$work/windows" && "$emulator" "$windows/bin/kyr2sim.exe" "${arguments[@]}" >log) ||
    fail "the Windows run failed"

# The run's folder as @, and the path that follows it with / between names;
# the line that names the working folder as it begins.
windows_folder=Z:${work//\//\\}\\windows
working_folder='s/^( *0\.000  working folder ).*$/\1@work/'
sed -E -e "s|$work/linux|@|g" -e "$working_folder" "$work/linux/log" >"$work/linux.log"
tr -d '\r' <"$work/windows/log" | sed -E "$working_folder" | folder=$windows_folder awk '{
    folder = ENVIRON["folder"]
    at = index($0, folder)
    if (at > 0) {
        rest = substr($0, at + length(folder))
        gsub(/\\/, "/", rest)
        $0 = substr($0, 1, at - 1) "@" rest
    }
    print
}' >"$work/windows.log"
grep -q '^ *0\.000  root @/root ' "$work/linux.log" ||
    fail "the log does not name the run's root: $(head -1 "$work/linux.log")"
diff -u "$work/linux.log" "$work/windows.log" || fail "the logs differ"
for output in end.scn end.svg; do
    tr -d '\r' <"$work/windows/$output" | cmp - "$work/linux/$output" || fail "the files $output differ"
done
echo "the Linux and the Windows build run the station alike"
