#!/usr/bin/env bash
# Costs that multiply: files each inside every size budget whose product asked for minutes or
# gigabytes. Each one ends in seconds of CPU time, memory capped, with the exit status given and
# a message saying why (a budget reached names file and line).
# Usage: angriffe_kosten.sh PLIMMJAGD QUELLORDNER (ZEIGE=1 prints every message and time)
set -u
exe="$1"
ordner="$(cd "$(dirname "$exe")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0

# A game folder of its own, so levels and pictures can be added beside the shipped ones.
spiel="$tmp/spiel"
mkdir -p "$spiel/bilder"
cp "$exe" "$spiel/plimmjagd"
for b in "$ordner"/bilder/*; do ln -s "$b" "$spiel/bilder/"; done
cp "$ordner/Map1.txt" "$spiel/"
ln -s "$ordner/sounds" "$spiel/sounds"
exe="$spiel/plimmjagd"
d="$tmp/d"
mkdir "$d"

python3 - "$spiel" "$d" <<'PY'
import os, struct, sys
spiel, d = sys.argv[1], sys.argv[2]

def summe(pfad):
    h = 14695981039346656037
    for c in open(pfad, 'rb').read():
        h = ((h ^ c) * 1099511628211) % 2**64
    return f'{h:016x}'

def level(pfad, saetze, hg='hg_wiese'):
    open(pfad, 'w').write(f'{len(saetze)}\n' + '\n'.join(saetze) + f'\n{hg}\n')

def beweis(levelpfad, zeilen):
    name = os.path.basename(levelpfad)
    stamm = name[:-4] if name.endswith('.txt') else name
    with open(os.path.join(os.path.dirname(levelpfad), stamm + '.gewinn.txt'), 'w') as f:
        f.write(f'plimmjagd-replay 1\nlevel {name} {summe(levelpfad)}\n' + ''.join(z + '\n' for z in zeilen))

start = '1,300,139,40,1,80,1,0,false,start,'
# The record budget in teleporters: 124,999 pairs, each sender after its destination.
tele = [start]
for i in range(124_999):
    tele.append(f'13,{100000 + i},120,40,1,80,1,{i},false,teleporter,')
    tele.append(f'12,{2000 + i},120,40,1,80,1,{i},false,teleporter,')
level(f'{d}/tele.txt', tele)
# Every number the same: each sender goes to the one before it.
level(f'{d}/tele_eine.txt', [start] + [f'{12 if i % 2 else 13},{i},120,40,1,80,1,7,false,teleporter,'
                                        for i in range(249_999)])
# 249,998 plimms where the player stands, the goal behind them.
level(f'{d}/plimms.txt', [start] + ['3,300,139,24,1,24,1,1,false,plimm,'] * 249_998 + ['15,900,139,60,1,100,1,0,false,ziel,'])
# 9,999 blocks and a proof of six hours of Right.
bloecke = [start] + [f'7,{2000 + i * 100},40,80,1,40,1,0,false,podest,{i + 1},' for i in range(9_999)]
level(f'{d}/bloecke.txt', bloecke)
beweis(f'{d}/bloecke.txt', ['21600000 Right'])
# A campaign of 200 tiny levels, each with a proof of six hours standing still.
kampagne = ['plimmjagd-kampagne 1']
for i in range(200):
    level(f'{d}/klein{i}.txt', [start])
    beweis(f'{d}/klein{i}.txt', ['21600000'])
    kampagne.append(f'klein{i}.txt 60 Klein {i}')
open(f'{d}/kampagne.txt', 'w').write('\n'.join(kampagne) + '\n')
# 20,000 level switches to Map1 in 300 KB.
open(f'{d}/karten.txt', 'w').write('plimmjagd-replay 1\n' + 'karte Map1.txt\n10\n' * 20_000)
# Level switches to a level at the record budget, over and over.
level(f'{spiel}/gross.txt', [start] + [f'7,{2000 + i * 100},40,80,1,40,1,0,false,podest,{i + 1},' for i in range(249_999)])
open(f'{d}/gross_karten.txt', 'w').write('plimmjagd-replay 1\n' + 'karte gross.txt\n10\n' * 200)
# 22 levels, each just inside the picture budget with pictures of its own (RLE8: 60 bytes on disk,
# 16384 × 1000 decoded), loaded in turn.
kopf = struct.pack('<IiiHHIIiiII', 40, 16384, 1000, 1, 8, 1, 0, 0, 0, 1, 0)
daten = kopf + b'\0\0\0\0' + b'\x00\x01'
bmp = b'BM' + struct.pack('<IHHI', 14 + len(daten), 0, 0, 14 + 40 + 4) + daten
for l in range(22):
    saetze = [start]
    for k in range(2):
        for teil in ('', '_n'):
            open(f'{spiel}/bilder/riese{l}_{k}{teil}.bmp', 'wb').write(bmp)
        saetze.append(f'9,{1000 + k * 100},170,40,1,92,1,0,false,riese{l}_{k},')
    level(f'{spiel}/bilder{l}.txt', saetze)
open(f'{d}/bilderkarten.txt', 'w').write('plimmjagd-replay 1\n' + ''.join(f'karte bilder{l}.txt\n10\n' for l in range(1, 22)))
# 1,000 sprites as large as the view, all in it.
level(f'{d}/vollbild.txt', [start] + [f'7,{50 + i % 7},500,520,1,500,1,0,false,podest,{i + 1},' for i in range(1000)])
PY

# name | status | expected words in the message | memory cap in KB ("-": 3 GB) | arguments
# The 22 levels of pictures get 1.4 GB: kept all, seven of them alone would take 1.8 GB.
faelle=(
  "250.000 Teleporter geprüft|0|in Ordnung|-|--check $d/tele.txt"
  "250.000 Teleporter einer Nummer|0|in Ordnung|-|--check $d/tele_eine.txt"
  "250.000 Teleporter gespielt|0||-|--headless --ticks 50 --level $d/tele.txt"
  "249.998 Plimms in einem Takt|0||-|--headless --ticks 5 --level $d/plimms.txt"
  "9.999 Blöcke, sechs Stunden Beweis|1|kostet mehr als erlaubt|-|--check $d/bloecke.txt"
  "9.999 Blöcke, sechs Stunden abgespielt|1|kostet mehr als erlaubt|-|--headless --level $d/bloecke.txt --replay $d/bloecke.gewinn.txt"
  "Kampagne aus 200 Sechs-Stunden-Beweisen|1|Kampagne kostet mehr als erlaubt|-|--check $d/kampagne.txt"
  "20.000 Levelwechsel zu Map1|1|kostet mehr als erlaubt|-|--headless --level $spiel/Map1.txt --replay $d/karten.txt"
  "200 Levelwechsel zu 250.000 Blöcken|1|kostet mehr als erlaubt|-|--headless --level $spiel/Map1.txt --replay $d/gross_karten.txt"
  "22 Level voller Bilder nacheinander|1|kostet mehr als erlaubt|1400000|--headless --level $spiel/bilder0.txt --replay $d/bilderkarten.txt"
  "1.000 Vollbild-Sprites, 100 Bilder|0||-|--headless --ticks 100 --level $d/vollbild.txt --screenshot $tmp/voll.png"
)

# Memory capped at 3 GB; a sanitizer build reserves terabytes of address space for its shadow
# memory and cannot start under a cap.
grenze=3000000
if ldd "$exe" 2>/dev/null | grep -q 'libasan'; then grenze=unlimited; fi
for fall in "${faelle[@]}"; do
  IFS='|' read -r name soll erwartet speicher argumente <<<"$fall"
  kappe=$grenze
  [ "$speicher" != "-" ] && [ "$grenze" != unlimited ] && kappe=$speicher
  beginn=$(date +%s.%N)
  # Each takes seconds of CPU; the limit leaves room for a machine shared by several builds.
  # shellcheck disable=SC2086
  (ulimit -v "$kappe" && exec timeout -k 5 120 "$exe" --language de $argumente) >"$tmp/aus" 2>&1 </dev/null
  status=$?
  dauer=$(python3 -c "import sys; print(f'{float(sys.argv[2]) - float(sys.argv[1]):.1f}')" "$beginn" "$(date +%s.%N)")
  [ -n "${ZEIGE:-}" ] && { echo "== $name: Status $status, $dauer s"; head -c 400 "$tmp/aus"; echo; }
  if [ "$status" -ne "$soll" ]; then
    echo "FEHLER: $name: Status $status statt $soll nach $dauer s ($(head -c 400 "$tmp/aus"))"
    fehler=1
  elif [ -n "$erwartet" ] && ! grep -q -- "$erwartet" "$tmp/aus"; then
    echo "FEHLER: $name: Meldung ohne \"$erwartet\": $(head -c 400 "$tmp/aus")"
    fehler=1
  elif grep -q "bad_alloc\|terminate called" "$tmp/aus"; then
    echo "FEHLER: $name: $(head -c 400 "$tmp/aus")"
    fehler=1
  fi
done
exit "$fehler"
