/*
 * Passes sounds, music, message boxes, frames and labels on to functions the page provides on
 * Module. Text crosses as a pointer into WebAssembly memory and is decoded before the page's
 * function gets it, while a frame crosses as a bare pointer with its size. The calls are
 * synchronous, so a temporary string need only live until the call returns.
 */
#include "WebPlattform.h"

#include <emscripten.h>

#include <cstdlib>

#include "../Fehler.h"

namespace {

// clang-format off
EM_JS(void, SeiteMeldung, (const char* aus, const char* fehler), {
  Module.plimmMeldung(UTF8ToString(aus), UTF8ToString(fehler));
});
EM_JS(void, SeiteBild, (const std::uint32_t* rgba, int breite, int hoehe), {
  Module.plimmBild(rgba, breite, hoehe);
});
EM_JS(void, SeiteTexte, (const char* texte, int musik), {
  Module.plimmTexte(UTF8ToString(texte), musik);
});
EM_JS(void, SeiteKlang, (const char* pfad), {
  Module.plimmKlang(UTF8ToString(pfad));
});
EM_JS(void, SeiteMusik, (const char* stueck, int an), {
  Module.plimmMusik(UTF8ToString(stueck), an);
});
// The browser's own boxes: they block the handler as a modal box blocks it on the desktop.
EM_JS(void, SeiteNachricht, (const char* text), {
  Module.plimmNachricht(UTF8ToString(text));
});
// The text entered, or 0 when cancelled; the caller frees it.
EM_JS(char*, SeiteEingabe, (const char* titel, const char* frage, const char* vorgabe), {
  var text = Module.plimmEingabe(UTF8ToString(titel), UTF8ToString(frage), UTF8ToString(vorgabe));
  if (text === null) return 0;
  var n = lengthBytesUTF8(text) + 1;
  var p = _malloc(n);
  stringToUTF8(text, p, n);
  return p;
});
// clang-format on

}  // namespace

void WebKlang::SpieleWav(const std::filesystem::path& datei) { SeiteKlang(datei.c_str()); }

void WebMusik::Oeffne(const std::filesystem::path& datei) {
  std::error_code ec;
  // With ec, a file system error counts as no file and ends in Fehler, not in a filesystem_error.
  // The check comes before stueck_ changes, so a failed opening keeps the piece before.
  if (!std::filesystem::is_regular_file(datei, ec))
    throw Fehler("Musikstück kann nicht geöffnet werden: " + datei.string());
  stueck_ = datei.stem().string();
  // The same call as in Stop: the new piece is named with an at 0 until Play sends 1.
  SeiteMusik(stueck_.c_str(), 0);
}

void WebMusik::Play() { SeiteMusik(stueck_.c_str(), 1); }

void WebMusik::Stop() { SeiteMusik(stueck_.c_str(), 0); }

void WebDialoge::Nachricht(const std::string& text) { SeiteNachricht(text.c_str()); }

std::optional<std::string> WebDialoge::Eingabe(const std::string& titel, const std::string& frage,
                                               const std::string& vorgabe) {
  char* t = SeiteEingabe(titel.c_str(), frage.c_str(), vorgabe.c_str());
  // Null means cancelled; an empty answer is a pointer to a lone zero byte and returns an empty
  // string.
  if (!t) return std::nullopt;
  std::string text(t);
  std::free(t);
  return text;
}

void WebDialoge::FehlerBox(const std::string& text) { SeiteNachricht(("Fehler: " + text).c_str()); }

void ZeigeBildInSeite(const Bitmap& bild, std::vector<std::uint32_t>& puffer) {
  // 0x00RRGGBB to the canvas's bytes R, G, B, A: one word a pixel (wasm is little-endian).
  puffer.resize(bild.Pixels.size());
  for (std::size_t i = 0; i < bild.Pixels.size(); ++i) {
    const std::uint32_t px = bild.Pixels[i];
    // 0x00112233 becomes 0xFF332211, in memory the bytes 11 22 33 FF; the source's top byte is
    // dropped and alpha is set to full.
    puffer[i] = 0xFF000000u | ((px & 0xFFu) << 16) | (px & 0xFF00u) | ((px >> 16) & 0xFFu);
  }
  SeiteBild(puffer.data(), bild.Width, bild.Height);
}

void ZeigeTexteInSeite(const std::string& texte, bool musik) { SeiteTexte(texte.c_str(), musik ? 1 : 0); }

void MeldeSeite(const std::string& aus, const std::string& fehler) { SeiteMeldung(aus.c_str(), fehler.c_str()); }
