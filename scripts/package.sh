#!/usr/bin/env bash
# Installs what is missing, builds the app and makes its Debian package in build/release:
# scripts/package.sh [apple|google|amazon|samsung|nook|windows|other]
set -euo pipefail
cd "$(dirname "$0")/.."

# cpack asks dpkg-shlibdeps which packages hold the libraries that the program links.
scripts/install-packages.sh dpkg-dev
scripts/build.sh release plinkadoo -DBUILD_TESTING=OFF -DPLINKADOO_STORE="${1:-google}"
cd build/release
cpack -G DEB
