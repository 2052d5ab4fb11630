"""Prueft die Leveldateien gegen die Regeln des Formats und kopiert sie unveraendert."""

from .fehler import AssetFehler

# Felder je Art: 10 fuer alle, 11 fuer Bloecke und Tueren, 12 fuer Gegner, 17 fuer bewegte Bloecke
FELDER = {2: 17, 7: 11, 14: 11, 17: 11, 16: 12}
ZAHLFELDER = {2: range(11, 18), 7: (11,), 14: (11,), 17: (8, 11), 16: (11, 12), 3: (8,), 8: (8,),
              11: (8,), 12: (8,), 13: (8,)}
# Bilder, die das Spiel selbst braucht, auch wenn kein Level sie nennt
FESTE_BILDER = ("spieler", "spieler_o", "mg", "mg_o", "laser", "laser_o", "schuss", "strahl", "heiltrank",
                "ammo", "d")


def _zahl(pfad, nr, feld, text):
    try:
        return int(text)
    except ValueError:
        raise AssetFehler(pfad, nr, f"Feld {feld}: ganze Zahl erwartet, gefunden '{text}'")


def pruefe_level(pfad, daten, bilder):
    if b"\r" in daten:
        raise AssetFehler(pfad, 0, "Zeilenenden muessen LF sein (CR gefunden)")
    try:
        text = daten.decode("ascii")
    except UnicodeDecodeError:
        raise AssetFehler(pfad, 0, "nur ASCII-Zeichen erlaubt (Umlaute als ae, oe, ue)")
    zeilen = text.split("\n")
    n = _zahl(pfad, 1, 1, zeilen[0])
    if n < 1:
        raise AssetFehler(pfad, 1, "mindestens ein Eintrag noetig")
    if len(zeilen) < n + 2 or not zeilen[n + 1]:
        raise AssetFehler(pfad, n + 2, f"Zeile {n + 2} muss den Hintergrund nennen")
    hintergrund = zeilen[n + 1]
    if hintergrund not in bilder:
        raise AssetFehler(pfad, n + 2, f"Hintergrund '{hintergrund}' wird nicht erzeugt")
    slot = 0
    teleporter = set()
    for r in range(1, n + 1):
        nr = r + 1  # Zeilennummer in der Datei, ab 1 gezaehlt
        zeile = zeilen[r]
        felder = zeile.split(",")[:-1]  # jedes Feld endet mit einem Komma
        if not felder or felder[0] not in [str(k) for k in range(1, 18)]:
            raise AssetFehler(pfad, nr, f"Feld 1: Art 1 bis 17 erwartet, gefunden '{zeile.split(',')[0]}'")
        art = int(felder[0])
        noetig = FELDER.get(art, 10)
        if len(felder) < noetig:
            raise AssetFehler(pfad, nr, f"Art {art} braucht {noetig} mit Komma abgeschlossene Felder, "
                                        f"gefunden {len(felder)}")
        x, y, bz, bn, hz, hn = (_zahl(pfad, nr, i + 2, felder[i + 1]) for i in range(6))
        if bn == 0 or hn == 0:
            raise AssetFehler(pfad, nr, "Feld 5 und Feld 7 (Teiler) duerfen nicht 0 sein")
        if int(bz / bn) <= 0 or int(hz / hn) <= 0:
            raise AssetFehler(pfad, nr, "Breite und Hoehe muessen positiv sein")
        werte = {i: _zahl(pfad, nr, i, felder[i - 1]) for i in ZAHLFELDER.get(art, ())}
        if r == 1 and art != 1:
            raise AssetFehler(pfad, nr, "der erste Eintrag muss die Startmarke (Art 1) sein")
        if art in (2, 7) and werte[11] != slot:
            raise AssetFehler(pfad, nr, f"Feld 11 (Nummer) muss {slot} sein, der Platz des Blocks in der Objektliste")
        if art == 12 and werte[8] not in teleporter:
            raise AssetFehler(pfad, nr, f"Teleporter {werte[8]} sendet, aber davor steht kein Teleporter mit dieser Nummer")
        if art in (12, 13):
            teleporter.add(werte[8])
        name = felder[9]
        noetige_bilder = {4: ["mg"], 5: ["laser"], 8: ["ammo"], 14: [name, "d"], 17: [name, name + "_o"]}.get(
            art, [name])
        if art == 16 and name.startswith("gegner2"):
            noetige_bilder.append(name + "_o")
        if art == 8 and name not in ("mg", "laser"):
            raise AssetFehler(pfad, nr, f"Feld 10: Munition fuer 'mg' oder 'laser' erwartet, gefunden '{name}'")
        for b in noetige_bilder:
            if b not in bilder:
                raise AssetFehler(pfad, nr, f"Bild '{b}' wird nicht erzeugt")
        if art != 16:
            slot += 1
    return hintergrund


def pruefe_und_kopiere_level(quelle, ziel, bilder, schreibe):
    for b in FESTE_BILDER:
        if b not in bilder:
            raise AssetFehler(quelle, 0, f"das Spiel braucht das Bild '{b}', es wird aber nicht erzeugt")
    dateien = sorted(d for d in quelle.glob("Map*.txt") if not d.name.endswith(".gewinn.txt"))
    for noetig in ("Map101.txt", "Map1.txt"):
        if noetig not in [d.name for d in dateien]:
            raise AssetFehler(quelle / noetig, 0, "Leveldatei fehlt")
    for pfad in dateien:
        daten = pfad.read_bytes()
        pruefe_level(pfad, daten, bilder)
        schreibe(ziel / pfad.name, daten)
        # Der Beweis, dass der Level gewinnbar ist, liegt neben ihm (--check spielt ihn nach).
        beweis = pfad.with_name(pfad.stem + ".gewinn.txt")
        if beweis.is_file():
            schreibe(ziel / beweis.name, beweis.read_bytes())
