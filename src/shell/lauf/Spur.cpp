/*
 * Turns the state of the game world into trace lines, one JSON object per tick, and into a
 * checksum of the same text. Spurschreiber gathers what a line needs beyond the form, the start
 * time and the cues, and has Spurzeile build the text when the tick ends. Spurzeile writes its
 * fields through Objekt, which appends to one shared string, and its doubles through KurzeZahl.
 */
#include "Spur.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "../../level/Pruefsumme.h"
#include "../../objects/uFigur.h"
#include "../../objects/uGegner.h"
#include "../../objects/uHinderniss.h"
#include "../../objects/uNichtLebende.h"
#include "../../objects/uRespawn.h"
#include "../../objects/uTuer.h"
#include "../uMain.h"

// The line shows the clock at the tick's start, so it is read here. Emptying the list keeps the
// previous tick's cues out.
void Spurschreiber::BeiTaktBeginn() {
  taktZeit_ = form_.P.uhr.Jetzt();
  klaenge_.clear();
  imTakt_ = true;
}

void Spurschreiber::BeiTaktEnde() {
  imTakt_ = false;
  aus_ << Spurzeile(form_, ++ticks_, taktZeit_, klaenge_) << '\n';
}

void Spurschreiber::BeiKlang(const std::filesystem::path& datei) {
  // Cues between two ticks belong to no line and are dropped.
  if (imTakt_) klaenge_.push_back(datei.stem().string());
}

std::string KurzeZahl(double wert) {
  if (!std::isfinite(wert)) return "null";
#if defined(__EMSCRIPTEN__)
  return KurzeZahlPerPrintf(wert);  // its libc++ has no to_chars for double
#else
  char puffer[32];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
  return fehler == std::errc() ? std::string(puffer, ende) : "null";
#endif
}

std::string KurzeZahlPerPrintf(double wert) {
  // The fewest significant digits that read back as wert.
  char puffer[40];
  int stellen = 1;
  for (; stellen < 17; ++stellen) {
    std::snprintf(puffer, sizeof puffer, "%.*e", stellen - 1, wert);
    if (std::strtod(puffer, nullptr) == wert) break;
  }
  // Formats again because a loop that runs to its end leaves the 16-digit text in the buffer; 17
  // digits identify any double.
  std::snprintf(puffer, sizeof puffer, "%.*e", stellen - 1, wert);
  const std::string wissenschaftlich = puffer;
  // As to_chars: fixed notation when it is not longer, with just those digits.
  const std::size_t e = wissenschaftlich.find('e');
  const int hoch = std::atoi(wissenschaftlich.c_str() + e + 1);
  std::string ziffern;
  for (std::size_t i = 0; i < e; ++i)
    if (std::isdigit(static_cast<unsigned char>(wissenschaftlich[i]))) ziffern += wissenschaftlich[i];
  const std::string vorzeichen = std::signbit(wert) ? "-" : "";
  std::string fest;
  const int n = static_cast<int>(ziffern.size());
  // The exponent places the point: 1200 has digits 12 and exponent 3, so two zeros follow; 12.5
  // has 125 and 1, so the point comes after two digits; 0.05 has 5 and -2, so one zero precedes
  // the 5.
  if (hoch >= n - 1) {
    fest = ziffern + std::string(static_cast<std::size_t>(hoch - (n - 1)), '0');
  } else if (hoch >= 0) {
    fest = ziffern.substr(0, static_cast<std::size_t>(hoch + 1)) + "." +
           ziffern.substr(static_cast<std::size_t>(hoch + 1));
  } else {
    fest = "0." + std::string(static_cast<std::size_t>(-hoch - 1), '0') + ziffern;
  }
  fest = vorzeichen + fest;
  // On equal length the fixed form wins: 10000 stays, as 1e+04 is no shorter, while 100000 becomes
  // 1e+05.
  return fest.size() <= wissenschaftlich.size() ? fest : wissenschaftlich;
}

namespace {

// A JSON object written field by field, in the order they are added.
class Objekt {
 public:
  // The braces follow the variable's scope, so nothing may be added to an outer object while an
  // inner one lives.
  explicit Objekt(std::string& aus) : aus_(aus) { aus_ += '{'; }
  ~Objekt() { aus_ += '}'; }
  // The caller has to append the value to the returned string before adding the next field.
  std::string& Feld(const char* name) {
    if (!erstes_) aus_ += ',';
    erstes_ = false;
    aus_ += '"';
    aus_ += name;
    aus_ += "\":";
    return aus_;
  }
  void Zahl(const char* name, std::int64_t w) { Feld(name) += std::to_string(w); }
  void Wahr(const char* name, bool w) { Feld(name) += w ? "true" : "false"; }
  void Text(const char* name, const std::string& w) { Zeichenkette(Feld(name), w); }
  void Null(const char* name) { Feld(name) += "null"; }

  static void Zeichenkette(std::string& aus, const std::string& w) {
    aus += '"';
    for (unsigned char c : w) {
      if (c == '"' || c == '\\') {
        aus += '\\';
        aus += static_cast<char>(c);
      } else if (c < 0x20) {
        static const char* hex = "0123456789abcdef";
        aus += "\\u00";
        aus += hex[c >> 4];
        aus += hex[c & 15];
      } else {
        aus += static_cast<char>(c);
      }
    }
    aus += '"';
  }

