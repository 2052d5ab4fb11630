#!/usr/bin/env bash
# Zoom, fullscreen and the window's place under Xvfb, with real key presses and clicks:
# at --zoom 2 every game pixel is a 2 × 2 block of the very frame --screenshot writes; the
# menu's buttons hit at zoom 1, 2 and 3 exactly inside their borders; the first start picks the
# zoom that fits the screen, a second instance opens beside the first, Strg+Plus zooms no
# further than the screen allows, F11 shows the play area large on black, and --reset-settings
# forgets it all again.
# With PLIMM_DOKU_BILDER=1 the captures of zoom 2 and fullscreen become docs/zoom2.png and
# docs/vollbild.png.
# Usage: zoom_xvfb.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
tmp="$(mktemp -d)"
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
source "$quelle/tests/hilfe/xvfb.sh"
# Screen 0 is tall enough for the window at zoom 3; screen 1 is a common desktop. Xvfb picks a
# free display itself, so parallel runs do not meet.
beginne_fenstertest -screen 0 1920x2000x24 -screen 1 1920x1080x24
anzeige="$DISPLAY"
export DISPLAY="$anzeige.0"
export PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$quelle/tests"
doku() { [ "${PLIMM_DOKU_BILDER:-0}" = 1 ] && echo "$quelle/docs/$1" || echo ""; }

printf '1\n1,300,119,40,1,80,1,0,false,start,\nhg_wiese\n' >"$tmp/eben.txt"

# The menu over the frozen scene, the play area's pixel 0 at (X0, Y0) of the window at ZOOM:
# from now on the frame stays the same.
menue() {
  xdotool key --window "$fenster" Escape
  warte_menue "das Menü bei Zoom $3" "$fenster" "$tmp/menue.xwd" "$@" menue || exit 1
}
# Waits until the window's size is BREITE x HOEHE (a number, or "" for any).
warte_groesse() {
  warte_bis "$1: das Fenster wird ${2:-*} x ${3:-*} groß" _groesse_passt "${2:-}" "${3:-}" ||
    echo "  das Fenster (x y Breite Höhe): $(geometrie "$fenster")"
}
_groesse_passt() {
  local b h
  read -r _ _ b h < <(geometrie "$fenster")
  [ -z "$1" ] || [ "$b" = "$1" ] || return 1
  [ -z "$2" ] || [ "$h" = "$2" ]
}
# A time in which nothing may happen: the program has first handled all that was sent.
sieh_zu() {
  warte_antwort "$fenster"
  sleep "$1"
}
ende() {
  xdotool windowfocus --sync "$fenster" 2>/dev/null
  warte_antwort "$fenster"
  xdotool key ctrl+q
  warte_ende "Strg+Q beendet das Programm" "$spiel" || kill "$spiel"
  wait "$spiel" || falsch "das Spiel endet mit Fehler: $(cat "$tmp/err")"
}
box_da() { xdotool search --onlyvisible --name '^Case Map$' 2>/dev/null | head -1; }

# --- zoom 2: the capture against the screenshot ---
xdotool mousemove 0 0
starte --zoom 2 --screenshot "$tmp/zoom2.png"
read -r _ _ breite hoehe < <(geometrie "$fenster")
[ "$breite" = 1052 ] || falsch "bei --zoom 2 ist das Fenster $breite breit statt 1052"
menueleiste=$((hoehe - 1212))
menue 32 $((menueleiste + 196)) 2
xwd -silent -id "$fenster" -out "$tmp/zoom2.xwd" || falsch "xwd kann das Fenster nicht aufnehmen"
ende
python3 - "$tmp/zoom2.xwd" "$tmp/zoom2.png" "$menueleiste" "$(doku zoom2.png)" <<'PY' || fehler=1
import sys
from bildpunkte import png, xwd, schreibe_png
sb, sh, schirm = xwd(sys.argv[1])
w, h, bild = png(sys.argv[2])
oben = int(sys.argv[3])
if not 10 <= oben <= 80:
    sys.exit(f"FEHLER: Menüleiste {oben} Punkte hoch?")
x0, y0 = 32, oben + 196
if sb < x0 + 1000 or sh < y0 + 1000:
    sys.exit(f"FEHLER: das Fenster ist nur {sb} x {sh} groß")
