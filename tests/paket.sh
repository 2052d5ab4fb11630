#!/usr/bin/env bash
# The Debian source package as a distribution builds it: a fresh clone of the commit, the
# release archive as its .orig.tar.xz, `dpkg-buildpackage -us -uc` without the tests (they run in
# this build already) and without network; lintian --pedantic finds no error or warning in the
# .dsc, .changes and .deb; the packaged game is hardened (hardening.sh), --checks its campaign and
# wins Map101 with its proof, without a display.
# Builds the game once from scratch: many minutes on two cores (label langsam).
# Usage: paket.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$(cd "$2" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
fertig() { exit "$fehler"; }
source "$quelle/tests/hilfe/werkzeuge.sh"
brauche git xz dpkg-buildpackage dh lintian readelf
git -C "$quelle" rev-parse --verify -q HEAD >/dev/null 2>&1 || ueberspringe "$quelle ist kein Git-Arbeitsbaum"
version="$(LANGUAGE=de "$exe" --version | sed 's/^plimmjagd //')"

git clone -q --no-hardlinks "$quelle" "$tmp/plimmjagd" || { falsch "git clone"; fertig; }
"$quelle/tools/quellarchiv.sh" "$tmp" >/dev/null || { falsch "tools/quellarchiv.sh"; fertig; }
mv "$tmp/plimmjagd-$version.tar.xz" "$tmp/plimmjagd_$version.orig.tar.xz"
(cd "$tmp/plimmjagd" && DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -us -uc) >"$tmp/bau.log" 2>&1 ||
  { falsch "dpkg-buildpackage: $(grep -m 5 -E 'error|FAILED|dpkg-source: error' "$tmp/bau.log" || tail -n 5 "$tmp/bau.log")"; fertig; }
grep -E '^(/.*: )?warning: |CMake Warning' "$tmp/bau.log" && falsch "der Bau warnt (oben)"

deb="$(ls "$tmp"/plimmjagd_"$version"-*_*.deb 2>/dev/null | head -n 1)"
dsc="$(ls "$tmp"/plimmjagd_"$version"-*.dsc 2>/dev/null | head -n 1)"
changes="$(ls "$tmp"/plimmjagd_"$version"-*.changes 2>/dev/null | head -n 1)"
[ -n "$deb" ] && [ -n "$dsc" ] && [ -n "$changes" ] || { falsch "es fehlt .deb, .dsc oder .changes: $(ls "$tmp")"; fertig; }
lintian --pedantic --info --no-tag-display-limit "$dsc" "$changes" "$deb" >"$tmp/lintian" 2>&1
grep -E '^[EW]: ' "$tmp/lintian" && falsch "lintian beanstandet das Paket (oben)"
grep -E '^[IPX]: ' "$tmp/lintian" | sed 's/^/lintian meint: /'

# The packaged game, unpacked: hardened, its campaign checked, its first level won.
dpkg-deb -x "$deb" "$tmp/wurzel"
spiel="$tmp/wurzel/usr/games/plimmjagd"
daten="$tmp/wurzel/usr/share/games/plimmjagd"
[ -x "$spiel" ] || { falsch "usr/games/plimmjagd fehlt im Paket"; fertig; }
[ -e "$daten/symbole" ] && falsch "die Symbole liegen doppelt im Paket"
printf 'CMAKE_BUILD_TYPE:STRING=None\nCMAKE_CXX_FLAGS:STRING=%s\n' "$(dpkg-buildflags --get CXXFLAGS)" \
  >"$tmp/wurzel/usr/games/CMakeCache.txt"
bash "$quelle/tests/hardening.sh" "$spiel" "$quelle" || falsch "das Programm im Paket ist nicht gehärtet"
(cd / && timeout 300 "$spiel" --language de --check "$daten/kampagne.txt") >"$tmp/kampagne" 2>&1 ||
  falsch "--check der Kampagne im Paket: $(tail -n 5 "$tmp/kampagne")"
tail -n 1 "$tmp/kampagne"
(cd / && timeout 120 "$spiel" --headless --replay "$daten/Map101.gewinn.txt" --trace "$tmp/spur") 2>"$tmp/err" ||
  falsch "der Beweis im Paket läuft nicht: $(cat "$tmp/err")"
tail -n 1 "$tmp/spur" 2>/dev/null | grep -q '"Gewonnen":true' || falsch "der Beweis im Paket gewinnt Map101 nicht"
[ "$fehler" = 0 ] && echo "Quellpaket, Paket und lintian in Ordnung ($(basename "$deb"))."
fertig
