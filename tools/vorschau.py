#!/usr/bin/env python3
"""Wandelt ein erzeugtes BMP in ein PNG zum Ansehen.

Aufruf: python3 tools/vorschau.py BILD.bmp AUSGABE.png [ZOOM]
Liegt neben BILD.bmp eine Maske BILD_n.bmp, wird das Sprite auf Karomuster gelegt,
so wie das Spiel es mit AND und XOR ueber den Hintergrund zeichnet.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from inhalte.bild import lies_bmp, png_bytes  # noqa: E402


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    quelle = Path(argv[1])
    zoom = int(argv[3]) if len(argv) == 4 else 1
    b, h, rgb = lies_bmp(quelle)
    maske = quelle.with_name(quelle.stem + "_n.bmp")
    if maske.exists() and not quelle.stem.endswith("_n"):
        mb, mh, mrgb = lies_bmp(maske)
        if (mb, mh) == (b, h):
            for i in range(b * h):
                x, y = i % b, i // b
                karo = 150 if ((x // 4) + (y // 4)) % 2 else 190
                for k in range(3):
                    rgb[3 * i + k] = (karo & mrgb[3 * i + k]) ^ rgb[3 * i + k]
    gross = bytearray()
    for y in range(h * zoom):
        zeile = bytearray()
        for x in range(b):
            i = 3 * ((y // zoom) * b + x)
            zeile += rgb[i : i + 3] * zoom
        gross += zeile
    Path(argv[2]).write_bytes(png_bytes(b * zoom, h * zoom, gross))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
