#!/usr/bin/env bash
# The window on a 1920 x 1080 screen under Xvfb, with real key presses: the first start is
# centred; fullscreen (F11) is there again at the next start; --zoom N is for its start only and
# the next plain start has the zoom chosen before; no zoom step takes the window off the screen.
# The menu with the keyboard alone: Down frames a button, Return chooses; Karte with a wrong name
# keeps the level being played, "Map1" starts Map1.txt; Up and Return on Beenden end the game.
# Usage: ansicht_xvfb.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
tmp="$(mktemp -d)"
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
source "$quelle/tests/hilfe/xvfb.sh"
beginne_fenstertest -screen 0 1920x1080x24 -ardelay 30000
export PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$quelle/tests"
einstellungen="$XDG_CONFIG_HOME/Plimmjagd/plimmjagd.ini"

printf '1\n1,300,119,40,1,80,1,0,false,start,\nhg_wiese\n' >"$tmp/eben.txt"

_groesse_passt() {
  local b h
  read -r _ _ b h < <(geometrie "$fenster")
  [ -z "$1" ] || [ "$b" = "$1" ] || return 1
  [ -z "$2" ] || [ "$h" = "$2" ]
}
warte_groesse() {
  warte_bis "$1: das Fenster wird ${2:-*} x ${3:-*} groß" _groesse_passt "${2:-}" "${3:-}" ||
    echo "  das Fenster (x y Breite Höhe): $(geometrie "$fenster")"
}
_breite_nicht() {
  local b
  read -r _ _ b _ < <(geometrie "$fenster")
  [ "$b" != "$1" ]
}
# The whole window on the screen.
auf_dem_schirm() {
  local x y b h
  read -r x y b h < <(geometrie "$fenster")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + b)) -le 1920 ] && [ $((y + h)) -le 1080 ] ||
    falsch "$1: das Fenster ($x, $y, $b x $h) reicht über den Schirm 1920 x 1080 hinaus"
}
ende() {
  xdotool windowfocus --sync "$fenster" 2>/dev/null
  warte_antwort "$fenster"
  xdotool key ctrl+q
  warte_ende "Strg+Q beendet das Programm" "$spiel" || kill "$spiel"
  wait "$spiel" || falsch "das Spiel endet mit Fehler: $(cat "$tmp/err")"
}
# The program's visible windows besides the game's own: its boxes.
boxen() { xdotool search --all --onlyvisible --pid "$spiel" --name '' 2>/dev/null | grep -vx "$fenster"; }
_eine_box() {
  _gefunden="$(boxen | head -1)"
  [ -n "$_gefunden" ]
}
# Answers the box that opens: types the text if any, presses Return.
antworte() {
  _gefunden=""
  warte_bis "$1: eine Box" _eine_box || exit 1
  local box="$_gefunden"
  xdotool windowfocus --sync "$box" 2>/dev/null
  if [ -n "${2:-}" ]; then xdotool key ctrl+a; xdotool type "$2"; fi
  xdotool key Return
  warte_bis "$1: die Box geht mit Return zu" eval "! boxen | grep -qx $box"
  xdotool windowfocus --sync "$fenster" 2>/dev/null
}

# --- the first start: centred, at the zoom that fits; F11 is kept for the next start ---
starte
read -r x y breite hoehe < <(geometrie "$fenster")
[ "$breite" = 815 ] || falsch "der erste Start wählt ein Fenster von $breite statt 815 Punkten Breite"
[ $(((1920 - breite) / 2 - x)) -ge -1 ] && [ $(((1920 - breite) / 2 - x)) -le 1 ] &&
  [ $(((1080 - hoehe) / 2 - y)) -ge -1 ] && [ $(((1080 - hoehe) / 2 - y)) -le 1 ] ||
  falsch "das erste Fenster ($x, $y, $breite x $hoehe) steht nicht mitten auf dem Schirm"
xdotool key --window "$fenster" F11
warte_groesse F11 1920 1080
ende
starte
warte_groesse "der nächste Start im Vollbild" 1920 1080
grep -q '^vollbild=true' "$einstellungen" || falsch "nach dem Start steht in den Einstellungen kein Vollbild mehr"
xdotool key --window "$fenster" F11
warte_groesse "F11 zurück ins Fenster" 815
ende

# --- --zoom 3 for its start only; the zoom chosen before comes back ---
starte
xdotool key --window "$fenster" ctrl+0
warte_groesse "Strg+0" 526
ende
starte --zoom 3
read -r _ _ breite _ < <(geometrie "$fenster")
[ "$breite" != 526 ] || falsch "--zoom 3 zeigt das Fenster bei Zoom 1"
auf_dem_schirm "--zoom 3"
ende
grep -q '^zoom=1$' "$einstellungen" || falsch "nach --zoom 3 ist gemerkt: $(grep zoom "$einstellungen")"
starte
read -r _ _ breite _ < <(geometrie "$fenster")
[ "$breite" = 526 ] || falsch "nach --zoom 3 öffnet ein Start ohne --zoom $breite statt 526 Punkte breit"

# --- every zoom step stays on the screen ---
auf_dem_schirm "Zoom 1"
vorher=526
for schritt in 1 2 3 4; do
  xdotool key --window "$fenster" ctrl+plus
  warte_antwort "$fenster"
  [ "$schritt" = 1 ] && warte_bis "Strg+Plus vergrößert" _breite_nicht "$vorher"
  auf_dem_schirm "$schritt x Strg+Plus"
