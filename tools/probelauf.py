#!/usr/bin/env python3
"""Probelauf eines Levels ohne Spiel: spielt eine Tastenfolge nach den Regeln des Spiels
(Takt, Weltschritt, Bloecke, Gegenstaende, Gegner) und meldet, was geschieht.

Aufruf: python3 tools/probelauf.py LEVELDATEI TASTENFOLGE [--spur]
Tastenfolge: Abschnitte ANZAHL:TASTEN, z. B. "30:R 1:RS 20:R 5:-".
  R rechts, L links, S springen, F feuern (Strg), 1 2 3 Waffenwahl, - nichts.
Dient zum Entwerfen der Level und als Vorlage fuer aufgezeichnete Laeufe; das Spiel selbst
ist massgeblich.
"""

import sys
from fractions import Fraction
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from inhalte.fehler import AssetFehler  # noqa: E402


def _runde(q, stellen):
    """Rundet auf eine Mantisse mit 'stellen' Bits (naechster Wert, bei Gleichstand gerade)."""
    if q == 0:
        return Fraction(0)
    vz = -1 if q < 0 else 1
    q = abs(q)
    e = q.numerator.bit_length() - q.denominator.bit_length()
    if Fraction(2) ** e > q:
        e -= 1
    schritt = Fraction(2) ** (e - stellen + 1)
    m = q / schritt
    ganz = m.numerator // m.denominator
    rest = m - ganz
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and ganz % 2):
        ganz += 1
    return vz * ganz * schritt


def x87(q):
    return _runde(q, 64)


def dbl(q):
    return _runde(q, 53)


ZEHNTEL = x87(Fraction(1, 10))
SCHUSS = 99  # eigene Art fuer Schuesse, die keine Leveldatei kennt


def trunc(q):
    return int(q) if q >= 0 else -int(-q)


class O:
    def __init__(self, **k):
        self.__dict__.update(k)


def lies_level(pfad):
    with open(pfad, encoding="latin-1") as f:
        zeilen = f.read().replace("\r\n", "\n").replace("\r", "\n").split("\n")
    n = int(zeilen[0])
    objekte, gegner = [], []
    for r in range(1, n + 1):
        f = zeilen[r].split(",")
        art = int(f[0])
        x, y = int(f[1]), int(f[2])
        b, h = trunc(Fraction(int(f[3]), int(f[4]))), trunc(Fraction(int(f[5]), int(f[6])))
        o = O(art=art, x=x, y=y, b=b, h=h, name=f[9], zeile=r + 1)
        if art == 16:
            o.tx, o.ty, o.lp, o.bereit = int(f[10]), int(f[11]), 2, True
            o.artname = f[9][:7]
            gegner.append(o)
            continue
        if art in (2, 7):
            o.toedlich = f[8] == "true"
            o.nummer = int(f[10])
        if art == 2:
            o.minx, o.maxx, o.miny, o.maxy, o.sx, o.sy = (int(v) for v in f[11:17])
        if art in (14, 17):
            o.offen = False
            o.snr = 5 if art == 14 else int(f[7])
        if art in (11, 12, 13):
            o.nummer = int(f[7])
        if art == 12:
            kand = [p for p in objekte if p.art in (12, 13) and p.nummer == o.nummer]
            o.partner = kand[-1] if kand else None
        if art == 13:
            o.partner = None
        if art == 10:
            o.aktiv = False
        if art == 3:
            o.wert = int(f[7])
        if art == 8:
            o.menge = int(f[7])
        objekte.append(o)
    return objekte, gegner, zeilen[n + 1]


