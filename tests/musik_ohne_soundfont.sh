#!/usr/bin/env bash
# The window's music and its synthesizer: with no soundfont and no Timidity configuration the
# level starts and plays, silent, with one line on stderr; a soundfont named by --soundfont, by
# SDL_SOUNDFONTS or lying in a system folder is taken without a word. The machine's own folders
# are hidden behind a fake root (PLIMMJAGD_WURZEL).
# Usage: musik_ohne_soundfont.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
mkdir -p "$tmp/leer"
printf 'plimmjagd-replay 1\n400\n' >"$tmp/lauf.txt"

# One window run of 400 ms, replayed; status, stderr and the trace's number of ticks.
fenster() {
  local wurzel="$1"
  shift
  env -u TIMIDITY_CFG PLIMMJAGD_WURZEL="$wurzel" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    timeout 30 "$exe" --replay "$tmp/lauf.txt" --trace "$tmp/spur" "$@" >/dev/null 2>"$tmp/err"
  status=$?
  takte=$(wc -l <"$tmp/spur" 2>/dev/null || echo 0)
}
musikzeilen() { grep -c -E 'Soundfont|Timidity|Synthesizer|Musik' "$tmp/err"; }

# Nothing anywhere; SDL_SOUNDFONTS names a file that is not there.
SDL_SOUNDFONTS="$tmp/gibtsnicht.sf2" fenster "$tmp/leer"
[ "$status" = 0 ] || falsch "ohne Soundfont endet das Spiel mit $status: $(cat "$tmp/err")"
[ "$takte" -ge 10 ] || falsch "ohne Soundfont läuft das Level nicht ($takte Takte)"
[ "$(musikzeilen)" = 1 ] || falsch "ohne Soundfont nicht genau eine Zeile: $(cat "$tmp/err")"
grep -q "stumm" "$tmp/err" || falsch "die Zeile sagt nicht, dass die Musik stumm bleibt: $(cat "$tmp/err")"
grep -q -- "--soundfont" "$tmp/err" || falsch "die Zeile sagt nicht, wie man Musik bekommt: $(cat "$tmp/err")"
grep -q "gibtsnicht.sf2" "$tmp/err" || falsch "die Zeile nennt SDL_SOUNDFONTS nicht: $(cat "$tmp/err")"
grep -q "Musikstück" "$tmp/err" && falsch "ohne Soundfont scheitert das Musikstück: $(cat "$tmp/err")"
# Qt's own note about XDG_RUNTIME_DIR is not ours.
[ "$(grep -vc '^QStandardPaths' "$tmp/err")" = 1 ] || falsch "mehr als eine Zeile auf stderr: $(cat "$tmp/err")"

# A real soundfont of this machine, if it has one (scripts/setup.sh installs timgm6mb-soundfont).
echte=""
for f in /usr/share/sounds/sf2/*.sf2 /usr/share/sounds/sf3/*.sf3 /usr/share/soundfonts/*.sf2; do
  if [ -f "$f" ] && [ "$(head -c 4 "$f")" = RIFF ]; then echte="$f"; break; fi
done
if [ -z "$echte" ]; then
  echo "Hinweis: keine Soundfont auf dieser Maschine, die Läufe mit Musik fallen aus."
  exit $fehler
fi

# Named by --soundfont, by SDL_SOUNDFONTS, or found in a system folder: music, no line.
for art in option umgebung ordner; do
  wurzel="$tmp/leer"
  case $art in
    option) unset SDL_SOUNDFONTS; fenster "$wurzel" --soundfont "$echte" ;;
    umgebung) SDL_SOUNDFONTS="$echte" fenster "$wurzel" ;;
    ordner)
      wurzel="$tmp/wurzel"
      mkdir -p "$wurzel/usr/share/soundfonts"
      ln -sf "$echte" "$wurzel/usr/share/soundfonts/gm.sf2"
      unset SDL_SOUNDFONTS
      fenster "$wurzel"
      ;;
  esac
  [ "$status" = 0 ] || falsch "$art: das Spiel endet mit $status: $(cat "$tmp/err")"
  [ "$takte" -ge 10 ] || falsch "$art: das Level läuft nicht ($takte Takte)"
  [ "$(musikzeilen)" = 0 ] || falsch "$art: eine Zeile trotz Soundfont: $(cat "$tmp/err")"
done

# --soundfont naming something else: said once, the found soundfont plays.
printf 'keine Soundfont' >"$tmp/falsch.sf2"
fenster "$tmp/wurzel" --soundfont "$tmp/falsch.sf2"
[ "$status" = 0 ] || falsch "falsche --soundfont: das Spiel endet mit $status: $(cat "$tmp/err")"
[ "$(musikzeilen)" = 1 ] && grep -q "falsch.sf2" "$tmp/err" && grep -q "gm.sf2" "$tmp/err" ||
  falsch "falsche --soundfont wird nicht genau einmal mit der genommenen genannt: $(cat "$tmp/err")"
exit $fehler
