#include "HeadlessLauf.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "../../objects/uHinderniss.h"
#include "../../objects/uNichtLebende.h"
#include "../../platform/Signale.h"
#include "../../platform/headless/Headless.h"
#include "../uMain.h"
#include "Sitzung.h"

namespace {

// Boxes without a screen: error boxes on standard error, messages unseen, input cancelled.
class Konsolendialoge : public Dialoge {
 public:
  explicit Konsolendialoge(std::ostream& fehler) : fehler_(fehler) {}
  void Nachricht(const std::string&) override {}
  std::optional<std::string> Eingabe(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void FehlerBox(const std::string& text) override { fehler_ << "plimmjagd: " << text << "\n"; }

 private:
  std::ostream& fehler_;
};

void RichteKonsoleEin(HeadlessPlattform& hp, Konsolendialoge& konsole) {
  hp.p.dialoge = &konsole;
  Plattform& p = hp.p;
  p.uhr.BeiFehler = [&p](const std::exception& e) { p.dialoge->FehlerBox(e.what()); };
}

bool LevelSteht(const TForm1& form) { return !form.S.LevelUnvollstaendig && form.S.Figur; }

}  // namespace

int LaufeHeadless(const Optionen& o, const std::filesystem::path& exeOrdner, std::ostream& aus, std::ostream& fehler,
                  Sprache sprache) {
  // A signal ends the run between two steps, with everything written as at its end.
  const Signalwache wache;
  Sitzung sitzung(o, fehler, aus, sprache);
  if (!sitzung.Bereit()) return 1;
  HeadlessPlattform hp(exeOrdner);
  // Only the platform's: the form's captions stay as the recorded runs drew them.
  hp.p.SetzeSprache(sprache);
  Konsolendialoge konsole(fehler);
  RichteKonsoleEin(hp, konsole);
  // As in the window the clock seeds the generator, unless --seed or the replay says otherwise.
  hp.p.saat = [] { return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()); };
  TForm1 form(hp.p);
  form.SpielbildZeichnen = o.bildschirmfoto.has_value();
  sitzung.Verbinde(form);
  form.ProgrammStart();
  if (!LevelSteht(form)) {
    sitzung.Verwirf();
    return 1;  // the error box has said why
  }
  sitzung.Gestartet();
  while (!wache.Gefangen() && sitzung.Schritt()) {
  }
  if (wache.Gefangen())
    fehler << "plimmjagd: "
           << Text(sprache, "%1 beendet den Lauf, die Ausgaben werden geschrieben.", {Signalname(wache.Gefangen())})
           << "\n";
  return sitzung.Beende(wache.Gefangen() ? 128 + wache.Gefangen() : 0);
}

namespace {

// Keys held with these chances (in thousandths) whenever the random player changes its mind.
struct Zufallstaste {
  int vk;
  int promille;
};
constexpr Zufallstaste kZufallstasten[] = {{VK::RIGHT, 550}, {VK::LEFT, 200},    {VK::SPACE, 200}, {VK::UP, 50},
                                           {VK::T, 50},      {VK::CONTROL, 350}, {VK::K1, 20},     {VK::K2, 50},
                                           {VK::K3, 50},     {VK::ESCAPE, 5}};

}  // namespace

