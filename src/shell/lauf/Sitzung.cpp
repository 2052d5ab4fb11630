#include "Sitzung.h"

#include <chrono>
#include <exception>
#include <filesystem>

#include "../uMain.h"
#include "Png.h"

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
  if (o_.aufnahme) {
    // Better now than after the run has been played: the file is written at the end.
    std::ofstream probe(*o_.aufnahme, std::ios::binary | std::ios::app);
    if (!probe) {
      meldungen_ << "plimmjagd: Aufzeichnung \"" << *o_.aufnahme << "\" kann nicht geschrieben werden.\n";
      bereit_ = false;
      return;
    }
  }
  if (o_.spur) {
    if (*o_.spur == "-") {
      spur_ = &ausgabe_;
    } else {
      spurdatei_.open(*o_.spur, std::ios::binary);
      if (!spurdatei_) {
        meldungen_ << "plimmjagd: Spurdatei \"" << *o_.spur << "\" kann nicht geschrieben werden.\n";
        bereit_ = false;
        return;
      }
      spur_ = &spurdatei_;
    }
  }
}

void Sitzung::Verbinde(TForm1& form) {
  form_ = &form;
  Plattform& p = form.P;

  if (o_.saat) {
    const std::uint64_t saat = *o_.saat;
    p.saat = [saat] { return saat; };
  } else if (o_.aufnahme) {
    // One seed for the whole recorded run, kept in the file, so its replay draws the same cues.
    const auto saat = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    o_.saat = saat;
    p.saat = [saat] { return saat; };
  }
  if (o_.level) {
    // Level start joins the name to the executable's folder; an absolute path stays itself.
    std::error_code ec;
    const auto absolut = std::filesystem::absolute(*o_.level, ec);
    form.S.MapDatei = ec ? *o_.level : absolut.string();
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
    abspieler_ = std::make_unique<Abspieler>(std::move(*wiedergabe_), p, meldungen_, std::move(haken));
    wiedergabe_.reset();
    p.dialoge = abspieler_.get();
    p.BeiSchlafende = [this] { abspieler_->NachSchlaf(); };
  }
  if (o_.aufnahme) NimmAuf();
  if (spur_) {
    klaenge_ = std::make_unique<KlangMitschnitt>(p.klang);
    p.klang = klaenge_.get();
  }
  if (spur_ || o_.ticks || nachJedemTick) {
    form.BeiTaktBeginn = [this] { TaktBeginn(); };
    form.BeiTaktEnde = [this] { TaktEnde(); };
  }
}

void Sitzung::TaktBeginn() {
  taktZeit_ = form_->P.uhr.Jetzt();
  if (klaenge_) {
    klaenge_->namen.clear();
    klaenge_->mitschreiben = true;
  }
}

void Sitzung::TaktEnde() {
  if (klaenge_) klaenge_->mitschreiben = false;
  ++ticks_;
  if (spur_)
    *spur_ << Spurzeile(*form_, ticks_, taktZeit_, klaenge_ ? klaenge_->namen : std::vector<std::string>{}) << '\n';
  if (nachJedemTick) nachJedemTick();
  if (o_.ticks && ticks_ >= *o_.ticks) Ende();
}

void Sitzung::NimmAuf() {
  Plattform& p = form_->P;
  aufnahme_ = std::make_unique<Aufnahme>(p, p.dialoge);
  aufnahme_->saat = o_.saat;
  vorAufnahme_ = p.dialoge;
  p.dialoge = aufnahme_.get();
  if (aufnahmeHaken_) return;
  // Once; a recording that ends leaves them listening to nothing.
  aufnahmeHaken_ = true;
  // A run is either recorded or replayed: these hooks are the recorder's alone.
  p.uhr.BeiSchritt = [this](std::int64_t ms) {
    if (aufnahme_) aufnahme_->Schritt(ms);
  };
  p.tastatur.BeiAenderung = [this](int vk, bool unten) {
    if (aufnahme_) aufnahme_->Taste(vk, unten);
  };
  form_->BeiMaus = [this](bool klick, int x, int y) {
    if (aufnahme_) aufnahme_->Maus(klick, x, y);
  };
  p.BeiSchlafende = [this] {
    if (aufnahme_) aufnahme_->Schlafende();
  };
}

bool Sitzung::StarteAufnahme(const std::string& datei, const std::function<void()>& levelNeu) {
  if (aufnahme_ || abspieler_ || !form_) return false;
  if (!std::ofstream(datei, std::ios::binary | std::ios::app)) {
    meldungen_ << "plimmjagd: Aufzeichnung \"" << datei << "\" kann nicht geschrieben werden.\n";
    return false;
  }
  o_.aufnahme = datei;
  // The run is replayed from a level start: a fresh seed for it, kept in the file.
  const auto saat = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  o_.saat = saat;
  saatVorAufnahme_ = form_->P.saat;
  form_->P.saat = [saat] { return saat; };
  NimmAuf();
  if (levelNeu) levelNeu();
  level_ = form_->S.MapDatei;
  aufnahme_->Beginne();
  // Keys held since before the recording are held in it from its start.
  for (int vk = 0; vk < 256; ++vk)
    if (form_->P.tastatur.IstUnten(vk)) aufnahme_->Taste(vk, true);
  return true;
}

bool Sitzung::BeendeAufnahme() {
  if (!aufnahme_) return false;
  const bool ok = SchreibeAufnahme();
  form_->P.dialoge = vorAufnahme_;
  if (saatVorAufnahme_) form_->P.saat = std::move(saatVorAufnahme_);
  saatVorAufnahme_ = nullptr;
  aufnahme_.reset();
  return ok;
}

bool Sitzung::SchreibeAufnahme() {
  const std::string text = SchreibeWiedergabe(aufnahme_->Ergebnis(), {"Level: " + level_});
  std::ofstream datei(*o_.aufnahme, std::ios::binary);
  datei << text;
  datei.close();
  if (datei) return true;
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

void Sitzung::Gestartet() {
  if (form_) level_ = form_->S.MapDatei;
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

void Sitzung::VorSchritt(std::int64_t ms) {
  if (abspieler_) abspieler_->VorSchritt(ms);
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
      SchreibePng(*o_.bildschirmfoto, form_->Image1);
    } catch (const Fehler& e) {
      fehlschlag(e.what());
    }
  }
  if (spur_) {
    spur_->flush();
    if (!*spur_) fehlschlag("Spur \"" + *o_.spur + "\" konnte nicht vollständig geschrieben werden.");
  }
  meldungen_.flush();
  return status;
}
