#include "Sitzung.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <new>
#include <string_view>
#include <utility>

#include "../../level/Pruefsumme.h"
#include "../uMain.h"
#include "Png.h"

namespace {

namespace fs = std::filesystem;

// A character device (/dev/null, /dev/full) is written in place; every other output goes into a
// temporary file beside its target (Ausgabedatei) and is renamed at the end, so the target is
// whole or untouched.
bool Direkt(const std::string& pfad) {
  std::error_code ec;
  return fs::is_character_file(pfad, ec);
}

// Why a file cannot be written at that path, or nothing: checked before the run, so a run never
// ends with its output lost.
std::optional<std::string> Unschreibbar(const std::string& pfad, Sprache sp) {
  std::error_code ec;
  if (pfad.empty()) return Text(sp, "der Name ist leer");
  if (fs::is_directory(pfad, ec)) return Text(sp, "das ist ein Ordner");
  if (fs::exists(pfad, ec) && !fs::is_regular_file(pfad, ec) && !Direkt(pfad))
    return Text(sp, "das ist keine gewöhnliche Datei");
  fs::path ordner = fs::path(pfad).parent_path();
  if (ordner.empty()) ordner = ".";
  if (!fs::is_directory(ordner, ec)) return Text(sp, "den Ordner \"%1\" gibt es nicht", {ordner.string()});
  return std::nullopt;
}

// "ART "NAME" kann nicht geschrieben werden: GRUND." (without a reason, it ends at "werden.").
std::string NichtGeschrieben(Sprache sp, const char* art, const std::string& pfad, const std::string& grund = {}) {
  return grund.empty() ? Text(sp, "%1 \"%2\" kann nicht geschrieben werden.", {Text(sp, art), pfad})
                       : Text(sp, "%1 \"%2\" kann nicht geschrieben werden: %3.", {Text(sp, art), pfad, grund});
}

// The file as it will be read back: two outputs or an output and an input with one of these
// are one file.
std::string Aufgeloest(const std::string& pfad) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(fs::absolute(pfad, ec), ec);
  return ec ? pfad : p.string();
}

}  // namespace

std::optional<std::string> DoppelteAusgabe(const Optionen& o, Sprache sp) {
  const std::pair<const std::optional<std::string>*, const char*> dateien[] = {
      {&o.aufnahme, "Aufzeichnung"},
      {&o.bildschirmfoto, "Bildschirmfoto"},
      {&o.spur, "Spurdatei"},
      {&o.wiedergabe, "abgespielte Aufzeichnung"},
      {&o.level, "Level"}};
  constexpr std::size_t kAusgaben = 3;  // the first ones; the rest are read
  for (std::size_t i = 0; i < kAusgaben; ++i) {
    const auto& [pfad, was] = dateien[i];
    if (!*pfad || **pfad == "-" || Direkt(**pfad)) continue;
    for (std::size_t k = 0; k < std::size(dateien); ++k) {
      const auto& [anderer, wasAnderes] = dateien[k];
      if (k == i || !*anderer || **anderer == "-" || (k < i && k < kAusgaben)) continue;
      if (Aufgeloest(**pfad) == Aufgeloest(**anderer)) {
        // German nouns keep their capital inside the sentence, English ones do not.
        std::string zweites = Text(sp, wasAnderes);
        if (sp == Sprache::Englisch && !zweites.empty() && zweites[0] >= 'A' && zweites[0] <= 'Z')
          zweites[0] += 'a' - 'A';
        return Text(sp, "%1 \"%2\" und %3 \"%4\" sind dieselbe Datei; jede Ausgabe braucht eine eigene.",
                    {Text(sp, was), **pfad, zweites, **anderer});
      }
    }
  }
  // An output named like another's temporary file would be replaced by it, or replace it.
  for (std::size_t i = 0; i < kAusgaben; ++i) {
    for (std::size_t k = 0; k < kAusgaben; ++k) {
      const auto& [pfad, was] = dateien[i];
      const auto& [anderer, wasAnderes] = dateien[k];
      if (k == i || !*pfad || !*anderer || **pfad == "-" || **anderer == "-" || Direkt(**anderer)) continue;
      if (Aufgeloest(**pfad) != Aufgeloest(**anderer) + ".teil") continue;
      std::string zweites = Text(sp, wasAnderes);
      if (sp == Sprache::Englisch && !zweites.empty() && zweites[0] >= 'A' && zweites[0] <= 'Z') zweites[0] += 'a' - 'A';
      return Text(sp, "%1 \"%2\" ist die vorläufige Datei von %3 \"%4\"; jede Ausgabe braucht einen eigenen Namen.",
                  {Text(sp, was), **pfad, zweites, **anderer});
    }
  }
  return std::nullopt;
}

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

