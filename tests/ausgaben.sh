#!/usr/bin/env bash
# The outputs of a run on the command line: each is tried where it goes before the run starts,
# a write that fails is status 1 with a German message naming the file, two outputs (or an output
# and an input) with one file are refused with status 2, and no .teil is ever left behind.
# Usage: ausgaben.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
level="$(dirname "$exe")/Map1.txt"
mkdir "$tmp/ordner"
ln -s "$tmp" "$tmp/verweis"

# status | what the message must name | arguments after --headless --level Map1.txt --seed 1
faelle=(
  "0||--ticks 50 --record $tmp/r.txt --trace $tmp/t.txt --screenshot $tmp/b.png"
  "1|/proc/x.txt|--ticks 50 --record /proc/x.txt"
  "1|/proc/x.spur|--ticks 50 --trace /proc/x.spur"
  "1|/proc/x.png|--ticks 50 --screenshot /proc/x.png"
  "1|$tmp/ordner|--ticks 50 --trace $tmp/ordner"
  "1|$tmp/fehlt/t.txt|--ticks 50 --record $tmp/fehlt/t.txt"
  "1|/dev/full|--ticks 50 --trace /dev/full"
  "1|/dev/full|--ticks 50 --record /dev/full"
  "2|$tmp/o.png|--ticks 50 --trace $tmp/o.png --screenshot $tmp/o.png"
  "2|$tmp/o.txt|--ticks 50 --record $tmp/o.txt --trace $tmp/verweis/o.txt"
  "2|$tmp/./o.png|--ticks 50 --screenshot $tmp/./o.png --record $tmp/o.png"
  "2|$tmp/verweis/o.png|--ticks 50 --screenshot $tmp/verweis/o.png --record $tmp/o.png"
  "2|$tmp/r.txt|--replay $tmp/r.txt --record $tmp/r.txt"
  "2|$level|--ticks 50 --trace $level"
)
for fall in "${faelle[@]}"; do
  IFS='|' read -r erwartet nennt argumente <<<"$fall"
  # German asked for: the messages follow the locale otherwise.
  # shellcheck disable=SC2086
  timeout 60 "$exe" --language de --headless --level "$level" --seed 1 $argumente >/dev/null 2>"$tmp/err"
  status=$?
  if [ "$status" != "$erwartet" ]; then
    falsch "$argumente: Status $status statt $erwartet: $(cat "$tmp/err")"
  elif [ -n "$nennt" ] && ! grep -qF "\"$nennt\"" "$tmp/err"; then
    falsch "$argumente: die Meldung nennt \"$nennt\" nicht: $(cat "$tmp/err")"
  elif [ "$erwartet" != 0 ] && ! grep -qE 'kann nicht|konnte nicht|dieselbe Datei' "$tmp/err"; then
    falsch "$argumente: keine deutsche Meldung: $(cat "$tmp/err")"
  fi
  teile="$(find "$tmp" /dev -maxdepth 1 -name '*.teil' 2>/dev/null)"
  [ -z "$teile" ] || { falsch "$argumente: liegen geblieben: $teile"; rm -f $teile; }
done
[ -s "$tmp/r.txt" ] && [ -s "$tmp/t.txt" ] && [ -s "$tmp/b.png" ] || falsch "der gute Lauf schreibt nicht alle Ausgaben"

[ "$fehler" = 0 ] && echo "Ausgaben: ${#faelle[@]} Fälle in Ordnung"
exit "$fehler"
