# Pixel readers for the shell tests: the 24-bit BMPs the content pipeline writes, and the
# screen captures they compare against them.
import struct


def bmp(pfad):
    """Width, height and a pixel function (x, y) -> (r, g, b) of an uncompressed 24-bit BMP."""
    b = open(pfad, "rb").read()
    start, w, h = struct.unpack("<I", b[10:14])[0], *struct.unpack("<ii", b[18:26])
    zeile = ((w * 3 + 3) // 4) * 4

    def punkt(x, y):
        q = start + zeile * (h - 1 - y) + 3 * x
        return (b[q + 2], b[q + 1], b[q])

    return w, h, punkt


def png(pfad):
    """Width, height and a pixel function of an 8-bit RGB PNG without interlace (the game's
    screenshots; filter 0 rows)."""
    import zlib
    b = open(pfad, "rb").read()
    if b[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{pfad}: kein PNG")
    q, daten, w, h = 8, b"", 0, 0
    while q < len(b):
        n = struct.unpack(">I", b[q:q + 4])[0]
        art, inhalt = b[q + 4:q + 8], b[q + 8:q + 8 + n]
        if art == b"IHDR":
            w, h, tiefe, farbe = struct.unpack(">IIBB", inhalt[:10])
            if (tiefe, farbe) != (8, 2):
                raise ValueError(f"{pfad}: nur 8-Bit-RGB wird gelesen")
        elif art == b"IDAT":
            daten += inhalt
        q += 12 + n
    roh = zlib.decompress(daten)
    zeile = 1 + 3 * w
    if any(roh[y * zeile] != 0 for y in range(h)):
        raise ValueError(f"{pfad}: Zeilenfilter werden nicht gelesen")

    def punkt(x, y):
        i = y * zeile + 1 + 3 * x
        return (roh[i], roh[i + 1], roh[i + 2])

    return w, h, punkt


def xwd(pfad):
    """Width, height and a pixel function of an xwd capture (24-bit depth, 32 bits a pixel)."""
    d = open(pfad, "rb").read()
    kopf = struct.unpack(">25I", d[:100])
    (kopflaenge, _, _, tiefe, breite, hoehe, _, reihenfolge, _, _, _, bpp, zeile) = kopf[:13]
    rot, gruen, blau = kopf[14:17]
    farben = kopf[19]
    if bpp not in (24, 32) or tiefe != 24:
        raise ValueError(f"{pfad}: unerwartetes XWD ({tiefe} Bit Tiefe, {bpp} Bit je Punkt)")
    daten = d[kopflaenge + 12 * farben:]
    n = bpp // 8

    def teil(v, m):
        return (v & m) >> ((m & -m).bit_length() - 1)

    def punkt(x, y):
        q = y * zeile + n * x
        v = int.from_bytes(daten[q:q + n], "little" if reihenfolge == 0 else "big")
        return (teil(v, rot), teil(v, gruen), teil(v, blau))

    return breite, hoehe, punkt


def schreibe_png(pfad, breite, hoehe, punkt):
    """Writes the pixels as an 8-bit RGB PNG."""
    import zlib
    roh = bytearray()
    for y in range(hoehe):
        roh.append(0)
        for x in range(breite):
            roh.extend(punkt(x, y))

    def stueck(art, inhalt):
        return struct.pack(">I", len(inhalt)) + art + inhalt + struct.pack(">I", zlib.crc32(art + inhalt))

    with open(pfad, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(stueck(b"IHDR", struct.pack(">IIBBBBB", breite, hoehe, 8, 2, 0, 0, 0)))
        f.write(stueck(b"IDAT", zlib.compress(bytes(roh), 9)))
        f.write(stueck(b"IEND", b""))
