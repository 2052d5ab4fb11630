#include "Sitzung.h"

#include <chrono>
#include <exception>
#include <filesystem>

#include "../../level/Pruefsumme.h"
#include "../uMain.h"
#include "Png.h"

namespace {

namespace fs = std::filesystem;

// Why a file cannot be written at that path, or nothing: checked before the run, so a run never
// ends with its output lost.
std::optional<std::string> Unschreibbar(const std::string& pfad) {
  std::error_code ec;
  if (pfad.empty()) return "der Name ist leer";
  if (fs::is_directory(pfad, ec)) return "das ist ein Ordner";
  fs::path ordner = fs::path(pfad).parent_path();
  if (ordner.empty()) ordner = ".";
  if (!fs::is_directory(ordner, ec)) return "den Ordner \"" + ordner.string() + "\" gibt es nicht";
  return std::nullopt;
}

// Written beside the target and renamed at the end: the target is whole or untouched.
std::string Teil(const std::string& pfad) { return pfad + ".teil"; }

bool Uebernimm(const std::string& pfad) {
  std::error_code ec;
  fs::rename(Teil(pfad), pfad, ec);
  if (ec) fs::remove(Teil(pfad), ec);
  return !ec;
}

}  // namespace

// Installed once in place of the game's boxes: they pass through the recording while one runs.
class Sitzung::Boxen : public Dialoge {
 public:
  Boxen(const Sitzung& s, Dialoge* innen) : s_(s), innen(innen) {}
  void Nachricht(const std::string& text) override { Ziel().Nachricht(text); }
  std::optional<std::string> Eingabe(const std::string& titel, const std::string& frage,
                                     const std::string& vorgabe) override {
    return Ziel().Eingabe(titel, frage, vorgabe);
  }
  void FehlerBox(const std::string& text) override { Ziel().FehlerBox(text); }

 private:
  Dialoge& Ziel() const { return s_.aufnahme_ ? static_cast<Dialoge&>(*s_.aufnahme_) : *innen; }

  const Sitzung& s_;

 public:
  Dialoge* const innen;
};

Sitzung::Sitzung(const Optionen& o, std::ostream& meldungen, std::ostream& ausgabe)
    : o_(o), meldungen_(meldungen), ausgabe_(ausgabe) {
  if (o_.wiedergabe) {
    try {
      wiedergabe_ = LeseWiedergabedatei(*o_.wiedergabe);
      if (!o_.saat && wiedergabe_->saat) o_.saat = wiedergabe_->saat;
    } catch (const Fehler& e) {
      meldungen_ << "plimmjagd: " << e.what() << "\n";
      bereit_ = false;
      return;
    }
  }
  // Better now than after the run has been played: the files are written at the end.
  const std::pair<const std::optional<std::string>*, const char*> ausgaben[] = {
      {&o_.aufnahme, "Aufzeichnung"}, {&o_.bildschirmfoto, "Bildschirmfoto"}, {&o_.spur, "Spurdatei"}};
  for (const auto& [pfad, was] : ausgaben) {
    if (!*pfad || **pfad == "-") continue;
    if (const auto grund = Unschreibbar(**pfad)) {
      meldungen_ << "plimmjagd: " << was << " \"" << **pfad << "\" kann nicht geschrieben werden: " << *grund << ".\n";
      bereit_ = false;
      return;
    }
  }
  if (o_.spur) {
    if (*o_.spur == "-") {
      spur_ = &ausgabe_;
    } else {
      spurdatei_.open(Teil(*o_.spur), std::ios::binary);
      if (!spurdatei_) {
        meldungen_ << "plimmjagd: Spurdatei \"" << *o_.spur << "\" kann nicht geschrieben werden.\n";
        bereit_ = false;
        return;
      }
      spur_ = &spurdatei_;
    }
  }
}

Sitzung::~Sitzung() = default;

