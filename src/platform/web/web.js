// The page's half of Plimmjagd in the browser: files in, frames, labels, cues and boxes out.
// Parameters: ?replay=URL plays a recording headless and writes its trace into #spur;
// ?level=TEXT starts a level given in the link (base64url, plain or deflated);
// &seed=N and &ticks=N are passed on as --seed and --ticks; &summe=1 gives only the traces'
// SHA-256, &bild=1 the last frame as a PNG data URL in #bilddaten, &messen=N the cost of N
// ticks in #messung, &spur=1 with &ticks the trace of the game played in the page.
"use strict";

const parameter = new URLSearchParams(location.search);
const geladenAb = performance.now();
let spiel = 0;         // the running game's handle in the wasm module
let kastenOffen = 0;   // a box is open: keys go to the box, not to the game
let audio = null;
const klaenge = new Map();
let klingt = null;

function zeigeMeldung(text) {
  const m = document.getElementById("meldung");
  m.textContent += text;
}

function fertig() { document.title = "fertig"; }

var Module = {
  print: (t) => console.log(t),
  printErr: (t) => console.warn(t),
  plimmMeldung(aus, fehler) {
    Module.letzteAusgabe = aus;
    if (fehler) zeigeMeldung(fehler);
  },
  plimmBild(zeiger, breite, hoehe) {
    const leinwand = document.getElementById("bild");
    const daten = new Uint8ClampedArray(Module.HEAPU8.buffer, zeiger, breite * hoehe * 4);
    leinwand.getContext("2d").putImageData(new ImageData(daten, breite, hoehe), 0, 0);
    if (Module.ersterFrame === undefined) Module.ersterFrame = performance.now() - geladenAb;
    Module.bilder = (Module.bilder || 0) + 1;
  },
  plimmTexte(texte, musik) {
    const ziel = document.getElementById("beschriftungen");
    ziel.textContent = "";
    for (const zeile of texte.split("\n")) {
      if (!zeile) continue;
      const [name, links, oben, ...text] = zeile.split("\t");
      const s = document.createElement("span");
      s.id = name;
      s.style.left = `calc(${links}px * var(--z))`;
      s.style.top = `calc(${oben}px * var(--z))`;
      s.textContent = text.join("\t");
      ziel.appendChild(s);
    }
    document.getElementById("musikkasten").checked = !!musik;
  },
  plimmKlang(pfad) { spieleKlang(pfad); },
  plimmMusik(stueck, an) { spieleMusik(stueck, an); },
  plimmNachricht(text) { zeigeBox(() => alert(text)); },
  plimmEingabe(titel, frage, vorgabe) { return zeigeBox(() => prompt(`${titel}\n\n${frage}`, vorgabe)); },
  onRuntimeInitialized() { starte().catch((e) => { zeigeMeldung(String(e) + "\n"); fertig(); }); },
};

// --- Boxes: the browser's alert and prompt block the game's handler as the desktop's boxes do.
function zeigeBox(anzeigen) {
  ++kastenOffen;
  lasseAllesLos();
  try { return anzeigen(); } finally { --kastenOffen; }
}

// --- Cues: WAV files from the packed files, a new one cuts the one that plays. ---
function spieleKlang(pfad) {
  if (!audio) return;  // no sound before the first key or click: the browser forbids it
  const los = (puffer) => {
    if (klingt) try { klingt.stop(); } catch (e) {}
    klingt = audio.createBufferSource();
    klingt.buffer = puffer;
    klingt.connect(audio.destination);
    klingt.start();
  };
  if (klaenge.has(pfad)) { const p = klaenge.get(pfad); if (p) los(p); return; }
  let bytes;
  try { bytes = Module.FS.readFile(pfad); } catch (e) { klaenge.set(pfad, null); return; }  // missing: silent
  klaenge.set(pfad, null);
  audio.decodeAudioData(bytes.slice().buffer).then((p) => { klaenge.set(pfad, p); los(p); }, () => {});
}
// --- Music: the piece rendered at build time, looped; it starts once the browser allows sound.
const musik = { element: null, stueck: "", an: false };
function spieleMusik(stueck, an) {
  if (stueck && stueck !== musik.stueck) {
    if (musik.element) musik.element.pause();
    musik.element = new Audio("musik/" + stueck + ".ogg");
    musik.element.loop = true;
    musik.stueck = stueck;
  }
  musik.an = !!an;
  if (!musik.element) return;
  if (musik.an && audio) musik.element.play().catch(() => {});
  else musik.element.pause();
}
function weckeAudio() {
  if (!audio && window.AudioContext) audio = new AudioContext();
  if (audio && audio.state === "suspended") audio.resume();
  if (musik.an && musik.element && musik.element.paused) musik.element.play().catch(() => {});
}

