#include "Aufnahme.h"

#include <algorithm>

namespace {
// Times go into the file in whole 10 ms. Rounding down keeps every event between the same two
// clock steps as in the run, also after a Sleep that left the clock off the 10 ms grid.
std::int64_t Abgerundet(std::int64_t ms) { return ms - ((ms % 10) + 10) % 10; }
}  // namespace

Aufnahme::Aufnahme(Plattform& p, Dialoge* innen) : p_(p), innen_(innen) {}

void Aufnahme::Beginne() {
  beginn_ = p_.uhr.Jetzt();
  begonnen_ = true;
}

std::int64_t Aufnahme::Zeit() const { return p_.uhr.Jetzt() - beginn_; }

void Aufnahme::Neu(Ereignis e, std::int64_t zeit) {
  e.zeit = Abgerundet(zeit);
  if (!ereignisse_.empty()) e.zeit = std::max(e.zeit, ereignisse_.back().zeit);
  ereignisse_.push_back(std::move(e));
}

void Aufnahme::Taste(int vk, bool unten) {
  const Tastensatz bit = TastenBit(vk);
  if (!begonnen_ || !bit) return;
  if (unten) {
    unten_ |= bit;
    gedrueckt_ |= bit;
  } else {
    unten_ &= static_cast<Tastensatz>(~bit);
  }
}

void Aufnahme::Schritt(std::int64_t ms) {
  if (!begonnen_) return;
  const std::int64_t jetzt = Zeit();
  if (ms != 10) {
    Ereignis e;
    e.art = Ereignis::Art::Uhr;
    e.ms = ms;
    Neu(e, jetzt);
  }
  handler_ = jetzt + ms;
  Uebernimm(handler_);
}

void Aufnahme::Schlafende() {
  if (!begonnen_ || (!gedrueckt_ && unten_ == gesehen_)) return;
  // A pause under 10 ms ends within the step's 10 ms of the file: such keys wait for the
  // next step, or the replay would show them before the pause began.
  const std::int64_t zeit = Zeit();
  if (Abgerundet(zeit) <= handler_) return;
  Uebernimm(zeit);
}

void Aufnahme::Uebernimm(std::int64_t zeit) {
  const Tastensatz vorher = gesehen_, nachher = unten_, gedrueckt = gedrueckt_;
  if (gedrueckt || nachher != vorher) {
    // Held before and pressed again: released first. Pressed and let go again before the step:
    // down for 0 ms, so the step still sees the press.
    const Tastensatz wieder = gedrueckt & vorher;
    const Tastensatz kurz = gedrueckt & static_cast<Tastensatz>(~nachher);
    Ereignis e;
    e.art = Ereignis::Art::Tasten;
    if (wieder) {
      e.tasten = vorher & static_cast<Tastensatz>(~gedrueckt);
      Neu(e, zeit);
    }
    if (kurz) {
      e.tasten = vorher | gedrueckt;
      Neu(e, zeit);
    }
    e.tasten = nachher;
    Neu(e, zeit);
  }
  gesehen_ = nachher;
  gedrueckt_ = 0;
}

void Aufnahme::Maus(bool klick, int x, int y) {
  if (!begonnen_) return;
  Ereignis e;
  e.art = klick ? Ereignis::Art::Klick : Ereignis::Art::Maus;
  e.x = x;
  e.y = y;
  Neu(e, Zeit());
}

void Aufnahme::Musik(bool an) {
  if (!begonnen_) return;
  Ereignis e;
  e.art = Ereignis::Art::Musik;
  e.musikAn = an;
  Neu(e, Zeit());
}

void Aufnahme::Karte(const std::string& datei) {
  if (!begonnen_) return;
  Ereignis e;
  e.art = Ereignis::Art::Karte;
  e.antwort = datei;
  Neu(e, Zeit());
}

void Aufnahme::BeiTaktEnde() {
  if (!begonnen_ || ++takte_ % kStandAbstand != 0 || !weltsumme) return;
  Ereignis e;
  e.art = Ereignis::Art::Stand;
  e.takt = takte_;
  e.summe = weltsumme();
  Neu(e, Zeit());
}

Wiedergabe Aufnahme::Ergebnis() const {
  Wiedergabe w;
  w.saat = saat;
  w.ereignisse = ereignisse_;
  w.dauer = begonnen_ ? Abgerundet(Zeit()) : 0;
  if (!w.ereignisse.empty()) w.dauer = std::max(w.dauer, w.ereignisse.back().zeit);
  return w;
}

void Aufnahme::Nachricht(const std::string& text) {
  if (!begonnen_) return innen_->Nachricht(text);
  Ereignis e;
  e.art = Ereignis::Art::FensterAuf;
  e.fenster = Ereignis::Fenster::Meldung;
  Neu(e, Zeit());
  innen_->Nachricht(text);
  e.art = Ereignis::Art::FensterZu;
  Neu(e, Zeit());
}

void Aufnahme::FehlerBox(const std::string& text) {
  if (!begonnen_) return innen_->FehlerBox(text);
  Ereignis e;
  e.art = Ereignis::Art::FensterAuf;
  e.fenster = Ereignis::Fenster::Fehlermeldung;
  Neu(e, Zeit());
  innen_->FehlerBox(text);
  e.art = Ereignis::Art::FensterZu;
  Neu(e, Zeit());
}

std::optional<std::string> Aufnahme::Eingabe(const std::string& titel, const std::string& frage,
                                             const std::string& vorgabe) {
  if (!begonnen_) return innen_->Eingabe(titel, frage, vorgabe);
  Ereignis e;
  e.art = Ereignis::Art::FensterAuf;
  e.fenster = Ereignis::Fenster::Eingabe;
  Neu(e, Zeit());
  auto antwort = innen_->Eingabe(titel, frage, vorgabe);
  e.art = Ereignis::Art::FensterZu;
  e.antwort = antwort;
  Neu(e, Zeit());
  return antwort;
}
