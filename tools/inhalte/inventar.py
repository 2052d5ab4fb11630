"""Abgleich mit assets/inventar.txt: jede dort genannte Datei muss entstehen, in der
genannten Groesse, und jede erzeugte Datei muss dort stehen."""

import struct

from .fehler import AssetFehler


def pruefe_inventar(pfad, ziel, geschrieben, lies_zeilen):
    genannt = set()
    for nr, text in lies_zeilen(pfad):
        teile = text.split()
        datei = teile[0]
        genannt.add(datei)
        ort = ziel / datei
        if datei not in geschrieben or not ort.is_file():
            raise AssetFehler(pfad, nr, f"'{datei}' wird nicht erzeugt")
        if datei.endswith((".bmp", ".png")) and len(teile) > 1 and "x" in teile[1]:
            b, h = teile[1].split("x", 1)
            with open(ort, "rb") as f:
                kopf = f.read(26)
            if datei.endswith(".png"):
                ist = struct.unpack_from(">II", kopf, 16)
            else:
                ist = struct.unpack_from("<ii", kopf, 18)
            if ist != (int(b), int(h)):
                raise AssetFehler(pfad, nr, f"'{datei}' ist {ist[0]}x{ist[1]} gross, eingetragen ist {teile[1]}")
    fehlt = sorted(set(geschrieben) - genannt)
    if fehlt:
        raise AssetFehler(pfad, 0, f"nicht eingetragen: {', '.join(fehlt[:5])}{' ...' if len(fehlt) > 5 else ''}")
