"""Der Ablauf: alle Quellen lesen und pruefen, dann die Dateien schreiben."""

from pathlib import Path

from . import bild as bmp
from .fehler import AssetFehler, lies_zeilen
from .hintergrund import erzeuge_hintergrund
from .inventar import pruefe_inventar
from .klang import erzeuge_klaenge
from .level import pruefe_und_kopiere_level
from .menue import erzeuge_menue
from .musik import erzeuge_musik
from .schrift import lies_schrift
from .sprites import lies_palette, lies_sprite
from .symbol import GROESSEN, symbol


class Schreiber:
    """Schreibt Dateien unter dem Zielordner und merkt sich, welche es waren."""

    def __init__(self, ziel):
        self.ziel = Path(ziel)
        self.geschrieben = set()

    def __call__(self, pfad, daten):
        pfad = Path(pfad)
        pfad.parent.mkdir(parents=True, exist_ok=True)
        self.geschrieben.add(pfad.relative_to(self.ziel).as_posix())
        # Unveraenderte Dateien bleiben liegen, dann baut CMake nichts unnoetig neu.
        if pfad.exists() and pfad.read_bytes() == daten:
            return
        pfad.write_bytes(daten)


def erzeuge_bilder(assets, ziel, schreibe):
    """Schreibt alle Bilder nach ziel/bilder; liefert die Sprites fuer den Spritebogen und
    die Namen aller Bilder."""
    palette = lies_palette(assets / "sprites" / "palette.txt")
    schrift = lies_schrift(assets / "schrift.txt")
    ordner = ziel / "bilder"
    bogen = []
    herkunft = {}

    def merke(name, quelle):
        if name in herkunft:
            raise AssetFehler(quelle, 0, f"das Bild '{name}' entsteht schon aus {herkunft[name]}")
        herkunft[name] = quelle

    for pfad in sorted((assets / "sprites").glob("*.txt")):
        if pfad.name == "palette.txt":
            continue
        sprite = lies_sprite(pfad, palette)
        paare = [(sprite.name, sprite.bild)]
        if sprite.spiegel:
            paare.append((sprite.spiegel, sprite.bild.gespiegelt()))
        for name, b in paare:
            merke(name, pfad)
            schreibe(ordner / f"{name}.bmp", bmp.bmp_bild(b))
            schreibe(ordner / f"{name}_n.bmp", bmp.bmp_maske(b))
            bogen.append(b)

    menue_pfad = assets / "menue" / "menue.txt"
    for name, als_bild, als_maske in erzeuge_menue(menue_pfad, palette, schrift):
        merke(name, menue_pfad)
        if als_bild is not None:
            schreibe(ordner / f"{name}.bmp", bmp.bmp_bild(als_bild))
            bogen.append(als_bild)
        else:
            schreibe(ordner / f"{name}.bmp", bmp.bmp_maske(als_maske))

    for pfad in sorted((assets / "hintergruende").glob("*.txt")):
        merke(pfad.stem, pfad)
        schreibe(ordner / f"{pfad.stem}.bmp", bmp.bmp_voll(erzeuge_hintergrund(pfad)))
    return bogen, set(herkunft)


def erzeuge_spritebogen(bilder, ziel, schreibe):
    """Alle Sprites zeilenweise nebeneinander, jedes in einem eigenen Gitterfeld (fuer das README)."""
    rand, zeilenbreite = 6, 720
    zeilen, zeile, breite = [], [], 0
    for b in bilder:
        feld = b.breite + 2 * rand
        if zeile and breite + feld > zeilenbreite:
            zeilen.append(zeile)
            zeile, breite = [], 0
        zeile.append(b)
        breite += feld
    zeilen.append(zeile)
    gesamt_b = max(sum(b.breite + 2 * rand for b in z) for z in zeilen) + 1
    gesamt_h = sum(max(b.hoehe for b in z) + 2 * rand for z in zeilen) + 1
    gitter = (110, 116, 140)
    bogen = bmp.Bild(gesamt_b, gesamt_h, (62, 66, 84), deckend=True)
    y = 0
    for z in zeilen:
        hoehe = max(b.hoehe for b in z) + 2 * rand
        x = 0
        for b in z:
            bogen.klebe(b, x + rand, y + hoehe - rand - b.hoehe)
            bogen.rechteck(x, y, 1, hoehe, gitter)
            x += b.breite + 2 * rand
        bogen.rechteck(x, y, 1, hoehe, gitter)
        bogen.rechteck(0, y, x + 1, 1, gitter)
        y += hoehe
    bogen.rechteck(0, y, gesamt_b, 1, gitter)
    schreibe(ziel / "spritebogen.bmp", bmp.bmp_voll(bogen))


def erzeuge_symbole(assets, ziel, schreibe):
    """Programmsymbole aus der Spielfigur; die Installation gibt ihnen den Namen des Programms."""
    figur = lies_sprite(assets / "sprites" / "spieler.txt", lies_palette(assets / "sprites" / "palette.txt"))
    for groesse in GROESSEN:
        schreibe(ziel / "symbole" / f"{groesse}.png", bmp.png_rgba(symbol(figur.bild, groesse)))


def erzeuge_alles(assets, ziel):
    ziel = Path(ziel)
    schreibe = Schreiber(ziel)
    bogen, bildnamen = erzeuge_bilder(assets, ziel, schreibe)
    erzeuge_spritebogen(bogen, ziel, schreibe)
    erzeuge_symbole(assets, ziel, schreibe)
    erzeuge_klaenge(assets / "sounds", ziel / "sounds", schreibe)
    erzeuge_musik(assets / "musik", ziel / "sounds", schreibe)
    pruefe_und_kopiere_level(assets / "levels", ziel, bildnamen, schreibe)
    pruefe_inventar(assets / "inventar.txt", ziel, schreibe.geschrieben, lies_zeilen)
