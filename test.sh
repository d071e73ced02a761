#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests: ./test.sh [release|sanitize|fuzz]; the first two by default.
set -euo pipefail
cd "$(dirname "$0")"

# GoogleTest, and for the end-to-end test, which brings its own display and a sound server that only it uses.
mapfile -t packages <scripts/test-packages.txt
scripts/install-packages.sh "${packages[@]}"

for preset in ${1:-release sanitize}; do
    [[ $preset != fuzz ]] || scripts/install-packages.sh clang libclang-rt-14-dev
    scripts/build.sh "$preset" all -DBUILD_TESTING=ON
    ctest --preset "$preset" --parallel "$(nproc)"
done
