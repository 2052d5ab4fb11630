#!/usr/bin/env bash
# The game's boxes under Xvfb, as a new player meets them: a map that does not exist, answered
# with Return held down while the error box opens (its release reaches the box, never the
# window); every wrong name opens exactly one error box, none opens without it, and Escape then
# goes back to the level played before. Closing the
# window as a window manager does, with a box open, ends the program at once and writes the
# running --record file, which replays. Closing it in the middle of the info sequence's pause
# ends the program as well. A shortcut within a pause waits for the handler: the chooser it opens
# takes clicks, and SIGTERM, in the pause or with the chooser open, ends the game with its recording.
# Usage: boxen_xvfb.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
tmp="$(mktemp -d)"
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
source "$quelle/tests/hilfe/xvfb.sh"
# No auto-repeat: on a busy machine a held key would repeat into the box and close it.
beginne_fenstertest -screen 0 1024x768x24 -ardelay 30000
export LANGUAGE=de  # the boxes by their German titles

printf '1\n1,300,119,40,1,80,1,0,false,start,\nhg_wiese\n' >"$tmp/eben.txt"

# Starts the game; sets $spiel, $fenster and $oben (the form's top below the menu bar).
starte() {
  "$exe" --zoom 1 --level "$tmp/eben.txt" --seed 3 "$@" >>"$tmp/aus" 2>>"$tmp/err" &
  spiel=$!
  warte_fenster fenster "das Fenster \"Plimmjagd\" ($(tail -c 600 "$tmp/err"))" --pid "$spiel" --name '^Plimmjagd$' ||
    exit 1
  eval "$(xdotool getwindowgeometry --shell "$fenster")"
  oben=$((HEIGHT - 606))
  xdotool windowfocus --sync "$fenster" 2>/dev/null
  warte_menue "die Szene im Fenster" "$fenster" "$tmp/start.xwd" 16 $((oben + 98)) 1 spiel || exit 1
}
# Escape, then the menu over the scene.
menue() {
  xdotool key Escape
  warte_menue "das Menü nach Escape" "$fenster" "$tmp/menue.xwd" 16 $((oben + 98)) 1 menue || exit 1
}
# The program's visible windows besides the game's own: its boxes.
boxen() { xdotool search --all --onlyvisible --pid "$spiel" --name '' 2>/dev/null | grep -vx "$fenster"; }
anzahl() { boxen | grep -c .; }
_eine_box() {
  _gefunden="$(boxen | head -1)"
  [ -n "$_gefunden" ]
}
_andere_box() {
  _gefunden="$(boxen | grep -vx "$1" | head -1)"
  [ -n "$_gefunden" ]
}
# Waits for a box of the game; sets $box.
warte_eine_box() {
  _gefunden=""
  warte_bis "$1" _eine_box || return 1
  box="$_gefunden"
}
# A time in which nothing may happen: the program has first handled all that was sent.
sieh_zu() {
  warte_antwort "$fenster"
  sleep "$1"
}
# Answers the box that is open: focuses it, types the text if any, presses Return.
antworte() {
  warte_eine_box "$1: eine Box" || return 1
  xdotool windowfocus --sync "$box" 2>/dev/null
  if [ -n "${2:-}" ]; then xdotool key ctrl+a; xdotool type "$2"; fi
  xdotool key Return
  warte_bis "$1: die Box geht mit Return zu" eval "! boxen | grep -qx $box"
}
# Asks a window to close, as a window manager does for its close button (WM_DELETE_WINDOW).
schliesse() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
anzeige = x.XOpenDisplay(None)
if not anzeige:
    sys.exit("FEHLER: keine Verbindung zur Anzeige")
