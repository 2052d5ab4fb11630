#!/usr/bin/env python3
"""Erzeugt die Inhalte des Spiels aus den Quellen in assets/:
Bilder (BMP mit Maske), Klaenge (WAV), Musik (MIDI) und die Level-Dateien.

Aufruf: python3 tools/erzeuge_inhalte.py ZIELORDNER
        python3 tools/erzeuge_inhalte.py --pruefe-level PLIMMJAGD ZIELORDNER
          (die erzeugten Level mit dem gebauten Spiel pruefen: plimmjagd --check)

Die Ausgabe haengt nur von den Quellen ab (kein Datum, Zufall nur mit festem Startwert),
zwei Laeufe liefern also dieselben Bytes.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # der Quellbaum bleibt beim Bauen sauber
sys.path.insert(0, str(Path(__file__).resolve().parent))

from inhalte.fehler import AssetFehler  # noqa: E402
from inhalte import erzeugung  # noqa: E402
from inhalte.level import pruefe_mit_spiel  # noqa: E402

ASSETS = Path(__file__).resolve().parent.parent / "assets"


def main(argv):
    if len(argv) == 4 and argv[1] == "--pruefe-level":
        try:
            pruefe_mit_spiel(Path(argv[2]), Path(argv[3]))
        except AssetFehler as e:
            print(f"Fehler in den Spielinhalten: {e}", file=sys.stderr)
            return 1
        return 0
    if len(argv) != 2 or argv[1] in ("-h", "--help"):
        print("Aufruf: python3 tools/erzeuge_inhalte.py ZIELORDNER\n"
              "       python3 tools/erzeuge_inhalte.py --pruefe-level PLIMMJAGD ZIELORDNER", file=sys.stderr)
        return 2
    ziel = Path(argv[1])
    try:
        erzeugung.erzeuge_alles(ASSETS, ziel)
    except AssetFehler as e:
        print(f"Fehler in den Spielinhalten: {e}", file=sys.stderr)
        return 1
    except OSError as e:
        print(f"Fehler beim Schreiben nach {ziel}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
