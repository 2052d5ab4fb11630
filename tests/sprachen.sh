#!/usr/bin/env bash
# The program's language from the outside: --help and messages follow the system's locale
# (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and --language beats it; a headless run plays and draws
# the same in both languages, so recorded runs and their digests do not depend on the machine;
# every text of the window and the editor has its English translation; a level that does not
# load, a bad recording and an output that cannot be written are reported in the language.
# Usage: sprachen.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
# Only what each case sets counts; the test environment's LANGUAGE=de is taken away here.
ohne=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG)

# locale settings | arguments | the first line of --help begins with
while IFS='|' read -r umgebung argumente anfang; do
  # shellcheck disable=SC2086
  ausgabe="$("${ohne[@]}" $umgebung "$exe" --help $argumente 2>&1 | head -n 1)"
  case "$ausgabe" in
    "$anfang"*) ;;
    *) falsch "[$umgebung] --help $argumente: \"$ausgabe\" statt \"$anfang…\"" ;;
  esac
done <<'FAELLE'
LANG=en_US.UTF-8||Usage:
LANG=de_DE.UTF-8||Aufruf:
LANG=C||Usage:
LANG=de_DE.UTF-8 LC_ALL=C.UTF-8||Usage:
LANG=en_US.UTF-8 LANGUAGE=de||Aufruf:
LANG=de_DE.UTF-8|--language en|Usage:
LANG=en_US.UTF-8|--language=de|Aufruf:
FAELLE

# A malformed command line: the message and the short help in the same language.
"${ohne[@]}" LANG=en_US.UTF-8 "$exe" --zoom 9 >"$tmp/out" 2>"$tmp/err"
[ $? -eq 2 ] || falsch "--zoom 9 endet nicht mit 2"
grep -qx 'plimmjagd: --zoom: "9" is not a whole number from 1 to 4.' "$tmp/err" || falsch "englische Meldung: $(cat "$tmp/err")"
grep -q '^More with: plimmjagd --help' "$tmp/err" || falsch "keine englische Kurzhilfe: $(cat "$tmp/err")"
"${ohne[@]}" LANG=en_US.UTF-8 "$exe" --language fr >/dev/null 2>"$tmp/err"
grep -q 'is not one of the game' "$tmp/err" || falsch "--language fr: $(cat "$tmp/err")"

# A level that does not load: --check and a headless run name file, line and field in the language;
# so does a bad recording, and an output in a folder that is not there.
printf '2\n1,0,0,40,1,80,1,0,false,start,\n7,abc,0,40,1,80,1,0,false,podest,1,\nhg_wiese\n' >"$tmp/kaputt.txt"
printf 'plimmjagd-replay 1\n100 Right Sprung\n' >"$tmp/kaputt_aufnahme.txt"
# language | arguments | the line of standard output or error ("@" is the folder of the level)
while IFS='|' read -r sprache argumente zeile; do
  argumente="${argumente//@/$tmp}"
  zeile="${zeile//@/$tmp}"
  # shellcheck disable=SC2086
  "${ohne[@]}" LANG=de_DE.UTF-8 timeout 60 "$exe" --language "$sprache" $argumente >"$tmp/out" 2>"$tmp/err"
  cat "$tmp/out" "$tmp/err" | grep -qxF -- "$zeile" \
    || falsch "--language $sprache $argumente: \"$zeile\" fehlt in: $(cat "$tmp/out" "$tmp/err")"
done <<'FAELLE'
en|--check @/kaputt.txt|@/kaputt.txt:3: field 2: whole number expected, found "abc".
de|--check @/kaputt.txt|@/kaputt.txt:3: Feld 2: ganze Zahl erwartet, gefunden "abc".
en|--headless --ticks 5 --level @/kaputt.txt|plimmjagd: @/kaputt.txt, line 3, field 2: whole number expected, found "abc".
de|--headless --ticks 5 --level @/kaputt.txt|plimmjagd: @/kaputt.txt, Zeile 3, Feld 2: ganze Zahl erwartet, gefunden "abc".
en|--check @/fehlt.txt|@/fehlt.txt: Level file "@/fehlt.txt" cannot be opened: file not found.
de|--check @/fehlt.txt|@/fehlt.txt: Leveldatei "@/fehlt.txt" kann nicht geöffnet werden: Datei nicht gefunden.
en|--headless --replay @/kaputt_aufnahme.txt|plimmjagd: @/kaputt_aufnahme.txt:2: unknown key "Sprung" (the known ones are Space, T, Up, Right, Left, Escape, 1, 2, 3, Ctrl, Down, Tab, Enter).
de|--headless --replay @/kaputt_aufnahme.txt|plimmjagd: @/kaputt_aufnahme.txt:2: unbekannte Taste "Sprung" (bekannt sind Space, T, Up, Right, Left, Escape, 1, 2, 3, Ctrl, Down, Tab, Enter).
en|--headless --ticks 5 --record @/fehlt/a.txt|plimmjagd: Recording "@/fehlt/a.txt" cannot be written: the folder "@/fehlt" does not exist.
FAELLE

# The same run in both languages: the same trace and the same last frame.
for sprache in de en; do
  timeout 120 "$exe" --language "$sprache" --headless --seed 1 --replay "$quelle/tests/replays/gewinnt_Map101.txt" \
    --trace "$tmp/spur-$sprache" --screenshot "$tmp/ende-$sprache.png" >/dev/null 2>"$tmp/err" \
    || falsch "--language $sprache --headless: $(cat "$tmp/err")"
done
cmp -s "$tmp/spur-de" "$tmp/spur-en" || falsch "die Spur hängt von der Sprache ab"
cmp -s "$tmp/ende-de.png" "$tmp/ende-en.png" || falsch "das letzte Bild hängt von der Sprache ab"
[ -s "$tmp/spur-de" ] || falsch "keine Spur geschrieben"
# Every text of the window and the editor has its English line: lupdate over the sources finds nothing new,
# unfinished or gone in a copy of the translation.
lupdate="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null)/lupdate"
if [ -x "$lupdate" ]; then
  cp "$quelle/uebersetzungen/plimmjagd_en.ts" "$tmp/pruefung.ts"
  "$lupdate" "$quelle/src/app" "$quelle/src/platform/qt" "$quelle/src/editor" -locations none -source-language de -target-language en \
    -ts "$tmp/pruefung.ts" >"$tmp/lupdate.log" 2>&1 || falsch "lupdate: $(cat "$tmp/lupdate.log")"
  grep -E 'type="(unfinished|vanished|obsolete)"' -B2 "$tmp/pruefung.ts" | grep '<source>' \
    | sed 's/^ */FEHLER: ohne englische Übersetzung oder nicht mehr im Code: /'
  grep -qE 'type="(unfinished|vanished|obsolete)"' "$tmp/pruefung.ts" && fehler=1
  grep -q '<source>' "$tmp/pruefung.ts" || falsch "lupdate findet keine Texte"
elif [ -n "${CI:-}" ]; then
  falsch "lupdate fehlt (scripts/setup.sh installiert qt6-l10n-tools)"
else
  echo "ÜBERSPRUNGEN: lupdate fehlt; die Vollständigkeit der Übersetzung ist nicht geprüft"
fi
[ "$fehler" = 0 ] && echo "Sprachen: Hilfe, Meldungen, Übersetzung und Läufe wie erwartet."
exit $fehler
