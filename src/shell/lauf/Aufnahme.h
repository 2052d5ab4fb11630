#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "../../platform/Plattform.h"
#include "Beobachter.h"
#include "Wiedergabe.h"

// Records a run as a replay: the keys as each clock step sees them, steps longer than 10 ms,
// mouse moves and clicks on the play area, levels opened from the menu bar, and when each box
// opened and how it was answered. It observes the run, and while it records the game's boxes
// go through it to the real ones (innen).
class Aufnahme : public Dialoge, public Laufbeobachter {
 public:
  Aufnahme(Plattform& p, Dialoge* innen);

  // Time zero: the first level start has finished. Nothing before it is recorded.
  void Beginne();
  // Before each clock step, with its length.
  void Schritt(std::int64_t ms);
  // After a Sleep inside a handler: keys that changed during it are
  // stored at its end, where the handler's next query saw them.
  void Schlafende();
  // Every real key change.
  void Taste(int vk, bool unten);
  // Every mouse move or press over the play area, before its handler.
  void Maus(bool klick, int x, int y);
  // Every click on the music check box, with the state it left.
  void Musik(bool an);
  // A level opened without the map box, before it starts.
  void Karte(const std::string& datei);
  // The replay of everything up to now.
  Wiedergabe Ergebnis() const;

  std::optional<std::uint64_t> saat;
  // The world's checksum, stored after every 50th tick so a replay can tell where it parts.
  std::function<std::uint64_t()> weltsumme;
  static constexpr std::int64_t kStandAbstand = 50;

  void Nachricht(const std::string& text) override;
  std::optional<std::string> Eingabe(const std::string& titel, const std::string& frage,
                                     const std::string& vorgabe) override;
  void FehlerBox(const std::string& text) override;

  void BeiUhrschritt(std::int64_t ms) override { Schritt(ms); }
  void BeiTaste(int vk, bool unten) override { Taste(vk, unten); }
  void BeiSchlafende() override { Schlafende(); }
  void BeiMaus(bool klick, int x, int y) override { Maus(klick, x, y); }
  void BeiMusikKlick(bool an) override { Musik(an); }
  void BeiKarte(const std::string& datei) override { Karte(datei); }
  void BeiTaktEnde() override;

 private:
  std::int64_t Zeit() const;
  void Neu(Ereignis e, std::int64_t zeit);
  // Stores the keys as a query at zeit sees them.
  void Uebernimm(std::int64_t zeit);

  Plattform& p_;
  Dialoge* innen_;
  bool begonnen_ = false;
  std::int64_t beginn_ = 0;
  std::vector<Ereignis> ereignisse_;
  Tastensatz gesehen_ = 0;    // keys held as the last step saw them
  Tastensatz unten_ = 0;      // keys held now
  Tastensatz gedrueckt_ = 0;  // keys pressed since the last step
  std::int64_t handler_ = 0;  // when the handlers of the last step ran
  std::int64_t takte_ = 0;    // ticks since time zero
};
