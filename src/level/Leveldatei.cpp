#include "Leveldatei.h"

#include <memory>

#include "../objects/Welt.h"
#include "../objects/uBewegtesHinderniss.h"
#include "../objects/uGegner.h"
#include "../objects/uHandWaffe.h"
#include "../objects/uHeiltrank.h"
#include "../objects/uHinderniss.h"
#include "../objects/uMunition.h"
#include "../objects/uPlimm.h"
#include "../objects/uPlusEinLeben.h"
#include "../objects/uRespawn.h"
#include "../objects/uSchluessel.h"
#include "../objects/uStart.h"
#include "../objects/uTeleporter.h"
#include "../objects/uTuer.h"
#include "../objects/uZiel.h"
#include "../platform/Datei.h"
#include "../platform/Fehler.h"
#include "../platform/Zahlen.h"

std::vector<std::string> TeileZeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::string zeile;
  bool offen = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      zeilen.push_back(std::move(zeile));
      zeile.clear();
      offen = false;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      zeile += c;
      offen = true;
    }
  }
  if (offen) zeilen.push_back(std::move(zeile));
  return zeilen;
}

Leveldatei LeveldateiAusText(const std::string& text, const std::string& name) {
  const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
  return Leveldatei{name, TeileZeilen(bom ? text.substr(3) : text), bom};
}

Leveldatei LeseLeveldatei(const std::filesystem::path& pfad, const std::string& name) {
  return LeveldateiAusText(LeseDatei(pfad, "Leveldatei", name), name);
}

namespace {

[[noreturn]] void Melde(const Leveldatei& d, std::size_t zeile, int feld, const std::string& was) {
  std::string ort = d.name + ", Zeile " + std::to_string(zeile + 1);
  if (feld > 0) ort += ", Feld " + std::to_string(feld);
  throw LevelFehler(ort + ": " + was, zeile + 1, feld, was);
}

std::string Kurz(const std::string& s) { return s.size() > 40 ? s.substr(0, 40) + "…" : s; }

// One record line cut into its comma-terminated fields.
class Datensatz {
 public:
  Datensatz(const Leveldatei& d, std::size_t zeile) : d_(d), zeile_(zeile), text_(d.zeilen[zeile]) {}

  // Cuts fields up to number bis; each must be closed by its comma.
  void Schneide(int bis) {
    while (static_cast<int>(felder_.size()) < bis) {
      const auto komma = text_.find(',', pos_);
      if (komma == std::string::npos)
        Melde(d_, zeile_, static_cast<int>(felder_.size()) + 1,
              "Feld fehlt oder ist nicht mit einem Komma abgeschlossen.");
      felder_.push_back(text_.substr(pos_, komma - pos_));
      pos_ = komma + 1;
    }
  }
  const std::string& Text(int feld) const { return felder_[static_cast<std::size_t>(feld - 1)]; }
  std::int32_t Zahl(int feld) const {
    if (auto z = StrToInt(Text(feld))) return *z;
    Melde(d_, zeile_, feld, "ganze Zahl erwartet, gefunden \"" + Kurz(Text(feld)) + "\".");
  }
  std::int32_t Quotient(int zaehler, int nenner) const {
    const std::int64_t z = Zahl(zaehler);
    const std::int64_t n = Zahl(nenner);
    if (n == 0) Melde(d_, zeile_, nenner, "Teiler darf nicht 0 sein.");
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(z / n));  // -2^31 div -1 wraps
  }
  bool Flag(int feld) const { return Text(feld) == "true"; }
  [[noreturn]] void Fehlerhaft(int feld, const std::string& was) const { Melde(d_, zeile_, feld, was); }

 private:
  const Leveldatei& d_;
  std::size_t zeile_;
  const std::string& text_;
  std::size_t pos_ = 0;
  std::vector<std::string> felder_;
};

}  // namespace

int LevelArt(const std::string& text) {
  for (int k = 1; k <= 17; ++k)
    if (text == std::to_string(k)) return k;
  return 0;
}

int FelderDerArt(int art) {
  if (art == 2) return 17;
  if (art == 16) return 12;
  if (art == 7 || art == 14 || art == 17) return 11;
  return 10;
}

std::int32_t LeseAnzahl(const Leveldatei& d) {
  if (d.zeilen.empty()) Melde(d, 0, 0, "die Datei ist leer, erwartet wird die Anzahl der Datensätze.");
  auto n = StrToInt(d.zeilen[0]);
  if (!n) Melde(d, 0, 0, "Anzahl der Datensätze als ganze Zahl erwartet, gefunden \"" + Kurz(d.zeilen[0]) + "\".");
  if (*n < 1) Melde(d, 0, 0, "die Anzahl der Datensätze muss mindestens 1 sein, gefunden " + std::to_string(*n) + ".");
  if (static_cast<std::int64_t>(*n) + 2 > static_cast<std::int64_t>(d.zeilen.size()))
    Melde(d, d.zeilen.size() - 1, 0,
          "zu wenige Zeilen: " + std::to_string(*n) + " Datensätze und die Zeile mit dem Hintergrundbild brauchen " +
              std::to_string(static_cast<std::int64_t>(*n) + 2) + " Zeilen, die Datei hat " +
              std::to_string(d.zeilen.size()) + ".");
  return *n;
}

const std::string& HintergrundName(const Leveldatei& d, std::int32_t n) {
  return d.zeilen[static_cast<std::size_t>(n) + 1];
}

