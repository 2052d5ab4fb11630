#include "Abspieler.h"

#include "../../platform/Fehler.h"
#include "../../platform/Grenzen.h"

Abspieler::Abspieler(Wiedergabe w, Plattform& p, std::ostream& meldungen, Abspielhaken haken)
    : w_(std::move(w)), p_(p), meldungen_(meldungen), haken_(std::move(haken)) {
  for (std::size_t i = 0; i < w_.ereignisse.size(); ++i)
    if (w_.ereignisse[i].art == Ereignis::Art::Stand) staende_.push_back(i);
}

bool Arbeitskonto::Erschoepft() const { return verbraucht > Grenzen::kArbeit; }

std::int64_t Arbeitskonto::Levelkosten(std::int64_t datensaetze, std::int64_t bildpunkte) {
  return Grenzen::kArbeitJeLevel + datensaetze * Grenzen::kArbeitJeDatensatz + bildpunkte / Grenzen::kBildpunkteJeArbeit;
}

void Abspieler::Buche(std::int64_t arbeit) {
  konto_->verbraucht += arbeit;
  if (zuTeuer_ || !konto_->Erschoepft()) return;
  zuTeuer_ = true;
  zuende_ = true;
  const std::size_t zeile = pos_ > 0 ? w_.ereignisse[pos_ - 1].zeile : 1;
  // Said at once: a check that stops here says it too, but only after its level's report.
  abweichung_ = w_.name + ":" + std::to_string(zeile) + ": " +
                Text(p_.sprache,
                     "der Lauf kostet mehr als erlaubt (%1 Arbeitseinheiten: Objekte mal Takte, Spielzeit und "
                     "geladene Level zusammen); er wird hier abgebrochen.",
                     {std::to_string(Grenzen::kArbeit)});
}

void Abspieler::BucheLevel() {
  const std::int64_t punkte = bildpunkte ? bildpunkte() : 0;
  Buche(Arbeitskonto::Levelkosten(weltgroesse ? weltgroesse() : 0, punkte - bildpunkteGebucht_));
  bildpunkteGebucht_ = punkte;
}

void Abspieler::BeiUhrschritt(std::int64_t ms) {
  if (begonnen_ && ms > 0) Buche(ms * Grenzen::kArbeitJeMs);
}

void Abspieler::BeiTaktEnde() {
  if (!begonnen_) return;
  Buche(Grenzen::kArbeitJeTakt + (weltgroesse ? weltgroesse() : 0));
  ++takte_;
  // Stands of ticks the run skipped past are not compared.
  auto stand = [&]() -> const Ereignis& { return w_.ereignisse[staende_[naechsterStand_]]; };
  while (naechsterStand_ < staende_.size() && stand().takt < takte_) ++naechsterStand_;
  if (naechsterStand_ == staende_.size() || stand().takt != takte_) return;
  const Ereignis& e = w_.ereignisse[staende_[naechsterStand_++]];
  if (!weltsumme || abweichenderTakt_) return;
  if (weltsumme() == e.summe) {
    gleichBis_ = takte_;
    return;
  }
  abweichenderTakt_ = takte_;
  // Said once; the run goes on as a replay on another level does (a ghost still shows it).
  teilung_ = w_.name + ":" + std::to_string(e.zeile) + ": " +
             Text(p_.sprache,
                  "zwischen Takt %1 und Takt %2 weicht der Lauf von der Aufnahme ab (die Welt ist eine andere); der "
                  "Level oder das Programm hat sich seit der Aufnahme geändert.",
                  {std::to_string(gleichBis_ + 1), std::to_string(takte_)});
  meldungen_ << "plimmjagd: " << teilung_ << "\n";
}

void Abspieler::Beginne() {
  beginn_ = p_.uhr.Jetzt();
  begonnen_ = true;
  BucheLevel();
}

std::int64_t Abspieler::Zeit() const { return p_.uhr.Jetzt() - beginn_; }

