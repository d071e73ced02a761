#!/usr/bin/env bash
# Puts ALSA's plugin for JACK, through which the end-to-end test's app reaches its sound server, in build/alsa-jack/.
# It is taken out of Debian's package of ALSA's plugins without installing that, since the package's other plugins
# bring video codec libraries; the plugin itself needs only ALSA and JACK's library.
set -euo pipefail
cd "$(dirname "$0")/.."

plugin=$PWD/build/alsa-jack/libasound_module_pcm_jack.so
[[ ! -e $plugin ]] || exit 0
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# apt's lists may be empty where nothing had to be installed.
if ! (cd "$folder" && apt-get download libasound2-plugins); then
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    (cd "$folder" && apt-get download libasound2-plugins)
fi
dpkg-deb --extract "$folder"/libasound2-plugins_*.deb "$folder/package"
mkdir -p "$(dirname "$plugin")"
cp "$(find "$folder/package" -name "$(basename "$plugin")")" "$plugin"
