"""Hintergrundmusik als Standard-MIDI-Datei (Format 1, General MIDI).

Beschreibung je Stueck:
    titel Wiesenlauf
    tempo 132                               Viertel pro Minute
    spur melodie kanal=1 programm=81 laut=100 [pan=64] [hall=40]
    spur trommeln kanal=10                  Kanal 10 ist das Schlagzeug
    muster A takte=4
      melodie: C5/4 E5/4 G4+B4/8 -/4        Laengen in Sechzehnteln, '+' fuer Akkorde
      trommeln: k=x...x...x...x... h=x.x.x.x.x.x.x.x.   je Zeichen eine Sechzehntel
    folge A A B+2 A*2                       '+N'/'-N' transponiert, '*N' wiederholt
Ist eine Spur im Muster kuerzer als das Muster, wird sie wiederholt. Programme zaehlen
wie in der General-MIDI-Liste ab 1.
"""

import struct

from .fehler import AssetFehler, als_zahl, lies_zeilen
from .noten import notennummer

TICKS = 480  # je Viertel
SECHZEHNTEL = TICKS // 4
TROMMELN = {"k": 36, "s": 38, "h": 42, "o": 46, "c": 49, "r": 51, "t": 45, "m": 48, "p": 39, "b": 54}


def _varlen(n):
    teile = [n & 0x7F]
    n >>= 7
    while n:
        teile.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(teile))


def _spur(ereignisse):
    """ereignisse: (tick, rang, bytes); bei gleichem Tick zuerst Noten-Aus (rang 0)."""
    daten = bytearray()
    jetzt = 0
    for tick, _, roh in sorted(ereignisse, key=lambda e: (e[0], e[1], e[2])):
        daten += _varlen(tick - jetzt) + roh
        jetzt = tick
    daten += _varlen(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(daten)) + bytes(daten)


def _optionen(pfad, nr, teile):
    werte = {}
    for t in teile:
        if "=" not in t:
            raise AssetFehler(pfad, nr, f"Angabe der Form name=wert erwartet, gefunden '{t}'")
        k, v = t.split("=", 1)
        werte[k] = als_zahl(pfad, nr, v, k)
    return werte


def _lies_noten(pfad, nr, text):
    """Liefert ([(start, laenge, [noten])], laenge) in Sechzehnteln."""
    noten, pos = [], 0
    for token in text.split():
        if token == "|":
            continue
        if "/" not in token:
            raise AssetFehler(pfad, nr, f"Note mit Laenge erwartet (z. B. C5/4), gefunden '{token}'")
        name, laenge = token.rsplit("/", 1)
        l_ = als_zahl(pfad, nr, laenge, "Notenlaenge")
        if l_ <= 0:
            raise AssetFehler(pfad, nr, f"Notenlaenge muss positiv sein in '{token}'")
        if name != "-":
            noten.append((pos, l_, [notennummer(pfad, nr, n) for n in name.split("+")]))
        pos += l_
    return noten, pos


def _lies_trommeln(pfad, nr, text):
    noten, laenge = [], 0
    for token in text.split():
        if "=" not in token or token[0] not in TROMMELN:
            raise AssetFehler(pfad, nr, f"Trommelzeile erwartet (z. B. k=x...x...), gefunden '{token}'")
        raster = token.split("=", 1)[1]
        for i, z in enumerate(raster):
            if z in "xX":
                noten.append((i, 1, [TROMMELN[token[0]]], 110 if z == "X" else 88))
            elif z != ".":
                raise AssetFehler(pfad, nr, f"im Trommelraster nur '.', 'x' und 'X' erlaubt: '{token}'")
        laenge = max(laenge, len(raster))
    return noten, laenge


