#!/usr/bin/env python3
"""Baut die Level der Kampagne aus kurzen Beschreibungen und hilft, ihre Beweise zu finden.

  python3 tools/levelbau.py schreibe [NAME...]   Level nach assets/levels/NAME.txt schreiben
  python3 tools/levelbau.py lauf SPIEL LEVEL FOLGE [VON BIS]
        FOLGE (Zeilen "DAUER TASTEN...") auf LEVEL nachspielen und zeigen, wo die Figur war,
        wo sie ein Leben verlor und ob sie gewann (zwischen VON und BIS ms jeden Takt)
  python3 tools/levelbau.py springe SPIEL LEVEL FOLGE X...
        fuegt einen Sprung ein, sobald die Figur X erreicht (nacheinander fuer jedes X)
  python3 tools/levelbau.py repariere SPIEL LEVEL FOLGE
        sucht vor jedem verlorenen Leben oder Treffer ein kurzes Stueck (stehen und schiessen,
        springen, nur laufen oder stehen), nach dem die Figur weiterkommt, und schreibt die
        verbesserte FOLGE nach jedem Schritt zurueck
  python3 tools/levelbau.py beweis SPIEL LEVEL FOLGE
        wie lauf; gewinnt die Folge, wird sie als NAME.gewinn.txt neben LEVEL geschrieben

Aufzuege und Bretter brauchen Warten auf die richtige Stellung: dafuer gibt es aufzug() und
fahre() (aus Python aufrufen), die am Ufer warten, aufsteigen und oben oder am Ende weitergehen.

Die Nummern der Bloecke (Feld 11) zaehlt der Bau selbst; Bodenreihen stehen von rechts nach
links in der Datei (siehe assets/levels/LIESMICH.md, "Fugen"). Die Level werden danach mit
`plimmjagd --check` geprueft; erst dann gilt ein Level.
"""

import json
import subprocess
import sys
from pathlib import Path

LEVELORDNER = Path(__file__).resolve().parent.parent / "assets" / "levels"
BODEN = 38  # Oberkante des Bodens; die Figur steht dann auf Hoehe 119 (Y ist ihre Oberkante)


# Was die Figur sieht und wie weit sie springt (docs/LEVELFORMAT.md, "Level fuer Einsteiger").
SICHT = 210            # Pixel vor der Vorderkante der Figur
EINSTEIGER_GRUBE = SICHT - 40  # breiteste toedliche Strecke in Einsteigerleveln: Ende und 40 Landeboden in Sicht
LANDUNG = 320          # so weit hinter der Absprungkante kommt ein voller Sprung aus dem Lauf herunter
ZWISCHENRAUM = 300     # sicherer Boden zwischen zwei toedlichen Strecken
KONTROLLPUNKT = (300, 600)  # so weit vor der Kante steht der Kontrollpunkt
GRUPPE = 500           # mit weniger sicherem Boden dazwischen sind zwei Gefahren eine (Feld mit Insel)


class Level:
    def __init__(self, name, hintergrund, notiz, einsteiger=False):
        self.name, self.hintergrund, self.notiz = name, hintergrund, notiz
        self.einsteiger = einsteiger
        self.saetze = []  # (art, felder ohne Nummer, braucht Nummer)
        self.gegner = []
        self.boeden = []  # (x0, x1) auf Hoehe BODEN, am Ende von rechts nach links

    # -- Grundbausteine -------------------------------------------------------------------------
    def roh(self, *felder, nummer=False):
        self.saetze.append((list(felder), nummer))

    def start(self, x=100):
        # Startmarke 12 Pixel ueber dem Podest: die Figur faellt im dritten Takt darauf.
        self.roh(1, x, 170, 40, 1, 92, 1, 0, "false", "start")
        self.block(x - 20, 78, 80, 40, "podest")

    def block(self, x, y, b, h, bild, toedlich=False):
        self.roh(7, x, y, b, 1, h, 1, 0, "true" if toedlich else "false", bild, nummer=True)

    def boden(self, x0, x1):
        self.boeden.append((x0, x1))

    def reihe(self, x0, x1, y, h, bild, toedlich=False, breite=200):
        """Bloecke von x0 bis x1, von rechts nach links (Fugen)."""
        teile = []
        x = x0
        while x < x1:
            teile.append((x, min(breite, x1 - x)))
            x += breite
        for x, b in reversed(teile):
            self.block(x, y, b, h, bild, toedlich)

    def lava(self, x0, x1):
        self.reihe(x0, x1, 28, 40, "lava", toedlich=True)

    def stacheln(self, x0, x1):
        self.reihe(x0, x1, 18, 20, "stacheln", toedlich=True, breite=120)

    def brett(self, x, y, minx, maxx, miny, maxy, sx, sy, breite=100, bild="brett"):
        self.roh(2, x, y, breite, 1, 20, 1, 0, "false", bild, None, minx, maxx, miny, maxy, sx, sy, nummer=True)

    def plimm(self, x, y=90, wert=1):
        self.roh(3, x, y, 24, 1, 24, 1, wert, "false", "plimm")

    def plimms(self, x0, anzahl, y=90, abstand=40, wert=1):
        for i in range(anzahl):
            self.plimm(x0 + i * abstand, y, wert)

    def mg(self, x, y=60):
        self.roh(4, x, y, 40, 1, 16, 1, 0, "false", "mg")

    def laser(self, x, y=60):
        self.roh(5, x, y, 40, 1, 16, 1, 0, "false", "laser")

    def heiltrank(self, x, y=80):
        self.roh(6, x, y, 30, 1, 30, 1, 0, "false", "heiltrank")

    def munition(self, x, waffe, menge, y=66):
        self.roh(8, x, y, 30, 1, 26, 1, menge, "false", waffe)

    def leben(self, x, y=80):
        self.roh(9, x, y, 30, 1, 26, 1, 0, "false", "leben")

    def kontrollpunkt(self, x):
        self.roh(10, x, 119, 40, 1, 80, 1, 0, "false", "respawn")

    def schluessel(self, x, y, nummer):
        self.roh(11, x, y, 30, 1, 16, 1, nummer, "false", "schluessel")

    def teleporter(self, von, nach, nummer, nach_y=119):
        # Das Ziel steht vor dem Sender (Regel 4 des Levelformats); die Figur kommt mit ihrer
        # Oberkante auf nach_y an (119: auf dem Boden).
        self.roh(13, nach, nach_y, 60, 1, 80, 1, nummer, "false", "teleporter")
        self.roh(12, von, 119, 60, 1, 80, 1, nummer, "false", "teleporter")

    def tor(self, x):
        self.roh(14, x, 218, 40, 1, 180, 1, 0, "false", "tor", 0)

    def tuer(self, x, schluessel, bild="tuer"):
        self.roh(17, x, 218, 40, 1, 180, 1, schluessel, "false", bild, 0)

    def ziel(self, x):
        self.roh(15, x, 139, 60, 1, 100, 1, 0, "false", "ziel")

    def verfolger(self, x, tempo=2, y=89, tempo_y=0):
        self.gegner.append([16, x, y, 50, 1, 50, 1, 0, "false", "gegner1", tempo, tempo_y])

    def schuetze(self, x, y=89):
        self.gegner.append([16, x, y, 50, 1, 50, 1, 0, "false", "gegner2", 0, 0])

    # -- Ausgabe --------------------------------------------------------------------------------
    def text(self):
        saetze = list(self.saetze)
        # Der Boden nach dem Podest, alle Bodenbloecke zusammen von rechts nach links.
        teile = []
        for x0, x1 in self.boeden:
            x = x0
            while x < x1:
                teile.append((x, min(200, x1 - x)))
                x += 200
        boden = [([7, x, BODEN, b, 1, 40, 1, 0, "false", "boden"], True) for x, b in sorted(teile, reverse=True)]
        saetze = saetze[:2] + boden + saetze[2:]
        zeilen = []
        platz = 0
        for felder, nummer in saetze:
            felder = list(felder)
            if nummer:
                if felder[0] == 7:
                    felder.append(platz)
                else:
                    felder[10] = platz
            zeilen.append(",".join(str(f) for f in felder) + ",")
            platz += 1
        for g in self.gegner:
            zeilen.append(",".join(str(f) for f in g) + ",")
        return "\n".join([str(len(zeilen))] + zeilen + [self.hintergrund] + self.notiz.strip().split("\n")) + "\n"


