#!/usr/bin/env bash
# The naming rule of docs/AUFBAU.md ("Namen") where a tool can check it: clang-tidy's
# readability-identifier-naming with the root's .clang-tidy over every file of src/ in the
# build's compile_commands.json, and hooks named Bei… instead of vor…, nach… or beim….
# Usage: namen.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$(cd "$2" && pwd)"
bau="$(cd "$(dirname "$exe")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }

# The options of .clang-tidy are those of version 14.
source "$quelle/tests/hilfe/werkzeuge.sh"
tidy="$(command -v clang-tidy-14 || command -v clang-tidy)" || ueberspringe "clang-tidy fehlt (scripts/setup.sh installiert es)"
[ -f "$bau/compile_commands.json" ] || { echo "FEHLER: $bau/compile_commands.json fehlt"; exit 1; }
python3 - "$bau/compile_commands.json" "$quelle/src/" >"$tmp/dateien" <<'PY'
import json, sys
dateien = {e["file"] for e in json.load(open(sys.argv[1])) if e["file"].startswith(sys.argv[2])}
print("\n".join(sorted(dateien)))
PY
[ -s "$tmp/dateien" ] || falsch "keine Quelldatei aus src/ in compile_commands.json"

# Headers are checked from every file that includes them; each finding is shown once.
xargs -P2 -n4 "$tidy" --quiet -p "$bau" <"$tmp/dateien" >"$tmp/aus" 2>"$tmp/err"
status=$?
grep -E '^/.*: (warning|error): ' "$tmp/aus" | sort -u >"$tmp/befunde"
if [ -s "$tmp/befunde" ]; then
  sed "s|^$quelle/||" "$tmp/befunde"
  falsch "clang-tidy: $(wc -l <"$tmp/befunde") Befunde"
elif [ "$status" != 0 ]; then
  falsch "clang-tidy endet mit $status: $(grep -v 'warnings\? generated' "$tmp/err" | head -5)"
fi

# Hooks: no std::function field and no method named vor…, nach… or beim….
if grep -rnE 'std::function<.*> +(vor|nach|beim)[A-Z][A-Za-z0-9]*( *[;={])|^ *(virtual )?[A-Za-z_:<>]+[ *&]+(Vor|Nach|Beim)[A-Z][A-Za-z0-9]*\(' \
  "$quelle/src" --include='*.h' >"$tmp/haken"; then
  sed "s|^$quelle/||" "$tmp/haken"
  falsch "Haken heißen Bei…"
fi

[ "$fehler" = 0 ] && echo "Namen in Ordnung"
exit "$fehler"
