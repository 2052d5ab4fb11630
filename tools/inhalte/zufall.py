class Zufall:
    """Eigener kleiner Zufallsgenerator (xorshift32), damit die Ausgabe nicht von der
    Python-Version abhaengt: gleicher Startwert, gleiche Bilder und Klaenge."""

    def __init__(self, startwert):
        self.zustand = (startwert * 2654435761 + 12345) & 0xFFFFFFFF or 1

    def zahl(self):
        x = self.zustand
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.zustand = x
        return x

    def bis(self, n):
        """Ganze Zahl von 0 bis n - 1."""
        return self.zahl() % n

    def bruch(self):
        """Kommazahl von 0 bis unter 1."""
        return self.zahl() / 4294967296.0
