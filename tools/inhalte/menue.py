"""Menuebilder: Knoepfe mit Beschriftung und die Tafeln fuer Sieg und Niederlage."""

from .bild import Bild
from .fehler import AssetFehler, als_zahl, lies_zeilen


def _heller(f, anteil):
    return tuple(min(255, int(c + (255 - c) * anteil)) for c in f)


def _dunkler(f, anteil):
    return tuple(max(8, int(c * (1 - anteil))) for c in f)


def _abgerundet(breite, hoehe, ecke):
    """Deckungsform: Rechteck mit abgeschraegten Ecken."""
    form = Bild(breite, hoehe)
    for y in range(hoehe):
        for x in range(breite):
            dx = min(x, breite - 1 - x)
            dy = min(y, hoehe - 1 - y)
            if dx + dy >= ecke:
                form.deckt[y * breite + x] = 1
    return form


def _tafel(breite, hoehe, rahmen, flaeche, zeilen, schrift, skala, schriftfarbe, schatten):
    bild = _abgerundet(breite, hoehe, 6)
    oben = _heller(flaeche, 0.25)
    unten = _dunkler(flaeche, 0.3)
    for y in range(hoehe):
        for x in range(breite):
            i = y * breite + x
            if not bild.deckt[i]:
                continue
            dx = min(x, breite - 1 - x)
            dy = min(y, hoehe - 1 - y)
            if dx + dy < 8 or dx < 2 or dy < 2:
                f = rahmen
            elif y < 5:
                f = oben
            elif y >= hoehe - 5:
                f = unten
            else:
                # grobe Stufen statt weichem Verlauf, passend zur Pixeloptik
                stufe = (y * 4) // hoehe
                f = _dunkler(flaeche, 0.06 * stufe)
            bild.rgb[3 * i : 3 * i + 3] = bytes(f)
    zeilenhoehe = schrift.hoehe * skala
    abstand = skala * 3
    gesamt = len(zeilen) * zeilenhoehe + (len(zeilen) - 1) * abstand
    y = (hoehe - gesamt) // 2
    for text in zeilen:
        x = (breite - schrift.breite(text, skala)) // 2
        schrift.zeichne(bild, text, x + skala, y + skala, skala, schatten)
        schrift.zeichne(bild, text, x, y, skala, schriftfarbe)
        y += zeilenhoehe + abstand
    return bild


def erzeuge_menue(pfad, palette, schrift):
    """Liefert (Dateiname, Bild als Bild oder None, Bild als Maske oder None) je Datei."""
    ergebnis = []
    for nr, text in lies_zeilen(pfad):
        if ":" not in text:
            raise AssetFehler(pfad, nr, "erwartet 'knopf ...' oder 'tafel ...' mit ': Beschriftung'")
        kopf, beschriftung = text.split(":", 1)
        zeilen = beschriftung.strip().split("|")
        teile = kopf.split()
        werte = {}
        namen = []
        for t in teile[1:]:
            if "=" in t:
                k, v = t.split("=", 1)
                werte[k] = v
            else:
                namen.append(t)
        for z in "".join(zeilen):
            if z not in schrift.zeichen:
                raise AssetFehler(pfad, nr, f"die Schrift kennt das Zeichen '{z}' nicht")

        def farbe(schluessel):
            if schluessel not in werte:
                raise AssetFehler(pfad, nr, f"Angabe '{schluessel}=' fehlt")
            z = werte[schluessel]
            if z not in palette:
                raise AssetFehler(pfad, nr, f"Farbe '{z}' steht nicht in der Palette")
            return palette[z]

        def zahl(schluessel, vorgabe):
            return als_zahl(pfad, nr, werte.get(schluessel, str(vorgabe)), schluessel)

        breite, hoehe, skala = zahl("breite", 200), zahl("hoehe", 50), zahl("skala", 3)
        if teile[0] == "knopf" and len(namen) == 3:
            normal = _tafel(breite, hoehe, farbe("rahmen"), farbe("flaeche"), zeilen, schrift, skala,
                            farbe("schrift"), farbe("schatten"))
            hell = _tafel(breite, hoehe, farbe("rahmen_hell"), farbe("flaeche_hell"), zeilen, schrift, skala,
                          farbe("schrift_hell"), farbe("schatten"))
            # Beide Knopfbilder teilen sich eine Maske; sie entstehen aus derselben Form.
            ergebnis.append((namen[0], normal, None))
            ergebnis.append((namen[1], hell, None))
            ergebnis.append((namen[2], None, normal))
        elif teile[0] == "tafel" and len(namen) == 1:
            bild = _tafel(breite, hoehe, farbe("rahmen"), farbe("flaeche"), zeilen, schrift, skala,
                          farbe("schrift"), farbe("schatten"))
            ergebnis.append((namen[0], bild, None))
            ergebnis.append((namen[0] + "_n", None, bild))
        else:
            raise AssetFehler(pfad, nr, "erwartet 'knopf NORMAL HELL MASKE ...' oder 'tafel NAME ...'")
    return ergebnis
