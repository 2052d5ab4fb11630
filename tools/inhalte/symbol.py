"""Das Programmsymbol: die Spielfigur auf quadratischem, durchsichtigem Grund."""

from .bild import Bild

# Die Groessen, die Desktops unter share/icons/hicolor/ suchen.
GROESSEN = (16, 32, 48, 64, 128, 256)


def _umriss(bild):
    """Kleinstes Rechteck um die deckenden Pixel: (x0, y0, breite, hoehe)."""
    xs = [i % bild.breite for i, d in enumerate(bild.deckt) if d]
    ys = [i // bild.breite for i, d in enumerate(bild.deckt) if d]
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def symbol(figur, groesse):
    """Die Figur mit naechstem Nachbarn so gross wie moeglich, mittig mit etwas Rand.
    Passt ein ganzzahliges Vielfaches gut, nimmt es das: dann bleiben alle Pixel gleich gross.
    Unter 48 Pixeln waere die ganze schmale Figur nur ein Strich: dort zeigt es Kopf und Schultern."""
    x0, y0, b, h = _umriss(figur)
    if groesse < 48:
        h = min(h, b)
    platz = groesse - 2 * max(1, groesse // 32)
    mass = platz / max(b, h)
    if mass >= 1 and int(mass) / mass >= 0.75:
        mass = int(mass)
    zb, zh = max(1, round(b * mass)), max(1, round(h * mass))
    links, oben = (groesse - zb) // 2, (groesse - zh) // 2
    neu = Bild(groesse, groesse)
    for y in range(zh):
        qy = y0 + min(h - 1, int((y + 0.5) * h / zh))
        for x in range(zb):
            qx = x0 + min(b - 1, int((x + 0.5) * b / zb))
            if figur.deckt[qy * figur.breite + qx]:
                neu.setze(links + x, oben + y, figur.hole(qx, qy))
    return neu
