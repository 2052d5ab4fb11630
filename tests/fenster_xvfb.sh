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
beginne_fenstertest -screen 0 1024x768x24

printf '1\n1,300,119,40,1,80,1,0,false,start,\nhg_wiese\n' >"$tmp/eben.txt"
"$exe" --zoom 1 --level "$tmp/eben.txt" --record "$tmp/lauf.txt" --trace "$tmp/fenster.spur" --seed 3 \
  >"$tmp/aus" 2>"$tmp/err" &
spiel=$!
warte_fenster fenster "das Fenster \"Plimmjagd\"" --pid "$spiel" --name '^Plimmjagd$' || exit 1
xdotool windowfocus --sync "$fenster" 2>/dev/null
# The form lies below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$fenster")"
oben=$((HEIGHT - 606))

warte_menue "die Szene im Fenster" "$fenster" "$tmp/start.xwd" 16 $((oben + 98)) 1 spiel || exit 1

# Held keys: the figure walks right, jumps and turns left (the trace shows it afterwards).
xdotool keydown Right; sleep 0.6; xdotool keyup Right
xdotool key space; sleep 0.8
xdotool keydown Left; sleep 0.3; xdotool keyup Left
# The menu's map button (150..350, 200..250) with a typed name loads that level, and play goes
# on there.
xdotool key Escape
warte_menue "das Menü über der Szene" "$fenster" "$tmp/menue1.xwd" 16 $((oben + 98)) 1 menue || exit 1
xdotool mousemove --window "$fenster" 266 $((oben + 323)) click 1
warte_box box "Case Map" || exit 1
xdotool key ctrl+a; xdotool type Map2.txt; xdotool key Return
warte_zu "die Eingabebox \"Case Map\" geht mit Return zu" "$box" || exit 1
xdotool windowfocus --sync "$fenster" 2>/dev/null
warte_menue "das Spiel in Map2.txt ohne das Menü" "$fenster" "$tmp/map2.xwd" 16 $((oben + 98)) 1 spiel || exit 1
xdotool keydown Right; sleep 0.4; xdotool keyup Right
xdotool key Escape
# What the screen shows now: the menu over the frozen scene of Map2.txt.
warte_menue "das Menü über der Szene von Map2.txt" "$fenster" "$tmp/menue.xwd" 16 $((oben + 98)) 1 menue &&
  echo "Fenster: Menü über der Szene auf dem Schirm ($(cat "$tmp/menue.xwd.pruefung"))"
# The exit button: (150..350, 250..300).
xdotool mousemove --window "$fenster" 266 $((oben + 373)) click 1
warte_ende "der Knopf Beenden beendet das Programm" "$spiel" || kill "$spiel"
wait "$spiel"
status=$?
spiel=""
[ "$status" = 0 ] || falsch "das Fenster endet mit Status $status: $(cat "$tmp/err")"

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
