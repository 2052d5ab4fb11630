"""Klaenge (WAV, 16 Bit, mono, 22050 Hz) aus Noten- und Effektbeschreibungen.

Eine Datei enthaelt Abschnitte '[name]'; jeder Abschnitt wird zu name.wav. Jede Zeile ist
eine Stimme, alle Stimmen beginnen gleichzeitig (mit 'ab=MS' spaeter):
    rechteck 480 : C5/2 E5/2 G5/4      Stimme, Tempo (Viertel pro Minute) : Noten in Sechzehnteln
    dreieck 240 laut=0.6 : C4>C3/8     'X>Y' gleitet von X nach Y, '-' ist eine Pause
    rauschen 300 4000 200              Dauer in ms, Rauschrate von ... bis ... Hz
Stimmen: rechteck, schmal (25 % Puls), dreieck, saege, sinus.
"""

import math
import struct

from .fehler import AssetFehler, als_zahl, lies_zeilen
from .noten import frequenz, notennummer
from .zufall import Zufall

RATE = 22050
SPITZE = 0.708  # -3 dBFS: alle Klaenge gleich laut in der Spitze


def _welle(art, phase):
    p = phase - math.floor(phase)
    if art == "rechteck":
        return 1.0 if p < 0.5 else -1.0
    if art == "schmal":
        return 1.0 if p < 0.25 else -1.0
    if art == "dreieck":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if art == "saege":
        return 2 * p - 1
    return math.sin(2 * math.pi * p)


_STIMMEN = ("rechteck", "schmal", "dreieck", "saege", "sinus")


def _huelle(i, n):
    """Kurzer Anschlag, leichtes Abklingen, weiches Ende: klickt nicht."""
    t = i / RATE
    a = min(1.0, t / 0.004)
    d = 0.75 + 0.25 * math.exp(-t / 0.05)
    rest = (n - i) / RATE
    r = min(1.0, rest / 0.012)
    return a * d * r


def _noten_stimme(pfad, nr, art, tempo, laut, ab, noten, puffer):
    sechzehntel = 60.0 / tempo / 4
    pos = int(ab * RATE / 1000)
    for token in noten.split():
        if "/" not in token:
            raise AssetFehler(pfad, nr, f"Note mit Laenge erwartet (z. B. C5/2), gefunden '{token}'")
        name, laenge = token.rsplit("/", 1)
        n = int(round(als_zahl(pfad, nr, laenge, "Notenlaenge") * sechzehntel * RATE))
        if name != "-":
            if ">" in name:
                a, b = name.split(">", 1)
                f0, f1 = frequenz(notennummer(pfad, nr, a)), frequenz(notennummer(pfad, nr, b))
            else:
                f0 = f1 = frequenz(notennummer(pfad, nr, name))
            phase = 0.0
            klang_n = max(1, int(n * 0.92))
            for i in range(klang_n):
                f = f0 * (f1 / f0) ** (i / klang_n)
                phase += f / RATE
                _addiere(puffer, pos + i, laut * _huelle(i, klang_n) * _welle(art, phase))
        pos += n


def _rauschen(laut, ab, dauer_ms, von, bis, zufall, puffer):
    n = int(dauer_ms * RATE / 1000)
    pos = int(ab * RATE / 1000)
    wert, zaehler = 0.0, 0.0
    for i in range(n):
        rate = von * (bis / von) ** (i / n)
        zaehler += rate / RATE
        if zaehler >= 1.0:
            zaehler -= math.floor(zaehler)
            wert = zufall.bruch() * 2 - 1
        huelle = min(1.0, i / (0.003 * RATE)) * (1 - i / n) ** 1.5
        _addiere(puffer, pos + i, laut * huelle * wert)


def _addiere(puffer, i, wert):
    while len(puffer) <= i:
        puffer.append(0.0)
    puffer[i] += wert


def _wav(proben):
    groesste = max((abs(p) for p in proben), default=0.0) or 1.0
    faktor = SPITZE / groesste
    daten = bytearray()
    for p in proben:
        daten += struct.pack("<h", int(round(p * faktor * 32767)))
    kopf = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(daten), b"WAVE", b"fmt ", 16, 1, 1,
                       RATE, RATE * 2, 2, 16, b"data", len(daten))
    return kopf + bytes(daten)


def _erzeuge(pfad, name, zeilen):
    puffer = []
    zufall = Zufall(sum((i + 1) * ord(z) for i, z in enumerate(name)))
    for nr, text in zeilen:
        kopf, _, noten = text.partition(":")
        teile = kopf.split()
        optionen = {}
        for t in [t for t in teile if "=" in t]:
            k, v = t.split("=", 1)
            try:
                optionen[k] = float(v)
            except ValueError:
                raise AssetFehler(pfad, nr, f"Zahl erwartet bei '{t}'")
        werte = [t for t in teile if "=" not in t]
        laut, ab = optionen.get("laut", 1.0), optionen.get("ab", 0.0)
        if werte and werte[0] == "rauschen" and len(werte) == 4 and not noten:
            dauer, von, bis = (als_zahl(pfad, nr, w, "Rauschangabe") for w in werte[1:])
            if von <= 0 or bis <= 0 or dauer <= 0:
                raise AssetFehler(pfad, nr, "Rauschen braucht positive Dauer und Raten")
            _rauschen(laut, ab, dauer, von, bis, zufall, puffer)
        elif len(werte) == 2 and werte[0] in _STIMMEN and noten.strip():
            tempo = als_zahl(pfad, nr, werte[1], "Tempo")
            if tempo <= 0:
                raise AssetFehler(pfad, nr, "Tempo muss positiv sein")
            _noten_stimme(pfad, nr, werte[0], tempo, laut, ab, noten, puffer)
        else:
            raise AssetFehler(pfad, nr, "erwartet 'STIMME TEMPO [laut=..] [ab=..] : NOTEN' "
                                        "oder 'rauschen DAUER VON BIS'")
    if not puffer:
        raise AssetFehler(pfad, 0, f"Klang '{name}' ist leer")
    # kurzer Ausklang, damit nichts am Ende knackt
    puffer.extend([0.0] * int(0.02 * RATE))
    return _wav(puffer)


def lies_klaenge(pfad):
    abschnitte = {}
    aktuell = None
    for nr, text in lies_zeilen(pfad):
        s = text.strip()
        if s.startswith("[") and s.endswith("]"):
            aktuell = s[1:-1]
            if not aktuell or aktuell in abschnitte:
                raise AssetFehler(pfad, nr, f"Abschnitt '{aktuell}' ist leer benannt oder doppelt")
            abschnitte[aktuell] = []
        elif aktuell is None:
            raise AssetFehler(pfad, nr, "vor der ersten Stimme fehlt ein Abschnitt '[name]'")
        else:
            abschnitte[aktuell].append((nr, s))
    return abschnitte


def erzeuge_klaenge(quelle, ziel, schreibe):
    for pfad in sorted(quelle.glob("*.txt")):
        for name, zeilen in lies_klaenge(pfad).items():
            schreibe(ziel / f"{name}.wav", _erzeuge(pfad, name, zeilen))
