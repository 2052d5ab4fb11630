#!/usr/bin/env bash
# A new player's first starts in the real window under Xvfb: the first start shows the chooser and
# Enter plays the campaign's first level; a start after a win goes on in the next level without
# the chooser, and cancelling the chooser never leaves the player in a locked level. While the
# game's menu is open the run clock stands (its label keeps every pixel), while playing it runs.
# The recording of each start names the level that was played.
# With PLIMM_DOKU_BILDER=1 the window with its status row becomes docs/statuszeile.png.
# Usage: durchspiel_xvfb.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
tmp="$(mktemp -d)"
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
source "$quelle/tests/hilfe/xvfb.sh"
beginne_fenstertest -screen 0 1024x768x24 -ardelay 30000
export XDG_DATA_HOME="$tmp/daten" LANGUAGE=de
doku() { [ "${PLIMM_DOKU_BILDER:-0}" = 1 ] && echo "$quelle/docs/$1" || echo ""; }

# The campaign's levels in order, as the game ships them.
mapfile -t kampagne < <(grep -v '^#' "$(dirname "$exe")/kampagne.txt" | awk 'NR > 1 && NF { print $1 }')
[ "${#kampagne[@]}" -ge 3 ] || { falsch "die Kampagne hat keine drei Level"; exit 1; }

# Starts the game without a level, recording to $1 (and its trace to $1.spur); sets $spiel,
# $fenster and $oben.
starte() {
  "$exe" --zoom 1 --seed 3 --record "$1" --trace "$1.spur" >>"$tmp/aus" 2>>"$tmp/err" &
  spiel=$!
  warte_fenster fenster "das Fenster \"Plimmjagd\" ($(tail -c 600 "$tmp/err"))" --pid "$spiel" --name '^Plimmjagd$' ||
    exit 1
  eval "$(xdotool getwindowgeometry --shell "$fenster")"
  oben=$((HEIGHT - 606))
}
ende() {
  xdotool windowfocus --sync "$fenster" 2>/dev/null
  xdotool key ctrl+q
  warte_ende "das Spiel endet mit Strg+Q" "$spiel" || exit 1
  wait "$spiel"
  spiel=""
}
# The level a recording was made in: its header, or a level it opened later.
gespielt() { awk '$1 == "level" || $1 == "karte" { l = $2 } END { print l }' "$1"; }
# A part of the window (form pixels X Y W H) as text, to compare two moments.
_teil='
import sys
from bildpunkte import xwd
_, _, schirm = xwd(sys.argv[1])
x, y, w, h = map(int, sys.argv[2:6])
print(",".join(str(schirm(x + i, y + j)) for j in range(h) for i in range(w)))
'
teil() {
  xwd -silent -id "$fenster" -out "$tmp/teil.xwd" &&
    PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$quelle/tests" python3 -c "$_teil" "$tmp/teil.xwd" "$1" $((oben + $2)) "$3" "$4"
}
# The run clock's label (form pixels 424..524 x 48..73).
uhr() { teil 424 48 100 25; }
# Until the clock's label differs from what it showed when the wait began.
uhr_laeuft() {
  local vorher
  vorher="$(uhr)"
  warte_bis "$1" eval '[ "$(uhr)" != "$vorher" ]'
}

# --- the first start: the chooser, Enter plays level 1 ---
starte "$tmp/erster.txt"
warte_box wahl "Level wählen" || exit 1
xdotool key --window "$wahl" Return
warte_zu "die Levelwahl geht mit Enter zu" "$wahl" || exit 1
xdotool windowfocus --sync "$fenster" 2>/dev/null
warte_menue "das Spiel ohne Menü" "$fenster" "$tmp/start.xwd" 16 $((oben + 98)) 1 spiel || exit 1
uhr_laeuft "die Laufzeit läuft im Spiel" || exit 1
if [ -n "$(doku statuszeile.png)" ]; then
  xdotool keydown Right
  uhr_laeuft "die Figur läuft für das Bild" || exit 1
  xdotool keyup Right
  xwd -silent -id "$fenster" -out "$tmp/statuszeile.xwd"
  PYTHONPATH="$quelle/tests" python3 - "$tmp/statuszeile.xwd" "$(doku statuszeile.png)" <<'PY'
