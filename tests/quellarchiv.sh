#!/usr/bin/env bash
# The release as a distribution gets it: the source archive (tools/quellarchiv.sh) holds exactly
# the files of the commit in one folder plimmjagd-VERSION/, the same bytes each time, configures and builds from there with the
# distribution layout (PLIMM_FHS), installs into a temporary prefix whose game wins Map101 with
# its installed proof, also after the prefix moved; the Debian package built there passes
# lintian --pedantic, desktop-file-validate and appstreamcli validate --pedantic.
# Builds the game once from scratch: several minutes on two cores (label langsam).
# Usage: quellarchiv.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$(cd "$2" && pwd)"
bau="$(dirname "$exe")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
fertig() { exit "$fehler"; }

source "$quelle/tests/hilfe/werkzeuge.sh"
brauche git xz
# A tree unpacked from the archive (a distribution's build) has no commit to make it from.
git -C "$quelle" rev-parse --verify -q HEAD >/dev/null 2>&1 || ueberspringe "$quelle ist kein Git-Arbeitsbaum"
version="$(LANGUAGE=de "$exe" --version | sed 's/^plimmjagd //')"
ordner="plimmjagd-$version"

# One archive, one folder, exactly the committed files; made twice, the same bytes.
"$quelle/tools/quellarchiv.sh" "$tmp/archiv" >"$tmp/quelle.log" 2>&1 || { falsch "tools/quellarchiv.sh: $(tail -n 5 "$tmp/quelle.log")"; fertig; }
archive=$(cd "$tmp/archiv" && ls)
[ "$archive" = "$ordner.tar.xz" ] || { falsch "statt $ordner.tar.xz entstand: $archive"; fertig; }
mv "$tmp/archiv/$archive" "$tmp/erstes.tar.xz"
"$quelle/tools/quellarchiv.sh" "$tmp/archiv" >/dev/null 2>&1
cmp -s "$tmp/erstes.tar.xz" "$tmp/archiv/$archive" || falsch "zweimal gemacht ist das Archiv nicht dasselbe"
tar -tJf "$tmp/archiv/$archive" >"$tmp/liste" || { falsch "tar liest $archive nicht"; fertig; }
git -C "$quelle" ls-tree -r --name-only HEAD | sed "s|^|$ordner/|" | sort >"$tmp/commit"
grep -v '/$' "$tmp/liste" | sort | diff "$tmp/commit" - >"$tmp/unterschied" ||
  falsch "das Archiv enthält nicht genau die Dateien des Commits: $(head -n 5 "$tmp/unterschied")"
