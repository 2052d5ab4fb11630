#!/usr/bin/env bash
# CPU of the real window under Xvfb, the same way for play and for the idle menu: the game starts
# on its first level at the zoom a first start picks (fractional on 1920 × 1080), is left alone
# for SEKUNDEN while it plays, then Escape opens the menu and it is left alone as long again.
# Each figure is utime + stime from /proc/PID/stat over that span, in percent of one core.
# A measurement, not a test: it is in no suite and checks nothing.
# Usage: cpu_xvfb.sh PLIMMJAGD QUELLORDNER [SEKUNDEN]
set -u
exe="$1"
quelle="$2"
sekunden="${3:-10}"
tmp="$(mktemp -d)"
falsch() { echo "FEHLER: $*"; }
source "$quelle/tests/hilfe/xvfb.sh"
pruefe_werkzeuge
starte_xvfb -screen 0 1920x1080x24
trap 'kill "${spiel:-}" 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$tmp/einstellungen" XDG_RUNTIME_DIR="$tmp/laufzeit"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$exe" --seed 3 >"$tmp/aus" 2>"$tmp/err" &
spiel=$!
warte_fenster fenster "das Fenster \"Plimmjagd\"" --pid "$spiel" --name '^Plimmjagd$' || { tail -c 600 "$tmp/err"; exit 1; }
xdotool windowfocus --sync "$fenster" 2>/dev/null
warte_antwort "$fenster"

takte() {  # utime + stime of the game, in clock ticks
  local rest
  rest="$(cat "/proc/$spiel/stat")"
  rest="${rest##*) }"
  read -r -a f <<<"$rest"
  # After the name: state is field 3, utime field 14, stime field 15.
  echo $((f[11] + f[12]))
}
miss() {  # percent of one core over $sekunden
  local vorher nachher hz
  hz="$(getconf CLK_TCK)"
  vorher="$(takte)"
  sleep "$sekunden"
  nachher="$(takte)"
  awk -v t=$((nachher - vorher)) -v hz="$hz" -v s="$sekunden" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

sleep 1  # the first frames and the music's start are not play at rest
echo "Spiel: $(miss) % eines Kerns"
xdotool key --window "$fenster" Escape
warte_antwort "$fenster"
sleep 1
echo "Menü:  $(miss) % eines Kerns"
