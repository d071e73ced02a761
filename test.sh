#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests: ./test.sh [release|sanitize|fuzz]; the first two by default.
# JOBS limits how many compile or run at once; by default, as many as the cores that this may use.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/steps.sh

read -ra presets <<<"${1:-release sanitize}"
# GoogleTest, and for the end-to-end test, which brings its own display and a sound server that only it uses.
packages=(@scripts/build-packages.txt @scripts/test-packages.txt)
[[ " ${presets[*]} " != *" fuzz "* ]] || packages+=(clang libclang-rt-14-dev)
scripts/install-packages.sh "${packages[@]}"
step "Taking ALSA's plugin for JACK out of its package" scripts/alsa-jack-plugin.sh

# "194 tests passed", or "3 of 194 tests failed", from the line in which ctest sums up.
counted() {
    awk '/% tests passed, [0-9]+ tests failed out of [0-9]+$/ { failed = $4; total = $NF }
        END { if (total) print(failed ? failed " of " total " tests failed" : total " tests passed") }'
}

for preset in "${presets[@]}"; do
    scripts/build.sh "$preset" all -DBUILD_TESTING=ON
    step --told-by counted "Testing the $preset build ($(job_count) at once)" \
        ctest --preset "$preset" --parallel "$(job_count)"
done
