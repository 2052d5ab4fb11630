#!/usr/bin/env bash
# Installs the Debian packages the game needs (only the missing ones) and configures the build.
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(build-essential cmake ninja-build pkg-config clang clang-tidy libclang-rt-14-dev
        qt6-base-dev libxcb1-dev libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont zlib1g-dev
        libgtest-dev libgmock-dev libbenchmark-dev python3
        desktop-file-utils appstream groff-base dpkg-dev
        qt6-l10n-tools qt6-tools-dev qt6-translations-l10n lintian xz-utils
        git debhelper)
if [ "${MIT_XVFB:-0}" = 1 ]; then pakete+=(xvfb xdotool x11-apps x11-utils); fi
# The web build (scripts/web.sh) and its browser test.
if [ "${MIT_WEB:-0}" = 1 ]; then pakete+=(emscripten node-acorn chromium fluidsynth vorbis-tools); fi

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere fehlende Pakete: ${fehlend[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
