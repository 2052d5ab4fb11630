"""The page in real time (not Chromium's virtual time), driven over the DevTools pipe of
headless Chromium. Usage:
  webmessung.py URL           prints #messung once the page is "fertig" (with &messen=N: the
                              first frame after the start of loading and one tick with its frame;
                              it measures, it does not judge: a busy machine is slower)
  webmessung.py --tasten URL  once the game runs, holds the right arrow for a while (with the
                              keyboard's repeats), lets go and prints #spur (with &spur=1&ticks=N)
  webmessung.py --karte NAME URL  opens the menu with Escape, clicks "Karte", answers the
                              browser's box with NAME and prints #spur; the box's text goes to
                              standard error
  webmessung.py --beenden URL  opens the menu, clicks "Beenden" and prints #meldung"""
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

tasten = sys.argv[1] == "--tasten"
karte = sys.argv[2] if sys.argv[1] == "--karte" else None
beenden = sys.argv[1] == "--beenden"
url = sys.argv[-1]
befehle_r, befehle_w = os.pipe()
antworten_r, antworten_w = os.pipe()


profil = tempfile.mkdtemp()
# The pipe's ends become descriptors 3 (commands in) and 4 (answers out) of Chromium.
chrom = subprocess.Popen(["bash", "-c", f"exec chromium --headless --no-sandbox --disable-gpu --no-first-run "
                          f"--user-data-dir={profil} --remote-debugging-pipe about:blank "
                          f"3<&{befehle_r} 4>&{antworten_w}"],
                         pass_fds=(befehle_r, antworten_w), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(befehle_r)
os.close(antworten_w)
puffer = b""
naechste = 0
antworten, ereignisse = {}, []


def sende(methode, params=None, sitzung=None):
    global naechste
    naechste += 1
    nachricht = {"id": naechste, "method": methode, "params": params or {}}
    if sitzung:
        nachricht["sessionId"] = sitzung
    os.write(befehle_w, json.dumps(nachricht).encode() + b"\0")
    return naechste


def empfange(fertig, frist=60):
    """Reads Chromium's messages until fertig() holds; answers and events are kept."""
    global puffer
    ende = time.monotonic() + frist
    while not fertig():
        if time.monotonic() > ende:
            raise TimeoutError("Chromium antwortet nicht")
        if not select.select([antworten_r], [], [], 0.5)[0]:
            continue
        stueck = os.read(antworten_r, 1 << 16)
        if not stueck:
            raise EOFError("Chromium ist beendet")
        puffer += stueck
        while b"\0" in puffer:
            roh, puffer = puffer.split(b"\0", 1)
            nachricht = json.loads(roh)
            if "id" in nachricht:
                antworten[nachricht["id"]] = nachricht
            else:
                ereignisse.append(nachricht)


def frage(methode, params=None, sitzung=None, frist=60):
    kennung = sende(methode, params, sitzung)
    empfange(lambda: kennung in antworten, frist)
    antwort = antworten.pop(kennung)
    if "error" in antwort:
        raise RuntimeError(antwort["error"])
    return antwort["result"]


try:
    ziel = frage("Target.createTarget", {"url": url})["targetId"]
    sitzung = frage("Target.attachToTarget", {"targetId": ziel, "flatten": True})["sessionId"]

    def wert(ausdruck):
        return frage("Runtime.evaluate", {"expression": ausdruck, "returnByValue": True}, sitzung)["result"].get("value")

    def warte(ausdruck, frist=120):
        ende = time.monotonic() + frist
        while time.monotonic() < ende:
            w = wert(ausdruck)
            if w:
                return w
            time.sleep(0.05)
        return None

    if karte or beenden:
        if not warte("typeof spiel !== 'undefined' && spiel !== 0 && !!document.getElementById('lblMB')"):
            sys.exit("das Spiel startet nicht")
        frage("Page.enable", {}, sitzung)
        # The menu's buttons ("Karte" at y 225, "Beenden" at 275 of the play area), wherever the
        # page put the play area; the menu is open once the button's pixel changed.
        y = 275 if beenden else 225
        punkt = f"Array.from(document.getElementById('bild').getContext('2d').getImageData(250, {y}, 1, 1).data).join()"
        vorher = wert(punkt)
        esc = {"code": "Escape", "key": "Escape", "windowsVirtualKeyCode": 27}
        # The key latch sees a press let go before the next step.
        frage("Input.dispatchKeyEvent", {"type": "rawKeyDown", **esc}, sitzung)
        frage("Input.dispatchKeyEvent", {"type": "keyUp", **esc}, sitzung)
        if not warte(f"{punkt} !== '{vorher}'", 30):
            sys.exit("das Menü geht nicht auf")
        ort = warte("(() => { const r = document.getElementById('bild').getBoundingClientRect();"
                    f" return [r.left + 250 * r.width / 500, r.top + {y} * r.height / 500]; }})()")
        maus = {"x": ort[0], "y": ort[1], "button": "left", "clickCount": 1}
        sende("Input.dispatchMouseEvent", {"type": "mouseMoved", **maus}, sitzung)
    if beenden:
        frage("Input.dispatchMouseEvent", {"type": "mousePressed", **maus}, sitzung)
        frage("Input.dispatchMouseEvent", {"type": "mouseReleased", **maus}, sitzung)
        print(warte("document.title == 'fertig' && document.getElementById('meldung').textContent", 30) or "")
    elif karte:
        sende("Input.dispatchMouseEvent", {"type": "mousePressed", **maus}, sitzung)
        empfange(lambda: any(e.get("method") == "Page.javascriptDialogOpening" for e in ereignisse), 60)
        box = next(e for e in ereignisse if e.get("method") == "Page.javascriptDialogOpening")["params"]
        print(f"{box['type']}: {box['message']!r} ({box.get('defaultPrompt', '')})", file=sys.stderr)
        frage("Page.handleJavaScriptDialog", {"accept": True, "promptText": karte}, sitzung)
        sende("Input.dispatchMouseEvent", {"type": "mouseReleased", **maus}, sitzung)
        print(warte("document.title == 'fertig' && document.getElementById('spur').textContent") or "")
    elif tasten:
        # Once the game draws and runs, a press with the keyboard's repeats, then the release.
        if not warte("typeof spiel !== 'undefined' && spiel !== 0 && !!document.getElementById('lblMB')"):
            sys.exit("das Spiel startet nicht")
        # A few frames drawn: the game runs.
        if not warte("(Module.bilder || 0) >= 3", 30):
            sys.exit("das Spiel zeichnet nicht")
        taste = {"code": "ArrowRight", "key": "ArrowRight", "windowsVirtualKeyCode": 39}
        frage("Input.dispatchKeyEvent", {"type": "rawKeyDown", **taste}, sitzung)
        # Held for about half a second, with the keyboard's repeats: the hold is what is tested.
        for _ in range(3):
            time.sleep(0.15)
            frage("Input.dispatchKeyEvent", {"type": "rawKeyDown", "autoRepeat": True, **taste}, sitzung)
        time.sleep(0.15)
        frage("Input.dispatchKeyEvent", {"type": "keyUp", **taste}, sitzung)
        # After the first key the page may sound: the game's piece, rendered at build time, plays.
        musik = warte("musik.an && musik.element && musik.element.readyState >= 1 ? "
                      "musik.stueck + ' ' + musik.element.duration.toFixed(1) : ''", 30)
        print(f"Musik: {musik or 'keine'}", file=sys.stderr)
        print(warte("document.title == 'fertig' && document.getElementById('spur').textContent") or "")
    else:
        print(warte("document.title == 'fertig' ? document.getElementById('messung').textContent : ''")
              or json.dumps({"fehler": "die Seite wurde nicht fertig"}))
finally:
    chrom.kill()
    chrom.wait()
    shutil.rmtree(profil, ignore_errors=True)