// --- Keys: the same latch as the window's. ---
const tasten = {
  Space: 0x20, ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, Escape: 0x1B, ControlLeft: 0x11,
  ControlRight: 0x11, KeyT: 0x54, Digit1: 0x31, Digit2: 0x32, Digit3: 0x33,
};
const gehalten = new Map();  // key code → VK, while it is down
function lasseAllesLos() {
  gehalten.clear();
  if (spiel) Module._PlimmAllesLoslassen(spiel);
}
document.addEventListener("keydown", (e) => {
  weckeAudio();
  const vk = tasten[e.code];
  if (vk === undefined || kastenOffen || !spiel || e.altKey || e.metaKey) return;
  e.preventDefault();
  if (e.repeat) return;  // held keys repeat; the game sees one press
  gehalten.set(e.code, vk);
  Module._PlimmTaste(spiel, vk, 1);
});
document.addEventListener("keyup", (e) => {
  const vk = gehalten.get(e.code);
  if (vk === undefined) return;
  e.preventDefault();
  gehalten.delete(e.code);
  // Left and right Ctrl are one key: it is up when both are.
  for (const v of gehalten.values()) if (v === vk) return;
  if (spiel) Module._PlimmTaste(spiel, vk, 0);
});
window.addEventListener("blur", lasseAllesLos);

// --- Mouse on the play area (the menu). ---
function bildPunkt(e) {
  const l = document.getElementById("bild");
  const r = l.getBoundingClientRect();
  return [Math.floor((e.clientX - r.left) * l.width / r.width), Math.floor((e.clientY - r.top) * l.height / r.height)];
}
document.getElementById("bild").addEventListener("mousemove", (e) => {
  if (!spiel) return;
  const [x, y] = bildPunkt(e);
  Module._PlimmMaus(spiel, 0, x, y);
});
document.getElementById("bild").addEventListener("mousedown", (e) => {
  weckeAudio();
  if (!spiel) return;
  const [x, y] = bildPunkt(e);
  Module._PlimmMaus(spiel, 1, x, y);
});
document.getElementById("musikkasten").addEventListener("click", (e) => {
  weckeAudio();
  if (!spiel) { e.preventDefault(); return; }
  Module._PlimmMusik(spiel, e.target.checked ? 1 : 0);
});

// --- Zoom: the largest whole factor that fits the window, sharp pixels. ---
function ordne() {
  const f = document.getElementById("formular");
  const z = Math.max(1, Math.floor(Math.min((innerWidth - 16) / 542, (innerHeight - 60) / 645)));
  f.style.setProperty("--z", z);
  f.style.width = `${542 * z}px`;
  f.style.height = `${645 * z}px`;
}
window.addEventListener("resize", ordne);
ordne();

// --- Start ---
function befehl(argumente) {
  return Module.ccall("PlimmBefehl", "number", ["string"], [argumente.join("\n")]);
}

async function sha256(text) {
  const summe = new Uint8Array(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(text)));
  return Array.from(summe, (b) => b.toString(16).padStart(2, "0")).join("");
}

function base64urlBytes(text) {
  const b64 = text.replace(/-/g, "+").replace(/_/g, "/");
  const roh = atob(b64 + "===".slice((b64.length + 3) % 4));
  return Uint8Array.from(roh, (c) => c.charCodeAt(0));
}

// The level of a link: base64url of the text, or of its zlib (deflate) stream.
async function levelAusLink(text) {
  let bytes = base64urlBytes(text);
  if (bytes.length > 2 && bytes[0] === 0x78 && ((bytes[0] << 8) | bytes[1]) % 31 === 0) {
    const strom = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate"));
    bytes = new Uint8Array(await new Response(strom).arrayBuffer());
  }
  return bytes;
}

