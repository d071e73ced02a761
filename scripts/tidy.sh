#!/usr/bin/env bash
# Runs clang-tidy over the app's sources.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/steps.sh

scripts/install-packages.sh clang-tidy
scripts/build.sh release plinkadoo
find src -name '*.cpp' -print0 | xargs -0 -n 1 -P "$(job_count)" clang-tidy -p build/release --quiet
