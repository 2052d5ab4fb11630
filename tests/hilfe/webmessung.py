"""What the page costs in real time (not Chromium's virtual time): the first frame after the
start of loading and one tick with its frame. Headless Chromium is driven over its DevTools
pipe. Prints one JSON line; it measures, it does not judge (a busy machine is slower).
Usage: webmessung.py URL"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

url = sys.argv[1]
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
    ende = time.monotonic() + 120
    messung = ""
    while time.monotonic() < ende:
        r = frage("Runtime.evaluate", {"expression": "document.title == 'fertig' ? "
                                       "document.getElementById('messung').textContent : ''",
                                       "returnByValue": True}, sitzung)
        messung = r["result"].get("value") or ""
        if messung:
            break
        time.sleep(0.2)
    print(messung or json.dumps({"fehler": "die Seite wurde nicht fertig"}))
finally:
    chrom.kill()
    chrom.wait()
    shutil.rmtree(profil, ignore_errors=True)