anders = sum(schirm(x0 + x, y0 + y) != bild(x // 2, y // 2) for y in range(1000) for x in range(1000))
farben = {bild(x, y) for y in range(0, 500, 5) for x in range(0, 500, 5)}
if anders or len(farben) < 8:
    sys.exit(f"FEHLER: bei Zoom 2 weichen {anders} Bildschirmpunkte vom Bildschirmfoto ab ({len(farben)} Farben)")
if sys.argv[4]:
    schreibe_png(sys.argv[4], sb, sh, schirm)
print(f"Zoom 2: 1000 x 1000 Punkte, je 2 x 2 ein Spielpunkt des Bildschirmfotos ({len(farben)} Farben)")
PY

# --- the menu's buttons at zoom 1, 2 and 3 ---
for z in 1 2 3; do
  xdotool mousemove 0 0
  starte --zoom "$z"
  read -r _ _ _ hoehe < <(geometrie "$fenster")
  oben=$((hoehe - 606 * z))
  punkt() { echo "$((16 * z + $1)) $((oben + 98 * z + $2))"; }  # window place of a play area pixel
  menue $((16 * z)) $((oben + 98 * z)) "$z"
  # The map button is 150 < x < 350, 200 < y < 250: its left border column hits nothing (the
  # box would open within the click).
  xdotool mousemove --window "$fenster" $(punkt $((150 * z + z - 1)) $((225 * z))) click 1
  sieh_zu 0.5
  [ -z "$(box_da)" ] || falsch "Zoom $z: ein Klick auf den Rand x = 150 öffnet die Karte"
  xdotool mousemove --window "$fenster" $(punkt $((151 * z)) $((225 * z))) click 1
  if warte_box box "Case Map"; then
    # Cancelled: Map1.txt starts; the menu comes back with Escape.
    xdotool key Escape
    warte_zu "Zoom $z: die Eingabebox geht mit Escape zu" "$box"
    xdotool windowfocus --sync "$fenster" 2>/dev/null
    warte_menue "Zoom $z: Map1.txt läuft ohne das Menü" "$fenster" "$tmp/map1.xwd" $((16 * z)) $((oben + 98 * z)) "$z" \
      spiel || exit 1
    menue $((16 * z)) $((oben + 98 * z)) "$z"
  else
    falsch "Zoom $z: der Knopf Karte öffnet die Eingabebox nicht"
  fi
  # The exit button (250 < y < 300): its bottom border row does nothing, inside ends the game.
  xdotool mousemove --window "$fenster" $(punkt $((250 * z)) $((300 * z))) click 1
  sieh_zu 0.5
  kill -0 "$spiel" 2>/dev/null || falsch "Zoom $z: ein Klick auf den Rand y = 300 beendet das Spiel"
  xdotool mousemove --window "$fenster" $(punkt $((349 * z + z - 1)) $((299 * z + z - 1))) click 1
  warte_ende "Zoom $z: der Knopf Beenden beendet das Spiel" "$spiel" || kill "$spiel"
  wait "$spiel" || falsch "Zoom $z: das Spiel endet mit Fehler: $(cat "$tmp/err")"
done
echo "Menüknöpfe bei Zoom 1, 2 und 3 genau innerhalb ihrer Ränder"

# --- a 1920 x 1080 desktop: first start, second instance, Strg+Plus, F11 ---
export DISPLAY="$anzeige.1"
xdotool mousemove 0 0
rm -rf "$XDG_CONFIG_HOME"
starte --screenshot "$tmp/vollbild.png"
erstes=$fenster
erstesSpiel=$spiel
read -r x1 y1 breite _ < <(geometrie "$fenster")
# 90 % of 1080 lines less the menu bar: zoom 1.55, 815 pixels wide; too tall for the
# original's place, so centred.
[ "$breite" = 815 ] || falsch "der erste Start wählt ein Fenster von $breite statt 815 Punkten Breite"
starte --zoom 1
read -r x2 y2 _ _ < <(geometrie "$fenster")
[ "$x2" != "$x1" ] || [ "$y2" != "$y1" ] || falsch "das zweite Fenster liegt genau auf dem ersten ($x1, $y1)"
ende
fenster=$erstes
spiel=$erstesSpiel
xdotool windowfocus --sync "$fenster" 2>/dev/null
_breite_nicht() {
  local b
  read -r _ _ b _ < <(geometrie "$fenster")
  [ "$b" != "$1" ]
}
xdotool key --window "$fenster" ctrl+plus
warte_bis "Strg+Plus vergrößert das Fenster" _breite_nicht 815
# Zoom 2 would not fit 1080 lines: the largest zoom that does, the whole window on the screen.
read -r x y gross hoehe < <(geometrie "$fenster")
[ "$gross" -gt 815 ] && [ "$gross" -lt 1052 ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] &&
  [ $((x + gross)) -le 1920 ] && [ $((y + hoehe)) -le 1080 ] ||
  falsch "Strg+Plus: das Fenster ($x, $y, $gross x $hoehe) passt nicht auf den Schirm"
xdotool key --window "$fenster" F11
warte_groesse F11 1920 1080 && [ "$(geometrie "$fenster")" = "0 0 1920 1080" ] ||
  falsch "F11: das Fenster (x y Breite Höhe) ist $(geometrie "$fenster")"
xdotool windowfocus --sync "$fenster" 2>/dev/null
# The menu stops the frame, so the capture and the screenshot at the end show the same.
xdotool key --window "$fenster" Escape
warte_menue "das Menü im Vollbild" -root "$tmp/menue.xwd" 460 80 2 menue || exit 1
# The screen in fullscreen, the picture compared with the screenshot written at the end.
vollbild_pruefung='
import sys
from bildpunkte import xwd
sb, sh, schirm = xwd(sys.argv[1])
# 1080 lines hold the play area twice over with the label row above it, centred.
x0, y0 = 460, 80
rand = [schirm(x, y) for y in range(80, 1080, 10) for x in list(range(0, 460, 10)) + list(range(1460, 1920, 10))]
if any(p != (0, 0, 0) for p in rand):
    sys.exit("FEHLER: neben der Spielfläche ist der Schirm nicht schwarz")
schrift = {schirm(x, y) for y in range(0, 80) for x in range(460, 1460)}
if len(schrift) < 2:
    sys.exit("FEHLER: über der Spielfläche stehen keine Anzeigen")
szene = {schirm(x0 + x, y0 + y) for y in range(0, 1000, 14) for x in range(0, 280, 14)}
if len(szene) < 8:
    sys.exit(f"FEHLER: auf der Spielfläche ist keine Szene zu sehen ({len(szene)} Farben)")
'
warte_bild "F11: die Spielfläche mittig auf Schwarz" -root "$tmp/vollbild.xwd" "$vollbild_pruefung"
# Alt+Enter goes back to the window at the zoom it had.
xdotool key --window "$fenster" alt+Return
warte_groesse "Alt+Eingabe: zurück im Fenster" "$gross"
read -r x y breite hoehe < <(geometrie "$fenster")
[ "$breite" = "$gross" ] && [ $((y + hoehe)) -le 1080 ] ||
  falsch "Alt+Eingabe: zurück im Fenster ist es $breite x $hoehe bei ($x, $y)"
xdotool windowfocus --sync "$fenster" 2>/dev/null
ende
python3 - "$tmp/vollbild.xwd" "$tmp/vollbild.png" "$(doku vollbild.png)" <<'PY' || fehler=1
import sys
from bildpunkte import png, xwd, schreibe_png
sb, sh, schirm = xwd(sys.argv[1])
w, h, bild = png(sys.argv[2])
# 1080 lines hold the play area twice over with the label row above it, centred.
x0, y0 = 460, 80
anders = sum(schirm(x0 + x, y0 + y) != bild(x // 2, y // 2) for y in range(0, 1000, 3) for x in range(1000))
if anders:
    sys.exit(f"FEHLER: im Vollbild weichen {anders} Punkte vom Bildschirmfoto ab")
rand = [schirm(x, y) for y in range(80, 1080, 10) for x in list(range(0, 460, 10)) + list(range(1460, 1920, 10))]
if any(p != (0, 0, 0) for p in rand):
    sys.exit("FEHLER: neben der Spielfläche ist der Schirm nicht schwarz")
schrift = {schirm(x, y) for y in range(0, 80) for x in range(460, 1460)}
if len(schrift) < 2:
    sys.exit("FEHLER: über der Spielfläche stehen keine Anzeigen")
if sys.argv[3]:
    schreibe_png(sys.argv[3], sb, sh, schirm)
print("Vollbild: Spielfläche zweifach, mittig auf Schwarz, die Anzeigen darüber")
PY

# The settings kept the zoom and fullscreen; --reset-settings starts as the first time.
starte --reset-settings
read -r _ _ breite hoehe < <(geometrie "$fenster")
[ "$breite" = 815 ] || falsch "--reset-settings: das Fenster ist $breite x $hoehe statt wie beim ersten Start"
ende

[ "$fehler" = 0 ] && echo "Zoom und Vollbild unter Xvfb in Ordnung"
exit "$fehler"
