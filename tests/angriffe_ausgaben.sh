#!/usr/bin/env bash
# Attacks on what a run writes: files and links planted beside an output, links to a file of
# 0600, read-only targets, two runs onto one output, a killed run's leftovers, odd names. Each
# ends within seconds with status 0, 1 or 2 and, when refused, a message naming the file; nothing
# is written through a link and nothing is lost.
# As root the mode bits are checked by the game itself (root would be let through by the kernel),
# and the attacks that need a link of another user run; as another user they are skipped.
# Usage: angriffe_ausgaben.sh PLIMMJAGD QUELLORDNER (ZEIGE=1 prints every message)
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'kill "${hintergrund:-}" 2>/dev/null; rm -rf "$tmp"' EXIT
fehler=0
anzahl=0
falsch() { echo "FEHLER: $*"; fehler=1; }
level="$(dirname "$exe")/Map1.txt"
root=0
[ "$(id -u)" = 0 ] && root=1

# Runs the game headless on Map1 with the given arguments; sets status and the text in $tmp/err.
spiel() {
  timeout 30 "$exe" --language de --headless --level "$level" --seed 1 "$@" >/dev/null 2>"$tmp/err"
  status=$?
  [ "${ZEIGE:-}" = 1 ] && echo "[$status] $*: $(cat "$tmp/err")"
  anzahl=$((anzahl + 1))
}

# name erwarteter-status text-der-meldung-oder-leer
pruefe() {
  if [ "$status" = 124 ]; then
    falsch "$1: nach 30 s noch nicht fertig"
  elif [ "$status" != "$2" ]; then
    falsch "$1: Status $status statt $2: $(head -c 400 "$tmp/err")"
  elif [ -n "$3" ] && ! grep -qF -- "$3" "$tmp/err"; then
    falsch "$1: die Meldung nennt \"$3\" nicht: $(head -c 400 "$tmp/err")"
  fi
}

# Every output is named aus.png, which --screenshot asks for.
# A victim: a private file that must never change.
opfer() {
  printf 'geheim\n' >"$tmp/opfer"
  chmod 600 "$tmp/opfer"
}
opfer_heil() {
  [ "$(cat "$tmp/opfer" 2>/dev/null)" = geheim ] || falsch "$1: durch eine Verknüpfung geschrieben"
  [ "$(stat -c %a "$tmp/opfer")" = 600 ] || falsch "$1: die Rechte des Opfers sind geändert"
}

