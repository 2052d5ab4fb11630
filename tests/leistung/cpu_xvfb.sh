#!/usr/bin/env bash
# CPU of the real window under Xvfb on a 1920 x 1080 screen.
# First the game plays 1,000 ticks (20 s) at real speed on its first level, at zoom 1, at zoom 2
# and at the fractional zoom a first start picks there (1.55); each share is the CPU time of
# that run less the CPU time of a run of one tick (the start-up), over the wall time between
# them, in percent of one core.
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

# CPU seconds and wall seconds of one run of the game to its end.
lauf() {
  python3 - "$@" <<'PY'
import resource, subprocess, sys, time
anfang = time.monotonic()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
r = resource.getrusage(resource.RUSAGE_CHILDREN)
print(f"{r.ru_utime + r.ru_stime:.3f} {time.monotonic() - anfang:.3f}")
PY
}
# Percent of one core for $takte ticks at the zoom asked ("" for the first start's).
takte_bei() {
  local zoom=() cpu1 wand1 cpu wand
  [ -n "$1" ] && zoom=(--zoom "$1")
  rm -rf "$XDG_CONFIG_HOME"
  read -r cpu1 wand1 < <(lauf "$exe" "${zoom[@]}" --seed 3 --ticks 1) || return 1
  rm -rf "$XDG_CONFIG_HOME"
  read -r cpu wand < <(lauf "$exe" "${zoom[@]}" --seed 3 --ticks "$takte") || return 1
  awk -v c="$cpu" -v c1="$cpu1" -v w="$wand" -v w1="$wand1" 'BEGIN { printf "%.1f", 100 * (c - c1) / (w - w1) }'
}
for zoom in 1 2 ""; do
  echo "$takte Takte bei Zoom ${zoom:-des ersten Starts (1,55)}: $(takte_bei "$zoom") % eines Kerns"
done
rm -rf "$XDG_CONFIG_HOME"

# The first level named, so no level chooser opens for a player without progress.
"$exe" --seed 3 --level "$(dirname "$exe")/Map101.txt" >"$tmp/aus" 2>"$tmp/err" &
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
