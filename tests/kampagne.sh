#!/usr/bin/env bash
# The shipped campaign: --check lists at least twelve levels, each with its par time and proven
# winnable. A campaign with a missing level, a level without proof, a proof that loses, a stale
# proof, a name outside its folder, a bad line or itself as a level fails, naming file and line.
# Usage: kampagne.sh PLIMMJAGD QUELLORDNER
set -u
exe="$1"
quelle="$2"
ordner="$(dirname "$exe")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() {
  echo "FEHLER: $*"
  fehler=1
}
pruefe() {
  "$exe" --check "$@" >"$tmp/aus" 2>"$tmp/err"
  status=$?
}

# The shipped campaign: every entry listed in order with its par time, every level winnable.
pruefe "$ordner/kampagne.txt"
[ "$status" = 0 ] || falsch "--check kampagne.txt endet mit $status: $(cat "$tmp/aus")"
python3 - "$ordner" "$tmp/aus" <<'PY' || fehler=1
import re, sys
ordner, aus = sys.argv[1], open(sys.argv[2], encoding="utf-8").read().splitlines()
eintraege = []
for nr, zeile in enumerate(open(f"{ordner}/kampagne.txt", encoding="utf-8"), 1):
    w = zeile.split()
    if nr > 1 and w and not w[0].startswith("#"):
        # The German title is the part before " | "; the report is German (LANGUAGE=de).
        eintraege.append((nr, w[0], w[1], " ".join(w[2:]).split(" | ")[0]))
if len(eintraege) < 12:
    sys.exit(f"FEHLER: die Kampagne hat nur {len(eintraege)} Level, erwartet mindestens 12")
liste = [z for z in aus if re.match(rf"{re.escape(ordner)}/kampagne.txt:\d+: Level \d+ ", z)]
if len(liste) != len(eintraege):
    sys.exit(f"FEHLER: --check nennt {len(liste)} Level, die Kampagne hat {len(eintraege)}:\n" + "\n".join(aus))
for i, (nr, datei, par, titel) in enumerate(eintraege, 1):
    kopf = f"{ordner}/kampagne.txt:{nr}: Level {i} \"{titel}\": {datei}, Parzeit {par} s"
    if kopf not in aus:
        sys.exit(f"FEHLER: Zeile fehlt: {kopf}")
    stem = datei[:-4] if datei.endswith(".txt") else datei
    beweis = f"{ordner}/{datei}: gewinnbar (Beweis: {stem}.gewinn.txt)"
    # The level's result follows its entry, exactly as --check LEVEL prints it.
    danach = aus[aus.index(kopf) + 1:]
    naechster = next((j for j, z in enumerate(danach) if " Level " in z and "kampagne.txt:" in z), len(danach))
    if beweis not in danach[:naechster]:
        sys.exit(f"FEHLER: {datei}: nicht gewinnbar gemeldet:\n" + "\n".join(danach[:naechster]))
if aus[-1] != f"{ordner}/kampagne.txt: Kampagne mit {len(eintraege)} Leveln, alle gewinnbar":
    sys.exit(f"FEHLER: letzte Zeile: {aus[-1]}")
print(f"Kampagne: {len(eintraege)} Level, alle gewinnbar")
PY