void Sitzung::Verbinde(TForm1& form) {
  form_ = &form;
  Plattform& p = form.P;

  if (!o_.saat && o_.aufnahme) {
    // One seed for the whole recorded run, kept in the file, so its replay draws the same cues.
    o_.saat = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  // A recording started from the menu brings its own seed; without one the platform's counts.
  p.saat = [this, innen = std::move(p.saat)] { return o_.saat ? *o_.saat : innen(); };
  if (o_.level) {
    // Level start joins the name to the executable's folder; an absolute path stays itself.
    std::error_code ec;
    const auto absolut = std::filesystem::absolute(*o_.level, ec);
    form.S.MapDatei = ec ? *o_.level : absolut.string();
  } else if (wiedergabe_ && wiedergabe_->level) {
    // The recording names its level.
    form.S.MapDatei = LevelDerAufzeichnung(*wiedergabe_, p.exeOrdner);
  }
  if (wiedergabe_) {
    kopfLevel_ = wiedergabe_->level;
    kopfSumme_ = wiedergabe_->levelPruefsumme;
  }
  if (!p.schliessen) p.schliessen = [this] { geschlossen_ = true; };

  if (wiedergabe_ || o_.aufnahme) {
    // Error boxes of timer handlers go through the platform's boxes, where replay and recording sit.
    p.uhr.BeiFehler = [&p](const std::exception& e) { p.dialoge->FehlerBox(e.what()); };
  }
  if (wiedergabe_) {
    Abspielhaken haken;
    haken.BeiMaus = [this](bool klick, int x, int y) { Maus(klick, x, y); };
    haken.BeiAbbruchFrage = [this] { return ende_ || geschlossen_; };
    haken.BeiWarten = p.echtesWarten;
    haken.BeiMusik = [this](bool an) {
      form_->chMusikChecked = an;
      try {
        form_->chMusikClick();
      } catch (const std::exception& e) {
        form_->P.dialoge->FehlerBox(e.what());
      }
    };
    haken.BeiKarte = [this](const std::string& datei) { Karte(datei); };
    abspieler_ = std::make_unique<Abspieler>(std::move(*wiedergabe_), p, meldungen_, std::move(haken));
    wiedergabe_.reset();
    p.dialoge = abspieler_.get();
    form.Beobachte(*abspieler_);
  }
  // The window may start a recording at any time: its boxes are ready from the start.
  boxen_ = std::make_unique<Boxen>(*this, p.dialoge);
  p.dialoge = boxen_.get();
  if (o_.aufnahme) NimmAuf();
  if (spur_) {
    spurschreiber_ = std::make_unique<Spurschreiber>(form, *spur_);
    form.Beobachte(*spurschreiber_);
  }
  form.Beobachte(*this);
}

void Sitzung::BeiTaktEnde() {
  ++ticks_;
  if (BeiJedemTakt) BeiJedemTakt();
  if (o_.ticks && ticks_ >= *o_.ticks) Ende();
}

void Sitzung::NimmAuf() {
  aufnahme_ = std::make_unique<Aufnahme>(form_->P, boxen_->innen);
  aufnahme_->saat = o_.saat;
  form_->Beobachte(*aufnahme_);
}

bool Sitzung::StarteAufnahme(const std::string& datei, const std::function<void()>& levelNeu) {
  if (aufnahme_ || abspieler_ || !form_) return false;
  if (!std::ofstream(datei, std::ios::binary | std::ios::app)) {
    meldungen_ << "plimmjagd: Aufzeichnung \"" << datei << "\" kann nicht geschrieben werden.\n";
    return false;
  }
  o_.aufnahme = datei;
  // The run is replayed from a level start: a fresh seed for it, kept in the file.
  saatVorAufnahme_ = o_.saat;
  o_.saat = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  NimmAuf();
  if (levelNeu) levelNeu();
  MerkeLevel();
  aufnahme_->Beginne();
  // Keys held since before the recording are held in it from its start.
  for (int vk = 0; vk < 256; ++vk)
    if (form_->P.tastatur.IstUnten(vk)) aufnahme_->Taste(vk, true);
  return true;
}

bool Sitzung::BeendeAufnahme() {
  if (!aufnahme_) return false;
  const bool ok = SchreibeAufnahme();
  if (saatVorAufnahme_) o_.saat = *saatVorAufnahme_;
  saatVorAufnahme_.reset();
  form_->Vergiss(*aufnahme_);
  aufnahme_.reset();
  return ok;
}

void Sitzung::MerkeLevel() {
  level_ = form_->S.MapDatei;
  levelSumme_ = PruefsummeDerLeveldatei(level_, form_->P.exeOrdner);
}

bool Sitzung::SchreibeAufnahme() {
  Wiedergabe w = aufnahme_->Ergebnis();
  if (levelSumme_) {
    // A level in the game's folder is named by its name alone, so the recording travels.
    const fs::path pfad(level_);
    std::error_code ec;
    const bool imSpielordner = pfad.is_absolute() && fs::equivalent(pfad.parent_path(), form_->P.exeOrdner, ec);
    w.level = imSpielordner ? pfad.filename().string() : level_;
    w.levelPruefsumme = levelSumme_;
  }
  const std::string text = SchreibeWiedergabe(w, {"Level: " + level_});
  std::ofstream datei(Teil(*o_.aufnahme), std::ios::binary);
  datei << text;
  datei.close();
  if (datei && Uebernimm(*o_.aufnahme)) return true;
  meldungen_ << "plimmjagd: Aufzeichnung \"" << *o_.aufnahme << "\" kann nicht geschrieben werden.\n";
  return false;
}

void Sitzung::Maus(bool klick, int x, int y) {
  // As in the window: a handler's error ends that handler and is shown in a box.
  try {
    if (klick)
      form_->Image1MouseDown(x, y);
    else
      form_->Image1MouseMove(x, y);
  } catch (const std::exception& e) {
    form_->P.dialoge->FehlerBox(e.what());
  }
}

void Sitzung::Karte(const std::string& datei) {
  // As the window's menu bar does it: a failed level start is shown in a box.
  try {
    form_->LadeKarte(datei);
  } catch (const std::exception& e) {
    form_->P.dialoge->FehlerBox(e.what());
  }
}

void Sitzung::Gestartet() {
  if (form_) MerkeLevel();
  if (form_ && kopfLevel_ && kopfSumme_ && levelSumme_ != kopfSumme_)
    meldungen_ << "plimmjagd: Die Aufzeichnung \"" << *o_.wiedergabe << "\" wurde auf dem Level \"" << *kopfLevel_
               << "\" aufgenommen (Prüfsumme " << *kopfSumme_ << "), abgespielt wird sie auf \"" << level_ << "\" ("
               << (levelSumme_ ? "Prüfsumme " + *levelSumme_ : std::string("nicht lesbar"))
               << "); der Lauf kann anders ausgehen.\n";
  if (abspieler_) abspieler_->Beginne();
  if (aufnahme_) aufnahme_->Beginne();
}

void Sitzung::Ende() {
  if (ende_) return;
  ende_ = true;
  if (form_ && form_->P.schliessen) form_->P.schliessen();
}

std::int64_t Sitzung::Schrittweite(std::int64_t echt) {
  if (!abspieler_) return ende_ ? 0 : echt;
  const std::int64_t ms = abspieler_->NaechsterSchritt();
  if (ms <= 0) {
    Ende();
    return 0;
  }
  return echt >= ms ? ms : 0;
}

void Sitzung::BeiSchritt(std::int64_t ms) {
  if (abspieler_) abspieler_->BeiSchritt(ms);
}

bool Sitzung::Vorbei() const { return ende_ || geschlossen_ || (abspieler_ && abspieler_->Zuende()); }

bool Sitzung::Schritt() {
  if (Vorbei() || !form_) return false;
  if (abspieler_) {
    abspieler_->Schritt();
  } else if (!form_->timer_run.Enabled()) {
    // No input will ever come: the menu would wait for Escape for ever.
    ende_ = true;
  } else {
    form_->P.uhr.Schritt(10);
  }
  return !Vorbei();
}

void Sitzung::Verwirf() {
  if (!spurdatei_.is_open()) return;
  spurdatei_.close();
  std::error_code ec;
  fs::remove(Teil(*o_.spur), ec);
}

void Sitzung::Schliesse() {
  geschlossen_ = true;
  // The recorder stays alive: a box it passed on may still be open on the stack.
  if (aufnahme_ && !aufnahmeGeschrieben_) aufnahmeGeschrieben_ = SchreibeAufnahme();
}

int Sitzung::Beende(int status) {
  auto fehlschlag = [&](const std::string& text) {
    meldungen_ << "plimmjagd: " << text << "\n";
    if (status == 0) status = 1;
  };
  if (abspieler_ && !abspieler_->Abweichung().empty()) fehlschlag(abspieler_->Abweichung());
  const bool aufnahmeOk = aufnahmeGeschrieben_ ? *aufnahmeGeschrieben_ : !aufnahme_ || SchreibeAufnahme();
  if (!aufnahmeOk && status == 0) status = 1;
  if (o_.bildschirmfoto && form_) {
    try {
      SchreibePng(Teil(*o_.bildschirmfoto), form_->Image1);
      if (!Uebernimm(*o_.bildschirmfoto))
        fehlschlag("Bildschirmfoto \"" + *o_.bildschirmfoto + "\" kann nicht geschrieben werden.");
    } catch (const Fehler& e) {
      fehlschlag(e.what());
    }
  }
  if (spur_) {
    spur_->flush();
    if (!*spur_) fehlschlag("Spur \"" + *o_.spur + "\" konnte nicht vollständig geschrieben werden.");
    if (spurdatei_.is_open()) {
      spurdatei_.close();
      if (!Uebernimm(*o_.spur)) fehlschlag("Spur \"" + *o_.spur + "\" kann nicht geschrieben werden.");
    }
  }
  meldungen_.flush();
  return status;
}