done
read -r _ _ gross _ < <(geometrie "$fenster")
# The largest step on 1080 lines stays below zoom 2.
[ "$gross" -gt 815 ] && [ "$gross" -lt 1052 ] || falsch "Strg+Plus bis ans Ende: $gross Punkte breit"
xdotool key --window "$fenster" F11
warte_groesse "F11 aus dem größten Zoom" 1920 1080
xdotool key --window "$fenster" F11
warte_groesse "F11 zurück" "$gross"
auf_dem_schirm "zurück aus dem Vollbild"
xdotool key --window "$fenster" ctrl+0
warte_groesse "Strg+0" 526
ende

# --- the menu with the keyboard alone ---
starte --zoom 1
read -r _ _ _ hoehe < <(geometrie "$fenster")
oben=$((hoehe - 606))
warte_menue "die Szene" "$fenster" "$tmp/szene.xwd" 16 $((oben + 98)) 1 spiel || exit 1
xdotool key Escape
warte_menue "das Menü nach Escape" "$fenster" "$tmp/menue.xwd" 16 $((oben + 98)) 1 menue || exit 1
# Down frames Info, the next Down Karte: the frame is drawn around the button.
rahmen_pruefung='
import sys
from bildpunkte import xwd
breite, hoehe, punkt = xwd(sys.argv[1])
x0, y0, oben = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
gelb = (255, 215, 0)
rand = [punkt(x0 + 150 + i, y0 + oben) for i in range(0, 200, 10)] + [punkt(x0 + 150, y0 + oben + j) for j in range(0, 50, 5)]
if any(p != gelb for p in rand):
    sys.exit(f"FEHLER: um den Knopf bei y = {oben} steht kein Rahmen: {sorted(set(rand))[:4]}")
'
xdotool key Down
warte_bild "Pfeil runter rahmt Info ein" "$fenster" "$tmp/info.xwd" "$rahmen_pruefung" 16 $((oben + 98)) 150
xdotool key Down
warte_bild "Pfeil runter rahmt Karte ein" "$fenster" "$tmp/karte.xwd" "$rahmen_pruefung" 16 $((oben + 98)) 200
python3 -c '
import sys
from bildpunkte import xwd, schreibe_png
b, h, p = xwd(sys.argv[1])
schreibe_png(sys.argv[2], b, h, p)' "$tmp/karte.xwd" "${PLIMM_BILD_ZIEL:-$tmp/karte.png}"
# Karte with a name that does not load: the error, then Escape goes back to the level.
xdotool key Return
antworte "Karte mit falschem Namen" gibtsnicht
antworte "die Fehlermeldung zur fehlenden Karte"
warte_antwort "$fenster"
[ -z "$(boxen)" ] || falsch "nach der Fehlermeldung steht noch eine Box offen"
xdotool key Escape
warte_menue "Escape führt zurück in den Level" "$fenster" "$tmp/zurueck.xwd" 16 $((oben + 98)) 1 spiel || exit 1
warte_antwort "$fenster"
[ -z "$(boxen)" ] || falsch "Escape nach der falschen Karte zeigt wieder eine Box"
# Karte with "Map1": Map1.txt starts, without a box.
xdotool key Escape
warte_menue "das Menü" "$fenster" "$tmp/menue2.xwd" 16 $((oben + 98)) 1 menue || exit 1
xdotool key Tab
warte_bild "Tab rahmt Info ein" "$fenster" "$tmp/info.xwd" "$rahmen_pruefung" 16 $((oben + 98)) 150
xdotool key Tab
warte_bild "Tab rahmt Karte ein" "$fenster" "$tmp/karte.xwd" "$rahmen_pruefung" 16 $((oben + 98)) 200
xdotool key Return
antworte "Karte Map1" Map1
warte_antwort "$fenster"
[ -z "$(boxen)" ] || falsch "Map1 öffnet eine Box (keine Map1.txt gefunden?)"
warte_menue "Map1 läuft" "$fenster" "$tmp/map1.xwd" 16 $((oben + 98)) 1 spiel || exit 1
# Beenden: Down takes the menu (the arrows alone are the game's keys there), Up then frames it
# from below, Return ends the game.
xdotool key Escape
warte_menue "das Menü über Map1" "$fenster" "$tmp/menue3.xwd" 16 $((oben + 98)) 1 menue || exit 1
xdotool key Down
warte_bild "Pfeil runter nimmt das Menü und rahmt Info ein" "$fenster" "$tmp/info2.xwd" "$rahmen_pruefung" 16 \
  $((oben + 98)) 150
xdotool key Up
warte_bild "Pfeil hoch rahmt Beenden ein" "$fenster" "$tmp/ende.xwd" "$rahmen_pruefung" 16 $((oben + 98)) 250
xdotool key Return
warte_ende "Pfeil hoch und Return auf Beenden beenden das Spiel" "$spiel" || kill "$spiel"
wait "$spiel" || falsch "Beenden über die Tasten endet mit Fehler: $(cat "$tmp/err")"

[ "$fehler" = 0 ] && echo "Fenster auf 1920 x 1080 und das Menü über die Tastatur in Ordnung"
exit "$fehler"