ausgaben=(--record --trace --screenshot)
for art in "${ausgaben[@]}"; do
  o="$tmp/o"
  rm -rf "$o"
  mkdir "$o"

  # 1. NAME.teil planted as a link to a private file: the run writes its own file beside it.
  opfer
  ln -s "$tmp/opfer" "$o/aus.png.teil"
  spiel --ticks 30 "$art" "$o/aus.png"
  pruefe "$art, NAME.teil -> Opfer" 0 ""
  opfer_heil "$art, NAME.teil -> Opfer"
  [ -L "$o/aus.png.teil" ] && [ "$(readlink "$o/aus.png.teil")" = "$tmp/opfer" ] || falsch "$art: die gepflanzte Verknüpfung ist verändert"
  [ -s "$o/aus.png" ] && [ ! -L "$o/aus.png" ] || falsch "$art, NAME.teil -> Opfer: die Ausgabe fehlt"
  rm -f "$o"/*

  # 2. NAME.teil planted as a link to a file that does not exist yet: nothing is created there.
  ln -s "$tmp/angelegt" "$o/aus.png.teil"
  spiel --ticks 30 "$art" "$o/aus.png"
  pruefe "$art, NAME.teil -> nirgends" 0 ""
  [ -e "$tmp/angelegt" ] && falsch "$art: durch die Verknüpfung eine Datei angelegt"
  rm -f "$o"/* "$tmp/angelegt"

  # 3. NAME.teil taken by a FIFO: never opened, so nothing blocks.
  mkfifo "$o/aus.png.teil"
  spiel --ticks 30 "$art" "$o/aus.png"
  pruefe "$art, NAME.teil als FIFO" 0 ""
  [ -p "$o/aus.png.teil" ] || falsch "$art: die FIFO ist ersetzt"
  rm -f "$o"/*

  # 4. The lock file planted as a link to a private file: refused, the file untouched.
  opfer
  ln -s "$tmp/opfer" "$o/.aus.png.lock"
  spiel --ticks 30 "$art" "$o/aus.png"
  pruefe "$art, .NAME.lock -> Opfer" 1 "\"$o/aus.png\""
  opfer_heil "$art, .NAME.lock -> Opfer"
  [ -e "$o/aus.png" ] && falsch "$art, .NAME.lock -> Opfer: trotzdem geschrieben"
  rm -f "$o"/* "$o"/.aus.png.lock

  # 5. The lock file planted as a FIFO: refused in a moment, not waited on.
  mkfifo "$o/.aus.png.lock"
  spiel --ticks 30 "$art" "$o/aus.png"
  pruefe "$art, .NAME.lock als FIFO" 1 "\"$o/aus.png\""
  rm -f "$o"/.aus.png.lock

  # 6. A read-only target: refused at the start, its text and mode as they were (root too).
  printf 'alt\n' >"$o/aus.png"
  chmod 444 "$o/aus.png"
  spiel --ticks 30 "$art" "$o/aus.png"
  pruefe "$art, schreibgeschützt" 1 "schreibgeschützt"
  [ "$(cat "$o/aus.png")" = alt ] && [ "$(stat -c %a "$o/aus.png")" = 444 ] || falsch "$art: die schreibgeschützte Datei ist ersetzt"
  rm -f "$o"/*

  # 7. The target is the game's own link to a private file of the user: followed, the file keeps
  # its mode 0600 and the link stays a link.
  opfer
  ln -s "$tmp/opfer" "$o/aus.png"
  spiel --ticks 30 "$art" "$o/aus.png"
  pruefe "$art, eigene Verknüpfung" 0 ""
  [ -L "$o/aus.png" ] && [ "$(stat -c %a "$tmp/opfer")" = 600 ] && ! printf 'geheim\n' | cmp -s - "$tmp/opfer" ||
    falsch "$art: eigene Verknüpfung nicht durchgeschrieben oder Rechte verändert"
  rm -f "$o"/*

  if [ "$root" = 1 ]; then
    # 8. The target is another user's link to root's private file: not followed.
    opfer
    ln -s "$tmp/opfer" "$o/aus.png"
    chown -h 65534:65534 "$o/aus.png"
    spiel --ticks 30 "$art" "$o/aus.png"
    pruefe "$art, fremde Verknüpfung -> Opfer" 1 "anderen Benutzers"
    opfer_heil "$art, fremde Verknüpfung -> Opfer"
    rm -f "$o"/*

    # 9. Another user's file, writable only for its owner: refused although root could.
    printf 'fremd\n' >"$o/aus.png"
    chown 65534:65534 "$o/aus.png"
    chmod 644 "$o/aus.png"
    spiel --ticks 30 "$art" "$o/aus.png"
    pruefe "$art, fremde Datei" 1 "anderen Benutzer"
    [ "$(cat "$o/aus.png")" = fremd ] || falsch "$art: die fremde Datei ist ersetzt"
    rm -f "$o"/*
  fi

  # 10. A run killed hard leaves its lock file and its side file: the next run is not held up,
  # and the killed run's side file is kept.
  "$exe" --language de --headless --level "$level" --seed 1 --ticks 100000000 "$art" "$o/aus.png" >/dev/null 2>&1 &
  hintergrund=$!
  for _ in $(seq 100); do [ -e "$o/aus.png.teil" ] && break; sleep 0.1; done
  [ -e "$o/aus.png.teil" ] || falsch "$art: der erste Lauf legt keine NAME.teil an"

  # 11. Meanwhile a second run onto the same output: refused at its start, naming the file.
  spiel --ticks 30 "$art" "$o/aus.png"
  pruefe "$art, zwei Läufe zugleich" 1 "\"$o/aus.png\""
  grep -qF "anderer Lauf" "$tmp/err" || falsch "$art, zwei Läufe zugleich: die Meldung sagt nicht, warum"
  [ -e "$o/aus.png.teil" ] || falsch "$art, zwei Läufe zugleich: die NAME.teil des ersten ist weg"

  kill -9 "$hintergrund" 2>/dev/null
  wait "$hintergrund" 2>/dev/null
  hintergrund=
  spiel --ticks 30 "$art" "$o/aus.png"
  pruefe "$art, nach einem getöteten Lauf" 0 ""
  [ -e "$o/aus.png.teil" ] || falsch "$art: die NAME.teil des getöteten Laufs ist verloren"
  [ -e "$o/.aus.png.lock" ] && falsch "$art: die Sperrdatei bleibt liegen"
  [ -s "$o/aus.png" ] || falsch "$art, nach einem getöteten Lauf: die Ausgabe fehlt"
done

# 12. Two runs recording into one file: the second is refused while the first runs; the first,
# ended by SIGTERM, writes its recording whole and it replays.
o="$tmp/zwei"
mkdir "$o"
"$exe" --language de --headless --level "$level" --seed 1 --ticks 100000000 --record "$o/r.txt" >/dev/null 2>"$tmp/err1" &
hintergrund=$!
for _ in $(seq 100); do [ -e "$o/r.txt.teil" ] && break; sleep 0.1; done
spiel --ticks 30 --record "$o/r.txt"
pruefe "zwei Aufnahmen zugleich" 1 "\"$o/r.txt\""
kill -TERM "$hintergrund"
wait "$hintergrund"
erster=$?
hintergrund=
[ "$erster" = 143 ] || falsch "zwei Aufnahmen: der erste Lauf endet mit $erster: $(cat "$tmp/err1")"
[ -e "$o/r.txt.teil" ] && falsch "zwei Aufnahmen: die NAME.teil bleibt liegen"
spiel --replay "$o/r.txt"
pruefe "zwei Aufnahmen: die des ersten spielt ab" 0 ""

# 13. Odd output names: a space and a line end, written under exactly that name; an output named
# like another's side file (NAME.teil) is refused with status 2 before anything is written.
o="$tmp/namen"
mkdir "$o"
name=$'mit leer\nund zeile.txt'
spiel --ticks 30 --record "$o/$name"
pruefe "Name mit Zeilenende" 0 ""
[ -s "$o/$name" ] || falsch "Name mit Zeilenende: nicht unter seinem Namen geschrieben"
for paar in "--trace|--record" "--screenshot|--record" "--screenshot|--trace"; do
  IFS='|' read -r erste zweite <<<"$paar"
  spiel --ticks 30 "$erste" "$o/a.png" "$zweite" "$o/a.png.teil"
  pruefe "$zweite namens NAME.teil von $erste" 2 "\"$o/a.png.teil\""
  [ -e "$o/a.png" ] || [ -e "$o/a.png.teil" ] && falsch "$zweite namens NAME.teil von $erste: trotzdem geschrieben"
done

# 14. Devices: /dev/null is written in place, /dev/full fails with a message.
spiel --ticks 30 --record /dev/null --trace /dev/null
pruefe "/dev/null" 0 ""
[ -c /dev/null ] || falsch "/dev/null ist kein Gerät mehr"
spiel --ticks 30 --trace /dev/full
pruefe "/dev/full" 1 "\"/dev/full\""

[ "$root" = 1 ] || echo "Hinweis: nicht als root, die Angriffe mit Dateien anderer Benutzer fehlen"
[ "$fehler" = 0 ] && echo "Angriffe auf Ausgaben: $anzahl Läufe in Ordnung"
exit "$fehler"
