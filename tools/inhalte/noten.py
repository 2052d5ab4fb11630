"""Notennamen wie C4, F#3, Bb5 in MIDI-Nummern."""

from .fehler import AssetFehler

_STUFEN = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "H": 11, "B": 11}


def notennummer(pfad, nr, text):
    """C4 = 60. 'H' und 'B' sind beide h; erniedrigt wird mit 'b' nach dem Buchstaben."""
    if len(text) < 2 or text[0].upper() not in _STUFEN:
        raise AssetFehler(pfad, nr, f"Note erwartet (z. B. C4, F#3, Eb5), gefunden '{text}'")
    stufe = _STUFEN[text[0].upper()]
    rest = text[1:]
    while rest and rest[0] in "#b":
        stufe += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        oktave = int(rest)
    except ValueError:
        raise AssetFehler(pfad, nr, f"Oktave fehlt oder ist keine Zahl in '{text}'")
    n = 12 * (oktave + 1) + stufe
    if not 0 <= n <= 127:
        raise AssetFehler(pfad, nr, f"Note '{text}' liegt ausserhalb des MIDI-Bereichs")
    return n


def frequenz(n):
    return 440.0 * 2 ** ((n - 69) / 12)