class Spiel:
    def __init__(self, pfad):
        self.obj, self.geg, _ = lies_level(pfad)
        s = self.obj[0]
        self.fx, self.fy, self.fb, self.fh = s.x - 250, s.y, 40, 80
        self.tempo_y = 0.0
        self.lp, self.leben, self.unverw = 2, 3, False
        self.schluessel, self.waffen, self.aktuell, self.richtung = [], [], None, 0
        self.mb = 0
        self.zeit = Fraction(1)
        self.ph, self.pl, self.pr, self.pnr = 39, 0, 10000, 0
        self.dx = self.dy = 0
        self.altx, self.alty = self.fx, self.fy
        self.schuesse = 0
        self.gewonnen = False
        self.takt = 0
        self.ms = 0
        self.timer = {}  # Name -> naechste Faelligkeit
        self.meldungen = []

    def meld(self, text):
        self.meldungen.append(f"Takt {self.takt}: {text}")

    @property
    def px(self):
        return self.fx + 250

    def ueberlappt(self, a, b):
        return a[0] + a[2] > b[0] and b[0] + b[2] > a[0] and a[1] - a[3] < b[1] and b[1] - b[3] < a[1]

    def figur(self):
        return (self.px, self.fy, self.fb, self.fh)

    def verletze(self, n):
        if not self.unverw:
            self.lp -= n
        if self.lp == 1:
            self.unverw = True
        if self.lp <= 0:
            self.verliere_leben()

    def verliere_leben(self):
        self.leben -= 1
        self.lp = 2
        self.meld(f"Leben verloren, noch {self.leben}")
        if self.leben < 0:
            return
        ziel = next((o for o in reversed(self.obj) if o.art == 10 and o.aktiv), None)
        ziel = ziel or next((o for o in reversed(self.obj) if o.art == 1), None)
        if ziel:
            self.fx, self.fy, self.tempo_y, self.zeit = ziel.x - 250, ziel.y, 0.0, Fraction(0)

    def antwort(self, o, kopf_tempo, bewegt):
        ady = abs(self.dy)
        if self.dy < 0 and o.y - ady - 5 < self.fy - self.fh:
            self.ph = o.y + 1
            if bewegt:
                self.pnr = o.nummer
            self.pl, self.pr = o.x, o.x + o.b
        if self.dy > 0 and ady + (o.y - o.h) + 5 > self.fy:
            self.tempo_y = kopf_tempo
            self.fy = o.y - o.h - 2
        if self.dx > 0 and self.fx + 230 + self.fb < o.x:
            self.fx = o.x - self.fb - 261
        if self.dx < 0 and self.fx + 270 > o.x + o.b:
            self.fx = o.x + o.b - 238

    def beruehrt(self, o):
        a = o.art
        if a == 7:
            if o.toedlich:
                self.verliere_leben()
            else:
                self.antwort(o, -1.0, False)
            self.pnr = -1
        elif a == 2:
            if o.toedlich:
                self.verliere_leben()
            else:
                self.antwort(o, 0.0, True)
        elif a in (14, 17):
            if not o.offen and o.snr in self.schluessel:
                o.offen = True
                self.meld(f"Tuer bei X {o.x} offen")
            if not o.offen:
                self.antwort(o, 0.0, False)
        elif a == 9:
            self.leben += 1
            self.meld("Extraleben")
        elif a == 6:
            self.lp = 2
        elif a == 3:
            self.mb += o.wert
        elif a == 11:
            self.schluessel.append(o.nummer)
            self.meld(f"Schluessel {o.nummer}")
        elif a == 10:
            if not o.aktiv:
                self.meld(f"Kontrollpunkt bei X {o.x}")
            o.aktiv = True
        elif a in (4, 5):
            name = "mg" if a == 4 else "laser"
            w = next((w for w in self.waffen if w.name == name), None)
            werte = {"mg": (20, 100, 1, 300), "laser": (10, 50, 2, 800)}[name]
            if w:
                w.mun = min(w.mun + werte[0], w.maxm)
            else:
                w = O(name=name, mun=werte[0], maxm=werte[1], schaden=werte[2], nachlade=werte[3], bereit=True)
                self.waffen.append(w)
                self.aktuell = w
                self.meld(f"Waffe {name}")
        elif a == 8:
            for w in self.waffen:
                if w.name == o.name:
                    w.mun = min(w.mun + o.menge, w.maxm)
        elif a == 12 and o.partner:
            if self.fx + 240 > o.x and self.fx + 250 < o.x + 45:
                self.fx, self.fy = o.partner.x - 225, o.partner.y
                self.meld(f"Teleport nach X {o.partner.x}")
        elif a == 15:
            self.gewonnen = True
            self.meld("Ziel erreicht")
        elif a == SCHUSS:
            self.verletze(o.schaden)

    def entferne(self, i):
        del self.obj[i]
        for j in range(i, len(self.obj)):
            if self.obj[j].art in (2, 7, 14, 17):
                self.obj[j].nummer = j

    def feuere(self):
        w = self.aktuell
        if not w or not w.bereit or w.mun <= 0:
            return
        rechts = self.richtung == 2
        if w.name == "laser":
            x = self.px + 30 if rechts else self.px - 70
            y = self.fy - 35
        else:
            x = self.px + 40 if rechts else self.px - 70
            y = self.fy - 33
        self.schuesse += 1
        self.obj.append(O(art=SCHUSS, x=x, y=y, b=56, h=6, start=x, tempo=15 if rechts else -15, schaden=w.schaden))
        self.timer[w.name] = self.ms + w.nachlade
        w.bereit = False
        w.mun -= 1

    def schritt(self):
        i = 0
        while i < len(self.obj):
            o = self.obj[i]
            if o.art == SCHUSS:
                o.x += o.tempo
                if o.x > o.start + 500 or o.x < o.start - 500:
                    self.schuesse -= 1
                    self.entferne(i)
                    continue
            elif o.art == 2:
                o.x += o.sx
                o.y += o.sy
                if o.x < o.minx or o.x > o.maxx:
                    o.sx = -o.sx
                if o.y < o.miny or o.y > o.maxy:
                    o.sy = -o.sy
                if i == self.pnr:
                    self.pl, self.pr, self.ph = o.x, o.x + o.b, o.y + 3
                    self.fy += o.sy
                    self.fx += o.sx
            i += 1
        boden = -1
        for g in self.geg:
            p = self.px
            if g.artname == "gegner1" and self.fx - 250 <= g.x <= self.fx + 750:
                if p >= g.x:
                    g.x = g.x + g.tx
                if p < g.x:
                    g.x = g.x - g.tx
                if self.fy >= g.y:
                    g.y = g.y + g.ty
                if self.fy < g.y:
                    g.y = g.y - g.ty
            elif g.artname == "gegner2" and self.fx - 50 <= g.x <= self.fx + 550 and g.bereit:
                if p + self.fb < g.x:
                    x, t = g.x - 21, -15
                else:
                    x, t = g.x + g.b, 15
                self.schuesse += 1
                self.obj.append(O(art=SCHUSS, x=x, y=g.y - 20, b=20, h=5, start=x, tempo=t, schaden=1))
                g.bereit = False
        for g in self.geg:
            if self.ueberlappt((g.x, g.y, g.b, g.h), self.figur()):
                self.verletze(1)
        i = 0
        while i < len(self.obj):
            o = self.obj[i]
            if self.ueberlappt((o.x, o.y, o.b, o.h), self.figur()):
                if o.art == SCHUSS:
                    self.schuesse -= 1
                self.beruehrt(o)
                if o.art not in (12, 13, 10, 2, 7, 14, 17, 1):
                    self.entferne(i)
                    continue
            i += 1
        i = 0
        while i < len(self.obj):
            o = self.obj[i]
            if o.art == SCHUSS:
                j = 0
                getroffen = False
                while j < len(self.geg) and self.schuesse != 0:
                    g = self.geg[j]
                    if self.ueberlappt((g.x, g.y, g.b, g.h), (o.x, o.y, o.b, o.h)):
                        g.lp -= o.schaden
                        self.schuesse -= 1
                        if g.lp < 1:
                            self.meld(f"Gegner {g.name} bei X {g.x} erledigt")
                            del self.geg[j]
                        self.entferne(i)
                        getroffen = True
                        break
                    j += 1
                if getroffen:
                    continue
            i += 1
        if not self.fh + boden < self.fy:
            self.fy = self.fh + boden
            self.zeit = Fraction(0)
            self.tempo_y = 0.0
        t = self.zeit
        a = x87(Fraction(self.tempo_y) * t)
        b = x87(x87(t * t) * Fraction(13, 2))
        self.fy = trunc(x87(x87(a - b) + self.fy))
        if self.px > self.pr or self.px + self.fb < self.pl:
            self.ph, self.pnr = 0, 0
        if self.fh + self.ph > self.fy:
            self.fy = self.fh + self.ph
            self.zeit = Fraction(0)
            self.tempo_y = 0.0
        self.dx, self.dy = self.fx - self.altx, self.fy - self.alty

    def tick(self, tasten):
        self.takt += 1
        if "S" in tasten and -1.0 < self.tempo_y < 1.0:
            self.zeit = Fraction(1)
            self.fy += 1
            if self.dy == 0 or self.pnr != -1:
                self.tempo_y = 17.0
        if "R" in tasten:
            self.fx += 10
            self.richtung = 2
        if "L" in tasten:
            self.fx -= 10
            self.richtung = 1
        if "1" in tasten:
            self.aktuell = None
        for k, n in (("2", "mg"), ("3", "laser")):
            if k in tasten:
                for w in self.waffen:
                    if w.name == n:
                        self.aktuell = w
        if "F" in tasten:
            self.feuere()
        self.schritt()
        self.zeit = dbl(x87(self.zeit + ZEHNTEL))
        self.altx, self.alty = self.fx, self.fy

    def takt_mit_uhr(self, tasten):
        """20 ms vergehen: erst der Spieltakt, dann die Zeitgeber in der Reihenfolge des Fensters."""
        for _ in range(2):
            self.ms += 10
            if self.ms % 20 == 0:
                self.tick(tasten)
            for name in ("mg", "laser"):
                if self.timer.get(name) == self.ms:
                    for w in self.waffen:
                        if w.name == name:
                            w.bereit = True
                    del self.timer[name]
            if self.ms % 5000 == 0:
                self.unverw = False
            if self.ms % 1000 == 0:
                for g in self.geg:
                    g.bereit = True