 private:
  std::string& aus_;
  bool erstes_ = true;
};

}  // namespace

std::string Spurzeile(const TForm1& form, std::int64_t tick, std::int64_t t, const std::vector<std::string>& klaenge) {
  const Welt& s = form.S;
  std::string aus;
  aus.reserve(1024);
  {
    // The block around o matters: its destructor must add the closing brace before aus is
    // returned.
    Objekt o(aus);
    o.Zahl("tick", tick);
    o.Zahl("t", t);
    const TFigur* f = s.Figur.get();
    // Before a level was ever built there is no player: its fields are null.
    if (f) {
      o.Zahl("X", f->X);
      o.Zahl("Y", f->Y);
      o.Feld("TempoY") += KurzeZahl(f->TempoY);
    } else {
      for (const char* name : {"X", "Y", "TempoY"}) o.Null(name);
    }
    o.Feld("Sprungzeit") += KurzeZahl(s.Sprungzeit);
    if (f) {
      o.Zahl("AnzLeben", f->AnzLeben);
      o.Zahl("Lebenspunkte", f->Lebenspunkte);
      o.Wahr("Unverwundbar", f->Unverwundbar);
      o.Zahl("MB", f->MB);
      o.Zahl("Richtung", f->Richtung);
      std::string& bund = o.Feld("Schluesselbund");
      bund += '[';
      for (std::size_t i = 0; i < f->Schluesselbund.size(); ++i) {
        if (i) bund += ',';
        bund += std::to_string(f->Schluesselbund[i]);
      }
      bund += ']';
      if (f->AktuelleWaffe)
        o.Text("AktuelleWaffe", f->AktuelleWaffe->Name);
      else
        o.Null("AktuelleWaffe");
      std::string& waffen = o.Feld("Waffen");
      waffen += '[';
      for (std::size_t i = 0; i < f->Waffen.size(); ++i) {
        if (i) waffen += ',';
        Objekt w(waffen);
        w.Text("Name", f->Waffen[i]->Name);
        w.Zahl("Munition", f->Waffen[i]->Munition);
        w.Wahr("Bereit", f->Waffen[i]->Bereit);
      }
      waffen += ']';
    } else {
      // The same names in the same order as above, so the keys do not depend on a player.
      for (const char* name :
           {"AnzLeben", "Lebenspunkte", "Unverwundbar", "MB", "Richtung", "Schluesselbund", "AktuelleWaffe", "Waffen"})
        o.Null(name);
    }
    o.Zahl("Schuesse", s.Schuesse);
    o.Zahl("PlattformHoehe", s.PlattformHoehe);
    o.Zahl("PlattformLinks", s.PlattformLinks);
    o.Zahl("PlattformRechts", s.PlattformRechts);
    o.Zahl("PlattformNr", s.PlattformNr);
    o.Zahl("DeltaX", s.DeltaX);
    o.Zahl("DeltaY", s.DeltaY);
    o.Wahr("MenueAktiv", s.MenueAktiv);
    o.Wahr("Gewonnen", s.Gewonnen);
    o.Wahr("Neustart", s.Neustart);

    std::string& objekte = o.Feld("ObjektListe");
    objekte += '[';
    for (std::size_t i = 0; i < s.ObjektListe.size(); ++i) {
      const TNichtLebende& n = *s.ObjektListe[i];
      if (i) objekte += ',';
      Objekt j(objekte);
      j.Text("Klasse", KlassenName(n.Art()));
      j.Zahl("X", n.X);
      j.Zahl("Y", n.Y);
      j.Zahl("Breite", n.Breite);
      j.Zahl("Hoehe", n.Hoehe);
      // Nummer, Offen and Aktiv appear just for the kinds that have them; the check before the
      // cast makes it valid.
      if (n.IstBlock()) j.Zahl("Nummer", static_cast<const THinderniss&>(n).Nummer);
      if (n.Art() == Klasse::Tuer) j.Wahr("Offen", static_cast<const TTuer&>(n).Offen);
      if (n.Art() == Klasse::Respawn) j.Wahr("Aktiv", static_cast<const TRespawn&>(n).Aktiv);
    }
    objekte += ']';

    std::string& gegner = o.Feld("GegnerListe");
    gegner += '[';
    for (std::size_t i = 0; i < s.GegnerListe.size(); ++i) {
      const TGegner& g = *s.GegnerListe[i];
      if (i) gegner += ',';
      Objekt j(gegner);
      j.Text("Art", g.Art);
      j.Zahl("X", g.X);
      j.Zahl("Y", g.Y);
      j.Zahl("Lebenspunkte", g.Lebenspunkte);
      j.Wahr("Schussbereit", g.Schussbereit);
    }
    gegner += ']';

    std::string& kl = o.Feld("Klaenge");
    kl += '[';
    for (std::size_t i = 0; i < klaenge.size(); ++i) {
      if (i) kl += ',';
      Objekt::Zeichenkette(kl, klaenge[i]);
    }
    kl += ']';
  }
  return aus;
}

// Tick, time and cues are fixed, so equal worlds give the same value whenever they are reached. A
// field added, renamed or moved in Spurzeile changes it.
std::uint64_t WeltPruefsumme(const TForm1& form) { return Fnv1a(Spurzeile(form, 0, 0, {})); }
