# Shared set-up of the window tests, sourced by tests/*_xvfb.sh (not a test itself).
# pruefe_werkzeuge: Xvfb, xdotool and xwd are there (else the test is skipped, see werkzeuge.sh).
# beginne_fenstertest [Xvfb screen options...]: all of a window test's start (see below).
# starte_xvfb [Xvfb screen options...]: an X server on a display it picks itself (so parallel
# tests and other programs never meet), ready to take clients; sets DISPLAY and $xvfb (its pid).
#
# The waits: each polls for its condition and gives up after $frist seconds (PLIMM_FRIST) with a
# FEHLER naming what it waited for (through the script's falsch) and status 1. On a busy machine a
# window or a frame may come seconds late; a fixed sleep would then check too early.
#   warte_bis TEXT BEFEHL...           until BEFEHL succeeds
#   warte_fenster VAR TEXT SUCHE...    until `xdotool search --all --onlyvisible SUCHE` finds a
#                                      window; its id goes to $VAR
#   warte_box VAR TITEL                until a box with that title is visible; gives it the
#                                      keyboard
#   warte_zu TEXT FENSTER              until the window is no longer visible
#   warte_ende TEXT PID                until the process has ended
#   warte_datei TEXT PFAD              until the file is there and not empty
#   warte_bild TEXT FENSTER DATEI PRUEFUNG [ARG...]
#                                      captures FENSTER (or -root) to DATEI with xwd until the
#                                      Python PRUEFUNG (run with DATEI ARG...) exits 0; the last
#                                      capture stays in DATEI
#   warte_menue TEXT FENSTER DATEI X0 Y0 ZOOM menue|spiel
#                                      warte_bild until the play area, whose pixel 0 lies at
#                                      (X0, Y0) of the window, shows the game's scene with the
#                                      menu over it (menue) or without it (spiel)
#   warte_antwort FENSTER              until the program has handled every X event sent before
#                                      (a _NET_WM_PING answered twice: the first answer comes as
#                                      the program reads its events, the second after it has
#                                      acted on them)
# Needs $tmp, $exe (the game, its pictures beside it) and falsch.

frist="${PLIMM_FRIST:-30}"
source "$(dirname "${BASH_SOURCE[0]}")/werkzeuge.sh"

pruefe_werkzeuge() {
  brauche Xvfb xdotool xwd
}