Zufallslauf SpieleZufaellig(const std::string& level, std::int64_t ms, std::uint64_t saat,
                            const std::filesystem::path& exeOrdner, bool bilder, std::ostream& aus,
                            std::ostream& fehler) {
  Zufallslauf r;
  Optionen o;
  o.level = level;
  o.saat = saat;
  Sitzung sitzung(o, fehler, aus);
  HeadlessPlattform hp(exeOrdner);
  Konsolendialoge konsole(fehler);
  RichteKonsoleEin(hp, konsole);
  TForm1 form(hp.p);
  form.SpielbildZeichnen = bilder;
  Uhr& uhr = hp.p.uhr;
  const std::string name = std::filesystem::path(level).filename().string();

  constexpr int kGezeigt = 5;
  sitzung.BeiJedemTakt = [&] {
    const Welt& s = form.S;
    std::int64_t schuesse = 0;
    std::vector<std::string> gefunden;
    for (std::size_t i = 0; i < s.ObjektListe.size(); ++i) {
      const TNichtLebende& o = *s.ObjektListe[i];
      if (o.Art() == Klasse::Schuss) ++schuesse;
      // Solid and moving blocks carry their slot as Nummer; a door's Nummer means nothing.
      const bool nummeriert = o.Art() == Klasse::Hinderniss || o.Art() == Klasse::BewegtesHinderniss;
      if (nummeriert && static_cast<const THinderniss&>(o).Nummer != static_cast<std::int64_t>(i))
        gefunden.push_back("der Block auf Platz " + std::to_string(i) + " hat die Nummer " +
                           std::to_string(static_cast<const THinderniss&>(o).Nummer));
    }
    if (schuesse != s.Schuesse)
      gefunden.push_back("Schuesse ist " + std::to_string(s.Schuesse) + ", in der ObjektListe sind " +
                         std::to_string(schuesse) + " Schüsse");
    for (const auto& g : gefunden) {
      if (r.verstoesse++ < kGezeigt)
        aus << name << ", Takt " << sitzung.Ticks() << " (t = " << uhr.Jetzt() << " ms): " << g << "\n";
    }
  };
  sitzung.Verbinde(form);
  form.ProgrammStart();
  if (!LevelSteht(form)) {
    r.geladen = false;
    return r;
  }
  sitzung.Gestartet();

  Zufall zufall;
  zufall.Randomize(saat);
  Tastatur& tasten = hp.p.tastatur;
  const std::int64_t beginn = uhr.Jetzt();
  std::int64_t wechsel = beginn;  // when the player next changes its keys
  std::int64_t menueBis = -1;     // when it leaves the menu with Escape
  bool neustartVorher = false;
  while (uhr.Jetzt() - beginn < ms && !sitzung.Vorbei()) {
    const std::int64_t jetzt = uhr.Jetzt();
    if (form.S.MenueAktiv) {
      // In the menu (paused, lost or won): a short look, then Escape resumes or restarts.
      if (menueBis < 0) menueBis = jetzt + 200 + 10 * zufall.Random(80);
      if (jetzt >= menueBis) {
        tasten.AllesLoslassen();
        tasten.Druecken(VK::ESCAPE);
        tasten.Loslassen(VK::ESCAPE);
        menueBis = -1;
      }
    } else {
      menueBis = -1;
      if (jetzt >= wechsel) {
        for (const auto& t : kZufallstasten) {
          if (zufall.Random(1000) < t.promille)
            tasten.Druecken(t.vk);
          else
            tasten.Loslassen(t.vk);
        }
        wechsel = jetzt + 20 + 10 * zufall.Random(48);
      }
    }
    uhr.Schritt(10);
    if (neustartVorher && !form.S.Neustart) ++r.neustarts;
    neustartVorher = form.S.Neustart;
  }
  r.spielzeit = uhr.Jetzt() - beginn;
  r.ticks = sitzung.Ticks();
  if (r.verstoesse > kGezeigt) aus << name << ": " << r.verstoesse - kGezeigt << " weitere Verstöße\n";
  sitzung.Beende(0);
  return r;
}

int Dauerlauf(const Optionen& o, const std::filesystem::path& exeOrdner, std::ostream& aus, std::ostream& fehler) {
  std::vector<std::string> level;
  if (o.level) {
    level.push_back(*o.level);
  } else {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(exeOrdner, ec)) {
      const std::string n = e.path().filename().string();
      // NAME.gewinn.txt beside a level is its proof, no level.
      const bool beweis = n.size() > 11 && n.compare(n.size() - 11, 11, ".gewinn.txt") == 0;
      if (e.is_regular_file() && n.rfind("Map", 0) == 0 && e.path().extension() == ".txt" && !beweis)
        level.push_back(e.path().string());
    }
    std::sort(level.begin(), level.end());
  }
  if (level.empty()) {
    fehler << "plimmjagd: keine Level (Map*.txt) in " << exeOrdner.string() << " gefunden.\n";
    return 1;
  }

  // Game time in whole ticks of 10 ms, split evenly; the first levels take the remainder.
  const std::int64_t schritte = *o.dauerlauf * 100;
  const auto anzahl = static_cast<std::int64_t>(level.size());
  Zufallslauf summe;
  bool alleGeladen = true;
  for (std::int64_t i = 0; i < anzahl; ++i) {
    const std::int64_t ms = 10 * (schritte / anzahl + (i < schritte % anzahl ? 1 : 0));
    const std::string name = std::filesystem::path(level[static_cast<std::size_t>(i)]).filename().string();
    // Like every headless run without a screenshot, without game frames: they change nothing.
    const Zufallslauf r =
        SpieleZufaellig(level[static_cast<std::size_t>(i)], ms, o.saat.value_or(1) + static_cast<std::uint64_t>(i),
                        exeOrdner, false, aus, fehler);
    if (!r.geladen) {
      aus << name << ": lädt nicht, nicht gespielt\n";
      alleGeladen = false;
      continue;
    }
    aus << name << ": " << r.spielzeit / 1000 << " s Spielzeit, " << r.ticks << " Takte, " << r.neustarts
        << " Neustarts, " << (r.verstoesse ? std::to_string(r.verstoesse) + " Verstöße" : "keine Verstöße") << "\n";
    summe.spielzeit += r.spielzeit;
    summe.ticks += r.ticks;
    summe.verstoesse += r.verstoesse;
    aus.flush();
  }
  const bool gut = alleGeladen && summe.verstoesse == 0;
  aus << "Dauerlauf: " << summe.spielzeit / 1000 << " s Spielzeit auf " << anzahl
      << (anzahl == 1 ? " Level" : " Leveln") << " (" << summe.ticks << " Takte), "
      << (gut ? std::string("nichts kaputt.")
              : std::to_string(summe.verstoesse) + " Verstöße" + (alleGeladen ? "." : ", nicht jedes Level lädt."))
      << "\n";
  aus.flush();
  return gut ? 0 : 1;
}
