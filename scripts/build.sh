#!/usr/bin/env bash
# Installs what the build needs, then builds a preset: scripts/build.sh PRESET TARGET [CMAKE-OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t packages <scripts/build-packages.txt
scripts/install-packages.sh "${packages[@]}"
cmake --preset "$1" --log-level=WARNING "${@:3}"
cmake --build --preset "$1" --target "$2"