import sys
from bildpunkte import xwd, schreibe_png
b, h, schirm = xwd(sys.argv[1])
schreibe_png(sys.argv[2], b, h, schirm)
PY
fi
# The game's menu: the clock's label keeps every pixel however long the player stays.
xdotool key Escape
warte_menue "das Menü nach Escape" "$fenster" "$tmp/menue.xwd" 16 $((oben + 98)) 1 menue || exit 1
im_menue="$(uhr)"
warte_bis "das Menü steht drei Sekunden" eval '[ "$SECONDS" -ge '$((SECONDS + 3))' ]' || exit 1
[ "$(uhr)" = "$im_menue" ] || falsch "die Laufzeit lief im Menü weiter"
xdotool key Escape
warte_menue "das Spiel nach Escape" "$fenster" "$tmp/weiter.xwd" 16 $((oben + 98)) 1 spiel || exit 1
uhr_laeuft "die Laufzeit läuft nach dem Menü weiter" || exit 1
# F5 starts the level again; the recording holds it, and replays to the window's trace.
xdotool keydown Right
uhr_laeuft "die Laufzeit zählt beim Laufen" || exit 1
xdotool keyup Right
xdotool key F5
warte_antwort "$fenster"
uhr_laeuft "das Spiel läuft nach F5" || exit 1
ende
[ "$(gespielt "$tmp/erster.txt")" = "${kampagne[0]}" ] ||
  falsch "der erste Start spielte $(gespielt "$tmp/erster.txt"), nicht ${kampagne[0]}"
[ "$(grep -c '^karte' "$tmp/erster.txt")" -ge 2 ] ||
  falsch "die Aufnahme hält die Levelwahl und F5 nicht als zwei Zeilen karte: $(grep -n karte "$tmp/erster.txt")"
"$exe" --headless --replay "$tmp/erster.txt" --trace "$tmp/headless.spur" >"$tmp/wieder.aus" 2>"$tmp/wieder.err" ||
  falsch "die Aufnahme mit F5 spielt headless nicht ab: $(cat "$tmp/wieder.err")"
cmp -s "$tmp/erster.txt.spur" "$tmp/headless.spur" ||
  falsch "headless weicht die Spur von der im Fenster ab: $(diff "$tmp/erster.txt.spur" "$tmp/headless.spur" | head -c 600)"

# --- a start after a win: the next level, no chooser ---
mkdir -p "$XDG_DATA_HOME/Plimmjagd"
printf 'plimmjagd-fortschritt 1\ngewonnen %s 50000\n' "${kampagne[0]}" >"$XDG_DATA_HOME/Plimmjagd/fortschritt.txt"
starte "$tmp/zweiter.txt"
warte_menue "das Spiel ohne Levelwahl" "$fenster" "$tmp/zweiter.xwd" 16 $((oben + 98)) 1 spiel || exit 1
boxen="$(xdotool search --all --onlyvisible --pid "$spiel" --name '' 2>/dev/null | grep -vxc "$fenster")"
[ "$boxen" = 0 ] || falsch "nach einem Sieg erschien beim Start eine Box"
ende
[ "$(gespielt "$tmp/zweiter.txt")" = "${kampagne[1]}" ] ||
  falsch "der Start nach dem Sieg spielte $(gespielt "$tmp/zweiter.txt"), nicht ${kampagne[1]}"

# --- a new player who cancels the chooser: still the first level, never a locked one ---
rm -rf "$XDG_DATA_HOME"
starte "$tmp/dritter.txt"
warte_box wahl "Level wählen" || exit 1
xdotool key --window "$wahl" Escape
warte_zu "die Levelwahl geht mit Escape zu" "$wahl" || exit 1
warte_menue "das Spiel nach der Levelwahl" "$fenster" "$tmp/dritter.xwd" 16 $((oben + 98)) 1 spiel || exit 1
ende
[ "$(gespielt "$tmp/dritter.txt")" = "${kampagne[0]}" ] ||
  falsch "nach abgebrochener Levelwahl spielte $(gespielt "$tmp/dritter.txt"), nicht ${kampagne[0]}"

[ "$fehler" = 0 ] && echo "Erster Start, Start nach einem Sieg und die stehende Laufzeit im Menü: in Ordnung"
exit "$fehler"