def gefahren(text):
    """Die toedlichen Strecken eines Leveltexts wie `plimmjagd --check` sie sieht: (von, bis) in X,
    wo eine Figur, die auf irgendetwas steht (auch auf dem Grund der Welt), Toedliches beruehrt.
    Bewegliche Bloecke tragen ueber ihre ganze Bahn; Teleporter zaehlen hier nicht."""
    zeilen = text.split("\n")
    sicher, toedlich, bahnen = [], [], []
    for z in zeilen[1:int(zeilen[0]) + 1]:
        f = z.split(",")
        art, x, y, b, h = int(f[0]), int(f[1]), int(f[2]), int(f[3]) // int(f[4]), int(f[5]) // int(f[6])
        if art == 2 and f[8] != "true":
            bahnen.append((min(x, int(f[11])), max(x, int(f[12])) + b))
        elif art == 7 and f[8] == "true":
            toedlich.append((x, x + b, y, y - h))
        elif art in (7, 14, 17):
            sicher.append((x, x + b, y))
    sicher.append((None, None, -1))  # der Grund der Welt
    xs = sorted({p for t in sicher + toedlich + bahnen for p in t[:2] if p is not None})
    strecken = []
    for a, b in zip(xs, xs[1:]):
        hier = [t for t in toedlich if t[0] < b and t[1] > a]
        frei = any(s[0] is None or (s[0] < b and s[1] > a) for s in sicher
                   if all(not (t[2] > s[2] + 1 and t[3] < s[2] + 81) for t in hier))
        if frei or any(v < b and w > a for v, w in bahnen):
            continue
        if strecken and strecken[-1][1] == a:
            strecken[-1] = (strecken[-1][0], b)
        else:
            strecken.append((a, b))
    return strecken


def einsteiger_fehler(text):
    """Was ein Einsteigerlevel gegen die Regeln aus docs/LEVELFORMAT.md tut, als Liste von Saetzen."""
    fehler = []
    zeilen = text.split("\n")
    punkte = [int(z.split(",")[1]) for z in zeilen[1:int(zeilen[0]) + 1] if z.split(",")[0] in ("1", "10")]
    strecken = gefahren(text)
    for i, (g0, g1) in enumerate(strecken):
        if g1 - g0 > EINSTEIGER_GRUBE:
            fehler.append(f"X {g0}-{g1}: {g1 - g0} breit, hoechstens {EINSTEIGER_GRUBE}")
        if i + 1 < len(strecken):
            n0 = strecken[i + 1][0]
            if n0 < g0 + LANDUNG or n0 - g1 < ZWISCHENRAUM:
                fehler.append(f"X {g0}-{g1}: die naechste Gefahr (X {n0}) liegt zu nah")
        vorige = strecken[i - 1][1] if i else -10**9
        if g0 - vorige < GRUPPE:
            continue
        if not any(g0 - KONTROLLPUNKT[1] <= p <= g0 - KONTROLLPUNKT[0] and p >= vorige for p in punkte):
            fehler.append(f"X {g0}-{g1}: kein Kontrollpunkt {KONTROLLPUNKT[0]} bis {KONTROLLPUNKT[1]} davor")
    return fehler


LEVEL = {}


def level(f):
    LEVEL[f.__name__] = f
    return f


# ------------------------------------------------------------------------------------------------
# Die Level der Kampagne (die Reihenfolge steht in assets/levels/kampagne.txt)
# ------------------------------------------------------------------------------------------------


