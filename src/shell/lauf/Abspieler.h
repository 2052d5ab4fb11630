#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "../../platform/Plattform.h"
#include "Beobachter.h"
#include "Wiedergabe.h"

// Plays a replay into the game: keys into the platform's keyboard, mouse through maus, and the
// boxes the game opens (it is their Dialoge). Headless it moves the clock itself (Schritt); the
// window asks it for each step (NaechsterSchritt, BeiSchritt) and moves the clock after real time.
// What a replay asks of the run that plays it.
struct Abspielhaken {
  // A mouse move or click on the play area is due (the caller reports a handler's error in a box).
  std::function<void(bool klick, int x, int y)> BeiMaus;
  // Asked between steps: true when the run ends early (enough ticks, window closed).
  std::function<bool()> BeiAbbruchFrage;
  // Real time that passes with each step inside a box (the window replays at real speed).
  std::function<void(int ms)> BeiWarten;
  // A click on the music check box is due: it leaves the box checked or not.
  std::function<void(bool an)> BeiMusik;
  // A level opened from the menu bar is due (the caller reports its start's error in a box).
  std::function<void(const std::string& datei)> BeiKarte;
};

// The work a check or replay has cost so far (Grenzen::kArbeit); one account may serve the
// replays of one check (a campaign's proofs).
struct Arbeitskonto {
  std::int64_t verbraucht = 0;
  bool Erschoepft() const;
  // The cost of a level built: its records and its pictures' decoded pixels.
  static std::int64_t Levelkosten(std::int64_t datensaetze, std::int64_t bildpunkte);
};

class Abspieler : public Dialoge, public Laufbeobachter {
 public:
  Abspieler(Wiedergabe w, Plattform& p, std::ostream& meldungen, Abspielhaken haken = {});

  // Time zero: the first level start has finished.
  void Beginne();
  // Does what is due now and gives the length of the next step; 0 when the replay is over.
  std::int64_t NaechsterSchritt();
  // Sets the keys the step of ms will see.
  void BeiSchritt(std::int64_t ms);
  // After a Sleep inside a handler: the key lines that began meanwhile.
  void BeiSchlafende() override;
  // One whole step; false when the replay is over.
  bool Schritt();
  bool Zuende() const { return zuende_; }
  // Set when the game did not do what the replay expects (a box where there was none).
  const std::string& Abweichung() const { return abweichung_; }
  // The first tick after which the world differed from the recording's checksum (0: none), and
  // the message that said so.
  std::int64_t AbweichenderTakt() const { return abweichenderTakt_; }
  const std::string& Teilung() const { return teilung_; }
  // The last tick whose checksum matched the recording's (0: none).
  std::int64_t GleichBis() const { return gleichBis_; }
  // The line of the event played last (the karte line, the answer to a box), 1 before any.
  std::size_t Zeile() const;
  // Ends the replay at that line because the game refuses what it asks for; the text with file and
  // line, as Abweichung then gives it (an error box with this text shows no more).
  std::string Verweigere(const std::string& was);
  // Whether the recording holds checksum lines at all.
  bool HatStaende() const { return !staende_.empty(); }
  void BeiTaktEnde() override;
  void BeiUhrschritt(std::int64_t ms) override;

  // The world's checksum, compared with the recording's after the ticks it stored one for.
  std::function<std::uint64_t()> weltsumme;
  // The objects and enemies of the world, and the pictures decoded so far, for the work account.
  std::function<std::int64_t()> weltgroesse;
  std::function<std::int64_t()> bildpunkte;
  // The account the run's work goes to; its own unless given one.
  void Konto(Arbeitskonto& k) { konto_ = &k; }
  // The work budget ran out: the run was ended there.
  bool ZuTeuer() const { return zuTeuer_; }

  void Nachricht(const std::string& text) override;
  std::optional<std::string> Eingabe(const std::string& titel, const std::string& frage,
                                     const std::string& vorgabe) override;
  void FehlerBox(const std::string& text) override;

 private:
  std::int64_t Zeit() const;
  bool Abgebrochen() const { return zuende_ || (haken_.BeiAbbruchFrage && haken_.BeiAbbruchFrage()); }
  // Applies the key lines due up to time bis.
  void TastenBis(std::int64_t bis);
  void Setze(Tastensatz neu);
  // Handles what is due up to now; inside a box stops at its closing and returns it.
  const Ereignis* Faellige(bool imFenster);
  const Ereignis* Fenster(Ereignis::Fenster art);
  void Weiche(const Ereignis& e, const std::string& was);
  // Throws, after setting the run's end, when boxes and pauses went past the game-time budget.
  void PruefeSpielzeit();
  // Books work; past the budget the run ends with a message naming the line reached.
  void Buche(std::int64_t arbeit);
  // A level was built (the first one, or by a level switch).
  void BucheLevel();

  Wiedergabe w_;
  Plattform& p_;
  std::ostream& meldungen_;
  Abspielhaken haken_;
  std::size_t pos_ = 0;
  std::int64_t beginn_ = 0;
  bool begonnen_ = false;
  bool zuende_ = false;
  Tastensatz gehalten_ = 0;
  std::int64_t laenge_ = 10;
  std::string abweichung_;
  std::int64_t kastenZeit_ = 0;  // boxes shown, as game time
  std::int64_t takte_ = 0;       // ticks since time zero
  std::size_t naechsterStand_ = 0;
  std::vector<std::size_t> staende_;  // indices of the checksum lines
  std::int64_t abweichenderTakt_ = 0;
  std::int64_t gleichBis_ = 0;  // the last tick whose checksum matched
  std::string teilung_;
  bool ueberzogen_ = false;
  Arbeitskonto eigenes_;
  Arbeitskonto* konto_ = &eigenes_;
  std::int64_t bildpunkteGebucht_ = 0;
  bool zuTeuer_ = false;
};
