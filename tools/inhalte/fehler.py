class AssetFehler(Exception):
    """Fehler in einer Quelldatei; nennt Datei und Zeile, damit man ihn ohne Suchen findet."""

    def __init__(self, datei, zeile, text):
        self.datei = datei
        self.zeile = zeile
        self.text = text
        ort = f"{datei}, Zeile {zeile}" if zeile else str(datei)
        super().__init__(f"{ort}: {text}")


def lies_zeilen(pfad):
    """Liest eine Quelldatei als (Zeilennummer, Text) ohne Kommentare und Leerzeilen."""
    try:
        with open(pfad, encoding="utf-8") as f:
            roh = f.read().split("\n")
    except OSError as e:
        raise AssetFehler(pfad, 0, f"Datei nicht lesbar ({e.strerror})")
    zeilen = []
    for nr, text in enumerate(roh, start=1):
        text = text.rstrip("\r")
        # Kommentar: '#' am Zeilenanfang oder nach einem Leerzeichen
        if text.lstrip().startswith("#"):
            text = ""
        elif " #" in text:
            text = text[: text.index(" #")]
        text = text.rstrip()
        if text.strip():
            zeilen.append((nr, text))
    return zeilen


def als_zahl(pfad, nr, text, was):
    try:
        return int(text)
    except ValueError:
        raise AssetFehler(pfad, nr, f"{was}: ganze Zahl erwartet, gefunden '{text}'")


def als_farbe(pfad, nr, text):
    teile = text.split(",")
    if len(teile) != 3:
        raise AssetFehler(pfad, nr, f"Farbe als R,G,B erwartet, gefunden '{text}'")
    werte = tuple(als_zahl(pfad, nr, t.strip(), "Farbanteil") for t in teile)
    if any(w < 0 or w > 255 for w in werte):
        raise AssetFehler(pfad, nr, f"Farbanteile muessen zwischen 0 und 255 liegen: '{text}'")
    return werte
