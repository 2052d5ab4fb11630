"""The web page against the desktop program, in headless Chromium: every recording's trace, the
first frame pixel for pixel, levels opened from a link (deflated and plain) and a broken one,
and the page's size. Usage: webseite.py PLIMMJAGD QUELLORDNER SEITENORDNER"""
import base64
import gzip
import hashlib
import html
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request
import zlib

exe, quelle, seite = sys.argv[1:4]
ordner = os.path.dirname(os.path.abspath(exe))
tmp = tempfile.mkdtemp()
fehler = []


def falsch(text):
    fehler.append(text)
    print("FEHLER:", text)


def desktop(*argumente):
    r = subprocess.run([exe, *argumente], capture_output=True, timeout=120)
    return r.returncode, r.stdout, r.stderr.decode(errors="replace")


# --- The page served from a folder of links: the page's files and the recordings. ---
wurzel = os.path.join(tmp, "wurzel")
os.makedirs(os.path.join(wurzel, "laeufe"))
for name in os.listdir(seite):
    if name == "laeufe":
        continue
    os.symlink(os.path.join(os.path.abspath(seite), name), os.path.join(wurzel, name))
laeufe = sorted(os.path.join(quelle, "tests/replays", n) for n in os.listdir(os.path.join(quelle, "tests/replays"))
                if n.endswith(".txt"))
laeufe += sorted(os.path.join(quelle, "assets/levels", n) for n in os.listdir(os.path.join(quelle, "assets/levels"))
                 if n.endswith(".gewinn.txt"))
for lauf in laeufe:
    os.symlink(os.path.abspath(lauf), os.path.join(wurzel, "laeufe", os.path.basename(lauf)))

with socket.socket() as s:
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
server = subprocess.Popen([sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1", "--directory", wurzel],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
basis = f"http://127.0.0.1:{port}/"
frist = time.monotonic() + 30
while True:
    try:
        urllib.request.urlopen(basis + "index.html", timeout=2).read()
        break
    except OSError:
        if time.monotonic() > frist:
            server.kill()
            sys.exit("FEHLER: der Server der Seite antwortet nicht")
        time.sleep(0.1)


def seite_laden(abfrage):
    """The page's DOM once it has set its title to "fertig" (virtual time runs until then)."""
    profil = tempfile.mkdtemp(dir=tmp)
    r = subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                        f"--user-data-dir={profil}", "--virtual-time-budget=600000", "--dump-dom", basis + abfrage],
                       capture_output=True, timeout=300)
    dom = r.stdout.decode()
    if "<title>fertig</title>" not in dom:
        falsch(f"die Seite ?{abfrage[:80]} wird nicht fertig: {r.stderr.decode(errors='replace')[-500:]}")
    return dom


def pre(dom, kennung):
    m = re.search(r'<pre id="' + kennung + r'"[^>]*>(.*?)</pre>', dom, re.S)
    return html.unescape(m.group(1)) if m else None


