// Level start: run by the form's creation handler, again for every restart and map choice.
#include "LevelStart.h"

#include "../objects/Fensterdienste.h"
#include "../objects/Spielmasse.h"
#include "../objects/Welt.h"
#include "../objects/uFigur.h"
#include "../objects/uGegner.h"
#include "../objects/uMap.h"
#include "../objects/uNichtLebende.h"
#include "../platform/Druckbar.h"

// Without bericht the first fault is thrown. With one, a bad background picture or a missing start
// object is noted there instead, so s may come back without a new Map or Figur; other faults, such
// as one from LeseAnzahl, are still thrown.
void BaueLevel(const Leveldatei& datei, Welt& s, Baubericht* bericht) {
  // A level's pictures together have one budget; pictures of an earlier level do not count.
  if (s.P) s.P->bilder.BeginneLevel();
  const Sprache sp = datei.sprache;
  if (bericht && datei.bom)
    bericht->warnungen.push_back(Text(sp,
                                      "%1:1: Warnung: die Datei beginnt mit einer UTF-8-Byte-Reihenfolge-Marke (BOM); "
                                      "sie wird überlesen, besser ohne speichern.",
                                      {datei.name}));
  const std::int32_t n = LeseAnzahl(datei);
  const std::size_t hintergrundZeile = static_cast<std::size_t>(n) + 2;
  try {
    const std::string& hintergrund = HintergrundName(datei, n);
    // A count too small leaves a record where the picture's name belongs.
    if (hintergrund.find(',') != std::string::npos)
      throw Fehler(
          Text(sp,
               "\"%1\" ist kein Bildname, sondern sieht aus wie ein Datensatz; vermutlich ist die Anzahl der "
               "Datensätze in Zeile 1 (%2) zu klein.",
               {Druckbar(hintergrund.size() > 30 ? hintergrund.substr(0, 30) + "…" : hintergrund), std::to_string(n)}));
    s.Map = std::make_unique<TMap>(s.Bilder(), hintergrund, "Level1", 0, 0);
  } catch (const LevelFehler&) {
    // Passed on as it is, even with a bericht; the handler below would otherwise put file and line
    // in front of it a second time.
    throw;
  } catch (const Fehler& e) {
    if (!bericht)
      throw LevelFehler(
          Text(sp, "%1, Zeile %2 (Hintergrundbild): %3", {datei.name, std::to_string(hintergrundZeile), e.what()}),
          hintergrundZeile, 0, Text(sp, "Hintergrundbild: %1", {e.what()}));
    // Noted rather than thrown, so that the records below are still built and their faults found
    // in the same run.
    bericht->hintergrundFehler = Text(sp, "Hintergrundbild: %1", {e.what()});
    bericht->hintergrundZeile = hintergrundZeile;
  }
  BaueDatensaetze(datei, n, s, bericht ? &bericht->warnungen : nullptr);
  if (s.ObjektListe.empty()) {
    if (bericht) {
      bericht->ohneStart = true;
      return;
    }
    throw LevelFehler(Text(sp,
                           "%1: die Datei enthält kein Objekt, an dessen Platz die Spielfigur beginnen kann (der erste "
                           "Datensatz sollte die Startmarke sein).",
                           {datei.name}));
  }
  // The first object in the list fixes where the figure begins, so the order of the records
  // matters: same Y, and X less kSpielerSpalte.
  const TNichtLebende& erstes = *s.ObjektListe[0];
  s.Figur =
      std::make_unique<TFigur>(s.Bilder(), Minus32(erstes.X, kSpielerSpalte), erstes.Y, kFigurBreite, kFigurHoehe, 0.0);
}

void LadeMenueBilder(Welt& s, Sprache bildsprache) {
  // The language part goes before the ending for the kind of picture: English gives "info_en_b"
  // and "gameover_en_n", any other language "info_b" and "gameover_n".
  const std::string sprache = bildsprache == Sprache::Englisch ? "_en" : "";
  // A button: its picture, mask and hover picture, shown as the picture at first.
  auto knopf = [&s](const std::string& name, BildPtr& bild, BildPtr& maske, BildPtr& hover, BildPtr& anzeige) {
    bild = s.Bilder().LadeBild(name + "_b", ".bmp");
    maske = s.Bilder().LadeBild(name + "_n", ".bmp");
    hover = s.Bilder().LadeBild(name + "_r", ".bmp");
    anzeige = bild;
  };
  knopf("info" + sprache, s.InfoBild, s.InfoMaske, s.InfoHover, s.InfoAnzeige);
  knopf("exit" + sprache, s.ExitBild, s.ExitMaske, s.ExitHover, s.ExitAnzeige);
  knopf("map" + sprache, s.MapBild, s.MapMaske, s.MapHover, s.MapAnzeige);
  s.GameOverBild = s.Bilder().LadeBild("gameover" + sprache, ".bmp");
  s.GameOverMaske = s.Bilder().LadeBild("gameover" + sprache + "_n", ".bmp");
  s.WinBild = s.Bilder().LadeBild("win" + sprache, ".bmp");
  s.WinMaske = s.Bilder().LadeBild("win" + sprache + "_n", ".bmp");
}

void LevelStart(Welt& s, Sprache bildsprache) {
  // The flag is cleared only near the end. If loading or building throws, it stays set and marks
  // the half-built world as unfit for the tick.
  Fensterdienste& d = *s.Dienste;
  // Until the last step has run, the level is not fit for the tick.
  s.LevelUnvollstaendig = true;
  // Seeded before the level is built, so that random numbers drawn from zufall from here on follow
  // the new seed.
  s.P->zufall.Randomize(s.P->saat());
  d.StarteMusik();
  d.SpieleKlang("start", 8);
  s.Gewonnen = false;
  s.Schuesse = 0;
  s.PlattformHoehe = kStartPlattformHoehe;
  s.Neustart = false;
  d.SchalteTimer(Zeitgeber::tmrUnverwundbar, false);
  // The order of the two calls matters: the other way round, the level would begin with this timer
  // off.
  d.SchalteTimer(Zeitgeber::tmrUnverwundbar, true);
  s.PlattformLinks = 0;
  s.PlattformRechts = kStartPlattformRechts;
  // Only an empty name gets the default; a restart keeps the map chosen before.
  if (s.MapDatei.empty()) s.MapDatei = "Map101.txt";

  BaueLevel(LeseLeveldatei(s.P->exeOrdner / s.MapDatei, s.MapDatei, s.P->sprache), s);
  // Needs the Map from BaueLevel, whose picture gives the size. No bericht is passed above, so a
  // background that fails to load has already thrown and Map is set here. The resets that follow
  // drop what was noted about the previous buffer and the last game picture.
  s.Puffer = std::make_unique<Bitmap>(s.Map->Breite, s.Map->Hoehe);
  s.PufferImBild = false;
  s.PufferRand.clear();
  s.LetztesSpielbild.gueltig = false;
  LadeMenueBilder(s, bildsprache);
  s.Sprungzeit = 1.0;
  s.MenueAktiv = false;
  s.LevelUnvollstaendig = false;
  d.SchalteTimer(Zeitgeber::Timer_Menue, false);
  // Started last, after the flag is cleared, so the run timer is switched on for a finished level.
  d.SchalteTimer(Zeitgeber::timer_run, true);
}