async function starte() {
  Module.FS.mkdir("/lauf");
  const optionen = [];
  if (parameter.has("seed")) optionen.push("--seed", parameter.get("seed"));

  const aufnahmen = parameter.getAll("replay");
  if (aufnahmen.length) {
    // Recordings, each played headless as fast as it goes; each trace goes into a <pre> of its
    // own, the first one #spur.
    const messung = {};
    for (const [i, aufnahme] of aufnahmen.entries()) {
      const antwort = await fetch(aufnahme);
      if (!antwort.ok) throw new Error(`Aufzeichnung ${aufnahme} lädt nicht: ${antwort.status}`);
      const datei = new URL(aufnahme, location.href).pathname.split("/").pop() || "lauf.txt";
      Module.FS.writeFile("/lauf/" + datei, new Uint8Array(await antwort.arrayBuffer()));
      Module.letzteAusgabe = "";
      const vorher = performance.now();
      const status = befehl(["--headless", "--replay", "/lauf/" + datei, "--trace", "-", ...optionen]);
      messung[datei] = performance.now() - vorher;
      const spur = document.createElement("pre");
      spur.id = i === 0 ? "spur" : `spur-${i}`;
      spur.className = "spur";
      spur.hidden = true;  // megabytes of text: laid out they would cost seconds
      spur.dataset.name = datei;
      spur.dataset.status = status;
      // &summe=1: only the trace's SHA-256; a trace may be tens of megabytes.
      spur.textContent = parameter.has("summe") ? await sha256(Module.letzteAusgabe) : Module.letzteAusgabe;
      document.body.appendChild(spur);
    }
    document.getElementById("messung").textContent = JSON.stringify({ laufMs: messung });
    fertig();
    return;
  }

  if (parameter.has("level")) {
    let bytes;
    try {
      bytes = await levelAusLink(parameter.get("level"));
    } catch (e) {
      zeigeMeldung("Der Level im Link lässt sich nicht lesen: er ist kein gültiges base64url oder deflate.\n");
      fertig();
      return;
    }
    Module.FS.writeFile("/lauf/Link.txt", bytes);
    // The checker's words, as --check gives them, instead of a broken page.
    Module.letzteAusgabe = "";
    if (befehl(["--check", "/lauf/Link.txt"]) !== 0) {
      zeigeMeldung(Module.letzteAusgabe.replaceAll("/lauf/", ""));
      fertig();
      return;
    }
    optionen.push("--level", "/lauf/Link.txt");
  }
  if (parameter.has("ticks")) optionen.push("--ticks", parameter.get("ticks"));
  if (parameter.has("spur")) optionen.push("--trace", "-");  // the played run's trace, at its end

  spiel = Module.ccall("PlimmStarte", "number", ["string"], [optionen.join("\n")]);
  if (!spiel) { fertig(); return; }
  if (parameter.has("messen")) {
    // Ticks of 20 ms with their frames, one after the other: what one tick costs.
    const n = Number(parameter.get("messen")) || 500;
    const vorher = performance.now();
    Module._PlimmMesse(spiel, n);
    const dauer = performance.now() - vorher;
    document.getElementById("messung").textContent = JSON.stringify({
      ersterFrameMs: Module.ersterFrame, takte: n, jeTaktMs: dauer / n });
    fertig();
    return;
  }
  const beginn = performance.now();
  const messung = { takte: 0, summe: 0, hoechstens: 0 };
  const uhr = setInterval(() => {
    const vorher = performance.now();
    const vorbei = Module._PlimmTakt(spiel, vorher - beginn);
    const dauer = performance.now() - vorher;
    messung.takte++; messung.summe += dauer; messung.hoechstens = Math.max(messung.hoechstens, dauer);
    if (vorbei === 1) {
      clearInterval(uhr);
      if (!parameter.has("ticks")) zeigeMeldung("Plimmjagd ist beendet. Neu laden, um weiterzuspielen.\n");
      if (parameter.has("bild")) {
        const b = document.getElementById("bilddaten");
        b.textContent = document.getElementById("bild").toDataURL("image/png");
        b.hidden = false;
      }
      if (parameter.has("spur")) {
        const spur = document.createElement("pre");
        spur.id = "spur";
        spur.hidden = true;
        spur.textContent = Module.letzteAusgabe;
        document.body.appendChild(spur);
      }
      const m = document.getElementById("messung");
      m.textContent = JSON.stringify({ ersterFrameMs: Module.ersterFrame, aufrufe: messung.takte,
        mittelMs: messung.summe / Math.max(1, messung.takte), hoechstensMs: messung.hoechstens });
      fertig();
    }
  }, 5);
}
