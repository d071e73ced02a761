#!/usr/bin/env bash
# Installs what is missing, builds the app and the simulator, and opens the app:
# ./run.sh [apple|google|amazon|samsung|nook|windows|other]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/steps.sh

scripts/build.sh release "plinkadoo plinkadoo-sim" -DBUILD_TESTING=OFF -DPLINKADOO_STORE="${1:-google}"
echo "Opening build/release/plinkadoo"
exec build/release/plinkadoo
