"""Eigene Pixelschrift: je Zeichen ein kleines Raster aus 'X' und '.'."""

from .fehler import AssetFehler, als_zahl, lies_zeilen


class Schrift:
    def __init__(self, hoehe, zeichen):
        self.hoehe = hoehe
        self.zeichen = zeichen  # Zeichen -> Liste von Zeilen

    def breite(self, text, skala):
        if not text:
            return 0
        return sum((len(self.zeichen[z][0]) + 1) * skala for z in text) - skala

    def zeichne(self, bild, text, x, y, skala, farbe):
        for z in text:
            raster = self.zeichen[z]
            for ry, zeile in enumerate(raster):
                for rx, c in enumerate(zeile):
                    if c == "X":
                        bild.rechteck(x + rx * skala, y + ry * skala, skala, skala, farbe)
            x += (len(raster[0]) + 1) * skala


def lies_schrift(pfad):
    """'hoehe N', dann Bloecke 'zeichen X' (oder 'zeichen leer') mit je N Rasterzeilen."""
    hoehe = None
    zeichen = {}
    aktuell = None
    start_nr = 0
    zeilen = lies_zeilen(pfad)

    def abschliessen():
        if aktuell is None:
            return
        raster = zeichen[aktuell]
        if len(raster) != hoehe:
            raise AssetFehler(pfad, start_nr, f"Zeichen '{aktuell}' hat {len(raster)} Zeilen, erwartet {hoehe}")

    for nr, text in zeilen:
        teile = text.split()
        if teile[0] == "hoehe" and len(teile) == 2:
            hoehe = als_zahl(pfad, nr, teile[1], "Schrifthoehe")
        elif teile[0] == "zeichen" and len(teile) == 2:
            if hoehe is None:
                raise AssetFehler(pfad, nr, "'hoehe' muss vor dem ersten Zeichen stehen")
            abschliessen()
            aktuell = " " if teile[1] == "leer" else teile[1]
            if len(aktuell) != 1:
                raise AssetFehler(pfad, nr, f"ein einzelnes Zeichen erwartet, gefunden '{teile[1]}'")
            if aktuell in zeichen:
                raise AssetFehler(pfad, nr, f"Zeichen '{aktuell}' ist doppelt")
            zeichen[aktuell] = []
            start_nr = nr
        elif aktuell is not None and len(teile) == 1 and set(teile[0]) <= {"X", "."}:
            raster = zeichen[aktuell]
            if raster and len(teile[0]) != len(raster[0]):
                raise AssetFehler(pfad, nr, f"Zeile von '{aktuell}' ist {len(teile[0])} breit, erwartet {len(raster[0])}")
            if len(raster) >= hoehe:
                raise AssetFehler(pfad, nr, f"Zeichen '{aktuell}' hat mehr als {hoehe} Zeilen")
            raster.append(teile[0])
        else:
            raise AssetFehler(pfad, nr, f"unerwartete Zeile '{text.strip()}'")
    abschliessen()
    if not zeichen:
        raise AssetFehler(pfad, 0, "keine Zeichen gefunden")
    return Schrift(hoehe, zeichen)
