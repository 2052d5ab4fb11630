#!/usr/bin/env bash
# Files from strangers: each bad file gives a German message and exit status 1 within seconds,
# with memory capped; nothing aborts, hangs or shows a file it was not asked to read.
# Usage: fremddateien.sh PLIMMJAGD QUELLORDNER (ZEIGE=1 prints every message)
set -u
exe="$1"
ordner="$(cd "$(dirname "$exe")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0

# A game folder of its own, so pictures can be added beside the shipped ones.
spiel="$tmp/spiel"
mkdir -p "$spiel/bilder"
cp "$exe" "$spiel/plimmjagd"
for b in "$ordner"/bilder/*; do ln -s "$b" "$spiel/bilder/"; done
cp "$ordner/Map1.txt" "$spiel/"
ln -s "$ordner/sounds" "$spiel/sounds"
exe="$spiel/plimmjagd"
d="$tmp/d"
mkdir "$d"

# Recordings: 255 MB of "0" lines (sparse past the first 10 MB), and 10 MB of them.
{ echo "plimmjagd-replay 1"; yes 0 | head -c 10M; } >"$d/nullen10.txt"
cp "$d/nullen10.txt" "$d/nullen255.txt"
truncate -s 255M "$d/nullen255.txt"
# Levels: 255 MB of empty lines (sparse), 15 MB of them.
truncate -s 255M "$d/leer255.txt"
head -c 15M /dev/zero | tr '\0' '\n' >"$d/leer15.txt"
# A level that asks for more records than allowed.
printf '300000\nhg_wiese\n' >"$d/viele.txt"
mkfifo "$d/fifo.txt"
mkdir "$d/ordner.txt"

# Forty RLE8 pictures of 16384 × 1024 in 60 bytes each, all named by one level.
python3 - "$spiel/bilder" "$d/riesen.txt" <<'PY'
import struct, sys
bilder, level = sys.argv[1], sys.argv[2]
kopf = struct.pack('<IiiHHIIiiII', 40, 16384, 1024, 1, 8, 1, 0, 0, 0, 1, 0)
daten = kopf + b'\0\0\0\0' + b'\x00\x01'
bmp = b'BM' + struct.pack('<IHHI', 14 + len(daten), 0, 0, 14 + 40 + 4) + daten
zeilen = []
for i in range(40):
    for teil in ('', '_n'):
        open(f'{bilder}/riese{i}{teil}.bmp', 'wb').write(bmp)
    zeilen.append(f'1,{100 + i * 50},170,40,1,92,1,0,false,riese{i},')
open(level, 'w').write(f'{len(zeilen)}\n' + '\n'.join(zeilen) + '\nhg_wiese\n')
PY
# Picture names that lead out of bilder/.
printf '1\n1,100,170,40,1,92,1,0,false,../../spiel/bilder/start,\nhg_wiese\n' >"$d/hinaus.txt"
printf '1\n1,100,170,40,1,92,1,0,false,/proc/self/root%s/start,\nhg_wiese\n' "$spiel/bilder" >"$d/absolut.txt"
# A FIFO as picture.
mkfifo "$spiel/bilder/rohr.bmp"
printf '1\n1,100,170,40,1,92,1,0,false,rohr,\nhg_wiese\n' >"$d/rohrbild.txt"

# A proof of 999999999990 ms with the right checksum.
cp "$ordner/Map1.txt" "$d/Beweis.txt"
summe=$(python3 -c '
import sys
h = 14695981039346656037
for c in open(sys.argv[1], "rb").read():
    h = ((h ^ c) * 1099511628211) % 2**64
print(f"{h:016x}")' "$d/Beweis.txt")
printf 'plimmjagd-replay 1\nlevel Beweis.txt %s\n999999999990\n' "$summe" >"$d/Beweis.gewinn.txt"
# Proofs that answer the info sequence's number box with 2,000,000,000, with pauses of 0 and 1 ms.
for pause in 0 1; do
  cp "$d/Beweis.txt" "$d/Info$pause.txt"
  {
    printf 'plimmjagd-replay 1\nlevel Info%s.txt %s\n20 Escape\n20\nklick 200 175\n' "$pause" "$summe"
    for _ in 1 2 3 4 5 6 7; do printf 'meldung\nok\n'; done
    printf 'eingabe\nantwort 2000000000\neingabe\nantwort %s\n20\n' "$pause"
  } >"$d/Info$pause.gewinn.txt"
done
# Recordings whose level line names a file elsewhere.
printf 'plimmjagd-replay 1\nlevel /etc/passwd 0000000000000000\n10\n' >"$d/passwd.txt"

# name | expected words in the message | arguments
faelle=(
  "Aufzeichnung 255 MB|zu groß|--check $d/nullen255.txt"
  "Aufzeichnung 255 MB abgespielt|zu groß|--headless --level $spiel/Map1.txt --replay $d/nullen255.txt"
  "Aufzeichnung 10 MB Zeilen|Zeilen|--headless --level $spiel/Map1.txt --replay $d/nullen10.txt"
  "Level 255 MB|zu groß|--check $d/leer255.txt"
  "Level 255 MB ohne Fenster|zu groß|--headless --ticks 10 --level $d/leer255.txt"
  "Level 15 MB Leerzeilen|Zeilen|--check $d/leer15.txt"
  "zu viele Datensätze|Datensätze|--check $d/viele.txt"
  "vierzig Riesenbilder|Bildpunkte|--check $d/riesen.txt"
  "Bildname mit ..|Bildname|--check $d/hinaus.txt"
  "Bildname absolut|Bildname|--check $d/absolut.txt"
  "FIFO als Bild|keine gewöhnliche Datei|--check $d/rohrbild.txt"
  "FIFO als Level|keine gewöhnliche Datei|--check $d/fifo.txt"
  "FIFO als Level ohne Fenster|keine gewöhnliche Datei|--headless --ticks 10 --level $d/fifo.txt"
  "FIFO als Aufzeichnung|keine gewöhnliche Datei|--headless --level $spiel/Map1.txt --replay $d/fifo.txt"
  "Ordner als Level|Ordner|--check $d/ordner.txt"
  "Gerät als Level|keine gewöhnliche Datei|--check /dev/zero"
  "Beweis ohne Ende|Stunden|--check $d/Beweis.txt"
  "Info bis 2000000000 ohne Pause|Stunden|--check $d/Info0.txt"
  "Info bis 2000000000, Pause 1 ms|Stunden|--check $d/Info1.txt"
  "Info bis 2000000000 abgespielt|Stunden|--headless --level $d/Info0.txt --replay $d/Info0.gewinn.txt"
  "Level außerhalb: /etc/passwd|nicht gelesen|--check $d/passwd.txt"
)

# Memory capped at 4 GB, as a careful user would; a sanitizer build reserves terabytes of address
# space for its shadow memory and cannot start under a cap, so it runs with its own allocator limits.
grenze=4000000
if ldd "$exe" 2>/dev/null | grep -q 'libasan'; then grenze=unlimited; fi
for fall in "${faelle[@]}"; do
  IFS='|' read -r name erwartet argumente <<<"$fall"
  # shellcheck disable=SC2086
  (ulimit -v "$grenze" && exec timeout -k 5 20 "$exe" $argumente) >"$tmp/aus" 2>&1 </dev/null
  status=$?
  [ -n "${ZEIGE:-}" ] && { echo "== $name"; head -c 300 "$tmp/aus"; }
  if [ "$status" -ne 1 ]; then
    echo "FEHLER: $name: Status $status statt 1 ($(head -c 400 "$tmp/aus"))"
    fehler=1
  elif ! grep -q -- "$erwartet" "$tmp/aus"; then
    echo "FEHLER: $name: Meldung ohne \"$erwartet\": $(head -c 400 "$tmp/aus")"
    fehler=1
  elif grep -q "root:" "$tmp/aus"; then
    echo "FEHLER: $name: die Meldung zeigt eine fremde Datei: $(head -c 400 "$tmp/aus")"
    fehler=1
  fi
done
exit "$fehler"
