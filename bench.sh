#!/usr/bin/env bash
# Installs what is missing, builds and runs the benchmarks, and fails if a figure misses its target.
# Options go to Google Benchmark: ./bench.sh [--benchmark_filter=BuildScene]
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh libbenchmark-dev libgtest-dev libgmock-dev xvfb xauth
scripts/build.sh release plinkadoo-bench -DPLINKADOO_BENCHMARKS=ON

# Mixing is part of the app's cost. Where no sound server listens, the mixer plays into nothing, at the same pace.
if [[ -z ${PULSE_SERVER:-} && ! -S ${XDG_RUNTIME_DIR:-/run/user/$UID}/pulse/native ]]; then
    export ALSOFT_DRIVERS=wave ALSOFT_CONF=$PWD/build/nowhere.conf
    printf '[wave]\nfile = /dev/null\n' >"$ALSOFT_CONF"
fi

# On this screen the window opens at 640 x 960.
display=(xvfb-run --auto-servernum --server-args="-screen 0 1024x1152x24 -noreset")
[[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] || display=()
"${display[@]}" build/release/plinkadoo-bench "$@"
