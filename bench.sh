#!/usr/bin/env bash
# Installs what is missing, builds and runs the benchmarks, and fails if a figure misses its target.
# Options go to Google Benchmark: ./bench.sh [--benchmark_filter=BuildScene]
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh libbenchmark-dev xvfb xauth pulseaudio pulseaudio-utils
scripts/build.sh release plinkadoo-bench -DPLINKADOO_BENCHMARKS=ON

# Mixing is part of the app's cost, so a machine without sound gets a speaker that plays to nowhere.
if ! pactl info &>/dev/null; then
    sound=$(mktemp -d)
    HOME=$sound XDG_RUNTIME_DIR=$sound pulseaudio -n --exit-idle-time=-1 --load="module-null-sink norewinds=1" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$sound/socket" 2>/dev/null &
    server=$!
    trap 'kill $server; wait; rm -r "$sound"' EXIT
    export PULSE_SERVER=unix:$sound/socket
    until pactl info &>/dev/null; do
        kill -0 $server
        sleep 0.1
    done
fi

# On this screen the window opens at 640 x 960.
display=(xvfb-run --auto-servernum --server-args="-screen 0 1024x1152x24 -noreset")
[[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] || display=()
"${display[@]}" build/release/plinkadoo-bench "$@"
