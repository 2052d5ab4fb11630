#!/usr/bin/env bash
# The level editor in a real window under Xvfb, used with real keys and clicks (xdotool):
# Map101.txt opened, played with F5 and back with Escape, saved with Ctrl+S and closed with Ctrl+Q
# is the very same file; a missing
# file opens as a new level, a block and a plimm placed with the mouse and saved pass --check;
# a level proven in the window (F6) gets its proof, which --check accepts; with --language en the
# editor and its boxes speak English.
# A capture of the editor on Map101.txt is written to editor.png beside the program.
# Usage: editor_xvfb.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
ordner="$(dirname "$exe")"
tmp="$(mktemp -d)"
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
source "$quelle/tests/hilfe/xvfb.sh"
beginne_fenstertest -screen 0 1400x900x24
# Recovery files go to a cache of the test's own.
export XDG_CACHE_HOME="$tmp/cache" SDL_AUDIODRIVER=dummy

# Waits for the editor's window of a file, ready for keys; sets $fenster.
editorfenster() {
  warte_fenster fenster "das Editorfenster für $1" --name "^$1.*Plimmjagd-Editor\$" || return 1
  xdotool windowmove --sync "$fenster" 0 0 2>/dev/null
  xdotool windowfocus --sync "$fenster" 2>/dev/null
  warte_antwort "$fenster"
}
# Waits for the game window the editor opens; sets $spiel.
spielfenster() {
  warte_fenster spiel "$1 öffnet ein Spielfenster" --name '^Plimmjagd$' || return 1
  xdotool windowfocus --sync "$spiel" 2>/dev/null
  warte_antwort "$spiel"
}
ende() {
  warte_ende "$2: Strg+Q schließt den Editor" "$1" || kill "$1"
  wait "$1"
}

# 1. Open, save, quit: not one byte changes.
cp "$ordner/Map101.txt" "$tmp/Map101.txt"
"$exe" --editor "$tmp/Map101.txt" >"$tmp/aus1" 2>&1 &
editor=$!
if editorfenster Map101.txt; then
  # F5 plays the level in the game's window; Escape there returns to the editor.
  xdotool key F5
  if spielfenster F5; then
    xdotool key Escape
    warte_zu "Escape beendet das Testspiel" "$spiel"
  fi
  xdotool windowfocus --sync "$fenster" 2>/dev/null
  # The podest under the start marker, selected for the picture: its properties show.
  xdotool mousemove --window "$fenster" 583 567
  warte_antwort "$fenster"
  xwd -silent -id "$fenster" -out "$tmp/vorher.xwd" || falsch "xwd kann den Editor nicht aufnehmen"
  xdotool click 1
  warte_bild "ein Klick wählt das Podest, der Editor zeigt es" "$fenster" "$tmp/editor.xwd" \
    'import filecmp, sys; sys.exit(filecmp.cmp(sys.argv[1], sys.argv[2], shallow=False))' "$tmp/vorher.xwd"
  touch "$tmp/vor_dem_speichern"
  xdotool key ctrl+s
  warte_bis "Strg+S schreibt Map101.txt" test "$tmp/Map101.txt" -nt "$tmp/vor_dem_speichern"
  xdotool key ctrl+q
fi
ende "$editor" "Map101.txt"
cmp -s "$tmp/Map101.txt" "$ordner/Map101.txt" || falsch "Map101.txt ist nach Öffnen und Speichern nicht mehr gleich"
[ -e "$tmp/Map101.txt.neu" ] && falsch "eine halb geschriebene Datei blieb liegen"

# 2. A missing file: a new level; a block and a plimm placed with the mouse, then saved.
"$exe" --editor "$tmp/neu.txt" >"$tmp/aus2" 2>&1 &
editor=$!
if editorfenster neu.txt; then
  # The palette on the left: a click gives it the keyboard, a digit picks the kind by its name.
  # Each step handled before the next.
  xdotool mousemove --window "$fenster" 60 140 click 1
  xdotool type 7
  warte_antwort "$fenster"
  xdotool mousemove --window "$fenster" 560 420 click 1
  warte_antwort "$fenster"
  xdotool mousemove --window "$fenster" 60 140 click 1
  xdotool type 3
  warte_antwort "$fenster"
  xdotool mousemove --window "$fenster" 640 330 click 1
  warte_antwort "$fenster"
  xdotool key ctrl+s
  warte_datei "Strg+S schreibt neu.txt" "$tmp/neu.txt"
  xdotool key ctrl+q
