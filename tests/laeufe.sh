#!/usr/bin/env bash
# Runs of the real executable: headless traces and screenshots, the same run replayed in the
# window, and a run recorded in the window that replays headless to the same trace.
# Usage: laeufe.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
# A run that hangs (the window waiting for input that never comes) fails instead.
laufe() { timeout 20 "$exe" "$@" >"$tmp/aus" 2>"$tmp/err"; status=$?; }

# A level of one start marker on the start floor, with the shipped pictures.
printf '1\n1,300,119,40,1,80,1,0,false,start,\nhg_wiese\n' >"$tmp/eben.txt"

# Fifty ticks: fifty JSON lines with every field, in order.
laufe --headless --ticks 50 --trace - --level "$tmp/eben.txt"
[ "$status" = 0 ] || falsch "--ticks 50 endet mit $status: $(cat "$tmp/err")"
python3 - "$tmp/aus" "$quelle/src/shell/lauf/Spur.h" <<'PY' || falsch "die Spur ist nicht wie erwartet"
import json, re, sys
# The field list is the game's own.
felder = re.findall(r'"(\w+)"', re.search(r"kSpurfelder = \{(.*?)\};", open(sys.argv[2]).read(), re.S).group(1))
assert len(felder) == 27, felder
zeilen = [json.loads(z) for z in open(sys.argv[1])]
assert len(zeilen) == 50, len(zeilen)
for i, z in enumerate(zeilen, 1):
    assert list(z) == felder, list(z)
    assert z["tick"] == i and z["t"] == 20 * i, (i, z["tick"], z["t"])
assert zeilen[0]["ObjektListe"][0] == {"Klasse": "TStart", "X": 300, "Y": 119, "Breite": 40, "Hoehe": 80}
PY

# A jump from rest (its curve is checked by the unit tests against the one expected curve).
printf 'plimmjagd-replay 1\n200\n20 Space\n780\n' >"$tmp/sprung.txt"

# The same seed, the same run; the screenshot is a PNG of the play area.
laufe --headless --replay "$tmp/sprung.txt" --trace "$tmp/a.spur" --seed 9 --screenshot "$tmp/bild.png"
[ "$status" = 0 ] || falsch "Lauf mit Bildschirmfoto endet mit $status: $(cat "$tmp/err")"
laufe --headless --replay "$tmp/sprung.txt" --trace "$tmp/b.spur" --seed 9
cmp -s "$tmp/a.spur" "$tmp/b.spur" || falsch "gleiche Saat, verschiedene Spuren"
python3 - "$tmp/bild.png" <<'PY' || falsch "das Bildschirmfoto ist kein gültiges PNG von 500 × 500"
import struct, sys, zlib
d = open(sys.argv[1], "rb").read()
assert d[:8] == b"\x89PNG\r\n\x1a\n"
i, idat = 8, b""
while i < len(d):
    n, typ = struct.unpack(">I4s", d[i:i + 8])
    inhalt = d[i + 8:i + 8 + n]
    assert struct.unpack(">I", d[i + 8 + n:i + 12 + n])[0] == zlib.crc32(typ + inhalt), typ
    if typ == b"IHDR":
        assert struct.unpack(">IIBB", inhalt[:10]) == (500, 500, 8, 2)
    if typ == b"IDAT":
        idat += inhalt
    i += 12 + n
roh = zlib.decompress(idat)
assert len(roh) == 500 * (1 + 3 * 500)
assert len(set(roh[k] for k in range(0, len(roh), 1501))) == 1  # filter 0 in every row
PY

# Replayed in the window at real speed: the same trace as headless.
printf 'plimmjagd-replay 1\n100 Right\n20 Right Space\n400 Right\n0 Escape\n300\n0 Escape\n200 Left\n' >"$tmp/kurz.txt"
laufe --headless --replay "$tmp/kurz.txt" --trace "$tmp/headless.spur" --seed 4
[ "$status" = 0 ] || falsch "headless endet mit $status: $(cat "$tmp/err")"
laufe --replay "$tmp/kurz.txt" --trace "$tmp/fenster.spur" --seed 4 --record "$tmp/neu.txt"
[ "$status" = 0 ] || falsch "die Wiedergabe im Fenster endet mit $status: $(cat "$tmp/err")"
cmp -s "$tmp/headless.spur" "$tmp/fenster.spur" || falsch "im Fenster abgespielt weicht die Spur ab"

# Recorded in the window (here while it replays) and replayed headless: the same trace again.
head -1 "$tmp/neu.txt" | grep -qx "plimmjagd-replay 1" || falsch "die Aufzeichnung beginnt falsch: $(head -3 "$tmp/neu.txt")"
laufe --headless --replay "$tmp/neu.txt" --trace "$tmp/wieder.spur"
[ "$status" = 0 ] || falsch "die Aufzeichnung lässt sich nicht abspielen: $(cat "$tmp/err")"
cmp -s "$tmp/fenster.spur" "$tmp/wieder.spur" || falsch "die Aufzeichnung spielt einen anderen Lauf"

# --ticks ends the window too.
laufe --ticks 10 --trace "$tmp/zehn.spur" --level "$tmp/eben.txt"
[ "$status" = 0 ] || falsch "--ticks im Fenster endet mit $status: $(cat "$tmp/err")"
[ "$(wc -l <"$tmp/zehn.spur")" = 10 ] || falsch "--ticks 10 im Fenster schreibt $(wc -l <"$tmp/zehn.spur") Zeilen"

[ "$fehler" = 0 ] && echo "Läufe in Ordnung"
exit "$fehler"
