#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing, and says which: scripts/install-packages.sh NAME...
# A name @FILE stands for the packages that the file lists, one a line. Name all that a command needs in one call, so
# that without sudo one message says all that is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh

wanted=()
for name in "$@"; do
    if [[ $name == @* ]]; then mapfile -t -O "${#wanted[@]}" wanted <"${name#@}"; else wanted+=("$name"); fi
done
missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done
((${#missing[@]})) || exit 0

# Where sudo is missing or refuses (its own line says why), one message says all that is missing and what to run.
as_root=()
if ((EUID != 0)); then
    as_root=(sudo)
    # Asked here, where the terminal shows the question, and only once: the steps below find sudo's answer kept.
    if ! command -v sudo >/dev/null || ! sudo --validate; then
        why="sudo cannot install them for you"
        command -v sudo >/dev/null || why="there is no sudo to install them"
        echo "These packages are missing, and $why: ${missing[*]}" >&2
        echo "As root (su -), run: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
fi

install() {
    "${as_root[@]}" apt-get update &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
}
step "Installing ${missing[*]}" install "${missing[@]}"