@level
def Map3():
    """Erste Schritte: laufen, springen, sammeln, jede Sache einmal und einzeln. Nichts ist
    toedlich, jede Mulde ist 40 tief und hat einen Weg hinaus."""
    l = Level("Map3", "hg_wiese", """
Erste Schritte: laufen und sammeln, Plimms in der Luft, eine Stufe, eine schmale Mulde, zwei
Stufen, eine Grasplatte mit Heiltrank, eine breite Mulde (unten oder im Bogen darueber), eine
Plattformtreppe, ein Ziegelturm, zwei Grasplatten ueber einer langen Mulde, Zielfahne.
Nichts ist toedlich.""", einsteiger=True)
    l.start()
    mulden = []
    l.plimms(300, 4)                                       # laufen und sammeln
    l.plimms(900, 3, y=170)                                # in der Luft: springen
    l.block(1500, 78, 40, 40, "ziegel")                    # eine Stufe: anstossen, springen
    l.plimm(1508, 160, 5)
    l.plimms(1800, 3)
    mulden.append((2300, 2420))                            # schmale Mulde, unten zwei Plimms
    l.plimms(2320, 2, y=40, abstand=50)
    l.block(2900, 78, 40, 40, "ziegel")                    # zwei Stufen
    l.block(2940, 118, 40, 80, "ziegel")
    l.plimm(2948, 220, 5)
    l.plimms(3200, 3)
    l.block(3700, 130, 120, 20, "plattform")               # Grasplatte mit Heiltrank
    l.heiltrank(3710, 170)
    l.plimms(3750, 2, y=170)
    mulden.append((4300, 4540))                            # breite Mulde: unten oder im Bogen
    l.plimms(4320, 4, y=40, abstand=55)
    l.plimms(4340, 3, y=200, abstand=70, wert=5)
    l.plimms(4800, 3)
    l.block(5300, 118, 240, 20, "plattform")               # Plattformtreppe hinauf
    l.block(5620, 198, 240, 20, "plattform")
    l.block(5940, 278, 240, 20, "plattform")
    l.plimms(5360, 3, y=170, abstand=50)
    l.plimms(5680, 3, y=250, abstand=50)
    l.plimms(6000, 4, y=330, abstand=50, wert=5)
    l.plimms(6400, 4, y=200, abstand=50)                   # hinunterfallen
    l.block(7000, 78, 40, 40, "ziegel")                    # Ziegelturm, oben ein Plimm Wert 10
    l.block(7040, 118, 40, 80, "ziegel")
    l.block(7080, 158, 40, 120, "ziegel")
    l.plimm(7088, 260, 10)
    l.plimms(7300, 3)
    mulden.append((7900, 8500))                            # lange Mulde, zwei Grasplatten darueber
    l.block(8000, 118, 120, 20, "plattform")
    l.block(8260, 118, 120, 20, "plattform")
    l.plimms(8020, 2, y=170, abstand=50)
    l.plimms(8280, 2, y=170, abstand=50)
    l.plimms(7960, 4, y=40, abstand=120)
    l.plimms(8900, 6, abstand=60)
    ziel = 9700
    l.ziel(ziel)
    l.block(ziel + 100, 338, 40, 300, "mauer")             # wer ueber die Fahne springt, faellt auf sie
    a = 0
    for m0, m1 in mulden:
        l.boden(a, m0)
        a = m1
    l.boden(a, ziel + 400)
    return l


@level
def Map4():
    """Schluessel und Tueren: jeder Schluessel liegt sichtbar vor seiner Tuer; wer vorbeilaeuft,
    kehrt um. Nichts ist toedlich."""
    l = Level("Map4", "hg_hoehle", """
Schluessel und Tueren: Schluessel 1 auf der Ziegelstufe, Schluessel 2 unten in der Mulde,
Schluessel 3 oben auf der Plattformtreppe, Schluessel 5 auf der Grasplatte fuer das Steintor.
Nichts ist toedlich; wer an einem Schluessel vorbeilaeuft, kehrt um.""", einsteiger=True)
    l.start()
    mulden = []
    l.plimms(300, 4)
    # 1: Schluessel auf der Stufe, Holztuer
    a = 900
    l.block(a, 78, 40, 40, "ziegel")
    l.block(a + 40, 118, 40, 80, "ziegel")
    l.schluessel(a + 45, 200, 1)
    l.plimms(a + 300, 4)
    l.tuer(a + 900, 1)
    l.plimms(a + 1100, 5)
    # 2: Schluessel unten in einer Mulde, Eisengitter
    a = 2900
    mulden.append((a, a + 200))
    l.schluessel(a + 85, 34, 2)
    l.plimms(a + 500, 4)
    mulden.append((a + 1000, a + 1140))
    l.plimms(a + 1020, 3, y=40)
    l.tuer(a + 1700, 2, "gitter")
    l.leben(a + 1900)
    l.plimms(a + 2100, 5)
    # 3: Schluessel oben auf der Plattformtreppe, Holztuer
    a = 6000
    l.block(a, 118, 240, 20, "plattform")
    l.block(a + 320, 198, 240, 20, "plattform")
    l.block(a + 640, 278, 240, 20, "plattform")
    l.plimms(a + 360, 3, y=250)
    l.schluessel(a + 760, 330, 3)
    l.plimms(a + 1000, 4, y=150, abstand=50)
    l.tuer(a + 1600, 3)
    l.plimms(a + 1800, 5)
    mulden.append((a + 2300, a + 2540))
    l.plimms(a + 2320, 4, y=40, abstand=50)
    # 4: Schluessel 5 auf der Grasplatte, Steintor
    a = 9600
    l.block(a, 130, 120, 20, "plattform")
    l.schluessel(a + 45, 180, 5)
    l.block(a + 600, 78, 40, 40, "ziegel")
    l.block(a + 640, 118, 40, 80, "ziegel")
    l.plimm(a + 648, 220, 10)
    l.tor(a + 1300)
    l.heiltrank(a + 1500)
    # 5: drei neue Schluessel (4, 6, 7) dicht hintereinander
    a = 11800
    l.block(a, 130, 120, 20, "plattform")
    l.schluessel(a + 45, 180, 4)
    l.tuer(a + 500, 4)
    mulden.append((a + 800, a + 1000))
    l.schluessel(a + 885, 34, 6)
    l.tuer(a + 1400, 6, "gitter")
    l.block(a + 1800, 118, 240, 20, "plattform")
    l.block(a + 2120, 198, 240, 20, "plattform")
    l.schluessel(a + 2240, 250, 7)
    l.plimms(a + 2140, 3, y=250, abstand=60)
    l.tuer(a + 2900, 7)
    l.plimms(a + 3100, 6)
    mulden.append((a + 3700, a + 3900))
    l.plimms(a + 3720, 3, y=40, abstand=60)
    l.block(a + 4400, 78, 40, 40, "ziegel")
    l.block(a + 4440, 118, 40, 80, "ziegel")
    l.block(a + 4480, 158, 40, 120, "ziegel")
    l.plimm(a + 4488, 260, 10)
    l.plimms(a + 4800, 5)
    mulden.append((a + 5400, a + 5640))
    l.plimms(a + 5420, 4, y=40, abstand=50)
    l.block(a + 6200, 118, 240, 20, "plattform")
    l.block(a + 6520, 198, 240, 20, "plattform")
    l.block(a + 6840, 278, 240, 20, "plattform")
    l.plimms(a + 6880, 4, y=330, abstand=50, wert=5)
    l.plimms(a + 7400, 6)
    ziel = a + 8000
    l.ziel(ziel)
    a = 0
    for m0, m1 in mulden:
        l.boden(a, m0)
        a = m1
    l.boden(a, ziel + 400)
    return l


