#!/usr/bin/env bash
# Proofs beside a level: --check replays them headless. A proof that wins is reported, a proof
# of an older level text that still wins is a warning, a proof that does not win fails the check.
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

# A changed level: the old proof is played on it. A plimm far off the way is harmless: still
# winnable by its proof, a warning, and the check passes; yet it is no proof of this text.
mkdir "$tmp/alt"
python3 - "$ordner/Map101.txt" "$tmp/alt/Map101.txt" <<'PY'
import sys
zeilen = open(sys.argv[1], encoding='utf-8').read().split('\n')
zeilen.insert(int(zeilen[0]) + 1, '3,90000,90,24,1,24,1,1,false,plimm,')
zeilen[0] = str(int(zeilen[0]) + 1)
open(sys.argv[2], 'w', encoding='utf-8').write('\n'.join(zeilen))
PY
cp "$ordner/Map101.gewinn.txt" "$tmp/alt/"
pruefe "$tmp/alt/Map101.txt"
[ "$status" = 0 ] || falsch "harmlos geänderter Level: --check endet mit $status: $(cat "$tmp/aus")"
grep -q "Warnung: noch gewinnbar durch seinen Beweis Map101.gewinn.txt (der Level wurde seitdem geändert" "$tmp/aus" ||
  falsch "veralteter Beweis nicht gemeldet: $(cat "$tmp/aus")"
grep -q "gewinnbar (Beweis" "$tmp/aus" && falsch "ein veralteter Beweis gilt als Beweis dieses Levels"

# The start moved by 10 px: the shipped proof (without the world's checksums) no longer wins it.
mkdir "$tmp/verschoben"
sed '2s/^1,100,/1,110,/' "$ordner/Map101.txt" >"$tmp/verschoben/Map101.txt"
cp "$ordner/Map101.gewinn.txt" "$tmp/verschoben/"
cmp -s "$tmp/verschoben/Map101.txt" "$ordner/Map101.txt" && falsch "der geänderte Level ist gleich geblieben"
pruefe "$tmp/verschoben/Map101.txt"
[ "$status" = 1 ] || falsch "gebrochener Beweis: --check endet mit $status"
grep -q "Fehler: der Beweis Map101.gewinn.txt gewinnt den Level nicht mehr (er enthält keine Stände der Welt" \
  "$tmp/aus" || falsch "gebrochener Beweis nicht gemeldet: $(cat "$tmp/aus")"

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