fi
ende "$editor" "neu.txt"
[ -f "$tmp/neu.txt" ] || falsch "neu.txt wurde nicht gespeichert"
grep -q '^7,.*,podest,[0-9]*,$' "$tmp/neu.txt" || falsch "kein gesetzter Block in neu.txt: $(cat "$tmp/neu.txt")"
grep -q '^3,.*,plimm,$' "$tmp/neu.txt" || falsch "kein gesetztes Plimm in neu.txt: $(cat "$tmp/neu.txt")"
"$exe" --check "$tmp/neu.txt" >"$tmp/pruefung" 2>&1 || falsch "--check lehnt neu.txt ab: $(cat "$tmp/pruefung")"
grep -q "Warnung" "$tmp/pruefung" && falsch "--check warnt bei neu.txt: $(cat "$tmp/pruefung")"

# 3. Proving: a level whose goal stands on the start marker is won at the first tick. F6 plays
# it with the recorder on, Escape ends the run, the editor replays the recording headless and
# saves it beside the level; --check then replays that proof.
printf '2\n1,100,130,40,1,92,1,0,false,start,\n15,100,130,60,1,100,1,0,false,ziel,\nhg_wiese\n' >"$tmp/kurz.txt"
"$exe" --editor "$tmp/kurz.txt" >"$tmp/aus3" 2>&1 &
editor=$!
if editorfenster kurz.txt; then
  xdotool key F6
  if spielfenster F6; then
    xdotool key Escape
    if warte_box box "Bewiesen"; then
      xdotool key Return
      warte_zu "die Box \"Bewiesen\" geht mit Return zu" "$box"
    else
      falsch "der Beweislauf meldet keinen Beweis"
    fi
  fi
  xdotool windowfocus --sync "$fenster" 2>/dev/null
  warte_antwort "$fenster"
  xdotool key ctrl+q
fi
ende "$editor" "kurz.txt"
[ -f "$tmp/kurz.gewinn.txt" ] || falsch "kein Beweis kurz.gewinn.txt neben dem Level"
"$exe" --check "$tmp/kurz.txt" >"$tmp/pruefung" 2>&1 || falsch "--check lehnt kurz.txt ab: $(cat "$tmp/pruefung")"
grep -q ": gewinnbar (Beweis: kurz.gewinn.txt)$" "$tmp/pruefung" ||
  falsch "--check erkennt den Beweis nicht an: $(cat "$tmp/pruefung")"

# 4. --language en: the editor speaks English, the box of a level with faults included.
printf '2\n1,100,130,40,1,92,1,0,false,start,\n7,abc,38,400,1,40,1,0,false,boden,1,\nhg_wiese\n' >"$tmp/kaputt.txt"
"$exe" --language en --editor "$tmp/kaputt.txt" >"$tmp/aus4" 2>&1 &
editor=$!
if warte_box box "Level with faults"; then
  xdotool key Return
  warte_zu "die Box \"Level with faults\" geht mit Return zu" "$box"
else
  falsch "--language en: keine englische Box für einen Level mit Fehlern"
fi
if warte_fenster fenster "das englische Editorfenster" --name '^kaputt.txt.*Plimmjagd editor$'; then
  xdotool windowfocus --sync "$fenster" 2>/dev/null
  warte_antwort "$fenster"
  xdotool key ctrl+q
fi
ende "$editor" "kaputt.txt"

# The capture as PNG beside the program (docs/editor.png is made from it).
if [ -f "$tmp/editor.xwd" ]; then
  python3 - "$tmp/editor.xwd" "$ordner/editor.png" <<'PY' || falsch "editor.png nicht geschrieben"
import struct, sys, zlib
d = open(sys.argv[1], "rb").read()
kopf = struct.unpack(">25I", d[:100])
kopflaenge, tiefe, breite, hoehe, reihenfolge, bpp, zeile, ncolors = kopf[0], kopf[3], kopf[4], kopf[5], kopf[7], kopf[11], kopf[12], kopf[19]
daten = d[kopflaenge + 12 * ncolors:]
roh = bytearray()
for y in range(hoehe):
    roh.append(0)
    for x in range(breite):
        p = daten[y * zeile + x * 4: y * zeile + x * 4 + 4]
        v = int.from_bytes(p, "little" if reihenfolge == 0 else "big")
        roh += bytes(((v >> 16) & 255, (v >> 8) & 255, v & 255))
def block(t, inhalt):
    return struct.pack(">I", len(inhalt)) + t + inhalt + struct.pack(">I", zlib.crc32(t + inhalt) & 0xFFFFFFFF)
png = b"\x89PNG\r\n\x1a\n" + block(b"IHDR", struct.pack(">IIBBBBB", breite, hoehe, 8, 2, 0, 0, 0))
png += block(b"IDAT", zlib.compress(bytes(roh), 9)) + block(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
PY
fi

[ "$fehler" = 0 ] &&
  echo "Editor: Map101.txt unverändert gespeichert, neuer Level mit Block und Plimm besteht --check, Beweis gespeichert"
exit $fehler