Sitzung::Sitzung(const Optionen& o, std::ostream& meldungen, std::ostream& ausgabe, Sprache sprache)
    : o_(o), meldungen_(meldungen), ausgabe_(ausgabe), sprache_(sprache) {
  if (o_.wiedergabe) {
    try {
      wiedergabe_ = LeseWiedergabedatei(*o_.wiedergabe, sprache_);
      if (!o_.saat && wiedergabe_->saat) o_.saat = wiedergabe_->saat;
    } catch (const Fehler& e) {
      meldungen_ << "plimmjagd: " << e.what() << "\n";
      bereit_ = false;
      return;
    }
  }
  // Better now than after the run has been played: every output is created where it goes.
  const std::pair<const std::optional<std::string>*, const char*> ausgaben[] = {
      {&o_.aufnahme, "Aufzeichnung"}, {&o_.bildschirmfoto, "Bildschirmfoto"}, {&o_.spur, "Spurdatei"}};
  for (const auto& [pfad, was] : ausgaben) {
    if (!*pfad || **pfad == "-") continue;
    std::unique_ptr<Ausgabedatei> datei = Lege(**pfad, was);
    if (!datei) {
      bereit_ = false;
      Verwirf();
      return;
    }
    (pfad == &o_.aufnahme ? aufnahmedatei_ : pfad == &o_.spur ? spurdatei_ : fotodatei_) = std::move(datei);
  }
  if (o_.spur) spur_ = *o_.spur == "-" ? &ausgabe_ : &spurdatei_->Strom();
}

Sitzung::~Sitzung() {
  // A run that ended without Beende (a failed start) leaves nothing half written behind.
  Verwirf();
}

std::unique_ptr<Ausgabedatei> Sitzung::Lege(const std::string& pfad, const char* was) {
  if (const auto grund = Unschreibbar(pfad, sprache_)) {
    meldungen_ << "plimmjagd: " << NichtGeschrieben(sprache_, was, pfad, *grund) << "\n";
    return nullptr;
  }
  try {
    // A second run onto the same output is refused at once: it would end with one of them lost.
    return std::make_unique<Ausgabedatei>(pfad, sprache_, 0, was);
  } catch (const Fehler& e) {
    meldungen_ << "plimmjagd: " << e.what() << "\n";
    return nullptr;
  }
}

bool Sitzung::Uebernimm(std::unique_ptr<Ausgabedatei>& datei) {
  if (!datei) return false;
  try {
    datei->Uebernimm();
    datei.reset();
    return true;
  } catch (const Fehler& e) {
    datei.reset();
    meldungen_ << "plimmjagd: " << e.what() << "\n";
    return false;
  }
}

void Sitzung::Verbinde(TForm1& form) {
  form_ = &form;
  Plattform& p = form.P;
  // The window's language may be its kept setting; it holds until the program ends.
  sprache_ = p.sprache;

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
    // The recording names its level; it is looked for at the first level start, where a refusal
    // is that start's error.
    form.S.MapDatei = *wiedergabe_->level;
    form.ersterLevelAusDatei = true;
    kopfOffen_ = true;
  }
  if (wiedergabe_) {
    kopfZeile_ = wiedergabe_->levelZeile;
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
    form.LevelAusDatei = [this](const std::string& name) { return LevelAusDatei(name); };
    abspieler_ = std::make_unique<Abspieler>(std::move(*wiedergabe_), p, meldungen_, std::move(haken));
    abspieler_->weltsumme = [&form] { return WeltPruefsumme(form); };
    abspieler_->weltgroesse = [&form] {
      return static_cast<std::int64_t>(form.S.ObjektListe.size() + form.S.GegnerListe.size());
    };
    abspieler_->bildpunkte = [&p] { return p.bilder.DekodiertePunkte(); };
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
  aufnahme_->weltsumme = [this] { return WeltPruefsumme(*form_); };
  form_->Beobachte(*aufnahme_);
}