grep -v "^$ordner/" "$tmp/liste" | head -n 3 | while read -r x; do echo "FEHLER: $x liegt nicht in $ordner/"; done
grep -v "^$ordner/" -q "$tmp/liste" && fehler=1
for verboten in "/build[^/]*/" "/\.git/" "/\.git$" "CMakeCache.txt" "\.o$"; do
  grep -qE "^$ordner/(.*/)?${verboten#/}" "$tmp/liste" && falsch "das Archiv enthält $verboten: $(grep -E "${verboten#/}" "$tmp/liste" | head -n 1)"
done
for noetig in CMakeLists.txt LICENSE README.md src/app/main.cpp uebersetzungen/plimmjagd_en.ts debian/copyright debian/changelog \
    assets/levels/Map101.txt tools/erzeuge_inhalte.py; do
  grep -qx "$ordner/$noetig" "$tmp/liste" || falsch "das Archiv enthält $noetig nicht"
done
tar -xJf "$tmp/archiv/$archive" -C "$tmp"

# Configure and build the game only, in the distribution layout; no optimisation, to be quick.
quelle="$tmp/$ordner"
[ -d "$quelle/.git" ] && falsch "das Archiv enthält .git"
cmake -S "$quelle" -B "$tmp/bau" -G Ninja -DPLIMM_FHS=ON -DPLIMM_TESTS=OFF -DPLIMM_BENCH=OFF \
  -DCMAKE_BUILD_TYPE= >"$tmp/cmake.log" 2>&1 || { falsch "cmake im ausgepackten Archiv: $(tail -n 5 "$tmp/cmake.log")"; fertig; }
grep -q "CMake Warning" "$tmp/cmake.log" && falsch "cmake warnt im ausgepackten Archiv: $(grep -A 3 -m 1 "CMake Warning" "$tmp/cmake.log")"
ninja -C "$tmp/bau" -j2 plimmjagd manpage >"$tmp/ninja.log" 2>&1 \
  || { falsch "Bau im ausgepackten Archiv: $(grep -m 5 -E 'error|FAILED' "$tmp/ninja.log")"; fertig; }
p="$tmp/prefix"
cmake --install "$tmp/bau" --prefix "$p" >"$tmp/install.log" 2>&1 || { falsch "cmake --install: $(tail -n 5 "$tmp/install.log")"; fertig; }

daten=share/games/plimmjagd
[ -x "$p/games/plimmjagd" ] || falsch "games/plimmjagd fehlt"
[ -e "$p/bin" ] && falsch "bin/ gibt es im Layout der Distributionen nicht: $(ls "$p/bin")"
for datei in bilder/spieler.bmp sounds Map101.txt Map101.gewinn.txt Map1.gewinn.txt Map2.gewinn.txt; do
  [ -e "$p/$daten/$datei" ] || falsch "$daten/$datei fehlt"
done
for datei in share/man/man6/plimmjagd.6.gz share/man/de/man6/plimmjagd.6.gz share/doc/plimmjagd/copyright \
    share/doc/plimmjagd/changelog.gz; do
  [ -f "$p/$datei" ] || falsch "$datei fehlt"
done
[ -e "$p/games/bilder" ] && falsch "die Bilder liegen neben dem Programm statt in $daten"

# Moved elsewhere and started from /: the installed proof wins the installed level.
mv "$p" "$tmp/verschoben"
p="$tmp/verschoben"
(cd / && timeout 120 "$p/games/plimmjagd" --language de --check "$p/$daten/Map101.txt") >"$tmp/check" 2>&1 \
  || falsch "--check des installierten Levels: $(cat "$tmp/check")"
grep -q "gewinnbar (Beweis: Map101.gewinn.txt)" "$tmp/check" || falsch "--check nennt keinen gewonnenen Beweis: $(cat "$tmp/check")"
(cd / && timeout 120 "$p/games/plimmjagd" --headless --replay "$p/$daten/Map101.gewinn.txt" --trace "$tmp/spur") \
  2>"$tmp/err" || falsch "der Beweis läuft nicht: $(cat "$tmp/err")"
tail -n 1 "$tmp/spur" 2>/dev/null | grep -q '"Gewonnen":true' || falsch "der installierte Beweis gewinnt Map101 nicht"

# The Debian package of this build and what the distributions' tools say of it.
(cd "$tmp" && cpack -G DEB --config "$tmp/bau/CPackConfig.cmake" -B "$tmp/paket" >"$tmp/cpack.log" 2>&1) \
  || { falsch "cpack -G DEB: $(tail -n 5 "$tmp/cpack.log")"; fertig; }
deb="$(ls "$tmp"/paket/*.deb 2>/dev/null | head -n 1)"
[ -n "$deb" ] || { falsch "cpack schreibt kein .deb"; fertig; }
dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/inhalt"
for eintrag in ./usr/games/plimmjagd ./usr/$daten/Map101.gewinn.txt ./usr/share/man/man6/plimmjagd.6.gz \
    ./usr/share/man/de/man6/plimmjagd.6.gz ./usr/share/doc/plimmjagd/copyright ./usr/share/doc/plimmjagd/changelog.gz; do
  grep -qx -- "$eintrag" "$tmp/inhalt" || falsch "das Paket enthält $eintrag nicht"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || falsch "das Paket hat die Version $(dpkg-deb -f "$deb" Version)"

pruefer=0
for werkzeug in lintian desktop-file-validate appstreamcli; do
  if ! command -v "$werkzeug" >/dev/null; then
    # In CI every tool must be there (scripts/setup.sh installs them).
    if [ -n "${CI:-}" ]; then falsch "$werkzeug fehlt (scripts/setup.sh)"; else echo "ÜBERSPRUNGEN: $werkzeug fehlt (scripts/setup.sh installiert es)"; fi
    continue
  fi
  pruefer=$((pruefer + 1))
  case "$werkzeug" in
    lintian)
      # Errors and warnings fail; what is only information or pedantic is shown.
      lintian --pedantic --info --no-tag-display-limit "$deb" >"$tmp/lintian" 2>&1
      grep -E '^[EW]: ' "$tmp/lintian" && falsch "lintian beanstandet das Paket (oben)"
      grep -E '^[IPX]: ' "$tmp/lintian" | sed 's/^/lintian meint: /' ;;
    desktop-file-validate)
      desktop-file-validate "$p"/share/applications/*.desktop >"$tmp/dfv" 2>&1 || falsch "desktop-file-validate: $(cat "$tmp/dfv")"
      [ -s "$tmp/dfv" ] && falsch "desktop-file-validate meint: $(cat "$tmp/dfv")" ;;
    appstreamcli)
      appstreamcli validate --pedantic --no-net "$p"/share/metainfo/*.metainfo.xml >"$tmp/asv" 2>&1 \
        || falsch "appstreamcli validate --pedantic: $(cat "$tmp/asv")" ;;
  esac
done
[ "$fehler" = 0 ] && echo "Quellarchiv, Installation und Paket in Ordnung ($pruefer Prüfwerkzeuge liefen)."
fertig