void BaueDatensaetze(const Leveldatei& d, std::int32_t n, Welt& s, std::vector<std::string>* warnungen) {
  auto warne = [&](std::size_t zeile, const std::string& was) {
    if (warnungen) warnungen->push_back(d.name + ":" + std::to_string(zeile + 1) + ": Warnung: " + was);
  };
  const Bildquelle bilder = s.Bilder();
  for (std::int32_t r = 1; r <= n; ++r) {
    const auto zeile = static_cast<std::size_t>(r);
    Datensatz f(d, zeile);
    f.Schneide(10);
    const int art = LevelArt(f.Text(1));
    if (art == 0)
      f.Fehlerhaft(1, "Art muss genau eine der Zahlen 1 bis 17 sein, gefunden \"" + Kurz(f.Text(1)) + "\".");
    f.Schneide(FelderDerArt(art));

    const std::int32_t x = f.Zahl(2), y = f.Zahl(3);
    const std::int32_t b = f.Quotient(4, 5), h = f.Quotient(6, 7);
    const std::string& bild = f.Text(10);
    const auto slot = static_cast<std::int32_t>(s.ObjektListe.size());
    if (r == 1 && art != 1) warne(zeile, "der erste Datensatz sollte die Startmarke sein (Art 1).");

    if (art == 16) {
      const std::int32_t tx = f.Zahl(11), ty = f.Zahl(12);
      try {
        s.GegnerListe.push_back(std::make_unique<TGegner>(bilder, x, y, b, h, tx, ty, bild));
      } catch (const Fehler& e) {
        Melde(d, zeile, 10, e.what());
      }
      continue;
    }
    std::unique_ptr<TNichtLebende> o;
    try {
      switch (art) {
        case 1:
          o = std::make_unique<TStart>(bilder, x, y, b, h, bild);
          break;
        case 2: {
          const std::int32_t nummer = f.Zahl(11);
          o = std::make_unique<TBewegtesHinderniss>(bilder, x, y, b, h, nummer, f.Zahl(12), f.Zahl(13), f.Zahl(14),
                                                    f.Zahl(15), f.Zahl(16), f.Zahl(17), f.Flag(9), bild);
          if (nummer != slot)
            warne(zeile, "Feld 11: Nummer " + std::to_string(nummer) + " ist nicht der Platz " + std::to_string(slot) +
                             " des Blocks in der Objektliste.");
          break;
        }
        case 3:
          o = std::make_unique<TPlimm>(bilder, x, y, b, h, f.Zahl(8), bild);
          break;
        case 4:
          o = std::make_unique<THandWaffe>(bilder, x, y, b, h, 20, 100, 1, 300, "mg", "mg");
          break;
        case 5:
          o = std::make_unique<THandWaffe>(bilder, x, y, b, h, 10, 50, 2, 800, "laser", "laser");
          break;
        case 6:
          o = std::make_unique<THeiltrank>(bilder, x, y, b, h, bild);
          break;
        case 7: {
          const std::int32_t nummer = f.Zahl(11);
          o = std::make_unique<THinderniss>(bilder, x, y, b, h, nummer, f.Flag(9), bild);
          if (nummer != slot)
            warne(zeile, "Feld 11: Nummer " + std::to_string(nummer) + " ist nicht der Platz " + std::to_string(slot) +
                             " des Blocks in der Objektliste.");
          break;
        }
        case 8:
          o = std::make_unique<TMunition>(bilder, x, y, b, h, f.Zahl(8), "ammo", f.Text(10));
          break;
        case 9:
          o = std::make_unique<TPlusEinLeben>(bilder, x, y, b, h, bild);
          break;
        case 10:
          o = std::make_unique<TRespawn>(bilder, x, y, b, h, bild);
          break;
        case 11:
          o = std::make_unique<TSchluessel>(bilder, x, y, b, h, f.Zahl(8), bild);
          break;
        case 12: {
          const std::int32_t nummer = f.Zahl(8);
          TTeleporter* partner = nullptr;
          for (auto& e : s.ObjektListe)
            if (e->Art() == Klasse::Teleporter && static_cast<TTeleporter&>(*e).Nummer == nummer)
              partner = static_cast<TTeleporter*>(e.get());
          if (!partner)
            f.Fehlerhaft(8, "kein früherer Teleporter mit der Nummer " + std::to_string(nummer) +
                                " (das Ziel, Art 13, muss vor dem Sender, Art 12, stehen).");
          o = std::make_unique<TTeleporter>(bilder, x, y, b, h, bild, partner, nummer);
          break;
        }
        case 13:
          o = std::make_unique<TTeleporter>(bilder, x, y, b, h, bild, nullptr, f.Zahl(8));
          break;
        case 14:
          o = std::make_unique<TTuer>(bilder, x, y, b, h, f.Zahl(11), 5, bild, "d");
          break;
        case 15:
          o = std::make_unique<TZiel>(bilder, x, y, b, h, bild);
          break;
        case 17:
          o = std::make_unique<TTuer>(bilder, x, y, b, h, f.Zahl(11), f.Zahl(8), bild, bild + "_o");
          break;
        default:
          break;
      }
    } catch (const LevelFehler&) {
      throw;
    } catch (const Fehler& e) {
      // A picture that cannot be loaded: say which record asked for it.
      Melde(d, zeile, art == 8 || art == 4 || art == 5 ? 0 : 10, e.what());
    }
    s.ObjektListe.push_back(std::move(o));
  }
}
