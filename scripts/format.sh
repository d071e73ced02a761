#!/usr/bin/env bash
# Formats the C++ sources. With --check, changes nothing and fails if any needs it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-format
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format "${mode[@]}"