bool Sitzung::StarteAufnahme(const std::string& datei, const std::function<void()>& levelNeu) {
  if (aufnahme_ || abspieler_ || !form_) return false;
  aufnahmedatei_ = Lege(datei, "Aufzeichnung");
  if (!aufnahmedatei_) return false;
  o_.aufnahme = datei;
  teilFest_ = 0;
  sicherungFehlt_ = false;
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
  SichereAufnahme();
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

std::string Sitzung::AufnahmeText(std::size_t* fest) const {
  Wiedergabe w = aufnahme_->Ergebnis();
  if (levelSumme_) {
    // A level in the game's folder is named by its name alone, so the recording travels.
    const fs::path pfad(level_);
    std::error_code ec;
    const bool imSpielordner = pfad.is_absolute() && fs::equivalent(pfad.parent_path(), form_->P.exeOrdner, ec);
    w.level = imSpielordner ? pfad.filename().string() : level_;
    w.levelPruefsumme = levelSumme_;
  }
  return SchreibeWiedergabe(w, {"Level: " + level_}, fest);
}

void Sitzung::SichereAufnahme() {
  if (!aufnahme_ || !aufnahmedatei_ || aufnahmedatei_->Direkt()) return;
  gesichert_ = form_->P.uhr.Jetzt();
  std::size_t fest = 0;
  const std::string text = AufnahmeText(&fest);
  // The last key line has grown since: it goes, and what came after it is appended. Cut there, the
  // file is a whole recording up to now. Written through the descriptor the file was created
  // with, never opened again by its name.
  try {
    aufnahmedatei_->Kuerze(teilFest_);
    aufnahmedatei_->Schreibe(std::string_view(text).substr(teilFest_));
    teilFest_ = fest;
  } catch (const Fehler&) {
    if (!sicherungFehlt_) {
      sicherungFehlt_ = true;
      meldungen_ << "plimmjagd: "
                 << Text(sprache_, "Aufzeichnung \"%1\" kann nicht laufend gesichert werden (\"%2\").",
                         {*o_.aufnahme, aufnahmedatei_->Neu().string()})
                 << "\n";
    }
  }
}

void Sitzung::BeiUhrschritt(std::int64_t) {
  // Game time: a second of it is a second of play; in a box the clock stands and nothing is new.
  if (aufnahme_ && form_->P.uhr.Jetzt() - gesichert_ >= 1000) SichereAufnahme();
}

bool Sitzung::SchreibeAufnahme() {
  const std::string text = AufnahmeText(nullptr);
  teilFest_ = 0;
  if (!aufnahmedatei_) {
    meldungen_ << "plimmjagd: " << NichtGeschrieben(sprache_, "Aufzeichnung", *o_.aufnahme) << "\n";
    return false;
  }
  try {
    aufnahmedatei_->Kuerze(0);
    aufnahmedatei_->Schreibe(text);
  } catch (const Fehler& e) {
    aufnahmedatei_.reset();
    meldungen_ << "plimmjagd: " << e.what() << "\n";
    return false;
  }
  return Uebernimm(aufnahmedatei_);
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
  inKarte_ = true;
  try {
    form_->LadeKarte(datei, true);
  } catch (const std::bad_alloc&) {
    throw;  // no box: the run ends (Hauptprogramm says why)
  } catch (const std::exception& e) {
    form_->P.dialoge->FehlerBox(e.what());
  }
  inKarte_ = false;
}

void Sitzung::AlsBeweis() {
  beweis_ = true;
  if (!wiedergabe_) return;
  for (const Ereignis& e : wiedergabe_->ereignisse)
    if (e.art == Ereignis::Art::Karte) {
      wechsel_ = Levelwechsel{e.zeile, true};
      return;
    }
}

std::string Sitzung::LevelAusDatei(const std::string& name) {
  const fs::path aufzeichnung = o_.wiedergabe.value_or(std::string());
  if (std::exchange(kopfOffen_, false)) {
    Wiedergabe kopf;
    kopf.name = aufzeichnung.string();
    kopf.level = name;
    kopf.levelZeile = kopfZeile_;
    return LevelDerAufzeichnung(kopf, form_->P.exeOrdner, false, sprache_);
  }
  if (beweis_) {
    if (!wechsel_) wechsel_ = Levelwechsel{abspieler_->Zeile(), inKarte_};
    throw Fehler(abspieler_->Verweigere(
        Text(sprache_, "ein Beweis bleibt in seinem Level; hier würde er einen anderen laden, er endet hier.")));
  }
  try {
    const fs::path& spiel = form_->P.exeOrdner;
    const std::string pfad = LevelAusAufzeichnung(name, spiel, aufzeichnung, false, sprache_);
    // A name without its ending means NAME.txt, as the map box takes it, unless NAME is a level.
    std::error_code ec;
    if (pfad == name && !fs::path(name).has_extension() && !fs::is_regular_file(spiel / name, ec))
      return LevelAusAufzeichnung(name + ".txt", spiel, aufzeichnung, false, sprache_);
    return pfad;
  } catch (const Fehler& e) {
    throw Fehler(abspieler_->Verweigere(e.what()));
  }
}

void Sitzung::Gestartet() {
  if (form_) MerkeLevel();
  if (form_ && kopfLevel_ && kopfSumme_ && levelSumme_ != kopfSumme_) {
    meldungen_ << "plimmjagd: "
               << Text(sprache_,
                       "Die Aufzeichnung \"%1\" wurde auf dem Level \"%2\" aufgenommen (Prüfsumme %3), abgespielt "
                       "wird sie auf \"%4\" (%5); der Lauf kann anders ausgehen.",
                       {*o_.wiedergabe, *kopfLevel_, *kopfSumme_, level_,
                        levelSumme_ ? Text(sprache_, "Prüfsumme %1", {*levelSumme_}) : Text(sprache_, "nicht lesbar")})
               << "\n";
  }
  if (abspieler_) abspieler_->Beginne();
  if (aufnahme_) {
    aufnahme_->Beginne();
    SichereAufnahme();
  }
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
  // The trace's file stays as an object until the end: its writer may still hold the stream, whose
  // writes now go nowhere.
  if (spurdatei_) spurdatei_->Verwirf();
  aufnahmedatei_.reset();
  fotodatei_.reset();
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
  if (o_.bildschirmfoto && form_ && fotodatei_) {
    try {
      const std::vector<unsigned char> png = KodierePng(form_->Image1);
      fotodatei_->Schreibe(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
      if (!Uebernimm(fotodatei_)) fehlschlag(NichtGeschrieben(sprache_, "Bildschirmfoto", *o_.bildschirmfoto));
    } catch (const Fehler& e) {
      fotodatei_.reset();
      fehlschlag(e.what());
    }
  }
  if (spur_) {
    spur_->flush();
    const bool ganz = static_cast<bool>(*spur_);
    // A trace cut mid-line never gets its name.
    if (!ganz) {
      if (spurdatei_) spurdatei_->Verwirf();
      fehlschlag(Text(sprache_, "%1 \"%2\" konnte nicht vollständig geschrieben werden.",
                      {Text(sprache_, "Spurdatei"), *o_.spur}));
    } else if (spurdatei_) {
      try {
        spurdatei_->Uebernimm();
      } catch (const Fehler& e) {
        fehlschlag(e.what());
      }
    }
  }
  Verwirf();
  meldungen_.flush();
  return status;
}
