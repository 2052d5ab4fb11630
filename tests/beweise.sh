#!/usr/bin/env bash
# Proofs beside a level: --check replays them headless. A proof that wins is reported, a proof
# of an older level text is a warning, a proof that does not win fails the check.
# Usage: beweise.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
ordner="$(dirname "$exe")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() {
  echo "FEHLER: $*"
  fehler=1
}
pruefe() {
  "$exe" --check "$@" >"$tmp/aus" 2>"$tmp/err"
  status=$?
}

# Every shipped level comes with its proof, and the proof wins.
for level in Map101 Map1 Map2; do
  [ -f "$ordner/$level.gewinn.txt" ] || falsch "$level.gewinn.txt liegt nicht neben $level.txt"
  pruefe "$ordner/$level.txt"
  [ "$status" = 0 ] || falsch "$level: --check endet mit $status: $(cat "$tmp/aus")"
  grep -qx "$ordner/$level.txt: gewinnbar (Beweis: $level.gewinn.txt)" "$tmp/aus" ||
    falsch "$level: kein gültiger Beweis: $(cat "$tmp/aus")"
done

# A changed level: the proof is stale, the check says so and still passes.
mkdir "$tmp/alt"
sed '2s/^1,100,/1,110,/' "$ordner/Map101.txt" >"$tmp/alt/Map101.txt"
cp "$ordner/Map101.gewinn.txt" "$tmp/alt/"
cmp -s "$tmp/alt/Map101.txt" "$ordner/Map101.txt" && falsch "der geänderte Level ist gleich geblieben"
pruefe "$tmp/alt/Map101.txt"
[ "$status" = 0 ] || falsch "veralteter Beweis: --check endet mit $status"
grep -q "Warnung: der Level wurde seit dem Beweis Map101.gewinn.txt geändert" "$tmp/aus" ||
  falsch "veralteter Beweis nicht gemeldet: $(cat "$tmp/aus")"
grep -q "gewinnbar" "$tmp/aus" && falsch "ein veralteter Beweis gilt als gewinnbar"

# The same level text, but the recording loses: the proof no longer wins, the check fails.
mkdir "$tmp/verliert"
cp "$ordner/Map101.txt" "$tmp/verliert/"
summe="$(sed -n 's/^level Map101.txt //p' "$ordner/Map101.gewinn.txt")"
{
  echo "plimmjagd-replay 1"
  echo "saat 7"
  echo "level Map101.txt $summe"
  grep -v -e '^plimmjagd-replay' -e '^#' "$quelle/tests/replays/verliert_Map101.txt"
} >"$tmp/verliert/Map101.gewinn.txt"
pruefe "$tmp/verliert/Map101.txt"
[ "$status" = 1 ] || falsch "verlierender Beweis: --check endet mit $status"
grep -q "Fehler: der Beweis Map101.gewinn.txt gewinnt den Level nicht mehr" "$tmp/aus" ||
  falsch "verlierender Beweis nicht gemeldet: $(cat "$tmp/aus")"

[ "$fehler" = 0 ] && echo "Beweise: gültig, veraltet und verlierend richtig gemeldet"
exit $fehler