@level
def Map5():
    """Kontrollpunkte: die ersten toedlichen Gruben (Stacheln), vor jeder ein Kontrollpunkt; sie
    werden langsam breiter, bleiben aber so schmal, dass man beim Absprung die andere Seite
    sieht. Zuletzt zwei Stachelfelder mit einer Insel aus Erde."""
    l = Level("Map5", "hg_nacht", """
Kontrollpunkte: vor jeder Stachelgrube ein Kontrollpunkt (hindurchlaufen), die Gruben werden
langsam breiter (80 bis 170; die andere Seite ist beim Absprung zu sehen), zuletzt zwei
Stachelfelder mit einer Insel aus Erde in der Mitte. Heiltrank und Extraleben unterwegs.""",
              einsteiger=True)
    l.start()
    luecken, stacheln = [], []  # ohne Boden; mit Stacheln
    l.plimms(300, 4)
    l.leben(700)
    x = 1100
    for i, breite in enumerate((80, 100, 120, 140, 160, 170)):
        l.kontrollpunkt(x)
        g = x + 450
        luecken.append((g, g + breite))
        stacheln.append((g, g + breite))
        l.plimms(g + breite // 2 - 32, 2, y=170 if breite < 140 else 200, abstand=40)
        l.plimms(g + breite + 250, 3)
        if i == 2:
            l.heiltrank(g + breite + 450)
            l.block(g + breite + 650, 78, 40, 40, "ziegel")
            l.block(g + breite + 690, 118, 40, 80, "ziegel")
            l.plimm(g + breite + 698, 220, 10)
            x = g + breite + 1100
        else:
            if i == 4:
                l.leben(g + breite + 450)
            x = g + breite + 700
    # Zwei Stachelfelder, dazwischen eine Insel aus Erde (20 und 40 hoeher als der Boden): auf ihr
    # landen, an ihrem Ende wieder ab
    for i, (breite, insel, hoehe) in enumerate(((120, 300, 58), (150, 320, 78))):
        l.kontrollpunkt(x)
        g = x + 450
        luecken.append((g, g + 2 * breite + insel))
        stacheln += [(g, g + breite), (g + breite + insel, g + 2 * breite + insel)]
        l.block(g + breite, hoehe, insel, hoehe + 20, "boden")
        l.plimms(g + breite // 2 - 12, 1, y=200)
        l.plimms(g + breite + 60, 3, y=hoehe + 52, abstand=80, wert=5)
        l.plimms(g + breite + insel + breite // 2 - 12, 1, y=220)
        l.plimms(g + 2 * breite + insel + 250, 3)
        x = g + 2 * breite + insel + 700
    l.plimms(x, 6, abstand=60)
    ziel = x + 600
    l.ziel(ziel)
    l.block(ziel + 100, 338, 40, 300, "mauer")
    a = 0
    for g0, g1 in luecken:
        l.boden(a, g0)
        a = g1
    l.boden(a, ziel + 400)
    for s0, s1 in stacheln:
        l.stacheln(s0, s1)
    return l


@level
def Map6():
    """Teleporter: hohe Mauern, an denen nur der Teleporter vorbeifuehrt; einer bringt auf einen
    hohen Sims, einer in eine Kammer mit Schluessel, einer ueber ein breites Stachelfeld."""
    l = Level("Map6", "hg_wiese", """
Teleporter: hineingehen, nicht hineinspringen. Mauer X 1500, Sims X 3200 (Oberkante 278),
Kammer X 5600-6200 mit Schluessel 1, Holztuer X 7000, Stachelfeld X 9000-9600, Mauern
X 12000 und 14500; ein Teleporter bei X 16400 fuehrt zurueck (drueberspringen), der naechste
bei X 16800 an der Mauer vorbei; zwei Stachelgruben, Zielfahne.""")
    l.start()
    gruben = []
    l.plimms(300, 4)
    # 1: die erste Mauer
    l.teleporter(1300, 1700, 1)
    l.block(1500, 338, 40, 300, "mauer")
    l.plimms(1900, 4)
    # 2: auf den hohen Sims und rechts wieder hinunter
    l.teleporter(2700, 3220, 2, nach_y=359)
    l.block(3200, 278, 600, 20, "plattform")
    l.plimms(3400, 6, y=330, abstand=50, wert=5)
    l.plimms(4000, 4)
    # 3: in die Kammer, den Schluessel holen, auf der anderen Seite hinaus
    l.kontrollpunkt(4800)
    l.teleporter(5300, 5720, 4)
    l.block(5600, 338, 40, 300, "mauer")
    l.schluessel(5900, 80, 1)
    l.plimms(5760, 3, y=170)
    l.teleporter(6050, 6500, 5)
    l.block(6200, 338, 40, 300, "mauer")
    l.tuer(7000, 1)
    l.plimms(7200, 5)
    # 4: ein Stachelfeld, zu breit zum Springen
    l.kontrollpunkt(8200)
    l.teleporter(8700, 9700, 6)
    gruben.append((9000, 9600))
    l.plimms(9100, 5, y=250, abstand=100)
    l.leben(10000)
    # 5: zwei Mauern hintereinander, dazwischen eine schmale Stachelgrube
    l.kontrollpunkt(11200)
    l.teleporter(11700, 12200, 7)
    l.block(12000, 338, 40, 300, "mauer")
    l.plimms(12300, 3)
    gruben.append((12700, 12840))
    l.plimms(12730, 2, y=200)
    l.plimms(13000, 4)
    l.kontrollpunkt(13600)
    l.teleporter(14200, 14800, 8)
    l.block(14500, 338, 40, 300, "mauer")
    l.heiltrank(15000)
    # 6: ein Teleporter fuehrt zurueck (drueberspringen), der naechste an der Mauer vorbei
    l.block(15600, 78, 40, 40, "ziegel")
    l.block(15640, 118, 40, 80, "ziegel")
    l.plimm(15648, 220, 10)
    l.teleporter(16400, 15900, 9)
    l.plimms(16380, 3, y=250, abstand=40)
    l.teleporter(16800, 17500, 10)
    l.block(17200, 338, 40, 300, "mauer")
    # 7: ein langer Weg mit Stachelgrube, Grasplatte und Plimms zum Ziel
    l.plimms(17700, 5)
    l.kontrollpunkt(18400)
    gruben.append((18900, 19100))
    l.plimms(18960, 2, y=200)
    l.plimms(19400, 6, abstand=60)
    l.block(20200, 130, 120, 20, "plattform")
    l.plimms(20210, 3, y=170)
    l.kontrollpunkt(20800)
    gruben.append((21300, 21500))
    l.plimms(21360, 2, y=210)
    l.plimms(21800, 8, abstand=60)
    l.block(22800, 78, 40, 40, "ziegel")
    l.block(22840, 118, 40, 80, "ziegel")
    l.plimm(22848, 220, 10)
    l.plimms(23200, 6, abstand=60)
    ziel = 24400
    l.ziel(ziel)
    a = 0
    for g0, g1 in gruben:
        l.boden(a, g0)
        l.stacheln(g0, g1)
        a = g1
    l.boden(a, ziel + 400)
    return l


@level
def Map7():
    """Aufzuege: warten, bis der Aufzug unten ist, hinauftreten, oben auf den Sims gehen. Die
    ersten Schaechte sind harmlos (40 tief), erst der letzte hat Stacheln."""
    l = Level("Map7", "hg_hoehle", """
Aufzuege: am Schacht warten, bis der Aufzug unten ist (20 unter der Bodenkante), hinauftreten,
oben auf den Sims gehen. Schaechte X 1500, 4000, 7000 und 7400 harmlos, X 10500 mit Stacheln;
Schluessel 1 auf dem ersten Sims fuer die Holztuer, Extraleben auf dem zweiten, eine hohe Mauer
bei X 7800, zuletzt zwei Aufzuege uebereinander.""")
    l.start()
    schaechte = []
    l.plimms(300, 4)
    # 1: der erste Aufzug, oben Schluessel 1
    l.block(900, 78, 40, 40, "ziegel")
    l.plimm(908, 160, 5)
    schaechte.append((1500, 1600))
    l.brett(1500, 18, 1500, 1500, 18, 240, 0, 2)
    l.block(1600, 240, 240, 20, "plattform")
    l.schluessel(1700, 290, 1)
    l.plimms(1640, 2, y=290, abstand=120)
    l.tuer(2600, 1)
    l.plimms(2800, 5)
    # 2: hoeher, ein Extraleben oben
    l.kontrollpunkt(3400)
    schaechte.append((4000, 4100))
    l.brett(4000, 18, 4000, 4000, 18, 320, 0, 2)
    l.block(4100, 320, 240, 20, "plattform")
    l.leben(4200, 366)
    l.plimms(4130, 2, y=370, abstand=160, wert=5)
    l.plimms(4500, 5)
    # 3: zwei Aufzuege nebeneinander, der zweite ueber die hohe Mauer
    l.kontrollpunkt(6400)
    schaechte.append((7000, 7100))
    l.brett(7000, 18, 7000, 7000, 18, 200, 0, 2)
    l.block(7100, 200, 200, 20, "plattform")
    l.plimms(7140, 3, y=250, abstand=50)
    schaechte.append((7400, 7500))
    l.brett(7400, 18, 7400, 7400, 18, 300, 0, 2)
    l.block(7500, 300, 300, 20, "plattform")
    l.block(7800, 278, 40, 240, "mauer")
    l.plimms(7560, 4, y=350, abstand=50, wert=5)
    l.heiltrank(8100)
    l.plimms(8400, 5)
    # 4: der Schacht mit Stacheln, davor ein Kontrollpunkt
    l.kontrollpunkt(9800)
    schaechte.append((10500, 10600))
    l.stacheln(10500, 10600)
    l.brett(10500, 18, 10500, 10500, 18, 240, 0, 2)
    l.block(10600, 240, 240, 20, "plattform")
    l.plimms(10640, 4, y=290, abstand=50, wert=5)
    l.plimms(11100, 5)
    # 5: zwei Aufzuege uebereinander
    l.kontrollpunkt(12200)
    schaechte.append((12800, 12900))
    l.brett(12800, 18, 12800, 12800, 18, 200, 0, 2)
    l.block(12900, 200, 300, 20, "plattform")
    l.brett(13200, 180, 13200, 13200, 180, 380, 0, 2)
    l.block(13300, 380, 200, 20, "plattform")
    l.plimms(13320, 4, y=430, abstand=45, wert=10)
    l.plimms(13800, 6)
    l.plimms(14600, 8, abstand=60)
    ziel = 15400
    l.ziel(ziel)
    a = 0
    for s0, s1 in schaechte:
        l.boden(a, s0)
        a = s1
    l.boden(a, ziel + 400)
    return l


@level
def Map8():
    """Bretter ueber Lava: am Ufer warten, bis das Brett da ist, aufsteigen, stehen bleiben, am
    anderen Ende absteigen. Vor jeder Lava ein Kontrollpunkt."""
    l = Level("Map8", "hg_wiese", """
Bretter ueber Lava: am Ufer warten, bis das Brett anlegt, aufsteigen und stehen bleiben, am
anderen Ende an Land gehen. Lava X 1500, 3400, 5600 (mit Ziegelinsel), 8400 (langsames Brett,
Plimms im Vorbeifahren) und eine schmale Lavarinne X 11200 zum Drueberspringen.""")
    l.start()
    lava = []
    l.plimms(300, 4)
    # 1: ein kurzes Brett
    l.kontrollpunkt(1000)
    lava.append((1500, 1900))
    l.brett(1500, 38, 1500, 1800, 38, 38, 2, 0)
    l.plimms(2100, 5)
    # 2: ein laengeres, Plimms ueber der Bahn
    l.kontrollpunkt(2900)
    lava.append((3400, 4000))
    l.brett(3400, 38, 3400, 3900, 38, 38, 2, 0)
    l.plimms(3500, 5, abstand=80)
    l.heiltrank(4300)
    # 3: zwei Bretter mit einer Ziegelinsel dazwischen
    l.kontrollpunkt(5100)
    lava.append((5600, 6900))
    l.brett(5600, 38, 5600, 6000, 38, 38, 2, 0)
    l.block(6100, 38, 100, 40, "ziegel")
    l.brett(6200, 38, 6200, 6800, 38, 38, 3, 0)
    l.plimm(6138, 120, 10)
    l.leben(7300)
    # 4: ein langsames Brett ueber einen langen See
    l.kontrollpunkt(7900)
    lava.append((8400, 10000))
    l.brett(8400, 38, 8400, 9900, 38, 38, 1, 0)
    l.plimms(8500, 8, y=90, abstand=180)
    # 5: eine schmale Rinne, drueberspringen
    l.kontrollpunkt(10600)
    lava.append((11200, 11400))
    l.plimms(11240, 3, y=220, abstand=50)
    l.plimms(11700, 6, abstand=60)
    ziel = 12600
    l.ziel(ziel)
    a = 0
    for v0, v1 in lava:
        l.boden(a, v0)
        l.lava(v0, v1)
        a = v1
    l.boden(a, ziel + 400)
    return l


@level
def Map9():
    """Das Maschinengewehr: aufheben (Taste 2 waehlt es), stehen bleiben und schiessen (Strg),
    wenn ein Verfolger kommt; zwei Treffer je Verfolger. Munition unterwegs."""
    l = Level("Map9", "hg_nacht", """
Das Maschinengewehr: bei X 600 aufheben, stehen bleiben und schiessen (Strg), wenn ein
Verfolger kommt; jeder braucht zwei Treffer. Munition X 2600, 6000, 9800, 12700, 17300; ein fliegender
Verfolger X 7200 folgt auch in der Hoehe; drei Gegner kurz hintereinander bei X 11200, dann
schnellere Verfolger (Tempo 3 und 4) und ein zweiter fliegender.""")
    l.start()
    gruben = []
    l.plimms(300, 4)
    l.mg(600)
    l.plimms(900, 5)
    l.verfolger(1900, 2)
    l.munition(2600, "mg", 20)
    l.plimms(2900, 4)
    l.verfolger(3600, 2)
    l.verfolger(3900, 2)
    l.kontrollpunkt(4400)
    l.block(4800, 78, 40, 40, "ziegel")
    l.block(4840, 118, 40, 80, "ziegel")
    l.plimm(4848, 220, 10)
    l.verfolger(5800, 3)
    l.munition(6000, "mg", 20)
    l.heiltrank(6300)
    l.verfolger(7200, 2, y=250, tempo_y=1)
    l.kontrollpunkt(7800)
    gruben.append((8400, 8560))
    l.plimms(8440, 2, y=200)
    l.verfolger(9500, 3)
    l.munition(9800, "mg", 20)
    l.kontrollpunkt(10200)
    l.leben(10500)
    l.verfolger(11200, 3)
    l.verfolger(11500, 3)
    l.verfolger(11800, 2, y=250, tempo_y=1)
    l.plimms(12200, 6, abstand=60)
    l.munition(12700, "mg", 20)
    l.kontrollpunkt(13000)
    gruben.append((13600, 13800))
    l.plimms(13640, 3, y=200, abstand=50)
    l.verfolger(14700, 3)
    l.block(15300, 78, 40, 40, "ziegel")
    l.block(15340, 118, 40, 80, "ziegel")
    l.plimm(15348, 220, 10)
    l.kontrollpunkt(15800)
    l.verfolger(16500, 4)
    l.verfolger(16800, 4)
    l.munition(17300, "mg", 20)
    l.verfolger(17900, 2, y=300, tempo_y=2)
    l.plimms(18400, 12, abstand=60)
    ziel = 20400
    l.ziel(ziel)
    a = 0
    for g0, g1 in gruben:
        l.boden(a, g0)
        l.stacheln(g0, g1)
        a = g1
    l.boden(a, ziel + 400)
    return l


@level
def Map10():
    """Der Laser: Schuetzen schiessen, sobald die Figur naeher als 300 Pixel kommt; der Laser
    reicht 500 weit und trifft mit einem Schuss. Stehen bleiben und aus der Ferne schiessen."""
    l = Level("Map10", "hg_hoehle", """
Der Laser: bei X 500 aufheben. Schuetzen schiessen, sobald man naeher als 300 kommt, der Laser
reicht 500 weit: aus der Ferne stehen bleiben und schiessen (Strg). Lasermunition unterwegs;
bei X 7000 das MG fuer die Verfolger (Taste 2), danach wieder der Laser (Taste 3).
Schluessel 5 auf der Grasplatte X 10400 fuer das Steintor X 11000.""")
    l.start()
    gruben = []
    l.plimms(250, 3)
    l.laser(500)
    l.plimms(800, 5)
    l.schuetze(2000)
    l.munition(2400, "laser", 10)
    l.plimms(2700, 4)
    l.schuetze(3600)
    l.kontrollpunkt(4000)
    l.plimms(4400, 3, y=170, abstand=40, wert=5)
    l.schuetze(5200)
    l.schuetze(5700)
    l.munition(6200, "laser", 10)
    l.heiltrank(6500)
    l.mg(7000)
    l.verfolger(8000, 3)
    l.munition(8400, "mg", 20)
    l.kontrollpunkt(8800)
    gruben.append((9300, 9500))
    l.plimms(9340, 3, y=200, abstand=50)
    l.block(10400, 130, 120, 20, "plattform")
    l.schluessel(10445, 180, 5)
    l.tor(11000)
    l.kontrollpunkt(11200)
    l.schuetze(12000)
    l.munition(12400, "laser", 10)
    l.leben(12700)
    l.kontrollpunkt(13200)
    l.schuetze(14000)
    l.verfolger(14600, 3)
    l.schuetze(15300)
    l.plimms(15700, 5)
    gruben.append((16400, 16600))
    l.plimms(16440, 3, y=200, abstand=50)
    l.schuetze(17500)
    l.plimms(18000, 10, abstand=60)
    ziel = 19600
    l.ziel(ziel)
    a = 0
    for g0, g1 in gruben:
        l.boden(a, g0)
        l.stacheln(g0, g1)
        a = g1
    l.boden(a, ziel + 400)
    return l


@level
def Map11():
    """Die Festung: alles Gelernte kurz hintereinander, mit beiden Waffen."""
    l = Level("Map11", "hg_nacht", """
Die Festung: MG und Laser gleich am Anfang, ein Schuetze, ein Aufzug zu Schluessel 1, ein Brett
ueber Lava, Verfolger, ein Teleporter an der Festungsmauer vorbei mit einem Schuetzen dahinter,
eine Stachelgrube, ein fliegender Verfolger, Schluessel 5 auf der Grasplatte vor dem Steintor.""")
    l.start()
    schaechte, lava, gruben = [], [], []
    l.plimms(250, 3)
    l.mg(400)
    l.laser(700)
    l.munition(1000, "laser", 10)
    l.schuetze(2000)
    # Aufzug zu Schluessel 1
    l.kontrollpunkt(2300)
    schaechte.append((2700, 2800))
    l.brett(2700, 18, 2700, 2700, 18, 240, 0, 2)
    l.block(2800, 240, 240, 20, "plattform")
    l.schluessel(2900, 290, 1)
    l.plimms(2840, 2, y=290, abstand=120, wert=5)
    l.tuer(3700, 1)
    # Brett ueber Lava
    l.kontrollpunkt(4100)
    lava.append((4600, 5200))
    l.brett(4600, 38, 4600, 5100, 38, 38, 2, 0)
    l.plimms(4700, 4, abstand=100)
    l.verfolger(6300, 3)
    l.munition(6600, "mg", 20)
    # Teleporter an der Mauer vorbei, dahinter ein Schuetze
    l.kontrollpunkt(6900)
    l.teleporter(7300, 7700, 2)
    l.block(7500, 338, 40, 300, "mauer")
    l.schuetze(8500)
    l.munition(8800, "laser", 10)
    # Stachelgrube, fliegender Verfolger
    l.kontrollpunkt(9200)
    gruben.append((9700, 9900))
    l.plimms(9740, 3, y=200, abstand=50)
    l.verfolger(10700, 2, y=260, tempo_y=1)
    l.heiltrank(11000)
    # Schluessel 5 und das Steintor
    l.block(11600, 130, 120, 20, "plattform")
    l.schluessel(11645, 180, 5)
    l.tor(12200)
    l.kontrollpunkt(12400)
    l.schuetze(13300)
    l.verfolger(13700, 3)
    l.plimms(14000, 8, abstand=60)
    ziel = 15000
    l.ziel(ziel)
    stuecke = sorted([(a, b, "s") for a, b in schaechte] + [(a, b, "l") for a, b in lava] +
                     [(a, b, "g") for a, b in gruben])
    a = 0
    for s0, s1, art in stuecke:
        l.boden(a, s0)
        if art == "l":
            l.lava(s0, s1)
        if art == "g":
            l.stacheln(s0, s1)
        a = s1
    l.boden(a, ziel + 400)
    return l


# -- Werkzeuge fuer Beweise -------------------------------------------------------------------------
def lies_folge(pfad):
    zeilen = []
    for z in Path(pfad).read_text().splitlines():
        z = z.split("#")[0].strip()
        if z:
            zeilen.append(z)
    return zeilen


def kuerze(folge, bis):
    """Die Folge bis zur Zeit bis (ms)."""
    aus, t = [], 0
    for d, k in teile(folge):
        if t >= bis:
            break
        aus.append((min(d, bis - t), k))
        t += d
    return zeilen(aus)


def spur(spiel, levelpfad, folge, bis=None):
    """Spielt folge (Zeilen "DAUER TASTEN...") ohne Fenster; die Spur als Liste von Takten."""
    if bis is not None:
        folge = kuerze(folge, bis)
    text = "plimmjagd-replay 1\nsaat 7\n" + "\n".join(folge) + "\n"
    tmp = Path("/tmp") / f"levelbau_{Path(levelpfad).stem}.txt"
    tmp.write_text(text)
    aus = subprocess.run([spiel, "--headless", "--level", levelpfad, "--replay", str(tmp), "--seed", "7",
                          "--trace", "-"], capture_output=True, text=True)
    if aus.returncode != 0:
        print(aus.stderr)
    return [json.loads(z) for z in aus.stdout.splitlines()]


def erster_verlust(takte):
    """Takt des ersten verlorenen Lebens oder Treffers, None wenn keiner."""
    for a, t in zip(takte, takte[1:]):
        if t["AnzLeben"] < a["AnzLeben"] or (t["Lebenspunkte"] < a["Lebenspunkte"] and t["AnzLeben"] == a["AnzLeben"]):
            return t["tick"]
    return None


def lauf(spiel, levelpfad, folge, zeige=True, fein=(0, -1)):
    takte = spur(spiel, levelpfad, folge)
    alt = None
    gewonnen = False
    for t in takte:
        x = t["X"] + 250
        if alt and t["AnzLeben"] < alt["AnzLeben"]:
            print(f"  Takt {t['tick']} ({t['tick'] * 20} ms): Leben verloren bei X {alt['X'] + 250}, Y {alt['Y']}")
        if alt and t["Lebenspunkte"] < alt["Lebenspunkte"] and t["AnzLeben"] == alt["AnzLeben"]:
            print(f"  Takt {t['tick']} ({t['tick'] * 20} ms): getroffen bei X {x}")
        if zeige and (t["tick"] % 50 == 0 or fein[0] <= t["tick"] * 20 <= fein[1]):
            print(f"  Takt {t['tick']:5} {t['tick'] * 20:6} ms  X {x:6} Y {t['Y']:4} Plimms {t['MB']:3} "
                  f"Leben {t['AnzLeben']} Nr {t['PlattformNr']} Gegner {len(t['GegnerListe'])}")
        gewonnen = gewonnen or t["Gewonnen"]
        alt = t
    if alt:
        print(f"Ende Takt {alt['tick']} ({alt['tick'] * 20 / 1000:.1f} s): X {alt['X'] + 250} "
              f"Y {alt['Y']} Leben {alt['AnzLeben']} Plimms {alt['MB']} "
              f"{'GEWONNEN' if gewonnen else 'nicht gewonnen'}")
    return gewonnen


def teile(folge):
    return [(int(z.split()[0]), z.split()[1:]) for z in folge]


def zeilen(teile_):
    return [" ".join([str(d)] + k) for d, k in teile_ if d > 0]


def einfuegen(folge, zeit, dauer, tasten):
    """Schiebt bei zeit (ms) dauer ms mit tasten ein; was danach kam, beginnt spaeter."""
    aus, t = [], 0
    for d, k in teile(folge):
        if t <= zeit < t + d:
            aus += [(zeit - t, k), (dauer, tasten), (t + d - zeit, k)]
        else:
            aus.append((d, k))
        t += d
    if zeit >= t:
        aus.append((dauer, tasten))
    return zeilen(aus)


def bis_x(spiel, levelpfad, folge, x):
    """Die Folge bis zu dem Takt, in dem die Figur X erreicht (dahinter nichts)."""
    takte = spur(spiel, levelpfad, folge)
    t = next(t["tick"] for t in takte if t["X"] + 250 >= x)
    return kuerze(folge, t * 20)


def brett_rang(takt, brett_x):
    """Der wievielte bewegliche Block (in Listenordnung) der ist, der in takt brett_x am naechsten
    faehrt: die Plaetze verschieben sich, wenn Objekte verschwinden, die Reihenfolge bleibt."""
    bretter = [o["X"] for o in takt["ObjektListe"] if o["Klasse"] == "TBewegtesHinderniss"]
    return min(range(len(bretter)), key=lambda i: abs(bretter[i] - brett_x))


def auf_brett(t, rang):
    """Steht die Figur in Takt t auf dem beweglichen Block mit diesem Rang?"""
    n = -1
    for i, o in enumerate(t["ObjektListe"]):
        if o["Klasse"] == "TBewegtesHinderniss":
            n += 1
            if n == rang:
                return t["PlattformNr"] == i
    return False


def brett_lage(t, rang):
    """(X, Y) des beweglichen Blocks mit diesem Rang in Takt t."""
    bretter = [o for o in t["ObjektListe"] if o["Klasse"] == "TBewegtesHinderniss"]
    return bretter[rang]["X"], bretter[rang]["Y"]


def steige_auf(spiel, levelpfad, folge, brett_x, vor_x, fertig):
    """Haengt an folge: nach rechts bis vor_x, warten, bis das Brett (das bei brett_x faehrt) am
    unteren oder linken Ende ist, hinauftreten, stehen bleiben, bis fertig(takt) gilt, dann nach
    rechts weiter. Versucht nur die Augenblicke nahe dem Ende der Bahn."""
    folge = bis_x(spiel, levelpfad, folge + ["60000 Right"], vor_x)
    jetzt = sum(d for d, _ in teile(folge)) // 20
    rang = brett_rang(spur(spiel, levelpfad, ["20"])[0], brett_x)
    warten = spur(spiel, levelpfad, folge + ["30000"])
    lagen = {t["tick"]: brett_lage(t, rang) for t in warten}
    ticks = sorted(t for t in lagen if t > jetzt)
    ende = [t for t in ticks if t - 1 in lagen and t + 1 in lagen and
            lagen[t][0] + lagen[t][1] < lagen[t - 1][0] + lagen[t - 1][1] and
            lagen[t][0] + lagen[t][1] <= lagen[t + 1][0] + lagen[t + 1][1]]
    for t_ende in ende:
        for vorlauf in range(14, -6, -1):
            warte = (t_ende - jetzt - vorlauf) * 20
            if warte < 0:
                continue
            kandidat = folge + ([f"{warte}"] if warte else []) + ["160 Right", "30000"]
            k = spur(spiel, levelpfad, kandidat, bis=jetzt * 20 + warte + 600)
            drauf = [t for t in k if t["tick"] > jetzt + warte // 20 and auf_brett(t, rang)]
            if not drauf or erster_verlust(k) is not None:
                continue
            k = spur(spiel, levelpfad, kandidat, bis=jetzt * 20 + warte + 30000)
            if erster_verlust(k) is not None:
                continue
            da = next((t["tick"] for t in k if t["tick"] > jetzt + warte // 20 and fertig(t)), None)
            if da is not None:
                return kuerze(kandidat, da * 20) + ["60000 Right"]
    raise SystemExit(f"das Brett bei {brett_x} nimmt die Figur nicht mit")


def aufzug(spiel, levelpfad, folge, brett_x, vor_x, oben_y):
    """Mit dem Aufzug bei brett_x hinauf, bis die Figur oben_y erreicht."""
    return steige_auf(spiel, levelpfad, folge, brett_x, vor_x, lambda t: t["Y"] >= oben_y)


def fahre(spiel, levelpfad, folge, brett_x, vor_x, ab_x):
    """Mit dem Brett, dessen Bahn bei brett_x beginnt, bis die Figur ab_x erreicht."""
    return steige_auf(spiel, levelpfad, folge, brett_x, vor_x, lambda t: t["X"] + 250 >= ab_x)


def verlust_bei(takte):
    """(Takt, X) des ersten Verlusts, None wenn keiner."""
    v = erster_verlust(takte)
    if v is None:
        return None
    t = next(t for t in takte if t["tick"] == v - 1)
    return v, t["X"] + 250


def repariere(spiel, levelpfad, folge, merke=None):
    """Sucht vor jedem ersten Verlust eine kurze Pause (stehen und schiessen, nur laufen, oder
    stehen), nach der die Figur weiter kommt; so wird eine gehaltene Folge zu einem Beweis. Eine
    Pause gilt, wenn der naechste Verlust mindestens 100 Pixel weiter rechts geschieht oder 100
    Takte lang keiner. Gibt die Folge zurueck und ob sie gewinnt."""
    for _ in range(60):
        takte = spur(spiel, levelpfad, folge)
        verlust = verlust_bei(takte)
        if any(t["Gewonnen"] for t in takte) and verlust is None:
            return folge, True
        if verlust is None:
            return folge, False
        tick, x = verlust
        besser = None
        for zurueck in (400, 800, 1200, 2000):
            for tasten in (["Ctrl"], ["Right", "Space"], ["Right"], []):
                for dauer in range(20, 1000, 20):
                    kandidat = einfuegen(folge, max(0, tick * 20 - zurueck), dauer, tasten)
                    k = spur(spiel, levelpfad, kandidat, bis=(tick + 120) * 20 + dauer)
                    v = verlust_bei(k)
                    if (v is None and len(k) >= tick + 100) or (v is not None and v[1] > x + 100):
                        besser = kandidat
                        break
                if besser:
                    break
            if besser:
                break
        if not besser:
            print(f"keine Pause hilft vor Takt {tick}")
            return folge, False
        print(f"Takt {tick} (X {x}): Pause eingefuegt", flush=True)
        folge = besser
        if merke:
            merke(folge)
    return folge, False


def main(argv):
    if len(argv) >= 2 and argv[1] == "schreibe":
        namen = argv[2:] or list(LEVEL)
        for n in namen:
            l = LEVEL[n]()
            text = l.text()
            if l.einsteiger and (fehler := einsteiger_fehler(text)):
                raise SystemExit(f"{n}: gegen die Regeln fuer Einsteigerlevel:\n  " + "\n  ".join(fehler))
            (LEVELORDNER / f"{n}.txt").write_text(text)
            print(f"{n}.txt geschrieben")
        return 0
    if len(argv) >= 6 and argv[1] == "springe":
        # springe SPIEL LEVEL FOLGE X...: ein Sprung, sobald die Figur X erreicht
        folge = lies_folge(argv[4])
        for x in argv[5:]:
            takte = spur(argv[2], argv[3], folge)
            t = next(t["tick"] for t in takte if t["X"] + 250 >= int(x))
            folge = einfuegen(folge, (t - 1) * 20, 20, ["Right", "Space"])
        Path(argv[4]).write_text("\n".join(folge) + "\n")
        return 0
    if len(argv) == 5 and argv[1] == "repariere":
        folge, gewonnen = repariere(argv[2], argv[3], lies_folge(argv[4]),
                                    lambda f: Path(argv[4]).write_text("\n".join(f) + "\n"))
        Path(argv[4]).write_text("\n".join(folge) + "\n")
        print("gewonnen" if gewonnen else "nicht gewonnen", "->", argv[4])
        return 0 if gewonnen else 1
    if len(argv) in (5, 7) and argv[1] in ("lauf", "beweis"):
        spiel, levelpfad, folge = argv[2], argv[3], lies_folge(argv[4])
        fein = (int(argv[5]), int(argv[6])) if len(argv) == 7 else (0, -1)
        gewonnen = lauf(spiel, levelpfad, folge, zeige=argv[1] == "lauf", fein=fein)
        if argv[1] == "beweis" and gewonnen:
            # Bis zum Takt des Siegs: der Beweis endet dort.
            sieg = next(t["tick"] for t in spur(spiel, levelpfad, folge) if t["Gewonnen"])
            folge = kuerze(folge, sieg * 20 + 20)
            name = Path(levelpfad).name
            text = Path(levelpfad).read_bytes()
            # FNV-1a, 64 Bit, wie src/level/Pruefsumme.h
            h = 0xcbf29ce484222325
            for b in text:
                h = ((h ^ b) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
            ziel = LEVELORDNER / (Path(levelpfad).stem + ".gewinn.txt")
            ziel.write_text(f"plimmjagd-replay 1\n# Beweis, dass {name} gewonnen werden kann.\nsaat 7\n"
                            f"level {name} {h:016x}\n" + "\n".join(folge) + "\n")
            print(f"{ziel} geschrieben")
        return 0 if gewonnen else 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
