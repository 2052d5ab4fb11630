"""Hintergruende aus einer Ebenenbeschreibung.

Gezeichnet wird in grober Aufloesung ('pixel 2' = jeder Bildpunkt 2 x 2), damit die
Hintergruende zur Pixelgroesse der Sprites passen. Alles Waagerechte ist periodisch in
der Bildbreite (ganzzahlige Wellenzahlen, Objekte ueber den Rand umgebrochen), so dass
das Spiel den Hintergrund nahtlos nebeneinander setzen kann.
"""

import math

from .bild import Bild
from .fehler import AssetFehler, als_farbe, als_zahl, lies_zeilen
from .zufall import Zufall


class _Leinwand:
    def __init__(self, b, h):
        self.b, self.h = b, h
        self.px = [[(0, 0, 0)] * b for _ in range(h)]

    def setze(self, x, y, f):
        if 0 <= y < self.h:
            self.px[y][x % self.b] = f

    def hole(self, x, y):
        return self.px[y][x % self.b]


def _mische(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def _wellen(pfad, nr, text, zufall):
    """'2:1,5:0.5' -> Liste (Wellenzahl, Gewicht, Phase)."""
    teile = []
    for stueck in text.split(","):
        if ":" not in stueck:
            raise AssetFehler(pfad, nr, f"Welle als ANZAHL:GEWICHT erwartet, gefunden '{stueck}'")
        k, w = stueck.split(":", 1)
        try:
            gewicht = float(w)
        except ValueError:
            raise AssetFehler(pfad, nr, f"Gewicht muss eine Zahl sein, gefunden '{w}'")
        teile.append((als_zahl(pfad, nr, k, "Wellenzahl"), gewicht, zufall.bruch() * 2 * math.pi))
    return teile


def _profil(lw, grund, ampl, wellen):
    summe = sum(w for _, w, _ in wellen) or 1.0
    return [grund - ampl * sum(w * math.sin(2 * math.pi * k * x / lw.b + ph) for k, w, ph in wellen) / summe
            for x in range(lw.b)]


def erzeuge_hintergrund(pfad):
    zeilen = lies_zeilen(pfad)
    breite, hoehe, pixel, startwert = 800, 500, 2, 1
    for nr, text in zeilen:
        t = text.split()
        if t[0] == "groesse" and len(t) == 3:
            breite, hoehe = als_zahl(pfad, nr, t[1], "Breite"), als_zahl(pfad, nr, t[2], "Hoehe")
        elif t[0] == "pixel" and len(t) == 2:
            pixel = als_zahl(pfad, nr, t[1], "Pixelgroesse")
        elif t[0] == "startwert" and len(t) == 2:
            startwert = als_zahl(pfad, nr, t[1], "Startwert")
    if breite < 500 or hoehe < 500:
        raise AssetFehler(pfad, 0, "ein Hintergrund muss mindestens 500 x 500 gross sein")
    if pixel < 1 or breite % pixel or hoehe % pixel:
        raise AssetFehler(pfad, 0, "Breite und Hoehe muessen durch die Pixelgroesse teilbar sein")
    lw = _Leinwand(breite // pixel, hoehe // pixel)
    zufall = Zufall(startwert)
    letztes_profil = [lw.h] * lw.b

    def y_(v):
        return int(v) // pixel

    for nr, text in zeilen:
        t = text.split()
        befehl, arg = t[0], t[1:]

        def zahl(i, was):
            if i >= len(arg):
                raise AssetFehler(pfad, nr, f"'{befehl}': Angabe {was} fehlt")
            return als_zahl(pfad, nr, arg[i], was)

        def farbe(i):
            if i >= len(arg):
                raise AssetFehler(pfad, nr, f"'{befehl}': Farbe fehlt")
            return als_farbe(pfad, nr, arg[i])

        if befehl in ("groesse", "pixel", "startwert"):
            continue
        elif befehl == "verlauf":
            # verlauf Y0 FARBE Y1 FARBE STUFEN: waagerechte Baender mit Schachbrett an den Kanten
            y0, f0, y1, f1, stufen = y_(zahl(0, "Y0")), farbe(1), y_(zahl(2, "Y1")), farbe(3), zahl(4, "Stufen")
            for y in range(y0, min(y1, lw.h)):
                t_ = (y - y0) / max(1, y1 - y0) * stufen
                band = min(stufen - 1, int(t_))
                rest = t_ - band
                fa = _mische(f0, f1, band / max(1, stufen - 1))
                fb = _mische(f0, f1, min(stufen - 1, band + 1) / max(1, stufen - 1))
                for x in range(lw.b):
                    lw.setze(x, y, fb if rest > 0.8 and (x + y) % 2 == 0 else fa)
        elif befehl == "sonne":
            # sonne X Y R FARBE HOF: Scheibe mit gerastertem Hof
            cx, cy, r, f, hof = y_(zahl(0, "X")), y_(zahl(1, "Y")), y_(zahl(2, "Radius")), farbe(3), farbe(4)
            for y in range(cy - 2 * r, cy + 2 * r + 1):
                for x in range(cx - 2 * r, cx + 2 * r + 1):
                    d = math.hypot(x - cx, y - cy)
                    if d <= r:
                        lw.setze(x, y, f)
                    elif d <= r * 1.35 and (x + y) % 2 == 0 and 0 <= y < lw.h:
                        lw.setze(x, y, _mische(lw.hole(x, y), hof, 0.6))
        elif befehl == "mond":
            cx, cy, r, f, krater = y_(zahl(0, "X")), y_(zahl(1, "Y")), y_(zahl(2, "Radius")), farbe(3), farbe(4)
            for y in range(cy - r, cy + r + 1):
                for x in range(cx - r, cx + r + 1):
                    if math.hypot(x - cx, y - cy) <= r:
                        lw.setze(x, y, f)
            for dx, dy, kr in ((-3, -2, 2), (3, 3, 1.5), (-1, 5, 1), (4, -4, 1)):
                for y in range(cy + dy - 2, cy + dy + 3):
                    for x in range(cx + dx - 2, cx + dx + 3):
                        if math.hypot(x - cx - dx, y - cy - dy) <= kr:
                            lw.setze(x, y, krater)
        elif befehl == "sterne":
            n, y0, y1, f = zahl(0, "Anzahl"), y_(zahl(1, "Y0")), y_(zahl(2, "Y1")), farbe(3)
            for _ in range(n):
                x, y = zufall.bis(lw.b), y0 + zufall.bis(max(1, y1 - y0))
                lw.setze(x, y, f)
                if zufall.bis(6) == 0:
                    schwach = _mische(lw.hole(x + 1, y), f, 0.5)
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                        lw.setze(x + dx, y + dy, schwach)
        elif befehl == "wolken":
            n, y0, y1, f, schatten = zahl(0, "Anzahl"), y_(zahl(1, "Y0")), y_(zahl(2, "Y1")), farbe(3), farbe(4)
            for i in range(n):
                # gleichmaessig verteilt mit etwas Versatz, damit keine Luecke ueber der Naht klafft
                cx = (i * lw.b) // n + zufall.bis(max(1, lw.b // n // 2))
                cy = y0 + zufall.bis(max(1, y1 - y0))
                teile = [(cx + dx, cy + dy, rx, ry) for dx, dy, rx, ry in
                         ((0, 0, 14, 6), (-10, 2, 9, 4), (10, 2, 10, 4), (-3, -4, 8, 5), (6, -3, 7, 5))]
                skal = 0.7 + zufall.bruch() * 0.6
                for px, py, rx, ry in teile:
                    rx, ry = rx * skal, ry * skal
                    for y in range(int(py - ry), int(py + ry) + 1):
                        for x in range(int(px - rx), int(px + rx) + 1):
                            if ((x - px) / rx) ** 2 + ((y - py) / ry) ** 2 <= 1:
                                lw.setze(x, y, schatten if y > cy + 2 * skal else f)
        elif befehl == "huegel":
            # huegel GRUND AMPLITUDE WELLEN FARBE [KANTENFARBE] [FLECKFARBE]
            grund, ampl = y_(zahl(0, "Grundlinie")), y_(zahl(1, "Amplitude"))
            if len(arg) < 4:
                raise AssetFehler(pfad, nr, "'huegel': GRUND AMPLITUDE WELLEN FARBE erwartet")
            wellen = _wellen(pfad, nr, arg[2], zufall)
            f = farbe(3)
            kante = farbe(4) if len(arg) > 4 else None
            fleck = farbe(5) if len(arg) > 5 else None
            profil = _profil(lw, grund, ampl, wellen)
            for x in range(lw.b):
                oben = int(round(profil[x]))
                for y in range(max(0, oben), lw.h):
                    c = f
                    if kante and y - oben < 2:
                        c = kante
                    elif fleck and zufall.bis(23) == 0:
                        c = fleck
                    lw.setze(x, y, c)
            letztes_profil = profil
        elif befehl == "decke":
            # decke GRUND AMPLITUDE WELLEN FARBE [KANTENFARBE]: Fels von oben bis zur Linie
            grund, ampl = y_(zahl(0, "Grundlinie")), y_(zahl(1, "Amplitude"))
            if len(arg) < 4:
                raise AssetFehler(pfad, nr, "'decke': GRUND AMPLITUDE WELLEN FARBE erwartet")
            wellen = _wellen(pfad, nr, arg[2], zufall)
            f = farbe(3)
            kante = farbe(4) if len(arg) > 4 else None
            profil = _profil(lw, grund, -ampl, wellen)
            for x in range(lw.b):
                unten = int(round(profil[x]))
                for y in range(0, min(lw.h, unten)):
                    lw.setze(x, y, kante if kante and unten - y <= 2 else f)
            letztes_profil = profil
        elif befehl == "zapfen":
            # zapfen ANZAHL LAENGE FARBE: Tropfsteine unter der letzten Decke
            n, laenge, f = zahl(0, "Anzahl"), y_(zahl(1, "Laenge")), farbe(2)
            for i in range(n):
                x0 = (i * lw.b) // n + zufall.bis(max(1, lw.b // n))
                l_ = laenge // 2 + zufall.bis(max(1, laenge))
                b_ = 2 + zufall.bis(4)
                y0 = int(letztes_profil[x0 % lw.b]) - 1
                for j in range(l_):
                    halb = b_ * (1 - j / l_)
                    for x in range(int(x0 - halb), int(x0 + halb) + 1):
                        lw.setze(x, y0 + j, f)
        elif befehl == "baeume":
            # baeume ANZAHL HOEHE FARBE: Tannen auf dem letzten Huegel
            n, hoch, f = zahl(0, "Anzahl"), y_(zahl(1, "Hoehe")), farbe(2)
            for i in range(n):
                x0 = zufall.bis(lw.b)
                h_ = hoch // 2 + zufall.bis(max(1, hoch // 2 + 1))
                fuss = int(letztes_profil[x0 % lw.b]) + 2
                for j in range(h_):
                    halb = (j * 0.45 + 1) if j < h_ - 2 else 1
                    if j % 4 == 3 and j < h_ - 2:
                        halb -= 1.5
                    for x in range(int(x0 - halb), int(x0 + halb) + 1):
                        lw.setze(x, fuss - h_ + j, f)
                for j in range(3):
                    lw.setze(x0, fuss + j, f)
        elif befehl == "kristalle":
            # kristalle ANZAHL Y0 Y1 FARBE HELL: kleine leuchtende Rauten
            n, y0, y1, f, hell = zahl(0, "Anzahl"), y_(zahl(1, "Y0")), y_(zahl(2, "Y1")), farbe(3), farbe(4)
            for _ in range(n):
                cx, cy = zufall.bis(lw.b), y0 + zufall.bis(max(1, y1 - y0))
                g = 1 + zufall.bis(3)
                for dy in range(-g - 1, g + 2):
                    for dx in range(-g, g + 1):
                        if abs(dx) / g + abs(dy) / (g + 1) <= 1:
                            lw.setze(cx + dx, cy + dy, hell if dx < 0 and dy < 0 else f)
        elif befehl == "flecken":
            # flecken ANZAHL Y0 Y1 FARBE GROESSE: unregelmaessige Flecken (Felsstruktur, Blumen)
            n, y0, y1, f, g = (zahl(0, "Anzahl"), y_(zahl(1, "Y0")), y_(zahl(2, "Y1")), farbe(3),
                               zahl(4, "Groesse"))
            for _ in range(n):
                cx, cy = zufall.bis(lw.b), y0 + zufall.bis(max(1, y1 - y0))
                for _ in range(g):
                    lw.setze(cx + zufall.bis(3) - 1, cy + zufall.bis(3) - 1, f)
                    cx += zufall.bis(3) - 1
                    cy += zufall.bis(3) - 1
        else:
            raise AssetFehler(pfad, nr, f"unbekannte Ebene '{befehl}'")

    bild = Bild(breite, hoehe, deckend=True)
    rgb = bytearray()
    for y in range(hoehe):
        zeile = lw.px[y // pixel]
        rgb += b"".join(bytes(zeile[x // pixel]) for x in range(breite))
    bild.rgb = rgb
    return bild
