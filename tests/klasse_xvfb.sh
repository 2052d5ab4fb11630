#!/usr/bin/env bash
# The real window under X11 as a desktop sees it: its WM_CLASS is the StartupWMClass of the
# desktop file (so the dock groups it with its launcher) in either language, and it carries its
# icon.
# Usage: klasse_xvfb.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
tmp="$(mktemp -d)"
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
source "$quelle/tests/hilfe/xvfb.sh"
beginne_fenstertest -screen 0 1024x768x24
brauche xprop

bau="$(dirname "$exe")"
klasse="$(sed -n 's/^StartupWMClass=//p' "$bau"/dist/*.desktop)"
[ -n "$klasse" ] || falsch "die Desktop-Datei im Build-Ordner nennt keine StartupWMClass"

for sprache in en_US.UTF-8 de_DE.UTF-8; do
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$sprache" "$exe" --zoom 1 --seed 3 >>"$tmp/aus" 2>>"$tmp/err" &
  spiel=$!
  warte_fenster fenster "das Fenster \"Plimmjagd\" ($(tail -c 600 "$tmp/err"))" --pid "$spiel" --name '^Plimmjagd$' ||
    exit 1
  # WM_CLASS is "instance", "class"; the desktop matches the class.
  xprop -id "$fenster" WM_CLASS >"$tmp/wmclass"
  grep -q "\"$klasse\"\$" "$tmp/wmclass" || falsch "WM_CLASS ($(cat "$tmp/wmclass")) passt nicht zu StartupWMClass=$klasse"
  xprop -id "$fenster" _NET_WM_ICON 2>/dev/null | grep -q "Icon (" || falsch "das Fenster trägt kein Symbol (_NET_WM_ICON)"
  kill "$spiel"
  warte_ende "das Spiel ($sprache) endet" "$spiel" || exit 1
  spiel=""
done
[ "$fehler" = 0 ] && echo "Fenster: WM_CLASS $klasse, Symbol gesetzt."
exit $fehler
