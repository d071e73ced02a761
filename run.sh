#!/usr/bin/env bash
# Installs what is missing, builds the app and opens it: ./run.sh [apple|google|amazon|samsung|nook|windows|other]
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release plinkadoo -DBUILD_TESTING=OFF -DPLINKADOO_STORE="${1:-google}"
exec build/release/plinkadoo