def lies_folge(text):
    folge = []
    for teil in text.split():
        anzahl, _, tasten = teil.partition(":")
        folge.extend([tasten.replace("-", "")] * int(anzahl))
    return folge


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        spiel = Spiel(argv[1])
    except (OSError, ValueError, IndexError, AssetFehler) as e:
        print(f"Level nicht lesbar: {e}", file=sys.stderr)
        return 1
    spur = "--spur" in argv
    for tasten in lies_folge(argv[2]):
        spiel.takt_mit_uhr(tasten)
        if spur:
            print(f"{spiel.takt:5d} {tasten:4s} x={spiel.px:6d} unten={spiel.fy - spiel.fh:5d} "
                  f"ph={spiel.ph} [{spiel.pl},{spiel.pr}] nr={spiel.pnr} ty={spiel.tempo_y}")
        if spiel.gewonnen or spiel.leben <= 0:
            break
    for m in spiel.meldungen:
        print(m)
    print(f"Ende nach {spiel.takt} Takten ({spiel.takt * 0.02:.1f} s): x={spiel.px} unten={spiel.fy - spiel.fh} "
          f"Leben={spiel.leben} gewonnen={spiel.gewonnen}")
    return 0 if spiel.gewonnen else 3


if __name__ == "__main__":
    sys.exit(main(sys.argv))
