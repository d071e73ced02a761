#!/usr/bin/env bash
# Installs what is missing, builds the app and makes its Debian package in build/release:
# scripts/package.sh [apple|google|amazon|samsung|nook|windows|other]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh

# cpack picks out the programs with `file`, and asks dpkg-shlibdeps which packages hold the libraries that they link.
scripts/install-packages.sh @scripts/build-packages.txt file dpkg-dev
scripts/build.sh release plinkadoo -DBUILD_TESTING=OFF -DPLINKADOO_STORE="${1:-google}"
step "Making the Debian package" cpack --config build/release/CPackConfig.cmake -B build/release -G DEB
sed -n "s|^CPack: - package: $PWD/\(.*\) generated\.$|Made \1|p" "$PLINKADOO_LOG"
