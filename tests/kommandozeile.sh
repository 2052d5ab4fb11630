#!/usr/bin/env bash
# The command line of the real executable: help, version, --check and the messages for broken
# replays and levels. Which calls are refused with status 2 is the table in Lauf_test.cpp.
# Usage: kommandozeile.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
ordner="$(dirname "$exe")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }

# Runs the executable; its status in $status, its output in $tmp/aus and $tmp/err.
# A run that hangs (the window waiting for input that never comes) fails instead.
laufe() { timeout 20 "$exe" "$@" >"$tmp/aus" 2>"$tmp/err"; status=$?; }

laufe --version
[ "$status" = 0 ] || falsch "--version endet mit $status"
grep -qE '^plimmjagd [0-9]+\.[0-9]+\.[0-9]+$' "$tmp/aus" || falsch "--version sagt: $(cat "$tmp/aus")"

laufe --help
[ "$status" = 0 ] || falsch "--help endet mit $status"
for option in --level --check --record --replay --headless --ticks --trace --screenshot --seed; do
  grep -q -- "$option" "$tmp/aus" || falsch "--help erklärt $option nicht"
done

# Options have English names; the old German spellings still work, and a message names the
# option as it was typed.
for alt in --zuruecksetzen --dauerlauf; do
  grep -q -- "$alt" "$tmp/aus" && falsch "--help lehrt noch $alt"
done
for aufruf in "--reset-settings" "--zuruecksetzen"; do
  laufe --headless --ticks 3 $aufruf
  [ "$status" = 2 ] || falsch "\"--headless --ticks 3 $aufruf\" endet mit $status statt 2"
  grep -q -- "^plimmjagd: $aufruf gilt nur für das Fenster" "$tmp/err" || falsch "$aufruf: $(head -1 "$tmp/err")"
done
for aufruf in "--soak" "--dauerlauf"; do
  laufe $aufruf 1 --seed 2 --level "$ordner/Map101.txt"
  [ "$status" = 0 ] || falsch "\"$aufruf 1\" endet mit $status: $(cat "$tmp/aus" "$tmp/err")"
  grep -q "^Dauerlauf: 1 s Spielzeit auf 1 Level (.*nichts kaputt" "$tmp/aus" || falsch "$aufruf 1: $(cat "$tmp/aus")"
  laufe $aufruf 0
  grep -q -- "^plimmjagd: $aufruf: \"0\" ist keine" "$tmp/err" || falsch "$aufruf 0: $(head -1 "$tmp/err")"
done

# Every shipped level loads.
level=()
for l in "$ordner"/Map*.txt; do
  case "$l" in *.gewinn.txt) ;; *) level+=("$l") ;; esac
done
[ -e "${level[0]}" ] || falsch "keine Level neben $exe"
laufe --check "${level[@]}"
[ "$status" = 0 ] || falsch "--check der mitgelieferten Level endet mit $status: $(cat "$tmp/aus")"
[ "$(grep -c ': in Ordnung (' "$tmp/aus")" = "${#level[@]}" ] || falsch "--check: $(cat "$tmp/aus")"

# A broken level: line and field of the fault; the good file in the same call still passes.
printf '2\n1,300,119,40,1,80,1,0,false,start,\n7,0,60,40,0,20,1,0,false,boden,1,\nhg_wiese\n' >"$tmp/teiler.txt"
laufe --check "${level[0]}" "$tmp/teiler.txt"
[ "$status" = 1 ] || falsch "--check eines kaputten Levels endet mit $status"
grep -q "^$tmp/teiler.txt:3: Feld 5: " "$tmp/aus" || falsch "--check nennt Zeile und Feld nicht: $(cat "$tmp/aus")"

# The first record is no start marker: a warning, and the level still loads.
printf '2\n7,0,60,40,1,20,1,0,false,boden,0,\n1,300,119,40,1,80,1,0,false,start,\nhg_wiese\n' >"$tmp/warnung.txt"
laufe --check "$tmp/warnung.txt"
[ "$status" = 0 ] || falsch "--check mit Warnung endet mit $status"
grep -q "^$tmp/warnung.txt:2: Warnung: " "$tmp/aus" || falsch "keine Warnung: $(cat "$tmp/aus")"

# Control bytes from a file reach the terminal escaped: this line would set the window title.
printf '\033]0;gekapert\007\n1,300,119,40,1,80,1,0,false,start,\nhg_wiese\n' >"$tmp/steuer.txt"
laufe --check "$tmp/steuer.txt"
[ "$status" = 1 ] || falsch "--check einer Datei mit Steuerzeichen endet mit $status"
grep -qF '"\x1b]0;gekapert\x07"' "$tmp/aus" || falsch "Steuerzeichen nicht maskiert: $(cat -v "$tmp/aus")"
if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$tmp/aus"; then falsch "rohe Steuerzeichen in: $(cat -v "$tmp/aus")"; fi

# A broken replay names its line; nothing is played.
printf 'plimmjagd-replay 1\n100 Right\n20 Springen\n' >"$tmp/kaputt.txt"
laufe --headless --replay "$tmp/kaputt.txt"
[ "$status" = 1 ] || falsch "eine kaputte Aufzeichnung endet mit $status"
grep -q "$tmp/kaputt.txt:3: " "$tmp/err" || falsch "die kaputte Zeile wird nicht genannt: $(cat "$tmp/err")"

# A level that cannot be loaded ends a headless run with status 1 and says why.
laufe --headless --ticks 5 --level "$tmp/gibtsnicht.txt"
[ "$status" = 1 ] || falsch "ein fehlendes Level endet headless mit $status"
grep -q "gibtsnicht.txt" "$tmp/err" || falsch "das fehlende Level wird nicht genannt: $(cat "$tmp/err")"

[ "$fehler" = 0 ] && echo "Kommandozeile in Ordnung"
exit "$fehler"