void Abspieler::Setze(Tastensatz neu) {
  for (std::size_t i = 0; i < Tasten.size(); ++i)
    if ((gehalten_ & (1u << i)) && !(neu & (1u << i))) p_.tastatur.Loslassen(Tasten[i].vk);
  for (std::size_t i = 0; i < Tasten.size(); ++i)
    if (!(gehalten_ & (1u << i)) && (neu & (1u << i))) p_.tastatur.Druecken(Tasten[i].vk);
  gehalten_ = neu;
}

std::size_t Abspieler::Zeile() const { return pos_ > 0 ? w_.ereignisse[pos_ - 1].zeile : 1; }

std::string Abspieler::Verweigere(const std::string& was) {
  if (abweichung_.empty()) abweichung_ = w_.name + ":" + std::to_string(Zeile()) + ": " + was;
  zuende_ = true;
  return abweichung_;
}

void Abspieler::Weiche(const Ereignis& e, const std::string& was) {
  abweichung_ = w_.name + ":" + std::to_string(e.zeile) + ": " + was;
  zuende_ = true;
}

const Ereignis* Abspieler::Faellige(bool imFenster) {
  while (!Abgebrochen() && pos_ < w_.ereignisse.size()) {
    const Ereignis& e = w_.ereignisse[pos_];
    if (e.zeit > Zeit()) break;
    switch (e.art) {
      case Ereignis::Art::Tasten:
        Setze(e.tasten);
        ++pos_;
        break;
      case Ereignis::Art::Uhr:
        laenge_ = e.ms;
        ++pos_;
        break;
      case Ereignis::Art::Maus:
      case Ereignis::Art::Klick:
        // The handler may open boxes, which play on from here.
        ++pos_;
        if (haken_.BeiMaus) haken_.BeiMaus(e.art == Ereignis::Art::Klick, e.x, e.y);
        break;
      case Ereignis::Art::Musik:
        ++pos_;
        if (haken_.BeiMusik) haken_.BeiMusik(e.musikAn);
        break;
      case Ereignis::Art::Karte:
        ++pos_;
        if (haken_.BeiKarte) haken_.BeiKarte(e.antwort.value_or(""));
        // A level switch costs game time as a box does, and its building as work (the level is
        // built twice: once to try it, once to play it).
        kastenZeit_ += 1000;
        BucheLevel();
        BucheLevel();
        break;
      case Ereignis::Art::Stand:
        ++pos_;  // compared at the end of its tick
        break;
      case Ereignis::Art::FensterAuf:
        Weiche(e, Text(p_.sprache,
                       "hier geht in der Aufzeichnung ein Fenster auf (\"%1\"), im Spiel nicht; die Aufzeichnung "
                       "passt nicht zu diesem Lauf.",
                       {Fensterwort(e.fenster)}));
        return nullptr;
      case Ereignis::Art::FensterZu:
        if (imFenster) {
          ++pos_;
          return &e;
        }
        Weiche(e, Text(p_.sprache,
                       "hier schließt die Aufzeichnung ein Fenster, das im Spiel nicht offen ist; die Aufzeichnung "
                       "passt nicht zu diesem Lauf."));
        return nullptr;
    }
  }
  return nullptr;
}

std::int64_t Abspieler::NaechsterSchritt() {
  if (!begonnen_ || zuende_) return 0;
  Faellige(false);
  if (!ueberzogen_ && Zeit() + kastenZeit_ > Grenzen::kSpielzeit) {
    try {
      PruefeSpielzeit();
    } catch (const Fehler&) {
      // Between steps no handler is there to end: the run ends with its message.
    }
  }
  if (Abgebrochen() || Zeit() >= w_.dauer) {
    zuende_ = true;
    return 0;
  }
  return laenge_;
}

void Abspieler::TastenBis(std::int64_t bis) {
  while (pos_ < w_.ereignisse.size() && w_.ereignisse[pos_].art == Ereignis::Art::Tasten &&
         w_.ereignisse[pos_].zeit <= bis)
    Setze(w_.ereignisse[pos_++].tasten);
}

