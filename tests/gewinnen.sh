#!/usr/bin/env bash
# Every shipped level is won by its replay without a life lost, and the default level is lost
# on purpose by another, ending in the game-over menu.
# Usage: gewinnen.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
ordner="$(dirname "$exe")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0

for level in Map101 Map1 Map2; do
  if ! "$exe" --headless --level "$ordner/$level.txt" --replay "$quelle/tests/replays/gewinnt_$level.txt" \
      --seed 7 --trace "$tmp/$level.spur" 2>"$tmp/err"; then
    echo "FEHLER: $level: der Lauf endet mit einem Fehler: $(cat "$tmp/err")"
    fehler=1
    continue
  fi
  python3 - "$tmp/$level.spur" "$level" <<'PY' || fehler=1
import json, sys
spur = [json.loads(z) for z in open(sys.argv[1])]
level = sys.argv[2]
leben = [z["AnzLeben"] for z in spur]
verloren = [z["tick"] for a, z in zip(spur, spur[1:]) if z["AnzLeben"] < a["AnzLeben"]]
if not spur[-1]["Gewonnen"] or not spur[-1]["MenueAktiv"]:
    sys.exit(f"FEHLER: {level}: nicht gewonnen (letzter Takt {spur[-1]['tick']})")
if verloren:
    sys.exit(f"FEHLER: {level}: Leben verloren in Takt {verloren}")
if not any(k.startswith("sieg") for k in spur[-1]["Klaenge"]):
    sys.exit(f"FEHLER: {level}: kein Siegesklang im letzten Takt")
print(f"{level}: gewonnen in Takt {spur[-1]['tick']}, {spur[-1]['MB']} Plimms")
PY
done

# Lost on purpose: the last tick opens the menu with the game-over cue, and the menu frame
# that follows shows the game-over picture.
"$exe" --headless --replay "$quelle/tests/replays/verliert_Map101.txt" --seed 7 --trace "$tmp/verloren.spur" \
  --screenshot "$tmp/verloren.png" 2>"$tmp/err" || { echo "FEHLER: Verlierlauf: $(cat "$tmp/err")"; fehler=1; }
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$quelle/tests" python3 - "$tmp/verloren.spur" "$tmp/verloren.png" "$ordner/bilder/gameover.bmp" <<'PY' || fehler=1
import json, struct, sys, zlib
import bildpunkte
spur = [json.loads(z) for z in open(sys.argv[1])]
letzter = spur[-1]
if letzter["AnzLeben"] > 0 or not letzter["MenueAktiv"] or letzter["Gewonnen"]:
    sys.exit(f"FEHLER: Verlierlauf endet nicht verloren: {letzter['AnzLeben']} Leben")
if not any(k.startswith("verloren") for k in letzter["Klaenge"]):
    sys.exit("FEHLER: Verlierlauf ohne den Klang des verlorenen Spiels")
# The screenshot shows the game-over picture unscaled at (150, 10): compare one opaque pixel.
d = open(sys.argv[2], "rb").read()
i, idat = 8, b""
while i < len(d):
    n, typ = struct.unpack(">I4s", d[i:i + 8])
    if typ == b"IHDR":
        breite = struct.unpack(">I", d[i + 8:i + 12])[0]
    if typ == b"IDAT":
        idat += d[i + 8:i + 8 + n]
    i += 12 + n
roh = zlib.decompress(idat)
def bildpunkt(x, y):
    z = roh[y * (breite * 3 + 1) + 1:]
    return tuple(z[3 * x:3 * x + 3])
w, h, bmp = bildpunkte.bmp(sys.argv[3])
x, y = w // 2, h // 2
if bildpunkt(150 + x, 10 + y) != bmp(x, y):
    sys.exit(f"FEHLER: das Bild nach dem Verlierlauf zeigt nicht das Game-over-Bild bei ({150 + x}, {10 + y})")
print(f"Verlierlauf: verloren in Takt {letzter['tick']}, Menü mit Game-over-Bild")
PY
exit $fehler
