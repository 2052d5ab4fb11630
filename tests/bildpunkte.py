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
