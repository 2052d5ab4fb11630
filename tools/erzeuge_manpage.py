#!/usr/bin/env python3
"""Macht aus der Ausgabe von 'plimmjagd --help' die Handbuchseite plimmjagd.6.

Aufruf: python3 tools/erzeuge_manpage.py PROGRAMM VERSION DATUM AUSGABE [--sprache de|en]
                                          [--ordner PROGRAMMORDNER DATENORDNER]

Die Seite spricht die Sprache der Hilfe (plimmjagd --help --language de|en, Englisch ohne
--sprache); --ordner nennt, wo die Installation Programm und Daten ablegt (relativ zum Praefix).

Die Hilfe bleibt die einzige Quelle: Ueberschriften ("Spielen:") werden Unterabschnitte,
Zeilen mit zwei Leerzeichen Einzug ("  --level DATEI   ...") Eintraege, tiefer eingerueckte
Zeilen setzen den Eintrag fort, alles andere sind Absaetze. Nur die alten Schreibweisen von
Optionen stehen hier statt in der Hilfe: sie gelten weiter, gelehrt werden sie nicht mehr.
"""

import argparse
import os
import re
import subprocess
import sys
from pathlib import Path

# Was die Seite selbst sagt, je Sprache; die Abschnitte nach den Ueberschriften der Hilfe.
WORTE = {
    "de": {
        "aufruf": "Aufruf:", "rueckgabe": "Rückgabewert", "titel": "Spiele", "NAME": "BEZEICHNUNG",
        "SYNOPSIS": "ÜBERSICHT", "DESCRIPTION": "BESCHREIBUNG", "OPTIONS": "OPTIONEN", "NOTES": "HINWEISE",
        "OLD": "ALTE SCHREIBWEISEN", "FILES": "DATEIEN",
        "name": "kleines 2-D-Jump-\u2019n\u2019-Run mit Leveln aus Textdateien",
        "alt": "Frühere Versionen kannten einige Optionen unter deutschen Namen; sie gelten weiter: {}.",
        "fuer": "für", "und": " und ",
        "dateien": "Das Programm findet seine Bilder, Kl\u00e4nge und Level (\\fIbilder/\\fR, \\fIsounds/\\fR, "
                   "\\fIMap101.txt\\fR und die anderen Level mit ihren Beweisen \\fINAME.gewinn.txt\\fR) neben sich; "
                   "liegen sie dort nicht, im Ordner \\fI\\%{daten}/\\fR der Installation, vom Programm in "
                   "\\fI\\%{programm}/\\fR aus gesehen.",
        "dateien_daneben": "Das Programm findet seine Bilder, Kl\u00e4nge und Level (\\fIbilder/\\fR, \\fIsounds/\\fR, "
                           "\\fIMap101.txt\\fR und die anderen Level mit ihren Beweisen \\fINAME.gewinn.txt\\fR) "
                           "neben sich, bei einer Installation in \\fI\\%{programm}/\\fR, aufgerufen \u00fcber "
                           "\\fI\\%bin/plimmjagd\\fR.",
        "einstellungen": "Die Einstellungen des Fensters (Vergr\u00f6\u00dferung, Lautst\u00e4rken, Sprache) stehen in "
                         "\\fI\\%~/.config/Plimmjagd/plimmjagd.ini\\fR.",
    },
    "en": {
        "aufruf": "Usage:", "rueckgabe": "Exit status", "titel": "Games", "NAME": "NAME",
        "SYNOPSIS": "SYNOPSIS", "DESCRIPTION": "DESCRIPTION", "OPTIONS": "OPTIONS", "NOTES": "NOTES",
        "OLD": "OLD SPELLINGS", "FILES": "FILES",
        "name": "small 2-D platformer with levels from text files",
        "alt": "Earlier versions knew some options by German names; they still work: {}.",
        "fuer": "for", "und": " and ",
        "dateien": "The program finds its pictures, sounds and levels (\\fIbilder/\\fR, \\fIsounds/\\fR, "
                   "\\fIMap101.txt\\fR and the other levels with their proofs \\fINAME.gewinn.txt\\fR) beside "
                   "itself; if they are not there, in the installation's folder \\fI\\%{daten}/\\fR, seen from the "
                   "program in \\fI\\%{programm}/\\fR.",
        "dateien_daneben": "The program finds its pictures, sounds and levels (\\fIbilder/\\fR, \\fIsounds/\\fR, "
                           "\\fIMap101.txt\\fR and the other levels with their proofs \\fINAME.gewinn.txt\\fR) "
                           "beside itself, in an installation in \\fI\\%{programm}/\\fR, started through "
                           "\\fI\\%bin/plimmjagd\\fR.",
        "einstellungen": "The window's settings (zoom, volumes, language) are kept in "
                         "\\fI\\%~/.config/Plimmjagd/plimmjagd.ini\\fR.",
    },
}

