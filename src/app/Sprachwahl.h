#pragma once
#include <QTranslator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Sprache.h"

// The window's language: --language, else the choice kept from Ansicht → Sprache ("de", "en"),
// else the system's.
Sprache WaehleSprache(std::optional<Sprache> befehlszeile, const std::string& gemerkt, Sprache system);

// The window's words in language s: English from the game's own translation, German for Qt's
// dialogs (file dialog, Ja/Nein, Speichern/Verwerfen) from Qt's qtbase_de.qm. Installed into the
// running application for as long as the object lives.
class Uebersetzungen {
 public:
  explicit Uebersetzungen(Sprache s);
  ~Uebersetzungen();
  Uebersetzungen(const Uebersetzungen&) = delete;
  Uebersetzungen& operator=(const Uebersetzungen&) = delete;

 private:
  std::vector<std::unique_ptr<QTranslator>> geladen_;
};