# beginne_fenstertest [Xvfb screen options...]: the start every window test shares, after
# sourcing this file: the tools are there, an X server of its own, the game (in $spiel) and the
# server ended and $tmp removed when the test ends, the game on X11 with its settings and runtime
# folder in $tmp.
beginne_fenstertest() {
  xvfb=""
  spiel=""
  trap '[ -n "$spiel" ] && kill -9 "$spiel" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
  pruefe_werkzeuge
  starte_xvfb "$@"
  export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$tmp/einstellungen" XDG_RUNTIME_DIR="$tmp/laufzeit"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}

starte_xvfb() {
  # A display number of its own, well above the low ones other programs pick by default.
  local datei="$tmp/anzeige" nummer pid
  for _ in $(seq 10); do
    nummer=$((200 + RANDOM % 700))
    [ -e "/tmp/.X$nummer-lock" ] && continue
    rm -f "$datei"
    # No reset when the last client goes: a program started just then could not connect.
    Xvfb ":$nummer" -displayfd 3 "$@" -nolisten tcp -noreset 3>"$datei" >/dev/null 2>&1 &
    pid=$!
    # Taken after all: it ends at once, and the next number is tried.
    warte_bis "Xvfb auf :$nummer meldet sich" eval "[ -s '$datei' ] || ! kill -0 $pid" || { kill "$pid"; exit 1; }
    [ -s "$datei" ] && { xvfb=$pid; break; }
  done
  [ -s "$datei" ] || { falsch "Xvfb findet keine freie Anzeige"; exit 1; }
  export DISPLAY=":$(head -1 "$datei")"
  warte_bis "Xvfb nimmt Verbindungen an" xdotool getmouselocation || exit 1
  # The pointer in the corner, over no button of the game.
  xdotool mousemove 0 0
}

warte_bis() {
  local was="$1" ende=$((SECONDS + frist))
  shift
  until "$@" >/dev/null 2>&1; do
    if [ -n "${xvfb:-}" ] && ! kill -0 "$xvfb" 2>/dev/null; then
      falsch "Xvfb läuft nicht mehr; gewartet auf: $was"
      return 1
    fi
    if [ "$SECONDS" -ge "$ende" ]; then
      falsch "$frist s gewartet, vergeblich: $was"
      return 1
    fi
    sleep 0.1
  done
}

_suche_fenster() {
  _gefunden="$(xdotool search --all --onlyvisible "$@" 2>/dev/null | head -1)"
  [ -n "$_gefunden" ]
}
warte_fenster() {
  local var="$1" was="$2"
  shift 2
  _gefunden=""
  warte_bis "$was" _suche_fenster "$@" || return 1
  printf -v "$var" '%s' "$_gefunden"
}

warte_box() {
  warte_fenster "$1" "die Box \"$2\"" --name "^$2\$" || return 1
  xdotool windowfocus --sync "$_gefunden" 2>/dev/null
}

_sichtbar() { xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"; }
warte_zu() { warte_bis "$1" eval "! _sichtbar $2"; }

warte_ende() { warte_bis "$1" eval "! kill -0 $2"; }

warte_datei() { warte_bis "$1" test -s "$2"; }

_bild_passt() {
  local fenster="$1" datei="$2" pruefung="$3"
  shift 3
  if [ "$fenster" = -root ]; then xwd -silent -root -out "$datei"; else xwd -silent -id "$fenster" -out "$datei"; fi &&
    PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$_hilfe_tests" python3 -c "$pruefung" "$datei" "$@" >"$datei.pruefung" 2>&1
}
warte_bild() {
  local was="$1"
  shift
  warte_bis "$was" _bild_passt "$@" && return 0
  [ -s "$2.pruefung" ] && echo "  zuletzt: $(tail -c 400 "$2.pruefung")"
  return 1
}

# The menu by its info button (at (150, 150), its picture where its mask lets it through, a
# game pixel a ZOOM x ZOOM block); the scene by its colours left of the buttons.
_menue_pruefung='
import sys
from bildpunkte import bmp, xwd
breite, hoehe, aufnahme = xwd(sys.argv[1])
bilder, x0, y0, z, soll = sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
# At zoom 3 the window reaches below the screen; xwd takes only what is on it.
zeilen = min(500 * z, hoehe - y0)
if breite < x0 + 500 * z or zeilen < 300 * z:
    sys.exit(f"FEHLER: das Fenster ist nur {breite} x {hoehe} groß")
def schirm(x, y):
    return aufnahme(x0 + x, y0 + y)
w, h, bild = bmp(bilder + "/info_b.bmp")
_, _, maske = bmp(bilder + "/info_n.bmp")
punkte = [(x, y) for y in range(h * z) for x in range(w * z) if maske(x // z, y // z) == (0, 0, 0)]
anders = sum(schirm(150 * z + x, 150 * z + y) != bild(x // z, y // z) for x, y in punkte)
szene = {schirm(x, y) for y in range(0, zeilen, 7 * z) for x in range(0, 140 * z, 7 * z)}
if len(szene) < 8:
    sys.exit(f"FEHLER: neben den Knöpfen ist keine Szene zu sehen ({len(szene)} Farben)")
if soll == "menue" and (not punkte or anders > len(punkte) // 100):
    sys.exit(f"FEHLER: der Knopf Info steht nicht auf dem Schirm ({anders} von {len(punkte)} Punkten anders)")
if soll == "spiel" and anders < len(punkte) // 2:
    sys.exit(f"FEHLER: das Menü steht noch auf dem Schirm ({len(punkte) - anders} Knopfpunkte)")
print(f"{len(punkte)} Knopfpunkte, {len(szene)} Szenenfarben")
'
warte_menue() {
  local was="$1" fenster="$2" datei="$3"
  shift 3
  warte_bild "$was" "$fenster" "$datei" "$_menue_pruefung" "$(dirname "$exe")/bilder" "$@"
}

warte_antwort() {
  python3 - "$1" "$frist" <<'PY' || { falsch "das Programm beantwortet keinen Ping an sein Fenster $1"; return 1; }
import ctypes, select, sys, time
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XPending.argtypes = [ctypes.c_void_p]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x.XConnectionNumber.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
fenster, frist = int(sys.argv[1]), float(sys.argv[2])
anzeige = x.XOpenDisplay(None)
if not anzeige:
    sys.exit("keine Verbindung zur Anzeige")
wurzel = x.XDefaultRootWindow(anzeige)
protokolle = x.XInternAtom(anzeige, b"WM_PROTOCOLS", 0)
ping = x.XInternAtom(anzeige, b"_NET_WM_PING", 0)
x.XSelectInput(anzeige, wurzel, (1 << 17) | (1 << 19))  # the answer goes to the root
ende = time.monotonic() + frist
for marke in (1, 2):
    e = XEvent()
    e.xclient.type = 33  # ClientMessage
    e.xclient.window = fenster
    e.xclient.message_type = protokolle
    e.xclient.format = 32
    e.xclient.data[0], e.xclient.data[1], e.xclient.data[2] = ping, marke, fenster
    x.XSendEvent(anzeige, fenster, 0, 0, ctypes.byref(e))
    x.XFlush(anzeige)
    while True:
        if not x.XPending(anzeige):
            rest = ende - time.monotonic()
            if rest <= 0:
                sys.exit(1)
            select.select([x.XConnectionNumber(anzeige)], [], [], rest)
            continue
        a = XEvent()
        x.XNextEvent(anzeige, ctypes.byref(a))
        c = a.xclient
        if a.type == 33 and c.message_type == protokolle and c.data[0] == ping and c.data[1] == marke:
            break
PY
}

# The game ($exe) on the level $tmp/eben.txt with the arguments, its output added to $tmp/aus and
# $tmp/err; sets $spiel and $fenster once the window answers.
starte() {
  "$exe" --level "$tmp/eben.txt" --seed 3 "$@" >>"$tmp/aus" 2>>"$tmp/err" &
  spiel=$!
  warte_fenster fenster "das Fenster \"Plimmjagd\" für $*" --pid "$spiel" --name '^Plimmjagd$' ||
    { grep -v '^Warnung' "$tmp/err" | tail -c 600; exit 1; }
  xdotool windowfocus --sync "$fenster" 2>/dev/null
  warte_antwort "$fenster"
}
geometrie() {  # X Y BREITE HOEHE of the window
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}

_hilfe_tests="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