e = XEvent()
e.xclient.type = 33  # ClientMessage
e.xclient.window = int(sys.argv[1])
e.xclient.message_type = x.XInternAtom(anzeige, b"WM_PROTOCOLS", 0)
e.xclient.format = 32
e.xclient.data[0] = x.XInternAtom(anzeige, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(anzeige, int(sys.argv[1]), 0, 0, ctypes.byref(e))
x.XFlush(anzeige)
x.XCloseDisplay(anzeige)
PY
}
# Closes the game's window and waits for the program to end; sets $status.
beende() {
  schliesse "$fenster" || falsch "$1: das Schließen kann nicht geschickt werden"
  if ! warte_ende "$1: das Programm endet nach dem Schließen des Fensters" "$spiel"; then
    xwd -silent -root -out "$tmp/haengt.xwd" 2>/dev/null
    kill -9 "$spiel"
  fi
  wait "$spiel"
  status=$?
  spiel=""
}

# --- a map that does not exist: its error, and the level goes on ---
starte --record "$tmp/lauf.txt"
for druck in 1 2 3; do
  menue
  xdotool mousemove --window "$fenster" 266 $((oben + 323)) click 1
  warte_box karte "Case Map" || exit 1
  xdotool key ctrl+a
  xdotool type gibtsnicht.txt
  # Held while the error box opens: the box takes the keyboard and gets the release.
  xdotool keydown Return
  warte_bis "die Fehlerbox der fehlenden Karte ($druck.)" _andere_box "$karte" || exit 1
  box="$_gefunden"
  sleep 0.5
  xdotool keyup Return
  sieh_zu 1
  n="$(anzahl)"
  [ "$n" = 1 ] || falsch "nach der $druck. fehlenden Karte stehen $n Boxen offen statt einer"
  [ "$druck" = 3 ] && break
  antworte "Fehler der $druck. Karte"
  sieh_zu 1
  n="$(anzahl)"
  [ "$n" = 0 ] || falsch "nach dem OK der $druck. Fehlerbox öffnen sich von selbst $n neue"
  # The level played before goes on: Escape leaves the menu without another box.
  xdotool windowfocus --sync "$fenster" 2>/dev/null
  xdotool key Escape
  warte_menue "Escape führt zurück in den Level" "$fenster" "$tmp/zurueck.xwd" 16 $((oben + 98)) 1 spiel || exit 1
  sieh_zu 1
  [ "$(anzahl)" = 0 ] || falsch "Escape nach der $druck. fehlenden Karte öffnet eine Box"
done
box="$(boxen | head -1)"
if [ -z "$box" ]; then
  falsch "vor dem Schließen ist keine Box offen"
else
  # The box shows its message: text, icon and button, not a blank area.
  warte_bild "die Fehlerbox zeigt ihre Meldung" "$box" "$tmp/box.xwd" '
import sys
from bildpunkte import xwd
breite, hoehe, punkt = xwd(sys.argv[1])
farben = {punkt(x, y) for y in range(0, hoehe, 2) for x in range(0, breite, 2)}
if len(farben) < 8:
    sys.exit(f"FEHLER: die Fehlerbox ist leer ({breite} x {hoehe}, {len(farben)} Farben)")
'
fi
beende "mit offener Fehlerbox"
[ "$status" = 0 ] || falsch "mit offener Fehlerbox geschlossen endet das Programm mit Status $status: $(cat "$tmp/err")"
if [ "$(head -1 "$tmp/lauf.txt" 2>/dev/null)" != "plimmjagd-replay 1" ]; then
  falsch "die Aufzeichnung ist nicht geschrieben: $(head -c 200 "$tmp/lauf.txt" 2>/dev/null)"
else
  "$exe" --headless --level "$tmp/eben.txt" --replay "$tmp/lauf.txt" >"$tmp/wiedergabe.aus" 2>"$tmp/wiedergabe.err" ||
    falsch "die Aufzeichnung lässt sich nicht abspielen: $(cat "$tmp/wiedergabe.err")"
fi

