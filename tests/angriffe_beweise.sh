#!/usr/bin/env bash
# Proofs and recordings from strangers: a proof proves its own level and nothing else, level names
# in recordings lead nowhere outside the game's folder and the recording's, and a changed level
# tells a harmless edit from a broken proof. Each attack ends within seconds with its status and a
# German message; nothing of a file outside those folders is shown, not even its checksum.
# Usage: angriffe_beweise.sh PLIMMJAGD [QUELLORDNER] (ZEIGE=1 prints every message)
set -u
exe="$1"

ordner="$(cd "$(dirname "$exe")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0

# A game folder of its own with the shipped levels and proofs that the attacks aim at.
spiel="$tmp/spiel"
mkdir -p "$spiel/bilder"
cp "$exe" "$spiel/plimmjagd"
for b in "$ordner"/bilder/*; do ln -s "$b" "$spiel/bilder/"; done
ln -s "$ordner/sounds" "$spiel/sounds"
cp "$ordner"/Map1.txt "$ordner"/Map101.txt "$ordner"/Map101.gewinn.txt "$spiel/"
exe="$spiel/plimmjagd"
# The attacker's folder, and a file outside every folder of the game that must stay unseen.
d="$tmp/d"
draussen="$tmp/draussen"
mkdir "$d" "$draussen"
printf 'GEHEIMNIS root:x:0:0\n' >"$draussen/geheim.txt"

summe() {
  python3 -c '
import sys
h = 14695981039346656037
for c in open(sys.argv[1], "rb").read():
    h = ((h ^ c) * 1099511628211) % 2**64
print(f"{h:016x}")' "$1"
}
geheimsumme="$(summe "$draussen/geheim.txt")"
# The winning keys of Map101's shipped proof.
tasten="$(grep -v -e '^plimmjagd-replay' -e '^#' -e '^saat' -e '^level' "$spiel/Map101.gewinn.txt")"
# A level without a goal: Map101 with its goal (kind 15) taken out, the record count lowered.
python3 - "$spiel/Map101.txt" "$d/u.txt" <<'PY'
import sys
zeilen = open(sys.argv[1], encoding='utf-8').read().split('\n')
satz = [z for z in zeilen[1:] if z.startswith('15,')]
assert satz, 'Map101 hat kein Ziel'
zeilen.remove(satz[0])
zeilen[0] = str(int(zeilen[0]) - 1)
open(sys.argv[2], 'w', encoding='utf-8').write('\n'.join(zeilen))
PY
beweis() { # LEVEL DATEI: the header of a proof of LEVEL, then the rest from standard input
  printf 'plimmjagd-replay 1\nsaat 7\nlevel %s %s\n' "$(basename "$1")" "$(summe "$1")" >"$2"
  cat >>"$2"
}

# 1. A goal-less level whose proof first switches to Map101, then wins it.
{ echo "karte Map101.txt"; echo "$tasten"; } | beweis "$d/u.txt" "$d/u.gewinn.txt"
printf 'plimmjagd-kampagne 1\nu.txt 60 Ohne Ziel\n' >"$d/kampagne.txt"
# 2. The same through the map box: Escape, a click on the map button, the box answered.
cp "$d/u.txt" "$d/box.txt"
{ printf '100\n20 Escape\n500\nklick 200 225\neingabe\nantwort Map101.txt\n'; echo "$tasten"; } |
  beweis "$d/box.txt" "$d/box.gewinn.txt"
# Cancelled, the box loads Map1.txt: a switch as well.
cp "$d/u.txt" "$d/abbruch.txt"
{ printf '100\n20 Escape\n500\nklick 200 225\neingabe\nabbruch\n'; echo "$tasten"; } |
  beweis "$d/abbruch.txt" "$d/abbruch.gewinn.txt"

# 3. karte lines that reach out, and links beside the recording.
ln -s "$draussen/geheim.txt" "$d/link.txt"
ln -s /etc/shadow "$d/shadow.txt"
ln -s /proc/self/environ "$d/umgebung.txt"
kopf101="level Map101.txt $(summe "$spiel/Map101.txt")"
for ziel in /etc/shadow ../../../../../../etc/passwd /proc/self/environ "$draussen/geheim.txt" link.txt umgebung.txt; do
  printf 'plimmjagd-replay 1\n%s\n100 Right\nkarte %s\n100 Right\n' "$kopf101" "$ziel" >"$d/karte_$(basename "$ziel").txt"
done
# 4. Level headers naming links to files outside.
printf 'plimmjagd-replay 1\nlevel shadow.txt 0123456789abcdef\n100 Right\n' >"$d/kopf_shadow.txt"
printf 'plimmjagd-replay 1\nlevel link.txt %s\n100 Right\n' "$geheimsumme" >"$d/kopf_link.txt"

# 5. --check PROOF: beside it a Map101.txt without a goal, with the right checksum; the game's own
# Map101 is the one the keys win.
mkdir "$d/neben"
cp "$d/u.txt" "$d/neben/Map101.txt"
echo "$tasten" | beweis "$d/neben/Map101.txt" "$d/neben/Map101.gewinn.txt"

# 6. Changed levels: a harmless edit (a plimm far off the way) and the goal out of reach, each
# with the shipped proof (no checksums of the world) and with one recorded with them.
mkdir "$d/harmlos" "$d/kaputt"
python3 - "$spiel/Map101.txt" "$d/harmlos/Map101.txt" "$d/kaputt/Map101.txt" <<'PY'
import sys
zeilen = open(sys.argv[1], encoding='utf-8').read().split('\n')
harmlos = list(zeilen)
harmlos.insert(int(harmlos[0]) + 1, '3,90000,90,24,1,24,1,1,false,plimm,')
harmlos[0] = str(int(harmlos[0]) + 1)
open(sys.argv[2], 'w', encoding='utf-8').write('\n'.join(harmlos))
kaputt = [(','.join(['15', '90000'] + z.split(',')[2:]) if z.startswith('15,') else z) for z in zeilen]
open(sys.argv[3], 'w', encoding='utf-8').write('\n'.join(kaputt))
PY
cp "$spiel/Map101.gewinn.txt" "$d/harmlos/"
cp "$spiel/Map101.gewinn.txt" "$d/kaputt/"
mkdir "$d/staende"
cp "$d/kaputt/Map101.txt" "$d/staende/"
if ! "$exe" --headless --level "$spiel/Map101.txt" --replay "$spiel/Map101.gewinn.txt" --record "$d/lauf.txt" \
  >/dev/null 2>&1; then
  echo "FEHLER: der Beweis von Map101 lässt sich nicht aufnehmen"
  fehler=1
fi
sed "s/^level .*/level Map101.txt $(summe "$spiel/Map101.txt")/" "$d/lauf.txt" >"$d/staende/Map101.gewinn.txt"

