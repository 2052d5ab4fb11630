#!/usr/bin/env bash
# Every recorded run and every proof plays exactly as it always has: the trace, the last frame
# and the frame at tick 1500 have the digests written down in tests/replays/spuren.sha256.
# A change to the game's rules or arithmetic shows here; if it is meant, write the new digests
# with: SPUREN_NEU=1 tests/spuren.sh build/plimmjagd .
# Usage: spuren.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
liste="$quelle/tests/replays/spuren.sha256"
: >"$tmp/neu"
for lauf in "$quelle"/tests/replays/*.txt "$quelle"/assets/levels/*.gewinn.txt; do
  name="$(basename "$lauf" .txt)"
  timeout 120 "$exe" --headless --replay "$lauf" --seed 1 --trace "$tmp/spur" --screenshot "$tmp/ende.png" \
    >/dev/null 2>"$tmp/err" || { echo "FEHLER: $name endet mit Fehler: $(cat "$tmp/err")"; exit 1; }
  timeout 120 "$exe" --headless --replay "$lauf" --seed 1 --ticks 1500 --screenshot "$tmp/mitte.png" \
    >/dev/null 2>"$tmp/err" || { echo "FEHLER: $name (1500 Takte) endet mit Fehler: $(cat "$tmp/err")"; exit 1; }
  for teil in spur ende.png mitte.png; do
    echo "$(sha256sum <"$tmp/$teil" | cut -d' ' -f1)  $name/$teil" >>"$tmp/neu"
  done
done
if [ "${SPUREN_NEU:-0}" = 1 ]; then
  cp "$tmp/neu" "$liste"
  echo "neu geschrieben: $liste"
  exit 0
fi
if ! diff -u "$liste" "$tmp/neu"; then
  echo "FEHLER: ein Lauf spielt anders als zuvor (oben die Unterschiede)"
  exit 1
fi
echo "Alle Läufe wie zuvor."