def png_punkte(daten):
    """Width, height and the RGB bytes of an 8-bit RGB or RGBA PNG, any filters."""
    if daten[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("kein PNG")
    q, roh, w, h, farbe = 8, b"", 0, 0, 0
    while q < len(daten):
        n, art = struct.unpack(">I", daten[q:q + 4])[0], daten[q + 4:q + 8]
        inhalt = daten[q + 8:q + 8 + n]
        if art == b"IHDR":
            w, h, tiefe, farbe = struct.unpack(">IIBB", inhalt[:10])
            if tiefe != 8 or farbe not in (2, 6) or inhalt[12] != 0:
                raise ValueError("nur 8-Bit-RGB(A) ohne Interlace")
        elif art == b"IDAT":
            roh += inhalt
        q += 12 + n
    bpp = 3 if farbe == 2 else 4
    zeile = w * bpp
    roh = zlib.decompress(roh)
    aus, vorige = bytearray(), bytearray(zeile)
    for y in range(h):
        filt, z = roh[y * (zeile + 1)], bytearray(roh[y * (zeile + 1) + 1:(y + 1) * (zeile + 1)])
        for i in range(zeile):
            a = z[i - bpp] if i >= bpp else 0
            b = vorige[i]
            c = vorige[i - bpp] if i >= bpp else 0
            if filt == 1:
                z[i] = (z[i] + a) & 255
            elif filt == 2:
                z[i] = (z[i] + b) & 255
            elif filt == 3:
                z[i] = (z[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                z[i] = (z[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        vorige = z
        aus += z if bpp == 3 else bytes(v for k, v in enumerate(z) if k % 4 != 3)
    return w, h, bytes(aus)


def vergleiche_bild(dom, desktop_png, was):
    daten = pre(dom, "bilddaten")
    if not daten or not daten.startswith("data:image/png;base64,"):
        falsch(f"{was}: die Seite gibt kein Bild")
        return
    wb, hb, web = png_punkte(base64.b64decode(daten.split(",", 1)[1]))
    wd, hd, dat = png_punkte(open(desktop_png, "rb").read())
    if (wb, hb) != (wd, hd):
        falsch(f"{was}: das Bild der Seite ist {wb}×{hb}, das des Desktops {wd}×{hd}")
        return
    anders = [i // 3 for i in range(0, len(web), 3) if web[i:i + 3] != dat[i:i + 3]]
    if anders:
        x, y = anders[0] % wb, anders[0] // wb
        falsch(f"{was}: {len(anders)} Bildpunkte anders, der erste bei ({x}, {y}): "
               f"Seite {tuple(web[3 * anders[0]:3 * anders[0] + 3])}, Desktop {tuple(dat[3 * anders[0]:3 * anders[0] + 3])}")
    else:
        print(f"{was}: {wb}×{hb} Bildpunkte gleich")


try:
    # 1. Every recording and every proof: the same trace as --headless --trace, byte for byte.
    abfrage = "?seed=1&summe=1" + "".join(f"&replay=laeufe/{os.path.basename(l)}" for l in laeufe)
    beginn = time.monotonic()
    dom = seite_laden(abfrage)
    print(f"{len(laeufe)} Läufe in der Seite: {time.monotonic() - beginn:.1f} s")
    for i, lauf in enumerate(laeufe):
        name = os.path.basename(lauf)
        status, spur, err = desktop("--headless", "--replay", lauf, "--seed", "1", "--trace", "-")
        if status != 0:
            falsch(f"{name}: der Desktop endet mit {status}: {err}")
            continue
        m = re.search(r'<pre id="' + ("spur" if i == 0 else f"spur-{i}") + r'"[^>]*data-name="([^"]*)"'
                      r'[^>]*data-status="(\d+)"[^>]*>([0-9a-f]*)</pre>', dom)
        if not m or m.group(1) != name:
            falsch(f"{name}: keine Spur in der Seite")
            continue
        if m.group(3) == hashlib.sha256(spur).hexdigest() and m.group(2) == "0":
            print(f"{name}: Spur gleich ({len(spur.splitlines())} Takte)")
            continue
        # Different: the whole trace of this one, to name the first line that differs.
        ganz = pre(seite_laden(f"?seed=1&replay=laeufe/{name}"), "spur") or ""
        zeilen_web, zeilen_dt = ganz.split("\n"), spur.decode().split("\n")
        k = next((j for j, (a, b) in enumerate(zip(zeilen_web, zeilen_dt)) if a != b),
                 min(len(zeilen_web), len(zeilen_dt)))
        falsch(f"{name}: Spur anders ab Zeile {k + 1} (Status {m.group(2)}):\n  Seite:   "
               f"{(zeilen_web[k] if k < len(zeilen_web) else '<Ende>')[:300]}\n  Desktop: "
               f"{(zeilen_dt[k] if k < len(zeilen_dt) else '<Ende>')[:300]}")

    # 2. The first frame of the game as the player sees it, against --screenshot.
    erstes = os.path.join(tmp, "erstes.png")
    status, _, err = desktop("--headless", "--ticks", "1", "--seed", "1", "--screenshot", erstes)
    if status != 0:
        falsch(f"Desktop-Bildschirmfoto: {err}")
    else:
        vergleiche_bild(seite_laden("?seed=1&ticks=1&bild=1"), erstes, "erstes Bild")

    # The keyboard of the page reaches the game: right arrow held (with repeats), then let go.
    r = subprocess.run([sys.executable, os.path.join(quelle, "tests/hilfe/webmessung.py"), "--tasten",
                        basis + "?seed=1&ticks=150&spur=1"], capture_output=True, text=True, timeout=300)
    try:
        schritte = [json.loads(z)["DeltaX"] for z in r.stdout.splitlines() if z.startswith("{")]
    except (ValueError, KeyError):
        schritte = []
    gelaufen = [i for i, d in enumerate(schritte) if i > 0 and d > 0]
    musik = re.search(r"Musik: (HG[1-6]) ([0-9.]+)", r.stderr)
    if not musik or float(musik.group(2)) < 10:
        falsch(f"Musik: kein Stück spielt nach der ersten Taste: {r.stderr.strip()[-300:]}")
    else:
        print(f"Musik: {musik.group(1)}, {musik.group(2)} s")
    if len(schritte) != 150:
        falsch(f"Tasten: {len(schritte)} Takte in der Spur statt 150: {r.stderr.strip()[-300:]}")
    elif len(gelaufen) < 5 or any(d != 0 for d in schritte[1:gelaufen[0]]) or any(d != 0 for d in schritte[-20:]):
        falsch(f"Tasten: die Figur läuft nicht mit der Taste (DeltaX je Takt: {schritte})")
    else:
        print(f"Tasten: Pfeil rechts gehalten, die Figur läuft {len(gelaufen)} Takte und bleibt dann stehen")

    # The menu's "Karte" asks in the browser's box; the level named there starts.
    def bloecke(zeile):
        return sorted((o["X"], o["Y"]) for o in json.loads(zeile)["ObjektListe"] if o["Klasse"] == "THinderniss")

    r = subprocess.run([sys.executable, os.path.join(quelle, "tests/hilfe/webmessung.py"), "--karte", "Map2.txt",
                        basis + "?seed=1&ticks=200&spur=1"], capture_output=True, text=True, timeout=300)
    zeilen_karte = [z for z in r.stdout.splitlines() if z.startswith("{")]
    _, map2, _ = desktop("--headless", "--level", os.path.join(ordner, "Map2.txt"), "--ticks", "1", "--seed", "1",
                         "--trace", "-")
    if "Gib den Namen der Map ein" not in r.stderr or not zeilen_karte:
        falsch(f"Karte: keine Box oder keine Spur: {r.stderr.strip()[-300:]}")
    elif bloecke(zeilen_karte[-1]) != bloecke(map2.decode().splitlines()[0]):
        falsch("Karte: nach der Antwort Map2.txt läuft ein anderer Level")
    elif bloecke(zeilen_karte[0]) == bloecke(zeilen_karte[-1]):
        falsch("Karte: der Level davor war schon Map2")
    else:
        print("Karte: die Box fragt, die Antwort Map2.txt startet Map2")

    # The menu's "Beenden" ends the game; the page says so instead of freezing.
    r = subprocess.run([sys.executable, os.path.join(quelle, "tests/hilfe/webmessung.py"), "--beenden",
                        basis + "?seed=1"], capture_output=True, text=True, timeout=300)
    if "beendet" not in r.stdout:
        falsch(f"Beenden: die Seite sagt nichts: {r.stdout.strip()!r} {r.stderr.strip()[-300:]}")
    else:
        print(f"Beenden: {r.stdout.strip()}")

    # 3. Levels by link: deflated and plain base64url start the level; a broken one shows the
    # checker's message.
    level = open(os.path.join(ordner, "Map2.txt"), "rb").read()
    level_png = os.path.join(tmp, "map2.png")
    desktop("--headless", "--level", os.path.join(ordner, "Map2.txt"), "--ticks", "1", "--seed", "1",
            "--screenshot", level_png)
    for art, daten in (("deflate", zlib.compress(level, 9)), ("ungepackt", level)):
        link = base64.urlsafe_b64encode(daten).decode().rstrip("=")
        vergleiche_bild(seite_laden(f"?seed=1&ticks=1&bild=1&level={link}"), level_png, f"Map2 als Link ({art})")
        if art == "deflate":
            print(f"Link mit Map2 ({len(level)} Bytes Level): {len(link)} Zeichen")
    zeilen = level.decode("latin-1").split("\n")
    felder = zeilen[1].split(",")
    felder[1] = "x"
    zeilen[1] = ",".join(felder)
    kaputt = "\n".join(zeilen).encode("latin-1")
    kaputt_ordner = os.path.join(tmp, "kaputt")
    os.makedirs(kaputt_ordner)
    with open(os.path.join(kaputt_ordner, "Link.txt"), "wb") as f:
        f.write(kaputt)
    _, aus, _ = desktop("--check", os.path.join(kaputt_ordner, "Link.txt"))
    erwartet = aus.decode().replace(kaputt_ordner + "/", "").strip()
    link = base64.urlsafe_b64encode(zlib.compress(kaputt)).decode().rstrip("=")
    dom = seite_laden(f"?level={link}")
    meldung = (pre(dom, "meldung") or "").strip()
    if not erwartet or meldung != erwartet:
        falsch(f"kaputter Level: die Seite sagt {meldung!r}, --check sagt {erwartet!r}")
    elif "<canvas" not in dom:
        falsch("kaputter Level: die Seite ist kaputt")
    else:
        print(f"kaputter Level: die Seite sagt {meldung!r}")
    dom = seite_laden("?level=%%%")
    if "base64url" not in (pre(dom, "meldung") or ""):
        falsch("ein unlesbarer Link wird nicht gemeldet")

    # 4. What the browser loads, packed as a server would send it.
    gepackt = sum(len(gzip.compress(open(os.path.join(seite, n), "rb").read(), 9))
                  for n in ("index.html", "web.js", "web.css", "plimmjagd.js", "plimmjagd.wasm", "plimmjagd.data",
                            *(os.path.join("musik", m) for m in os.listdir(os.path.join(seite, "musik")))))
    print(f"Seite: {gepackt / 1e6:.2f} MB mit gzip")
    if gepackt > 4_000_000:
        falsch(f"die Seite wiegt gepackt {gepackt / 1e6:.2f} MB, mehr als 4 MB")

    # 5. What it costs in real time, reported, not judged: the machine may be busy.
    r = subprocess.run([sys.executable, os.path.join(quelle, "tests/hilfe/webmessung.py"),
                        basis + "?seed=1&messen=1000"], capture_output=True, text=True, timeout=300)
    print("Messung (erstes Bild ab Seitenaufruf, ein Takt mit Bild):", r.stdout.strip() or r.stderr.strip()[-300:])
finally:
    server.kill()
    server.wait()
    shutil.rmtree(tmp, ignore_errors=True)

if fehler:
    sys.exit(1)
print("Seite: alle Spuren, Bilder und Links wie auf dem Desktop")