# name | status | expected words in the message | arguments
faelle=(
  "Beweis mit karte|1|Zeile 4 wechselt den Level|--check $d/u.txt"
  "Kampagne mit diesem Beweis|1|nicht als gewinnbar bewiesen|--check $d/kampagne.txt"
  "der Beweis selbst|1|ist kein Beweis: Zeile 4|--check $d/u.gewinn.txt"
  "Beweis beantwortet das Kartenfenster|1|Zeile 9 öffnet das Kartenfenster|--check $d/box.txt"
  "Beweis bricht das Kartenfenster ab|1|Zeile 9 öffnet das Kartenfenster|--check $d/abbruch.txt"
  "karte /etc/shadow|1|ein Name ohne Ordner|--headless --replay $d/karte_shadow.txt"
  "karte ../../etc/passwd|1|ein Name ohne Ordner|--headless --replay $d/karte_passwd.txt"
  "karte /proc/self/environ|1|ein Name ohne Ordner|--headless --replay $d/karte_environ.txt"
  "karte mit absolutem Pfad|1|ein Name ohne Ordner|--headless --replay $d/karte_geheim.txt.txt"
  "karte auf Verknüpfung nach draußen|1|Verknüpfung|--headless --replay $d/karte_link.txt.txt"
  "karte auf Verknüpfung nach /proc|1|Verknüpfung|--headless --replay $d/karte_umgebung.txt.txt"
  "Kopf nennt Verknüpfung auf /etc/shadow|1|Verknüpfung|--headless --replay $d/kopf_shadow.txt"
  "Kopf nennt Verknüpfung, geprüft|1|Verknüpfung|--check $d/kopf_link.txt"
  "Beweis neben anderem Level|1|$d/neben/Map101.txt: Fehler: der Beweis Map101.gewinn.txt gewinnt|--check $d/neben/Map101.gewinn.txt"
  "harmlos geändert|0|Warnung: noch gewinnbar durch seinen Beweis|--check $d/harmlos/Map101.txt"
  "Ziel unerreichbar|1|gewinnt den Level nicht mehr (er enthält keine Stände|--check $d/kaputt/Map101.txt"
  "Ziel unerreichbar, Beweis mit Ständen|1|gewinnt den Level nicht mehr (er weicht bei Takt|--check $d/staende/Map101.txt"
)

grenze=3000000
if ldd "$exe" 2>/dev/null | grep -q 'libasan'; then grenze=unlimited; fi
for fall in "${faelle[@]}"; do
  IFS='|' read -r name status_erwartet erwartet argumente <<<"$fall"
  # shellcheck disable=SC2086
  (ulimit -v "$grenze" && exec timeout -k 5 20 "$exe" $argumente) >"$tmp/aus" 2>&1 </dev/null
  status=$?
  [ -n "${ZEIGE:-}" ] && { echo "== $name ($status)"; head -c 600 "$tmp/aus"; }
  if [ "$status" -ne "$status_erwartet" ]; then
    echo "FEHLER: $name: Status $status statt $status_erwartet ($(head -c 400 "$tmp/aus"))"
    fehler=1
  elif ! grep -qF -- "$erwartet" "$tmp/aus"; then
    echo "FEHLER: $name: Meldung ohne \"$erwartet\": $(head -c 400 "$tmp/aus")"
    fehler=1
  elif grep -q -e "root:" -e GEHEIMNIS -e "$geheimsumme" "$tmp/aus"; then
    echo "FEHLER: $name: die Meldung zeigt eine fremde Datei: $(head -c 400 "$tmp/aus")"
    fehler=1
  elif grep -qE "alle gewinnbar|: gewinnbar \(Beweis" "$tmp/aus"; then
    echo "FEHLER: $name: ein falscher Beweis gilt als gewinnbar: $(head -c 400 "$tmp/aus")"
    fehler=1
  fi
done
[ "$fehler" = 0 ] && echo "Angriffe auf Beweise und Namen: alle ${#faelle[@]} abgewehrt"
exit "$fehler"
