"""Der Ablauf: alle Quellen lesen und pruefen, dann die Dateien schreiben."""

from pathlib import Path

from . import bild as bmp
from .fehler import AssetFehler, lies_zeilen
from .menue import erzeuge_menue
from .schrift import lies_schrift
from .sprites import lies_palette, lies_sprite


def _schreibe(pfad, daten):
    pfad.parent.mkdir(parents=True, exist_ok=True)
    # Nur schreiben, was sich geaendert hat: so baut CMake nichts unnoetig neu.
    if pfad.exists() and pfad.read_bytes() == daten:
        return
    pfad.write_bytes(daten)


def erzeuge_bilder(assets, ziel):
    """Schreibt alle Bilder nach ziel/bilder; liefert die Sprites fuer den Spritebogen."""
    palette = lies_palette(assets / "sprites" / "palette.txt")
    schrift = lies_schrift(assets / "schrift.txt")
    ordner = ziel / "bilder"
    bogen = []
    geschrieben = {}

    def merke(name, quelle):
        if name in geschrieben:
            raise AssetFehler(quelle, 0, f"das Bild '{name}' entsteht schon aus {geschrieben[name]}")
        geschrieben[name] = quelle

    for pfad in sorted((assets / "sprites").glob("*.txt")):
        if pfad.name == "palette.txt":
            continue
        sprite = lies_sprite(pfad, palette)
        paare = [(sprite.name, sprite.bild)]
        if sprite.spiegel:
            paare.append((sprite.spiegel, sprite.bild.gespiegelt()))
        for name, b in paare:
            merke(name, pfad)
            _schreibe(ordner / f"{name}.bmp", bmp.bmp_bild(b))
            _schreibe(ordner / f"{name}_n.bmp", bmp.bmp_maske(b))
            bogen.append(b)

    menue_pfad = assets / "menue" / "menue.txt"
    for name, als_bild, als_maske in erzeuge_menue(menue_pfad, palette, schrift):
        merke(name, menue_pfad)
        if als_bild is not None:
            _schreibe(ordner / f"{name}.bmp", bmp.bmp_bild(als_bild))
            bogen.append(als_bild)
        else:
            _schreibe(ordner / f"{name}.bmp", bmp.bmp_maske(als_maske))

    from .hintergrund import erzeuge_hintergrund

    for pfad in sorted((assets / "hintergruende").glob("*.txt")):
        b = erzeuge_hintergrund(pfad)
        merke(pfad.stem, pfad)
        _schreibe(ordner / f"{pfad.stem}.bmp", bmp.bmp_voll(b))
        _schreibe(ordner / f"{pfad.stem}_n.bmp", bmp.bmp_maske(Bild_leer(b)))
    return bogen, set(geschrieben)


def Bild_leer(vorlage):
    """Maske eines Hintergrunds: ueberall deckend."""
    b = bmp.Bild(vorlage.breite, vorlage.hoehe, deckend=True)
    return b


def erzeuge_spritebogen(bilder, ziel):
    """Alle Sprites nebeneinander in gleich grossen Feldern mit Gitterlinien."""
    zelle = 8 + max(max(b.breite, b.hoehe) for b in bilder if b.breite <= 220)
    spalten = 8
    grosse = [b for b in bilder if b.breite > 220]
    kleine = [b for b in bilder if b.breite <= 220]
    zeilen = (len(kleine) + spalten - 1) // spalten
    breite = spalten * zelle + 1
    hoehe = zeilen * zelle + 1
    grund = (62, 66, 84)
    gitter = (110, 116, 140)
    bogen = bmp.Bild(breite, hoehe, grund, deckend=True)
    for i, b in enumerate(kleine):
        x0 = (i % spalten) * zelle
        y0 = (i // spalten) * zelle
        bogen.klebe(b, x0 + (zelle - b.breite) // 2, y0 + (zelle - b.hoehe) // 2)
    for x in range(0, breite, zelle):
        bogen.rechteck(x, 0, 1, hoehe, gitter)
    for y in range(0, hoehe, zelle):
        bogen.rechteck(0, y, breite, 1, gitter)
    del grosse
    _schreibe(ziel / "spritebogen.bmp", bmp.bmp_voll(bogen))


def erzeuge_alles(assets, ziel):
    ziel = Path(ziel)
    bogen, namen = erzeuge_bilder(assets, ziel)
    erzeuge_spritebogen(bogen, ziel)
    from .klang import erzeuge_klaenge
    from .musik import erzeuge_musik
    from .level import pruefe_und_kopiere_level
    from .inventar import pruefe_inventar

    erzeuge_klaenge(assets / "sounds", ziel / "sounds", _schreibe)
    erzeuge_musik(assets / "musik", ziel / "sounds", _schreibe)
    pruefe_und_kopiere_level(assets / "levels", ziel, namen, _schreibe)
    pruefe_inventar(assets / "inventar.txt", ziel, lies_zeilen)
