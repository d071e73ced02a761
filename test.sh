#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests: ./test.sh [release|sanitize]; both by default.
set -euo pipefail
cd "$(dirname "$0")"

# For the end-to-end test, which brings its own display and sound server.
scripts/install-packages.sh python3 python3-numpy python3-pil python3-xlib xvfb xdotool pulseaudio pulseaudio-utils

for preset in ${1:-release sanitize}; do
    scripts/build.sh "$preset" all
    ctest --preset "$preset" --parallel "$(nproc)"
done
