"""Sprites als Text: eine gemeinsame Palette und je Datei ein Raster aus Zeichen."""

from pathlib import Path

from .bild import Bild
from .fehler import AssetFehler, als_farbe, als_zahl, lies_zeilen

DURCHSICHTIG = "."


def lies_palette(pfad):
    """Zeilen 'Z R,G,B Name'. Reines Schwarz ist verboten: es wuerde beim XOR-Zeichnen
    durchsichtig wirken."""
    palette = {}
    for nr, text in lies_zeilen(pfad):
        teile = text.split()
        if len(teile) < 2 or len(teile[0]) != 1:
            raise AssetFehler(pfad, nr, "erwartet: Zeichen R,G,B [Name]")
        zeichen = teile[0]
        if zeichen == DURCHSICHTIG or zeichen in palette:
            raise AssetFehler(pfad, nr, f"Zeichen '{zeichen}' ist schon vergeben")
        farbe = als_farbe(pfad, nr, teile[1])
        if farbe == (0, 0, 0):
            raise AssetFehler(pfad, nr, "reines Schwarz (0,0,0) ist als Spritefarbe nicht erlaubt")
        palette[zeichen] = farbe
    return palette


class Sprite:
    def __init__(self, name, bild, spiegel):
        self.name = name
        self.bild = bild
        self.spiegel = spiegel


def lies_sprite(pfad, palette):
    """Befehle: 'skala N', 'spiegel NAME', 'kachel NX NY', 'farbe Z R,G,B', dann 'raster'
    und die Zeilen; eine Zeile mit Zusatz ' *N' steht fuer N gleiche Zeilen."""
    pfad = Path(pfad)
    skala = 2
    spiegel = None
    kachel = (1, 1)
    farben = dict(palette)
    raster = []
    im_raster = False
    for nr, text in lies_zeilen(pfad):
        teile = text.split()
        if im_raster:
            zeile = teile[0]
            anzahl = 1
            if len(teile) == 2 and teile[1].startswith("*"):
                anzahl = als_zahl(pfad, nr, teile[1][1:], "Wiederholung")
            elif len(teile) != 1:
                raise AssetFehler(pfad, nr, "Rasterzeile ohne Leerzeichen erwartet (Zusatz nur ' *N')")
            for z in zeile:
                if z != DURCHSICHTIG and z not in farben:
                    raise AssetFehler(pfad, nr, f"Zeichen '{z}' steht nicht in der Palette")
            if raster and len(zeile) != len(raster[0][1]):
                raise AssetFehler(pfad, nr, f"Rasterzeile hat {len(zeile)} Zeichen, erwartet {len(raster[0][1])}")
            raster.extend([(nr, zeile)] * anzahl)
            continue
        befehl = teile[0]
        if befehl == "raster" and len(teile) == 1:
            im_raster = True
        elif befehl == "skala" and len(teile) == 2:
            skala = als_zahl(pfad, nr, teile[1], "Skala")
            if skala < 1:
                raise AssetFehler(pfad, nr, "Skala muss mindestens 1 sein")
        elif befehl == "spiegel" and len(teile) == 2:
            spiegel = teile[1]
        elif befehl == "kachel" and len(teile) == 3:
            kachel = (als_zahl(pfad, nr, teile[1], "Kacheln quer"), als_zahl(pfad, nr, teile[2], "Kacheln hoch"))
            if min(kachel) < 1:
                raise AssetFehler(pfad, nr, "Kachelzahl muss mindestens 1 sein")
        elif befehl == "farbe" and len(teile) >= 3 and len(teile[1]) == 1:
            f = als_farbe(pfad, nr, teile[2])
            if f == (0, 0, 0):
                raise AssetFehler(pfad, nr, "reines Schwarz (0,0,0) ist als Spritefarbe nicht erlaubt")
            farben[teile[1]] = f
        else:
            raise AssetFehler(pfad, nr, f"unbekannter Befehl '{text.strip()}'")
    if not raster:
        raise AssetFehler(pfad, 0, "kein Raster gefunden (Zeile 'raster' fehlt oder ist leer)")
    rb = len(raster[0][1])
    rh = len(raster)
    bild = Bild(rb * kachel[0] * skala, rh * kachel[1] * skala)
    for ky in range(kachel[1]):
        for ry, (_, zeile) in enumerate(raster):
            for kx in range(kachel[0]):
                for rx, z in enumerate(zeile):
                    if z == DURCHSICHTIG:
                        continue
                    bild.rechteck(((kx * rb) + rx) * skala, ((ky * rh) + ry) * skala, skala, skala, farben[z])
    if not any(bild.deckt):
        raise AssetFehler(pfad, 0, "das Sprite ist ganz durchsichtig")
    return Sprite(pfad.stem, bild, spiegel)