# --- boxes asked for within a pause of the game ---
# Escape pauses 250 ms in its handler; Escape and Ctrl+L at once fall into that pause. The chooser
# opens once the handler has returned, takes clicks and closes; SIGTERM while it is open ends the
# game with its recording.
waehle_in_der_pause() {
  xdotool windowfocus --sync "$fenster" 2>/dev/null
  xdotool key Escape Escape ctrl+l
  warte_box wahl "Level wählen" || return 1
}
starte --record "$tmp/pause.txt"
if waehle_in_der_pause; then
  eval "$(xdotool getwindowgeometry --shell "$wahl")"
  xdotool mousemove --window "$wahl" $((WIDTH - 50)) $((HEIGHT - 25)) click 1
  warte_zu "die Levelwahl aus der Pause geht mit einem Klick auf Abbrechen zu" "$wahl"
fi
if waehle_in_der_pause; then
  kill -TERM "$spiel"
  warte_ende "SIGTERM bei offener Levelwahl aus der Pause beendet das Spiel" "$spiel" || kill -9 "$spiel"
  wait "$spiel"
  status=$?
  spiel=""
  [ "$status" = 143 ] || falsch "SIGTERM bei offener Levelwahl: Status $status statt 143: $(tail -c 400 "$tmp/err")"
  "$exe" --headless --level "$tmp/eben.txt" --replay "$tmp/pause.txt" >/dev/null 2>"$tmp/pause.err" ||
    falsch "die Aufzeichnung nach SIGTERM bei offener Levelwahl spielt nicht ab: $(cat "$tmp/pause.err")"
else
  beende "ohne Levelwahl aus der Pause"
fi
# In the info sequence's ten-minute pause a shortcut waits for the handler, as a click does, and
# SIGTERM ends the game at once.
starte --record "$tmp/lang.txt"
menue
xdotool mousemove --window "$fenster" 266 $((oben + 273)) click 1
warte_eine_box "der Knopf Info öffnet eine Box" || exit 1
for i in 1 2 3 4 5 6 7; do antworte "Info-Meldung $i"; done
antworte "Zahl" 3
antworte "Zahl2" 600000
antworte "Schleifenmeldung"
antworte "1 von 3"
xdotool windowfocus --sync "$fenster" 2>/dev/null
xdotool key ctrl+l
sieh_zu 1
[ "$(anzahl)" = 0 ] || falsch "Strg+L in der langen Pause öffnet eine Box, während der Handler noch läuft"
kill -TERM "$spiel"
warte_ende "SIGTERM in der langen Pause beendet das Spiel" "$spiel" || kill -9 "$spiel"
wait "$spiel"
status=$?
spiel=""
[ "$status" = 143 ] || falsch "SIGTERM in der langen Pause: Status $status statt 143"
[ "$(head -1 "$tmp/lang.txt" 2>/dev/null)" = "plimmjagd-replay 1" ] ||
  falsch "die Aufzeichnung nach SIGTERM in der langen Pause ist nicht geschrieben"

# --- the info sequence, closed during its long pause ---
starte --record "$tmp/info.txt"
menue
xdotool mousemove --window "$fenster" 266 $((oben + 273)) click 1
warte_eine_box "der Knopf Info öffnet eine Box" || exit 1
for i in 1 2 3 4 5 6 7; do antworte "Info-Meldung $i"; done
antworte "Zahl" 3
# Each step of the count then pauses ten minutes.
antworte "Zahl2" 600000
antworte "Schleifenmeldung"
antworte "1 von 3"
sieh_zu 1
[ "$(anzahl)" = 0 ] || falsch "in der Pause der Info-Folge ist eine Box offen"
beende "in der Pause der Info-Folge"
[ "$status" = 0 ] || falsch "in der Pause geschlossen endet das Programm mit Status $status: $(cat "$tmp/err")"
[ "$(head -1 "$tmp/info.txt" 2>/dev/null)" = "plimmjagd-replay 1" ] ||
  falsch "die Aufzeichnung der Info-Folge ist nicht geschrieben"

[ "$fehler" = 0 ] && echo "Boxen unter Xvfb in Ordnung: eine Fehlerbox je falscher Karte, Schließen beendet das Programm"
exit "$fehler"