def lies_stueck(pfad):
    titel, tempo = pfad.stem, None
    spuren = {}  # name -> optionen
    muster = {}  # name -> (laenge, {spur: (noten, laenge)})
    folge = []
    aktuelles = None
    for nr, text in lies_zeilen(pfad):
        teile = text.split()
        if text.startswith((" ", "\t")) and aktuelles is not None and ":" in text:
            spur, _, rest = text.strip().partition(":")
            if spur not in spuren:
                raise AssetFehler(pfad, nr, f"unbekannte Spur '{spur}'")
            if spur in muster[aktuelles][1]:
                raise AssetFehler(pfad, nr, f"Spur '{spur}' steht in Muster {aktuelles} doppelt")
            if spuren[spur]["kanal"] == 10:
                muster[aktuelles][1][spur] = _lies_trommeln(pfad, nr, rest)
            else:
                muster[aktuelles][1][spur] = _lies_noten(pfad, nr, rest)
        elif teile[0] == "titel":
            titel = text.split(None, 1)[1] if len(teile) > 1 else titel
        elif teile[0] == "tempo" and len(teile) == 2:
            tempo = als_zahl(pfad, nr, teile[1], "Tempo")
        elif teile[0] == "spur" and len(teile) >= 3:
            o = _optionen(pfad, nr, teile[2:])
            if "kanal" not in o or not 1 <= o["kanal"] <= 16:
                raise AssetFehler(pfad, nr, "jede Spur braucht kanal=1..16")
            if o["kanal"] != 10 and not 1 <= o.get("programm", 0) <= 128:
                raise AssetFehler(pfad, nr, "eine Spur ausser Kanal 10 braucht programm=1..128")
            spuren[teile[1]] = o
        elif teile[0] == "muster" and len(teile) == 3:
            o = _optionen(pfad, nr, teile[2:])
            if o.get("takte", 0) < 1:
                raise AssetFehler(pfad, nr, "Muster braucht takte=N")
            aktuelles = teile[1]
            muster[aktuelles] = (o["takte"] * 16, {}, nr)
        elif teile[0] == "folge" and len(teile) > 1:
            for eintrag in teile[1:]:
                name, mal, versatz = eintrag, 1, 0
                if "*" in name:
                    name, m = name.split("*", 1)
                    mal = als_zahl(pfad, nr, m, "Wiederholung")
                for zeichen in "+-":
                    if zeichen in name:
                        name, v = name.split(zeichen, 1)
                        versatz = als_zahl(pfad, nr, v, "Transposition") * (1 if zeichen == "+" else -1)
                if name not in muster:
                    raise AssetFehler(pfad, nr, f"Muster '{name}' ist nicht beschrieben")
                folge.extend([(name, versatz)] * mal)
        else:
            raise AssetFehler(pfad, nr, f"unerwartete Zeile '{text.strip()}'")
    if tempo is None or not spuren or not folge:
        raise AssetFehler(pfad, 0, "tempo, mindestens eine Spur und eine Folge sind noetig")
    for name, (laenge, inhalt, nr) in muster.items():
        for spur, (_, l_) in inhalt.items():
            if l_ > laenge:
                raise AssetFehler(pfad, nr, f"Spur '{spur}' ist in Muster {name} laenger als das Muster")
    return titel, tempo, spuren, muster, folge


def erzeuge_midi(pfad):
    titel, tempo, spuren, muster, folge = lies_stueck(pfad)
    gesamt = sum(muster[n][0] for n, _ in folge)
    sekunden = gesamt * 15.0 / tempo
    if not 60 <= sekunden <= 180:
        raise AssetFehler(pfad, 0, f"das Stueck dauert {sekunden:.0f} s, erlaubt sind 60 bis 180 s")
    kopf_ereignisse = [
        (0, 0, b"\xff\x03" + _varlen(len(titel.encode("latin-1"))) + titel.encode("latin-1")),
        (0, 1, b"\xff\x51\x03" + struct.pack(">I", 60000000 // tempo)[1:]),
        (0, 2, b"\xff\x58\x04\x04\x02\x18\x08"),
    ]
    bloecke = [_spur(kopf_ereignisse)]
    for spurname, o in spuren.items():
        k = o["kanal"] - 1
        ev = [(0, 0, b"\xff\x03" + _varlen(len(spurname)) + spurname.encode("ascii", "replace")),
              (0, 1, bytes((0xB0 | k, 7, min(127, o.get("laut", 100))))),
              (0, 2, bytes((0xB0 | k, 10, min(127, o.get("pan", 64))))),
              (0, 3, bytes((0xB0 | k, 91, min(127, o.get("hall", 40)))))]
        if k != 9:
            ev.append((0, 4, bytes((0xC0 | k, o["programm"] - 1))))
        start = 0
        for name, versatz in folge:
            laenge, inhalt, _ = muster[name]
            if spurname in inhalt:
                noten, l_ = inhalt[spurname]
                wiederholung = 0
                while l_ and wiederholung * l_ < laenge:
                    for eintrag in noten:
                        pos, dauer, tasten = eintrag[:3]
                        stark = eintrag[3] if len(eintrag) > 3 else (100 if (pos % 16) == 0 else 88)
                        beginn = wiederholung * l_ + pos
                        if beginn >= laenge:
                            continue
                        dauer = min(dauer, laenge - beginn)
                        for t in tasten:
                            t = t if k == 9 else min(127, max(0, t + versatz))
                            an = (start + beginn) * SECHZEHNTEL
                            # Kurz vor dem Ende loslassen, damit gleiche Toene neu anschlagen
                            aus = (start + beginn + dauer) * SECHZEHNTEL - (10 if k != 9 else 0)
                            ev.append((an, 6, bytes((0x90 | k, t, stark))))
                            ev.append((aus, 5, bytes((0x80 | k, t, 0))))
                    wiederholung += 1
            start += laenge
        bloecke.append(_spur(ev))
    kopf = b"MThd" + struct.pack(">IHHH", 6, 1, len(bloecke), TICKS)
    return kopf + b"".join(bloecke)


def erzeuge_musik(quelle, ziel, schreibe):
    for pfad in sorted(quelle.glob("HG*.txt")):
        schreibe(ziel / f"{pfad.stem}.mid", erzeuge_midi(pfad))
