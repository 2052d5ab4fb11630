#!/usr/bin/env bash
# Builds Plimmjagd for the browser (Emscripten from Debian) into build-web/ and serves the page
# on http://127.0.0.1:8000/. --nur-bauen builds without serving.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "" | --nur-bauen) ;;
  *) echo "Aufruf: $0 [--nur-bauen]" >&2; exit 2 ;;
esac

MIT_WEB=1 ./scripts/setup.sh
# Debian's emscripten wants Debian's acorn; another node (e.g. a newer one) does not look there.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

if [ ! -f build-web/build.ninja ]; then
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLIMM_WEB=ON
fi
ninja -C build-web -j2

if [ "${1:-}" = "--nur-bauen" ]; then exit 0; fi
echo "Plimmjagd im Browser: http://127.0.0.1:8000/"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/seite
