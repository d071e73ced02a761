#!/usr/bin/env bash
# The simulator runs from any folder, and refuses a bad option with a message and status 2.
set -u
simulator=$1
cd /

"$simulator" --scene phoneb --store nook --screen 320x480 --platform ios --microphone none <<<stats | grep -q '"done"' ||
    exit 1

for bad in "--scene nowhere" "--store corner" "--screen 0x10" "--screen big" "--seed -1" "--platform toaster" \
    "--microphone /dev/null" "--loud"; do
    # shellcheck disable=SC2086
    message=$("$simulator" $bad 2>&1 >/dev/null </dev/null)
    status=$?
    [[ $status == 2 && -n $message ]] || { echo "$bad gave status $status: $message"; exit 1; }
done