# Broken campaigns beside copies of two levels: one fault per file.
mkdir "$tmp/k"
cp "$ordner/Map101.txt" "$ordner/Map3.txt" "$ordner/Map3.gewinn.txt" "$tmp/k/"
summe="$(sed -n 's/^level Map101.txt //p' "$ordner/Map101.gewinn.txt")"
{
  echo "plimmjagd-replay 1"
  echo "saat 7"
  echo "level Map101.txt $summe"
  grep -v -e '^plimmjagd-replay' -e '^#' "$quelle/tests/replays/verliert_Map101.txt"
} >"$tmp/k/Map101.gewinn.txt"
sed '2s/^1,100,/1,110,/' "$ordner/Map3.txt" >"$tmp/k/Alt.txt"
sed 's/^level Map3.txt /level Alt.txt /' "$ordner/Map3.gewinn.txt" >"$tmp/k/Alt.gewinn.txt"
cp "$ordner/Map3.txt" "$tmp/k/Ohne.txt"
kopf="plimmjagd-kampagne 1"
fall() { # NAME ZEILE... ; then the expected message
  local name="$1" erwartet="$2"
  shift 2
  printf '%s\n' "$kopf" "# Kommentar" "Map3.txt 60 Erste Schritte" "$@" >"$tmp/k/$name.txt"
  pruefe "$tmp/k/$name.txt"
  [ "$status" = 1 ] || falsch "$name: --check endet mit $status: $(cat "$tmp/aus")"
  grep -qF -- "$tmp/k/$name.txt:$erwartet" "$tmp/aus" || falsch "$name: erwartet \"$erwartet\", bekommen: $(cat "$tmp/aus")"
  # The good level before the fault is still checked and winnable.
  case "$erwartet" in 4:\ Fehler*)
    grep -qxF "$tmp/k/Map3.txt: gewinnbar (Beweis: Map3.gewinn.txt)" "$tmp/aus" || falsch "$name: Map3 nicht gewinnbar gemeldet" ;;
  esac
}
fall fehlt "4: Fehler: der Level Weg.txt fehlt oder ist nicht lesbar" "Weg.txt 60 Weg"
fall ohne_beweis "4: Fehler: der Level Ohne.txt hat keinen Beweis (Ohne.gewinn.txt fehlt), er gilt nicht als gewinnbar." \
  "Ohne.txt 60 Ohne Beweis"
fall verliert "4: Fehler: der Level Map101.txt ist nicht als gewinnbar bewiesen." "Map101.txt 90 Wiesenweg"
grep -qF "$tmp/k/Map101.txt: Fehler: der Beweis Map101.gewinn.txt gewinnt den Level nicht mehr" "$tmp/aus" ||
  falsch "verliert: der Grund fehlt: $(cat "$tmp/aus")"
fall veraltet "4: Fehler: der Level Alt.txt ist nicht als gewinnbar bewiesen." "Alt.txt 60 Alt"
grep -qF "$tmp/k/Alt.txt: Warnung: noch gewinnbar durch seinen Beweis Alt.gewinn.txt (der Level wurde seitdem geändert" "$tmp/aus" ||
  falsch "veraltet: die Warnung fehlt: $(cat "$tmp/aus")"
fall ausserhalb "4: Feld 1 (Leveldatei): \"../Map1.txt\" ist kein bloßer Dateiname neben der Kampagne" "../Map1.txt 60 Weg"
fall zeile "4: erwartet \"LEVELDATEI PARZEIT TITEL\"." "Map101.txt 90"
fall parzeit "4: Feld 2 (Parzeit): \"neunzig\" ist keine ganze Zahl von Sekunden." "Map101.txt neunzig Weg"
fall selbst "4: Fehler: selbst.txt ist keine Leveldatei." "selbst.txt 60 Ich"
fall aufnahme "4: Fehler: Map3.gewinn.txt ist keine Leveldatei." "Map3.gewinn.txt 60 Beweis"

# A campaign and a level in one call: each is reported, the status is the worse one.
pruefe "$tmp/k/Map3.txt" "$tmp/k/fehlt.txt"
[ "$status" = 1 ] || falsch "Level und kaputte Kampagne: --check endet mit $status"
grep -qF "$tmp/k/Map3.txt: in Ordnung (" "$tmp/aus" || falsch "Level neben Kampagne: $(cat "$tmp/aus")"

[ "$fehler" = 0 ] && echo "Kampagne: fehlende, unbewiesene, verlierende, veraltete, fremde und kaputte Einträge gemeldet"
exit $fehler
