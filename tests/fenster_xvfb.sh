#!/usr/bin/env bash
# The real window under Xvfb, played with real key presses (xdotool): walking, jumping, turning
# and the menu work (a capture of the window shows it over the frozen scene), the exit button ends
# the program with status 0, and the run recorded in the window replays headless to the very same
# trace.
# Usage: fenster_xvfb.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
tmp="$(mktemp -d)"
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
source "$quelle/tests/hilfe/xvfb.sh"
pruefe_werkzeuge

starte_xvfb -screen 0 1024x768x24
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$tmp/einstellungen"

printf '1\n1,300,119,40,1,80,1,0,false,start,\nhg_wiese\n' >"$tmp/eben.txt"
"$exe" --zoom 1 --level "$tmp/eben.txt" --record "$tmp/lauf.txt" --trace "$tmp/fenster.spur" --seed 3 \
  >"$tmp/aus" 2>"$tmp/err" &
spiel=$!
fenster="$(timeout 30 xdotool search --sync --onlyvisible --name '^Plimmjagd$' | head -1)"
[ -n "$fenster" ] || falsch "kein Fenster \"Plimmjagd\" gefunden"
xdotool windowfocus --sync "$fenster" 2>/dev/null
sleep 0.5
# The form lies below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$fenster")"
oben=$((HEIGHT - 606))
xdotool keydown Right; sleep 0.6; xdotool keyup Right
xdotool key space; sleep 0.8
xdotool keydown Left; sleep 0.3; xdotool keyup Left
sleep 0.3
# The menu's map button (play area at (16, 98) below the menu bar, button at (150..350, 200..250)) with a typed
# name loads that level, and play goes on there.
xdotool key Escape; sleep 0.8
# On a slow machine the menu may open late: click until the box is there.
box=""
for _ in $(seq 20); do
  xdotool mousemove --window "$fenster" 266 $((oben + 323)) click 1
  sleep 0.5
  box="$(xdotool search --onlyvisible --name '^Case Map$' 2>/dev/null | head -1)"
  [ -n "$box" ] && break
done
[ -n "$box" ] || falsch "die Eingabebox \"Case Map\" erscheint nicht"
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key ctrl+a; xdotool type Map2.txt; xdotool key Return
sleep 1
xdotool windowfocus --sync "$fenster" 2>/dev/null
xdotool keydown Right; sleep 0.4; xdotool keyup Right
xdotool key Escape; sleep 0.8
# What the screen shows now: the menu over the frozen scene of Map2.txt.
xwd -silent -id "$fenster" -out "$tmp/menue.xwd" || falsch "xwd kann das Fenster nicht aufnehmen"
# The exit button: (150..350, 250..300).
for _ in $(seq 20); do
  kill -0 "$spiel" 2>/dev/null || break
  xdotool mousemove --window "$fenster" 266 $((oben + 373)) click 1
  sleep 0.5
done
if kill -0 "$spiel" 2>/dev/null; then
  falsch "der Knopf Beenden beendet das Programm nicht"
  kill "$spiel"
fi
wait "$spiel"
status=$?
[ "$status" = 0 ] || falsch "das Fenster endet mit Status $status: $(cat "$tmp/err")"

# The capture: the info button's picture where its mask lets it through, at the play area's
# place (16, 98) plus the button's (150, 150); around the buttons the scene, not a black area.
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$quelle/tests" python3 - "$tmp/menue.xwd" "$(dirname "$exe")/bilder" "$oben" <<'PY' || fehler=1
import sys
from bildpunkte import bmp, xwd
breite, hoehe, aufnahme = xwd(sys.argv[1])
oben = int(sys.argv[3])
def schirm(x, y):
    return aufnahme(x, oben + y)
w, h, bild = bmp(sys.argv[2] + "/info_b.bmp")
_, _, maske = bmp(sys.argv[2] + "/info_n.bmp")
if breite < 16 + 500 or hoehe < oben + 98 + 500:
    sys.exit(f"FEHLER: das Fenster ist nur {breite} x {hoehe} groß")
punkte = [(x, y) for y in range(h) for x in range(w) if maske(x, y) == (0, 0, 0)]
falsch = [(x, y) for x, y in punkte if schirm(16 + 150 + x, 98 + 150 + y) != bild(x, y)]
if not punkte or len(falsch) > len(punkte) // 100:
    sys.exit(f"FEHLER: der Knopf Info steht nicht auf dem Schirm ({len(falsch)} von {len(punkte)} Punkten anders)")
szene = {schirm(16 + x, 98 + y) for y in range(0, 500, 7) for x in range(0, 140, 7)}
if len(szene) < 8:
    sys.exit(f"FEHLER: neben den Knöpfen ist keine Szene zu sehen ({len(szene)} Farben)")
print(f"Fenster: Menü über der Szene auf dem Schirm ({len(punkte)} Knopfpunkte, {len(szene)} Szenenfarben)")
PY

python3 - "$tmp/fenster.spur" "$(dirname "$exe")/Map2.txt" <<'PY' || fehler=1
import json, sys
spur = [json.loads(z) for z in open(sys.argv[1])]
if not spur:
    sys.exit("FEHLER: keine Spur aus dem Fenster")
xs = [z["X"] for z in spur]
if max(xs) <= xs[0]:
    sys.exit("FEHLER: nach rechts gelaufen ist die Figur nicht")
if not any(z["Richtung"] == 1 for z in spur):
    sys.exit("FEHLER: nach links gedreht hat sich die Figur nicht")
if max(z["Y"] for z in spur) < spur[0]["Y"] + 100:
    sys.exit("FEHLER: gesprungen ist die Figur nicht")
zeilen = open(sys.argv[2]).read().splitlines()
arten = [z.split(",")[0] for z in zeilen[1:int(zeilen[0]) + 1]]
objekte, gegner = sum(a != "16" for a in arten), arten.count("16")
if not any(len(z["ObjektListe"]) == objekte and len(z["GegnerListe"]) == gegner for z in spur):
    sys.exit("FEHLER: der mit der Karte gewählte Level Map2.txt wurde nicht geladen")
if not spur[-1]["MenueAktiv"]:
    sys.exit("FEHLER: Escape hat das Menü nicht geöffnet")
print(f"Fenster: {len(spur)} Takte gespielt, Map2.txt über die Karte geladen, Menü offen")
PY

"$exe" --headless --level "$tmp/eben.txt" --replay "$tmp/lauf.txt" --trace "$tmp/headless.spur" >"$tmp/aus" 2>"$tmp/err" ||
  falsch "die Aufzeichnung lässt sich headless nicht abspielen: $(cat "$tmp/err")"
cmp -s "$tmp/fenster.spur" "$tmp/headless.spur" ||
  falsch "headless abgespielt weicht die Spur von der im Fenster ab: $(diff "$tmp/fenster.spur" "$tmp/headless.spur" | head -c 600)"

[ "$fehler" = 0 ] && echo "Fenster unter Xvfb in Ordnung"
exit "$fehler"
