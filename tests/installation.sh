#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary prefix gives the program with its data
# (behind bin/plimmjagd, or in games/ and share/games/plimmjagd with PLIMM_FHS), a valid desktop
# file and metainfo under one id, icons, man pages; the prefix still works after moving it, and
# the Debian package holds the same files.
# Usage: installation.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
bau="$(dirname "$exe")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }

[ -f "$bau/CMakeCache.txt" ] || { echo "FEHLER: $bau ist kein Build-Ordner"; exit 1; }
source "$quelle/tests/hilfe/werkzeuge.sh"
brauche desktop-file-validate appstreamcli groff
id="$(sed -n 's/^PLIMM_APP_ID:STRING=//p' "$bau/CMakeCache.txt")"
fhs="$(sed -n 's/^PLIMM_FHS:BOOL=//p' "$bau/CMakeCache.txt")"
[ -n "$id" ] || { echo "FEHLER: PLIMM_APP_ID steht nicht im CMake-Cache"; exit 1; }

# The man page is built after the program; make sure it is there before installing.
cmake --build "$bau" --target manpage >"$tmp/bau.log" 2>&1 || { cat "$tmp/bau.log"; exit 1; }
p="$tmp/prefix"
cmake --install "$bau" --prefix "$p" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; exit 1; }

