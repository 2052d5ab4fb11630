#pragma once
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/Fortschritt.h"

class QAbstractButton;
class QGridLayout;
class QKeyEvent;

// One level as the chooser shows it.
struct Levelkarte {
  std::filesystem::path pfad;
  std::string titel;
  std::int32_t parzeit = 0;  // seconds; 0 for levels outside the campaign
  bool offen = true;
  std::optional<std::int64_t> bestzeit;
  Medaille medaille = Medaille::Keine;
};

// The campaign's levels in order: the first is open, each after a won one opens; alleOffen opens
// every one. Best time and medal from the progress.
struct Kampagnenlevel {
  std::string datei, titel;
  std::int32_t parzeit = 0;
};
std::vector<Levelkarte> Kampagnenkarten(const std::vector<Kampagnenlevel>& kampagne,
                                        const std::filesystem::path& ordner, const Fortschritt& f, bool alleOffen);
// Level files of the player's own folders (no proofs, no campaign file), by name.
std::vector<Levelkarte> EigeneKarten(const std::vector<std::filesystem::path>& ordner, const Fortschritt& f);

// The medal's name in the window's language.
QString Medaillentext(Medaille m);

// A level's start as the game's frame draws it, at the level's first frame; a black picture
// when the level does not start.
QImage Vorschaubild(const std::filesystem::path& level, const std::filesystem::path& exeOrdner);

// The level chooser: a grid of the campaign's levels (picture, title, best time, medal, locked
// or open), then "Eigene Level". Arrows, Tab, Enter and Space, the mouse, and the pad's keys
// (PadTaste: Left/Right move, Up/Down a row, Space chooses, Escape or Ctrl closes).
class Levelwahl : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(Levelwahl)

 public:
  Levelwahl(std::vector<Levelkarte> kampagne, std::vector<Levelkarte> eigene, const std::filesystem::path& exeOrdner,
            QWidget* eltern = nullptr, Sprache sprache = Sprache::Deutsch);
  // The level chosen; nothing when the chooser was closed without one.
  const std::optional<std::filesystem::path>& Gewaehlt() const { return gewaehlt_; }
  void PadTaste(int vk, bool unten);
  // The buttons in order (for tests): campaign first, own levels after.
  const std::vector<QAbstractButton*>& Knoepfe() const { return knoepfe_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Fuege(QGridLayout* gitter, const Levelkarte& k, int nr, const std::filesystem::path& exeOrdner);
  void Bewege(int schritt);

  std::vector<QAbstractButton*> knoepfe_;
  std::optional<std::filesystem::path> gewaehlt_;
  Sprache sprache_;
};
