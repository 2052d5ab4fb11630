#!/usr/bin/env bash
# CPU of the real window under Xvfb on a 1920 x 1080 screen.
# First the game plays 1,000 ticks (20 s) at real speed on its first level, at zoom 1, at zoom 2
# and at the fractional zoom a first start picks there (1.55), with its music and without; each
# share is the CPU time the process used in those ticks (utime + stime from /proc/PID/stat, the
# start-up left out), in percent of one core; the middle one of three runs is shown.
# Then, the same way for play and for the idle menu: the game starts at the first start's zoom,
# is left alone for SEKUNDEN while it plays, then Escape opens the menu and it is left alone as
# long again; each figure is utime + stime from /proc/PID/stat over that span.
# A measurement, not a test: it is in no suite and checks nothing.
# Usage: cpu_xvfb.sh PLIMMJAGD QUELLORDNER [SEKUNDEN] [TAKTE]
set -u
exe="$1"
quelle="$2"
sekunden="${3:-10}"
takte="${4:-1000}"
tmp="$(mktemp -d)"
falsch() { echo "FEHLER: $*"; }
source "$quelle/tests/hilfe/xvfb.sh"
pruefe_werkzeuge
starte_xvfb -screen 0 1920x1080x24
trap 'kill "${spiel:-}" 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$tmp/einstellungen" XDG_DATA_HOME="$tmp/daten" XDG_RUNTIME_DIR="$tmp/laufzeit"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

takte() {  # utime + stime of the game, in clock ticks
  local rest
  rest="$(cat "/proc/$spiel/stat")"
  rest="${rest##*) }"
  read -r -a f <<<"$rest"
  # After the name: state is field 3, utime field 14, stime field 15.
  echo $((f[11] + f[12]))
}
# Percent of one core while the game plays $takte ticks (at 50 per second) at the zoom asked
# ("" for the first start's), from the CPU time the process used in those ticks alone: the
# start-up (soundfont, pictures, first frames) is over when the span begins.
takte_bei() {
  local zoom=() vorher nachher hz
  [ -n "$1" ] && zoom=(--zoom "$1")
  hz="$(getconf CLK_TCK)"
  rm -rf "$XDG_CONFIG_HOME"
  if [ "$2" = aus ]; then
    mkdir -p "$XDG_CONFIG_HOME/Plimmjagd"
    printf '[spiel]\nhintergrundmusik=false\n' >"$XDG_CONFIG_HOME/Plimmjagd/plimmjagd.ini"
  fi
  "$exe" "${zoom[@]}" --seed 3 --ticks $((takte + 250)) >/dev/null 2>"$tmp/err" &
  spiel=$!
  warte_fenster fenster "das Fenster \"Plimmjagd\"" --pid "$spiel" --name '^Plimmjagd$' || { tail -c 600 "$tmp/err"; return 1; }
  # The span is measured, not waited for: it begins 150 ticks (3 s) after the window answers, when
  # the music's start and the first frames are behind, and lasts $takte ticks.
  warte_antwort "$fenster"
  sleep 3
  vorher="$(takte)"
  sleep $((takte / 50))
  nachher="$(takte)"
  wait "$spiel"
  spiel=""
  awk -v t=$((nachher - vorher)) -v hz="$hz" -v s=$((takte / 50)) 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}
for musik in an aus; do
  for zoom in 1 2 ""; do
    werte=()
    for _ in 1 2 3; do werte+=("$(takte_bei "$zoom" "$musik")"); done
    mitte="$(printf '%s\n' "${werte[@]}" | sort -n | sed -n 2p)"
    echo "$takte Takte bei Zoom ${zoom:-des ersten Starts (1,55)}, Musik $musik: $mitte % eines Kerns (Läufe: ${werte[*]})"
  done
done
rm -rf "$XDG_CONFIG_HOME"

# The first level named, so no level chooser opens for a player without progress.
"$exe" --seed 3 --level "$(dirname "$exe")/Map101.txt" >"$tmp/aus" 2>"$tmp/err" &
spiel=$!
warte_fenster fenster "das Fenster \"Plimmjagd\"" --pid "$spiel" --name '^Plimmjagd$' || { tail -c 600 "$tmp/err"; exit 1; }
xdotool windowfocus --sync "$fenster" 2>/dev/null
warte_antwort "$fenster"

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
