#!/usr/bin/env bash
# The web page (scripts/web.sh) in headless Chromium against the desktop program: traces of
# every recording and proof, the first frame, levels by link, the page's size.
# Usage: web.sh PLIMMJAGD QUELLORDNER [SEITENORDNER]  (default: QUELLORDNER/build-web/seite)
set -u
exe="$1"
quelle="$2"
seite="${3:-$quelle/build-web/seite}"
for n in plimmjagd.js plimmjagd.wasm plimmjagd.data index.html; do
  [ -f "$seite/$n" ] || { echo "FEHLER: $seite/$n fehlt (erst ./scripts/web.sh --nur-bauen)"; exit 1; }
done
command -v chromium >/dev/null || { echo "FEHLER: chromium fehlt (MIT_WEB=1 scripts/setup.sh)"; exit 1; }
exec python3 "$quelle/tests/hilfe/webseite.py" "$exe" "$quelle" "$seite"
