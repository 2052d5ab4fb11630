"""Kopiert die Leveldateien und die Kampagne unveraendert und laesst sie vom Spiel selbst pruefen.

Die Regeln der Datensaetze (Arten, Felder, Zahlen, Bilder, Nummern der Bloecke, Teleporter) kennt
nur das Spiel: `plimmjagd --check` liest die Level mit demselben Leser, der sie spielt. Hier
bleiben nur die Regeln fuer die mitgelieferten Dateien selbst (ASCII, die Kampagne UTF-8, LF).
"""

import subprocess

from .fehler import AssetFehler

# Bilder, die das Spiel selbst braucht, auch wenn kein Level sie nennt
FESTE_BILDER = ("spieler", "spieler_o", "mg", "mg_o", "laser", "laser_o", "schuss", "strahl", "heiltrank",
                "ammo", "d")


def pruefe_text(pfad, daten, utf8=False):
    """Level sind ASCII; die Kampagne ist UTF-8, ihre Titel tragen Umlaute."""
    if b"\r" in daten:
        raise AssetFehler(pfad, 0, "Zeilenenden muessen LF sein (CR gefunden)")
    try:
        daten.decode("utf-8" if utf8 else "ascii")
    except UnicodeDecodeError:
        if utf8:
            raise AssetFehler(pfad, 0, "kein gueltiges UTF-8")
        raise AssetFehler(pfad, 0, "nur ASCII-Zeichen erlaubt (Umlaute als ae, oe, ue)")


KAMPAGNE = "kampagne.txt"


def leveldateien(ordner):
    return sorted(d for d in ordner.glob("Map*.txt") if not d.name.endswith(".gewinn.txt"))


def pruefe_und_kopiere_level(quelle, ziel, bilder, schreibe):
    for b in FESTE_BILDER:
        if b not in bilder:
            raise AssetFehler(quelle, 0, f"das Spiel braucht das Bild '{b}', es wird aber nicht erzeugt")
    dateien = leveldateien(quelle)
    for noetig in ("Map101.txt", "Map1.txt"):
        if noetig not in [d.name for d in dateien]:
            raise AssetFehler(quelle / noetig, 0, "Leveldatei fehlt")
    for pfad in dateien:
        daten = pfad.read_bytes()
        pruefe_text(pfad, daten)
        schreibe(ziel / pfad.name, daten)
        # Der Beweis, dass der Level gewinnbar ist, liegt neben ihm (--check spielt ihn nach).
        beweis = pfad.with_name(pfad.stem + ".gewinn.txt")
        if beweis.is_file():
            schreibe(ziel / beweis.name, beweis.read_bytes())
    # Die Reihenfolge der Level, ihre Titel und Parzeiten (prueft das Spiel mit --check).
    kampagne = quelle / KAMPAGNE
    if not kampagne.is_file():
        raise AssetFehler(kampagne, 0, "Kampagne fehlt")
    daten = kampagne.read_bytes()
    pruefe_text(kampagne, daten, utf8=True)
    schreibe(ziel / KAMPAGNE, daten)


def pruefe_mit_spiel(spiel, ordner):
    """Laesst das gebaute Spiel die erzeugten Level in ordner pruefen. Mitgelieferte Level muessen
    laden, ihre Beweise gewinnen, und auch eine Warnung (erster Datensatz keine Startmarke, falsche
    Nummer eines Blocks, veralteter Beweis) ist hier ein Fehler. Die Kampagne muss jeden ihrer
    Level finden und jeder muss gewinnbar sein."""
    dateien = leveldateien(ordner) + [ordner / KAMPAGNE]
    if not dateien:
        raise AssetFehler(ordner, 0, "keine erzeugten Level gefunden")
    try:
        # German whatever the machine speaks: the warnings are looked for by their German word.
        befehl = [str(spiel.resolve()), "--language", "de", "--check", *[str(d) for d in dateien]]
        lauf = subprocess.run(befehl, capture_output=True,
                              text=True, encoding="utf-8", errors="replace", timeout=600)
    except (OSError, subprocess.TimeoutExpired) as e:
        raise AssetFehler(spiel, 0, f"--check liess sich nicht ausfuehren ({e})")
    ausgabe = (lauf.stdout + lauf.stderr).strip()
    if lauf.returncode != 0 or "Warnung" in ausgabe:
        raise AssetFehler(dateien[0].parent, 0, f"plimmjagd --check beanstandet die Level:\n{ausgabe}")
