#!/usr/bin/env bash
# Installs what is missing, builds and runs the benchmarks, and fails if a figure misses its target. It says what it
# measures as it goes, ends with the figures and a line that sums them up, and takes about seven minutes once built.
# The app runs full screen on a display of its own, without a graphics card, at 1920 x 1080 unless SCREEN names
# another size: SCREEN=2560x1440 ./bench.sh. The targets are set for 1920 x 1080.
# The programs that are compared run on one core, the last that this may use, unless BENCH_CORE names another.
# Options go to Google Benchmark: ./bench.sh [--benchmark_filter=Screen/]. Its own tables go to the log.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/steps.sh

scripts/install-packages.sh @scripts/build-packages.txt libbenchmark-dev libgtest-dev libgmock-dev xvfb xauth
scripts/build.sh release plinkadoo-bench -DPLINKADOO_BENCHMARKS=ON

# Mixing is part of the app's cost. Where no sound server listens, the mixer plays into nothing, at the same pace.
if [[ -z ${PULSE_SERVER:-} && ! -S ${XDG_RUNTIME_DIR:-/run/user/$UID}/pulse/native ]]; then
    export ALSOFT_DRIVERS=wave ALSOFT_CONF=$PWD/build/nowhere.conf
    printf '[wave]\nfile = /dev/null\n' >"$ALSOFT_CONF"
fi

xvfb-run --auto-servernum --server-args="-screen 0 ${SCREEN:-1920x1080}x24 -noreset" \
    build/release/plinkadoo-bench --tables="$PLINKADOO_LOG" "$@"
