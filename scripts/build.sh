#!/usr/bin/env bash
# Installs what the build needs, then builds a preset: scripts/build.sh PRESET TARGET [CMAKE-OPTION...]
# TARGET may name several targets, separated by spaces. JOBS limits how many compile at once.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh

scripts/install-packages.sh @scripts/build-packages.txt
CMAKE_BUILD_PARALLEL_LEVEL=$(job_count)
export CMAKE_BUILD_PARALLEL_LEVEL
read -ra targets <<<"$2"
step "Configuring the $1 build" cmake --preset "$1" "${@:3}"
step "Building ${targets[*]} ($1, $CMAKE_BUILD_PARALLEL_LEVEL jobs at once)" \
    cmake --build --preset "$1" --target "${targets[@]}"
