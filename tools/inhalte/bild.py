import struct
import zlib


class Bild:
    """RGB-Bild mit Deckung je Pixel; die Deckung wird zur Maske."""

    def __init__(self, breite, hoehe, farbe=(0, 0, 0), deckend=False):
        self.breite = breite
        self.hoehe = hoehe
        self.rgb = bytearray(bytes(farbe) * (breite * hoehe))
        self.deckt = bytearray([1 if deckend else 0]) * (breite * hoehe)

    def setze(self, x, y, farbe):
        if 0 <= x < self.breite and 0 <= y < self.hoehe:
            i = y * self.breite + x
            self.rgb[3 * i : 3 * i + 3] = bytes(farbe)
            self.deckt[i] = 1

    def hole(self, x, y):
        i = y * self.breite + x
        return tuple(self.rgb[3 * i : 3 * i + 3])

    def rechteck(self, x0, y0, b, h, farbe):
        for y in range(max(0, y0), min(self.hoehe, y0 + h)):
            for x in range(max(0, x0), min(self.breite, x0 + b)):
                self.setze(x, y, farbe)

    def klebe(self, anderes, x0, y0):
        """Legt die deckenden Pixel eines anderen Bildes auf dieses."""
        for y in range(anderes.hoehe):
            for x in range(anderes.breite):
                if anderes.deckt[y * anderes.breite + x]:
                    self.setze(x0 + x, y0 + y, anderes.hole(x, y))

    def gespiegelt(self):
        neu = Bild(self.breite, self.hoehe)
        for y in range(self.hoehe):
            for x in range(self.breite):
                if self.deckt[y * self.breite + x]:
                    neu.setze(self.breite - 1 - x, y, self.hole(x, y))
        return neu


def bmp_bild(bild):
    """Das Bild auf reinem Schwarz: die Spiel-Zeichnung legt es mit XOR ueber die Maske."""
    b = bild.breite
    zeile_laenge = (b * 3 + 3) & ~3
    daten = bytearray()
    fuell = bytes(zeile_laenge - b * 3)
    for y in range(bild.hoehe - 1, -1, -1):
        for x in range(b):
            i = y * b + x
            if bild.deckt[i]:
                r, g, bl = bild.rgb[3 * i : 3 * i + 3]
                daten += bytes((bl, g, r))
            else:
                daten += b"\0\0\0"
        daten += fuell
    return _kopf(bild.breite, bild.hoehe, daten)


def bmp_maske(bild):
    """Schwarz, wo das Bild deckt, sonst weiss (wird mit AND gezeichnet)."""
    b = bild.breite
    zeile_laenge = (b * 3 + 3) & ~3
    daten = bytearray()
    fuell = bytes(zeile_laenge - b * 3)
    for y in range(bild.hoehe - 1, -1, -1):
        for x in range(b):
            daten += b"\0\0\0" if bild.deckt[y * b + x] else b"\xff\xff\xff"
        daten += fuell
    return _kopf(bild.breite, bild.hoehe, daten)


def _kopf(breite, hoehe, daten):
    kopf = struct.pack("<2sIHHI", b"BM", 54 + len(daten), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, breite, hoehe, 1, 24, 0, len(daten), 2835, 2835, 0, 0)
    return kopf + info + bytes(daten)


def bmp_voll(bild):
    """Ganzes Bild ohne Maske (Hintergruende)."""
    b = bild.breite
    zeile_laenge = (b * 3 + 3) & ~3
    fuell = bytes(zeile_laenge - b * 3)
    daten = bytearray()
    rgb = bild.rgb
    for y in range(bild.hoehe - 1, -1, -1):
        zeile = rgb[3 * b * y : 3 * b * (y + 1)]
        bgr = bytearray(len(zeile))
        bgr[0::3] = zeile[2::3]
        bgr[1::3] = zeile[1::3]
        bgr[2::3] = zeile[0::3]
        daten += bgr + fuell
    return _kopf(bild.breite, bild.hoehe, daten)


def lies_bmp(pfad):
    """Liest ein 24-Bit-BMP (nur fuer Vorschauen und Pruefungen)."""
    with open(pfad, "rb") as f:
        d = f.read()
    start = struct.unpack_from("<I", d, 10)[0]
    breite, hoehe = struct.unpack_from("<ii", d, 18)
    zl = (breite * 3 + 3) & ~3
    rgb = bytearray()
    for y in range(hoehe):
        z = start + (hoehe - 1 - y) * zl
        for x in range(breite):
            b, g, r = d[z + 3 * x : z + 3 * x + 3]
            rgb += bytes((r, g, b))
    return breite, hoehe, rgb


def png_bytes(breite, hoehe, rgb):
    """Schlichtes PNG, damit man Vorschauen ohne Zusatzpakete ansehen kann."""
    roh = bytearray()
    for y in range(hoehe):
        roh += b"\0" + rgb[3 * breite * y : 3 * breite * (y + 1)]

    def stueck(art, inhalt):
        return struct.pack(">I", len(inhalt)) + art + inhalt + struct.pack(">I", zlib.crc32(art + inhalt))

    return (b"\x89PNG\r\n\x1a\n" + stueck(b"IHDR", struct.pack(">IIBBBBB", breite, hoehe, 8, 2, 0, 0, 0))
            + stueck(b"IDAT", zlib.compress(bytes(roh), 9)) + stueck(b"IEND", b""))


def png_rgba(bild):
    """PNG mit Alphakanal: durchsichtig, wo das Bild nicht deckt (fuer Programmsymbole)."""
    roh = bytearray()
    for y in range(bild.hoehe):
        roh += b"\0"
        for x in range(bild.breite):
            i = y * bild.breite + x
            roh += bild.rgb[3 * i : 3 * i + 3] + (b"\xff" if bild.deckt[i] else b"\0")

    def stueck(art, inhalt):
        return struct.pack(">I", len(inhalt)) + art + inhalt + struct.pack(">I", zlib.crc32(art + inhalt))

    return (b"\x89PNG\r\n\x1a\n" + stueck(b"IHDR", struct.pack(">IIBBBBB", bild.breite, bild.hoehe, 8, 6, 0, 0, 0))
            + stueck(b"IDAT", zlib.compress(bytes(roh), 9)) + stueck(b"IEND", b""))