# Die Beschreibung einer Option beginnt nach mindestens zwei Leerzeichen hinter dem Begriff.
EINTRAG = re.compile(r"^  (\S.*?)(?:\s{2,}(\S.*))?$")
UEBERSCHRIFT = re.compile(r"^(\S[^:]*):$")
# Ein Absatz wie "Rückgabewert: 0 bei Erfolg ..." wird ein eigener Abschnitt.
ABSCHNITT_ABSATZ = re.compile(r"^(Rückgabewert|Exit status):\s*(.*)$", re.S)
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


def wandle(hilfe, version, datum, sprache="de", programmordner="lib/plimmjagd", datenordner="lib/plimmjagd"):
    w = WORTE[sprache]
    aus = [
        '.\\" Erzeugt von tools/erzeuge_manpage.py aus "plimmjagd --help"; nicht von Hand bearbeiten.',
        f'.TH PLIMMJAGD 6 "{datum}" "Plimmjagd {version}" "{w["titel"]}"',
        # groff trennt nach englischen Regeln; deutsche Woerter lieber gar nicht trennen.
        ".nh",
        f".SH {w['NAME']}",
        f"plimmjagd \\- {w['name']}",
    ]
    abschnitt = None

    def oeffne(name):
        nonlocal abschnitt
        if abschnitt != name:
            aus.append(f".SH {name}")
            abschnitt = name

    for block in bloecke(hilfe):
        if block[0].startswith(w["aufruf"]):
            oeffne(w["SYNOPSIS"])
            for z in block:
                z = z.strip()
                z = z[len(w["aufruf"]):].strip() if z.startswith(w["aufruf"]) else z
                aus += [zeile(roff(z)), ".br"]
            aus.pop()
            continue
        kopf = UEBERSCHRIFT.match(block[0])
        if kopf:
            oeffne(w["OPTIONS"])
            aus.append(f".SS {roff(kopf.group(1))}")
            block = block[1:]
        elif abschnitt in (None, w["SYNOPSIS"]):
            oeffne(w["DESCRIPTION"])
        elif abschnitt == w["OPTIONS"]:
            oeffne(w["NOTES"])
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
        alt.append(f"\\fB{roff(frueher)}\\fR {w['fuer']} \\fB{roff(jetzt)}\\fR")
    aus += [f".SH {w['OLD']}", zeile(w["alt"].format(", ".join(alt)))]
    dateien = w["dateien"] if programmordner != datenordner else w["dateien_daneben"]
    aus += [
        f".SH {w['FILES']}",
        dateien.format(daten=datenordner, programm=programmordner),
        ".PP",
        w["einstellungen"],
    ]
    return "\n".join(aus) + "\n"


def main(argv):
    teile = argparse.ArgumentParser(description="plimmjagd --help als Handbuchseite")
    teile.add_argument("programm")
    teile.add_argument("version")
    teile.add_argument("datum")
    teile.add_argument("ausgabe")
    teile.add_argument("--sprache", choices=sorted(WORTE), default="en")
    teile.add_argument("--ordner", nargs=2, metavar=("PROGRAMMORDNER", "DATENORDNER"),
                       default=("lib/plimmjagd", "lib/plimmjagd"))
    a = teile.parse_args(argv[1:])
    umgebung = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy")
    lauf = subprocess.run([a.programm, "--help", "--language", a.sprache], capture_output=True, env=umgebung,
                          timeout=60)
    if lauf.returncode != 0 or not lauf.stdout.strip():
        print(f"{a.programm} --help endet mit {lauf.returncode}: {lauf.stderr.decode(errors='replace')}",
              file=sys.stderr)
        return 1
    seite = wandle(lauf.stdout.decode("utf-8"), a.version, a.datum, a.sprache, *a.ordner)
    ziel = Path(a.ausgabe)
    # Unveraendert bleibt die Datei liegen, dann installiert CMake nichts unnoetig neu.
    if not ziel.exists() or ziel.read_text(encoding="utf-8") != seite:
        ziel.write_text(seite, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
