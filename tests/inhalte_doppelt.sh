#!/usr/bin/env bash
# The content generator gives the same bytes every time: two runs into two fresh folders (the
# second from another working directory) leave the same files with the same contents.
# Usage: inhalte_doppelt.sh PLIMMJAGD QUELLORDNER
set -u
quelle="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }

python3 "$quelle/tools/erzeuge_inhalte.py" "$tmp/a" 2>"$tmp/err" || falsch "der erste Lauf scheitert: $(cat "$tmp/err")"
(cd "$tmp" && python3 "$quelle/tools/erzeuge_inhalte.py" b) 2>"$tmp/err" || falsch "der zweite Lauf scheitert: $(cat "$tmp/err")"

(cd "$tmp/a" && find . -type f | LC_ALL=C sort) >"$tmp/liste_a"
(cd "$tmp/b" && find . -type f | LC_ALL=C sort) >"$tmp/liste_b"
[ -s "$tmp/liste_a" ] || falsch "der erste Lauf schreibt keine Datei"
cmp -s "$tmp/liste_a" "$tmp/liste_b" || falsch "verschiedene Dateien: $(diff "$tmp/liste_a" "$tmp/liste_b" | head -5)"
while IFS= read -r datei; do
  cmp -s "$tmp/a/$datei" "$tmp/b/$datei" || falsch "$datei ist beim zweiten Mal anders"
done <"$tmp/liste_a"

[ "$fehler" = 0 ] && echo "Inhalte in Ordnung: $(wc -l <"$tmp/liste_a") Dateien zweimal gleich"
exit "$fehler"
