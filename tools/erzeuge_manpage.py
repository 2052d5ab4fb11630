#!/usr/bin/env python3
"""Macht aus der Ausgabe von 'plimmjagd --help' die Handbuchseite plimmjagd.6.

Aufruf: python3 tools/erzeuge_manpage.py PROGRAMM VERSION DATUM AUSGABE

Die Hilfe bleibt die einzige Quelle: Ueberschriften ("Spielen:") werden Unterabschnitte,
Zeilen mit zwei Leerzeichen Einzug ("  --level DATEI   ...") Eintraege, tiefer eingerueckte
Zeilen setzen den Eintrag fort, alles andere sind Absaetze. Nur die alten Schreibweisen von
Optionen stehen hier statt in der Hilfe: sie gelten weiter, gelehrt werden sie nicht mehr.
"""

import os
import re
import subprocess
import sys
from pathlib import Path

# Die Beschreibung einer Option beginnt nach mindestens zwei Leerzeichen hinter dem Begriff.
EINTRAG = re.compile(r"^  (\S.*?)(?:\s{2,}(\S.*))?$")
UEBERSCHRIFT = re.compile(r"^(\S[^:]*):$")
# Ein Absatz wie "Rückgabewert: 0 bei Erfolg ..." wird ein eigener Abschnitt.
ABSCHNITT_ABSATZ = re.compile(r"^(Rückgabewert):\s*(.*)$", re.S)
# Alte deutsche Namen dokumentierter Optionen, die das Programm weiter annimmt (Optionen.cpp).
ALTE_SCHREIBWEISEN = [("--zuruecksetzen", "--reset-settings")]


def roff(text):
    """Text fuer groff: Backslash maskieren, Bindestriche von Optionen als echtes Minus."""
    text = text.replace("\\", "\\e")
    text = re.sub(r"(?<![\w-])--?\w[\w-]*", lambda m: m.group(0).replace("-", "\\-"), text)
    return text


def zeile(text):
    """Eine Ausgabezeile; ein Punkt oder Apostroph am Anfang waere sonst ein Befehl."""
    return "\\&" + text if text[:1] in (".", "'") else text


def bloecke(hilfe):
    """Teilt die Hilfe an Leerzeilen."""
    block = []
    for z in hilfe.splitlines():
        if z.strip():
            block.append(z.rstrip())
        elif block:
            yield block
            block = []
    if block:
        yield block


def absatz(zeilen):
    return " ".join(z.strip() for z in zeilen)


def wandle(hilfe, version, datum):
    aus = [
        '.\\" Erzeugt von tools/erzeuge_manpage.py aus "plimmjagd --help"; nicht von Hand bearbeiten.',
        f'.TH PLIMMJAGD 6 "{datum}" "Plimmjagd {version}" "Spiele"',
        # groff trennt nach englischen Regeln; deutsche Woerter lieber gar nicht trennen.
        ".nh",
        ".SH BEZEICHNUNG",
        "plimmjagd \\- kleines 2-D-Jump-\u2019n\u2019-Run mit Leveln aus Textdateien",
    ]
    abschnitt = None

    def oeffne(name):
        nonlocal abschnitt
        if abschnitt != name:
            aus.append(f".SH {name}")
            abschnitt = name

    for block in bloecke(hilfe):
        if block[0].startswith("Aufruf:"):
            oeffne("ÜBERSICHT")
            for z in block:
                z = z.strip()
                z = z[len("Aufruf:"):].strip() if z.startswith("Aufruf:") else z
                aus += [zeile(roff(z)), ".br"]
            aus.pop()
            continue
        kopf = UEBERSCHRIFT.match(block[0])
        if kopf:
            oeffne("OPTIONEN")
            aus.append(f".SS {roff(kopf.group(1))}")
            block = block[1:]
        elif abschnitt in (None, "ÜBERSICHT"):
            oeffne("BESCHREIBUNG")
        elif abschnitt == "OPTIONEN":
            oeffne("HINWEISE")
        # Absaetze und Eintraege eines Blocks der Reihe nach.
        prosa, eintrag = [], None

        def fertig():
            nonlocal prosa, eintrag
            if prosa:
                text = absatz(prosa)
                eigen = ABSCHNITT_ABSATZ.match(text)
                if eigen:
                    oeffne(eigen.group(1).upper())
                    text = eigen.group(2)
                aus.extend([".PP", zeile(roff(text))])
                prosa = []
            if eintrag:
                begriff, text = eintrag
                aus.extend([".TP", zeile(f"\\fB{roff(begriff)}\\fR"), zeile(roff(absatz(text)))])
                eintrag = None

        for z in block:
            einzug = len(z) - len(z.lstrip())
            treffer = EINTRAG.match(z) if einzug == 2 else None
            if treffer:
                fertig()
                eintrag = (treffer.group(1), [treffer.group(2)] if treffer.group(2) else [])
            elif einzug > 2 and eintrag:
                eintrag[1].append(z)
            else:
                if eintrag:
                    fertig()
                prosa.append(z)
        fertig()

    alt = []
    for frueher, jetzt in ALTE_SCHREIBWEISEN:
        if not re.search(rf"^  {re.escape(jetzt)}\b", hilfe, re.M):
            raise ValueError(f"{jetzt} steht nicht in der Hilfe")
        alt.append(f"\\fB{roff(frueher)}\\fR für \\fB{roff(jetzt)}\\fR")
    aus += [
        ".SH ALTE SCHREIBWEISEN",
        zeile("Frühere Versionen kannten einige Optionen unter deutschen Namen; sie gelten weiter: "
              + ", ".join(alt) + "."),
    ]
    aus += [
        ".SH DATEIEN",
        "Das Programm findet seine Bilder, Kl\u00e4nge und Level neben sich:",
        ".IR bilder/ ,",
        ".IR sounds/ ,",
        ".I Map101.txt",
        "und die anderen Level im Ordner des Programms (bei einer Installation",
        ".IR \\%lib/plimmjagd/ ,",
        "aufgerufen \u00fcber",
        ".IR bin/plimmjagd ).",
    ]
    return "\n".join(aus) + "\n"


def main(argv):
    if len(argv) != 5:
        print("Aufruf: python3 tools/erzeuge_manpage.py PROGRAMM VERSION DATUM AUSGABE", file=sys.stderr)
        return 2
    programm, version, datum, ziel = argv[1:]
    umgebung = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy")
    lauf = subprocess.run([programm, "--help"], capture_output=True, env=umgebung, timeout=60)
    if lauf.returncode != 0 or not lauf.stdout.strip():
        print(f"{programm} --help endet mit {lauf.returncode}: {lauf.stderr.decode(errors='replace')}", file=sys.stderr)
        return 1
    seite = wandle(lauf.stdout.decode("utf-8"), version, datum)
    ziel = Path(ziel)
    # Unveraendert bleibt die Datei liegen, dann installiert CMake nichts unnoetig neu.
    if not ziel.exists() or ziel.read_text(encoding="utf-8") != seite:
        ziel.write_text(seite, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
