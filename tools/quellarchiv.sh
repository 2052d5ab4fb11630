#!/usr/bin/env bash
# The release archive plimmjagd-VERSION.tar.xz from a commit of the git repository (not from the
# working tree): one folder plimmjagd-VERSION/ with exactly the committed files. The files carry
# the commit's time and git writes them in a fixed order, so one commit gives the same bytes on
# every machine; SOURCE_DATE_EPOCH is not needed.
# Usage: tools/quellarchiv.sh ZIELORDNER [COMMIT]   (default HEAD)
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
ziel="$1"
commit="${2:-HEAD}"
git -C "$quelle" rev-parse --verify -q "$commit^{commit}" >/dev/null ||
  { echo "FEHLER: $quelle ist kein Git-Arbeitsbaum mit dem Commit $commit" >&2; exit 1; }
version="$(git -C "$quelle" show "$commit:CMakeLists.txt" | sed -n 's/^project(plimmjagd VERSION \([0-9.]*\).*/\1/p')"
[ -n "$version" ] || { echo "FEHLER: keine Version in project() von CMakeLists.txt ($commit)" >&2; exit 1; }
mkdir -p "$ziel"
archiv="$ziel/plimmjagd-$version.tar.xz"
# One thread: xz writes the same stream whatever the machine's cores.
git -C "$quelle" archive --format=tar --prefix="plimmjagd-$version/" "$commit" | xz -9 --threads=1 >"$archiv.neu"
mv "$archiv.neu" "$archiv"
echo "$archiv"
