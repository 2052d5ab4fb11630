#!/usr/bin/env bash
# A recording window ended from outside keeps its recording: SIGTERM and SIGHUP after some key
# presses, and the X server going away, each leave the recording under its name (no .teil), and
# it replays headless to the trace the window wrote. While the window runs, NAME.teil is a whole
# recording at every moment (what a SIGKILL would leave): it replays too, to a prefix of that trace.
# Usage: aufnahme_signale_xvfb.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
tmp="$(mktemp -d)"
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
source "$quelle/tests/hilfe/xvfb.sh"
beginne_fenstertest -screen 0 1024x768x24
printf '1\n1,300,119,40,1,80,1,0,false,start,\nhg_wiese\n' >"$tmp/eben.txt"

# Starts the window recording into $tmp/$1.txt, plays a little and waits until the .teil holds
# a key line with Right: the recording reached the disk while the game runs.
spiele() {
  local name="$1"
  "$exe" --zoom 1 --level "$tmp/eben.txt" --record "$tmp/$name.txt" --trace "$tmp/$name.spur" --seed 3 \
    >"$tmp/$name.aus" 2>"$tmp/$name.err" &
  spiel=$!
  warte_fenster fenster "das Fenster \"Plimmjagd\" ($name)" --pid "$spiel" --name '^Plimmjagd$' || return 1
  xdotool windowfocus --sync "$fenster" 2>/dev/null
  eval "$(xdotool getwindowgeometry --shell "$fenster")"
  warte_menue "die Szene im Fenster ($name)" "$fenster" "$tmp/$name.xwd" 16 $((HEIGHT - 606 + 98)) 1 spiel || return 1
  xdotool keydown Right
  warte_bis "Right in $name.txt.teil, während das Spiel läuft" grep -q ' Right$' "$tmp/$name.txt.teil" || return 1
  xdotool keyup Right
  xdotool key space
  # The file as a SIGKILL would leave it now.
  cp "$tmp/$name.txt.teil" "$tmp/$name.schnappschuss.txt"
}

# The recording left by run $1 ended with status $2: there, whole, and it replays to the
# window's trace; the snapshot replays to a prefix of it.
pruefe() {
  local name="$1" erwartet="$2" status="$3"
  [ "$status" = "$erwartet" ] || falsch "$name: Status $status statt $erwartet: $(cat "$tmp/$name.err")"
  [ -e "$tmp/$name.txt.teil" ] && falsch "$name: $name.txt.teil ist liegen geblieben"
  [ -s "$tmp/$name.txt" ] || { falsch "$name: keine Aufzeichnung: $(cat "$tmp/$name.err")"; return; }
  "$exe" --headless --level "$tmp/eben.txt" --replay "$tmp/$name.txt" --trace "$tmp/$name.wieder" \
    >/dev/null 2>"$tmp/$name.err2" || falsch "$name: die Aufzeichnung spielt nicht ab: $(cat "$tmp/$name.err2")"
  cmp -s "$tmp/$name.spur" "$tmp/$name.wieder" ||
    falsch "$name: abgespielt weicht die Spur ab: $(diff "$tmp/$name.spur" "$tmp/$name.wieder" | head -c 600)"
  "$exe" --headless --level "$tmp/eben.txt" --replay "$tmp/$name.schnappschuss.txt" --trace "$tmp/$name.teilspur" \
    >/dev/null 2>"$tmp/$name.err3" || falsch "$name: die .teil spielt nicht ab: $(cat "$tmp/$name.err3")"
  # Right was held before the snapshot: at least a tick of it; at most the whole run.
  python3 - "$tmp/$name.teilspur" "$tmp/$name.wieder" "$name" <<'PY' || fehler=1
import json, sys
teil = open(sys.argv[1]).read().splitlines()
ganz = open(sys.argv[2]).read().splitlines()
name = sys.argv[3]
if not teil or len(teil) > len(ganz) or ganz[:len(teil)] != teil:
    sys.exit(f"FEHLER: {name}: die Spur der .teil ({len(teil)} Takte) ist kein Anfang der ganzen ({len(ganz)})")
x = [json.loads(z)["X"] for z in teil]
if max(x) <= x[0]:
    sys.exit(f"FEHLER: {name}: in der .teil läuft die Figur nicht nach rechts")
print(f"{name}: {len(ganz)} Takte aufgezeichnet, die .teil davon {len(teil)}")
PY
}

for signal in TERM HUP; do
  name="sig$signal"
  if spiele "$name"; then
    kill "-$signal" "$spiel"
    warte_ende "$signal beendet das Fenster" "$spiel" || kill -9 "$spiel"
    wait "$spiel"
    status=$?
    spiel=""
    pruefe "$name" $((128 + $(kill -l "$signal"))) "$status"
  fi
done

# The display goes away: Qt ends the program with status 1, the recording is written.
if spiele anzeige; then
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null
  xvfb=""
  ende=$((SECONDS + frist))
  while kill -0 "$spiel" 2>/dev/null && [ "$SECONDS" -lt "$ende" ]; do sleep 0.1; done
  kill -0 "$spiel" 2>/dev/null && { falsch "ohne Anzeige läuft das Spiel weiter"; kill -9 "$spiel"; }
  wait "$spiel"
  status=$?
  spiel=""
  pruefe anzeige 1 "$status"
fi

[ "$fehler" = 0 ] && echo "Aufzeichnungen überstehen Signale und das Ende der Anzeige"
exit "$fehler"
