"""The page in real time (not Chromium's virtual time), driven over the DevTools pipe of
headless Chromium. Usage:
  webmessung.py URL           prints #messung once the page is "fertig" (with &messen=N: the
                              first frame after the start of loading and one tick with its frame;
                              it measures, it does not judge: a busy machine is slower)
  webmessung.py --tasten URL  once the game runs, holds the right arrow for a while (with the
                              keyboard's repeats), lets go and prints #spur (with &spur=1&ticks=N)"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

tasten = sys.argv[1] == "--tasten"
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


def frage(methode, params=None, sitzung=None, frist=60):
    global puffer, naechste
    naechste += 1
    nachricht = {"id": naechste, "method": methode, "params": params or {}}
    if sitzung:
        nachricht["sessionId"] = sitzung
    os.write(befehle_w, json.dumps(nachricht).encode() + b"\0")
    ende = time.monotonic() + frist
    while time.monotonic() < ende:
        while b"\0" in puffer:
            roh, puffer = puffer.split(b"\0", 1)
            antwort = json.loads(roh)
            if antwort.get("id") == naechste:
                if "error" in antwort:
                    raise RuntimeError(antwort["error"])
                return antwort["result"]
        stueck = os.read(antworten_r, 1 << 16)
        if not stueck:
            break
        puffer += stueck
    raise TimeoutError(methode)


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

    if tasten:
        # Once the game draws and runs, a press with the keyboard's repeats, then the release.
        if not warte("typeof spiel !== 'undefined' && spiel !== 0 && !!document.getElementById('lblMB')"):
            sys.exit("das Spiel startet nicht")
        time.sleep(0.4)
        taste = {"code": "ArrowRight", "key": "ArrowRight", "windowsVirtualKeyCode": 39}
        frage("Input.dispatchKeyEvent", {"type": "rawKeyDown", **taste}, sitzung)
        for _ in range(3):
            time.sleep(0.15)
            frage("Input.dispatchKeyEvent", {"type": "rawKeyDown", "autoRepeat": True, **taste}, sitzung)
        time.sleep(0.15)
        frage("Input.dispatchKeyEvent", {"type": "keyUp", **taste}, sitzung)
        print(warte("document.title == 'fertig' && document.getElementById('spur').textContent") or "")
    else:
        print(warte("document.title == 'fertig' ? document.getElementById('messung').textContent : ''")
              or json.dumps({"fehler": "die Seite wurde nicht fertig"}))
finally:
    chrom.kill()
    chrom.wait()
    shutil.rmtree(profil, ignore_errors=True)