case "$fhs" in
  ON | on | TRUE | true | 1 | YES | yes)
    # The distributions' layout: the program in games/, its data in share/games/plimmjagd.
    start=games
    programm="$p/games/plimmjagd"
    ordner="$p/share/games/plimmjagd"
    [ -x "$programm" ] || falsch "games/plimmjagd fehlt"
    [ -e "$p/bin" ] && falsch "bin/ gibt es im Layout der Distributionen nicht: $(ls "$p/bin")"
    [ -e "$p/games/bilder" ] && falsch "die Bilder liegen neben dem Programm statt in share/games/plimmjagd"
    ;;
  *)
    # The launcher is a relative link to the program folder, which holds the data the game needs.
    start=bin
    ziel="$(readlink "$p/bin/plimmjagd")" || falsch "bin/plimmjagd ist kein symbolischer Link"
    case "$ziel" in /*) falsch "bin/plimmjagd zeigt absolut auf $ziel" ;; esac
    programm="$(cd "$p/bin" && realpath "$ziel")"
    ordner="$(dirname "$programm")"
    [ -x "$programm" ] || falsch "kein Programm in $ordner"
    ;;
esac
rel="${ordner#"$p"/}"
[ "$(basename "$ordner")" = plimmjagd ] || falsch "die Daten liegen nicht in einem Ordner plimmjagd: $rel"
# The icons once, in the theme.
[ -e "$ordner/symbole" ] && falsch "die Symbole liegen außer im Thema hicolor auch in $rel/symbole"
for datei in bilder/spieler.bmp bilder/hg_wiese.bmp sounds Map101.txt Map1.txt Map2.txt Map3.txt Map3.gewinn.txt \
  kampagne.txt; do
  [ -e "$ordner/$datei" ] || falsch "$datei fehlt neben dem installierten Programm"
done
# The installed campaign finds every level and proof it names beside the program.
"$programm" --check "$ordner/kampagne.txt" >"$tmp/kampagne" 2>&1 ||
  falsch "die installierte Kampagne besteht --check nicht: $(tail -5 "$tmp/kampagne")"

# One id everywhere: file names, Icon=, <id>, <launchable>, and the program itself.
desktop="$p/share/applications/$id.desktop"
metainfo="$p/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || falsch "$id.desktop fehlt"
[ -f "$metainfo" ] || falsch "$id.metainfo.xml fehlt"
grep -qx "Icon=$id" "$desktop" || falsch "Icon= ist nicht $id"
grep -qx "Exec=plimmjagd" "$desktop" || falsch "Exec= startet nicht plimmjagd"
grep -q "<id>$id</id>" "$metainfo" || falsch "<id> ist nicht $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || falsch "<launchable> nennt nicht $id.desktop"
python3 - "$programm" "$id" <<'PY' || falsch "das Programm kennt die Kennung nicht (setDesktopFileName)"
import sys
# QStringLiteral keeps the text as UTF-16 in the binary.
sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())
PY
[ "$(PATH="$p/$start:$PATH" command -v plimmjagd)" = "$p/$start/plimmjagd" ] || falsch "Exec=plimmjagd findet $start/plimmjagd nicht"

# The validators accept the files and reject a broken copy of each, so they really ran.
desktop-file-validate "$desktop" >"$tmp/dfv" 2>&1 || falsch "desktop-file-validate: $(cat "$tmp/dfv")"
grep -v '^Type=' "$desktop" >"$tmp/kaputt.desktop"
desktop-file-validate "$tmp/kaputt.desktop" >/dev/null 2>&1 && falsch "desktop-file-validate nimmt eine Datei ohne Type= an"
appstreamcli validate --pedantic --no-net "$metainfo" >"$tmp/asv" 2>&1 || falsch "appstreamcli validate: $(cat "$tmp/asv")"
sed 's#<release version="\([^"]*\)" date="[^"]*"#<release version="\1" date="im Advent"#' "$metainfo" >"$tmp/kaputt.metainfo.xml"
cmp -s "$metainfo" "$tmp/kaputt.metainfo.xml" && falsch "die Metainfo nennt kein Datum der Veröffentlichung"
appstreamcli validate --no-net "$tmp/kaputt.metainfo.xml" >/dev/null 2>&1 && falsch "appstreamcli nimmt ein falsches Datum an"
version="$("$exe" --version | sed 's/^plimmjagd //')"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" || falsch "die Metainfo nennt nicht die Version $version"

# Icons: square PNGs of each size, transparent corners, the figure in the middle.
python3 - "$p/share/icons/hicolor" "$id" <<'PY' || fehler=1
import struct, sys, zlib
ordner, id = sys.argv[1:]
for g in (16, 32, 48, 64, 128, 256):
    pfad = f"{ordner}/{g}x{g}/apps/{id}.png"
    try:
        d = open(pfad, "rb").read()
    except OSError:
        sys.exit(f"FEHLER: {pfad} fehlt")
    w, h, tiefe, art = struct.unpack(">IIBB", d[16:26])
    if (w, h, tiefe, art) != (g, g, 8, 6):
        sys.exit(f"FEHLER: {pfad}: {w}x{h}, Tiefe {tiefe}, Farbart {art} statt {g}x{g} RGBA")
    i, idat = 8, b""
    while i < len(d):
        n, typ = struct.unpack(">I4s", d[i:i + 8])
        idat += d[i + 8:i + 8 + n] if typ == b"IDAT" else b""
        i += 12 + n
    roh = zlib.decompress(idat)
    alpha = lambda x, y: roh[y * (4 * g + 1) + 1 + 4 * x + 3]
    if any(alpha(x, y) for x, y in ((0, 0), (g - 1, 0), (0, g - 1), (g - 1, g - 1))):
        sys.exit(f"FEHLER: {pfad}: die Ecken sind nicht durchsichtig")
    if not alpha(g // 2, g // 2):
        sys.exit(f"FEHLER: {pfad}: die Mitte ist leer")
PY

# The man pages, English and German, gzipped: each renders without warnings and explains every
# option its --help names.
for sprache in en de; do
  if [ "$sprache" = en ]; then seite="$p/share/man/man6/plimmjagd.6.gz"; alt="OLD SPELLINGS"; else
    seite="$p/share/man/de/man6/plimmjagd.6.gz"; alt="ALTE SCHREIBWEISEN"; fi
  if [ ! -f "$seite" ]; then
    falsch "${seite#"$p"/} fehlt"
    continue
  fi
  gzip -t "$seite" || falsch "${seite#"$p"/} ist kein gzip"
  zcat "$seite" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww 2>"$tmp/groff.err" | sed 's/.\x08//g' >"$tmp/seite.txt"
  [ -s "$tmp/groff.err" ] && falsch "groff warnt ($sprache): $(cat "$tmp/groff.err")"
  for option in $("$exe" --help --language "$sprache" | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$option" "$tmp/seite.txt" || falsch "die Handbuchseite ($sprache) nennt $option nicht"
  done
  # The old spellings it names once are still understood by the program.
  alte=$(awk -v kopf="^$alt" '$0 ~ kopf {an = 1; next} /^[^ ]/ {an = 0} an' "$tmp/seite.txt" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
  [ -n "$alte" ] || falsch "die Handbuchseite ($sprache) nennt keine alten Schreibweisen"
  for option in $alte; do
    "$exe" "$option" --check 2>&1 | grep -q "unbekannte Option" && falsch "$option aus der Handbuchseite ist unbekannt"
  done
done
# English first, German beside it.
grep -q "^Name\[de\]=" "$desktop" && grep -q "^Comment\[de\]=" "$desktop" || falsch "$id.desktop hat kein Name[de]/Comment[de]"
grep -q 'xml:lang="de"' "$metainfo" || falsch "die Metainfo hat keinen deutschen Text"
grep -q "<release version=\"[^\"]*\" date=\"[^\"]*\">" "$metainfo" && grep -q "<description>" "$metainfo" \
  || falsch "die Metainfo hat keine Veröffentlichung mit Beschreibung"
for datei in copyright changelog.gz; do
  [ -f "$p/share/doc/plimmjagd/$datei" ] || falsch "share/doc/plimmjagd/$datei fehlt"
done
for beweis in Map101 Map1 Map2; do
  [ -f "$ordner/$beweis.gewinn.txt" ] || falsch "der Beweis $beweis.gewinn.txt liegt nicht neben dem Level"
done

# Relocatable: move the whole prefix, start from elsewhere, win the first level by its replay.
mkdir -p "$tmp/anderswo"
mv "$p" "$tmp/anderswo/spiele"
(cd / && timeout 60 "$tmp/anderswo/spiele/$start/plimmjagd" --headless --seed 7 \
  --replay "$quelle/tests/replays/gewinnt_Map101.txt" --trace "$tmp/spur") 2>"$tmp/err" \
  || falsch "das verschobene Spiel endet mit einem Fehler: $(cat "$tmp/err")"
python3 - "$tmp/spur" <<'PY' || fehler=1
import json, sys
try:
    spur = [json.loads(z) for z in open(sys.argv[1])]
except OSError:
    sys.exit("FEHLER: keine Spur vom verschobenen Spiel")
if not spur or not spur[-1]["Gewonnen"] or not spur[-1]["MenueAktiv"]:
    sys.exit("FEHLER: das verschobene Spiel gewinnt Map101 nicht")
print(f"verschoben: Map101 gewonnen in Takt {spur[-1]['tick']}")
PY

# The Debian package: the same tree under /usr, with its dependencies.
if command -v dpkg-deb >/dev/null && [ -f "$bau/CPackConfig.cmake" ]; then
  if (cd "$tmp" && cpack -G DEB --config "$bau/CPackConfig.cmake" -B "$tmp/paket" >"$tmp/cpack.log" 2>&1); then
    deb="$(ls "$tmp"/paket/*.deb 2>/dev/null | head -n 1)"
    if [ -n "$deb" ]; then
      dpkg-deb -c "$deb" | awk '{print $6 $7 $8}' >"$tmp/inhalt"
      if [ "$start" = bin ]; then programmeintrag=("./usr/bin/plimmjagd->$ziel" "./usr/$rel/plimmjagd"); else
        programmeintrag=(./usr/games/plimmjagd); fi
      for eintrag in "${programmeintrag[@]}" "./usr/$rel/Map101.txt" \
          "./usr/$rel/bilder/spieler.bmp" \
          "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
          "./usr/share/icons/hicolor/48x48/apps/$id.png" ./usr/share/man/man6/plimmjagd.6.gz; do
        grep -qx -- "$eintrag" "$tmp/inhalt" || falsch "das Paket enthält $eintrag nicht"
      done
      dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || falsch "das Paket hängt nicht von Qt ab: $(dpkg-deb -f "$deb" Depends)"
      dpkg-deb -f "$deb" Recommends | grep -q timgm6mb-soundfont || falsch "das Paket empfiehlt die Klangbank nicht"
    else
      falsch "cpack schreibt kein .deb: $(tail -n 5 "$tmp/cpack.log")"
    fi
  else
    falsch "cpack -G DEB: $(tail -n 5 "$tmp/cpack.log")"
  fi
fi
exit $fehler
