#!/usr/bin/env bash
# The built program is hardened as distributions ship it: a position-independent executable,
# full RELRO (read-only after relocation, bound at start), stack protector, and FORTIFY's checked
# functions where the build optimises. Read from the ELF file with readelf.
# Usage: hardening.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
bau="$(dirname "$exe")"
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }
source "$quelle/tests/hilfe/werkzeuge.sh"
brauche readelf
cache() { sed -n "s/^$1:[A-Z]*=//p" "$bau/CMakeCache.txt"; }
haertung="$(cache PLIMM_HARDENING)"
[ "$haertung" = OFF ] && ueberspringe "gebaut mit PLIMM_HARDENING=OFF"

readelf -h "$exe" | grep -q 'Type:.*DYN' || falsch "kein positionsunabhängiges Programm (PIE): $(readelf -h "$exe" | grep Type:)"
readelf -d "$exe" >"${TMPDIR:-/tmp}/haertung.$$" 2>&1
dynamisch="$(cat "${TMPDIR:-/tmp}/haertung.$$")"
rm -f "${TMPDIR:-/tmp}/haertung.$$"
grep -q 'FLAGS_1.*PIE' <<<"$dynamisch" || falsch "FLAGS_1 nennt kein PIE"
grep -qE 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamisch" || falsch "nicht beim Start gebunden (BIND_NOW fehlt)"
readelf -lW "$exe" | grep -q GNU_RELRO || falsch "kein RELRO-Segment"
symbole="$(readelf --dyn-syms -W "$exe")"
grep -q '__stack_chk_fail' <<<"$symbole" || falsch "kein Stack-Schutz (__stack_chk_fail fehlt)"
# FORTIFY needs optimisation; a debug build or the sanitizers' build goes without it.
art="$(cache CMAKE_BUILD_TYPE)"
flaggen="$(cache CMAKE_CXX_FLAGS)"
optimiert=1
case "$art" in
  Debug) optimiert=0 ;;
  "" | None) grep -qE -- '-O[1-3s]' <<<"$flaggen" || optimiert=0 ;;
esac
if [ "$(cache PLIMM_SANITIZE)" = ON ]; then
  echo "FORTIFY nicht geprüft: Build mit Sanitizern"
elif [ "$optimiert" = 0 ]; then
  echo "FORTIFY nicht geprüft: Build ohne Optimierung (${art:-ohne Build-Typ})"
else
  grep -qE '__[a-z_]+_chk(@|$| )' <<<"$symbole" || falsch "kein FORTIFY (keine geprüfte Funktion __…_chk)"
fi
[ "$fehler" = 0 ] && echo "Härtung in Ordnung: PIE, RELRO, BIND_NOW, Stack-Schutz${art:+ ($art)}"
exit "$fehler"
