#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "editor/Editor.h"
#include "platform/Sprache.h"

class Fenster;

// The editor's test runs in a game window of this process: each run has its own platform, form
// and world, and Escape closes its window at once. The window speaks sprache, as the editor does.
class Fensterspiel : public Testspiel {
 public:
  explicit Fensterspiel(std::filesystem::path exeOrdner, Sprache sprache = Sprache::Deutsch);
  ~Fensterspiel() override;

  bool Starte(const std::string& level, const std::string& aufnahme, std::function<void()> fertig) override;
  // The window of the run that plays now, or nullptr.
  ::Fenster* LaufendesFenster() const;

 private:
  struct Lauf;
  std::filesystem::path exeOrdner_;
  Sprache sprache_;
  // The last run stays until the next one starts or the editor goes: its window may close from
  // inside one of its own handlers, which must unwind first.
  std::unique_ptr<Lauf> lauf_;
};
