#pragma once
// The page's side of the platform (src/platform/web/web.js answers these): cues through Web
// Audio, the browser's boxes, frames and labels shown in the page, messages for it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../Bitmap.h"
#include "../Plattform.h"

class WebKlang : public Klangspieler {
 public:
  void SpieleWav(const std::filesystem::path& datei) override;
};

// The music: the piece the game opens, played by the page from the Ogg rendered from it at
// build time (musik/NAME.ogg), in a loop while the game lets it play. Opening checks the MIDI
// file as the desktop does, so a missing piece is the same error.
class WebMusik : public Musikgeraet {
 public:
  void Oeffne(const std::filesystem::path& datei) override;
  void Play() override;
  void Stop() override;

 private:
  std::string stueck_;  // "HG3", empty before the first piece
};

// Modal boxes: the browser's alert and prompt. They block the handler that opens them, as
// the desktop's boxes do; unlike there the clock stands still meanwhile and catches up in one
// step afterwards (WebAssembly cannot wait for an HTML dialog without Asyncify, and Asyncify
// does not go together with WebAssembly's exceptions in Debian's Emscripten).
class WebDialoge : public Dialoge {
 public:
  void Nachricht(const std::string& text) override;
  std::optional<std::string> Eingabe(const std::string& titel, const std::string& frage,
                                     const std::string& vorgabe) override;
  void FehlerBox(const std::string& text) override;
};

// The frame in the page's canvas; puffer is kept between frames.
void ZeigeBildInSeite(const Bitmap& bild, std::vector<std::uint32_t>& puffer);
// The labels (one a line: name, left, top, caption by tabs) and the music check box.
void ZeigeTexteInSeite(const std::string& texte, bool musik);
// What a run printed, for the page.
void MeldeSeite(const std::string& aus, const std::string& fehler);