void Abspieler::BeiSchritt(std::int64_t ms) {
  TastenBis(Zeit() + ms);
  laenge_ = 10;
}

void Abspieler::BeiSchlafende() {
  PruefeSpielzeit();
  // Only keys: boxes, mouse and clock lines that came due wait for the next step, as the
  // window's timers and mouse events do.
  if (begonnen_ && !zuende_) TastenBis(Zeit());
}

bool Abspieler::Schritt() {
  const std::int64_t ms = NaechsterSchritt();
  if (ms <= 0) return false;
  BeiSchritt(ms);
  p_.uhr.Schritt(ms);
  return true;
}

void Abspieler::PruefeSpielzeit() {
  // A handler's loop of boxes and pauses runs on after the replay's last line; it counts as game
  // time, so a replay cannot ask for more than the budget that way.
  if (!begonnen_ || Zeit() + kastenZeit_ <= Grenzen::kSpielzeit) return;
  if (!ueberzogen_) {
    ueberzogen_ = true;
    zuende_ = true;
    abweichung_ = w_.name + ":" + std::to_string(Zeile()) + ": " +
                  Text(p_.sprache,
                       "der Lauf geht mit Fenstern und Pausen über %1 Stunden Spielzeit hinaus; er wird hier "
                       "abgebrochen.",
                       {std::to_string(Grenzen::kSpielzeit / 3'600'000)});
  }
  // Ends the handler that keeps asking; the run then ends with the message above.
  throw Fehler(abweichung_);
}

const Ereignis* Abspieler::Fenster(Ereignis::Fenster art) {
  // A box that closes at once counts a second of game time (no player closes one faster); a
  // recorded box counts the time it stayed open, on the clock.
  constexpr std::int64_t kSofortZu = 1000;
  if (begonnen_) kastenZeit_ += kSofortZu;
  PruefeSpielzeit();
  // A box the replay does not open right here closes at once (hand-written replays).
  if (!begonnen_ || Abgebrochen()) return nullptr;
  // Key lines already due come first (a line that only goes on with the same keys, say).
  TastenBis(Zeit());
  if (pos_ >= w_.ereignisse.size()) return nullptr;
  const Ereignis& auf = w_.ereignisse[pos_];
  if (auf.art != Ereignis::Art::FensterAuf || auf.zeit > Zeit()) return nullptr;
  if (auf.fenster != art) {
    Weiche(auf, Text(p_.sprache, "hier zeigt die Aufzeichnung ein anderes Fenster (\"%1\") als das Spiel (\"%2\").",
                     {Fensterwort(auf.fenster), Fensterwort(art)}));
    return nullptr;
  }
  ++pos_;
  kastenZeit_ -= kSofortZu;
  // The game's timers go on while the box is open.
  for (;;) {
    if (const Ereignis* zu = Faellige(true)) return zu;
    if (Abgebrochen()) return nullptr;
    if (Zeit() >= w_.dauer) {
      zuende_ = true;
      return nullptr;
    }
    const std::int64_t ms = laenge_;
    if (haken_.BeiWarten) haken_.BeiWarten(static_cast<int>(ms));
    BeiSchritt(ms);
    p_.uhr.Schritt(ms);
  }
}

void Abspieler::Nachricht(const std::string&) { Fenster(Ereignis::Fenster::Meldung); }

std::optional<std::string> Abspieler::Eingabe(const std::string&, const std::string&, const std::string&) {
  const Ereignis* zu = Fenster(Ereignis::Fenster::Eingabe);
  return zu ? zu->antwort : std::nullopt;
}

void Abspieler::FehlerBox(const std::string& text) {
  // Past the budget or a refusal no box opens; the handler it stopped reports it once, as the
  // run's end.
  if (ueberzogen_ || (zuende_ && !abweichung_.empty() && text == abweichung_)) {
    if (text != abweichung_) meldungen_ << "plimmjagd: " << text << "\n";
    return;
  }
  meldungen_ << "plimmjagd: " << text << "\n";
  Fenster(Ereignis::Fenster::Fehlermeldung);
}
