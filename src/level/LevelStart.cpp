// Level start: the creation handler of the form, run again for every restart and map choice.
#include "../objects/uFigur.h"
#include "../objects/uGegner.h"
#include "../objects/uMap.h"
#include "../objects/uNichtLebende.h"
#include "../shell/uMain.h"
#include "Leveldatei.h"

void TForm1::FormCreate() {
  // Until the last step has run, the level is not fit for the tick.
  S.LevelUnvollstaendig = true;
  P.zufall.Randomize(P.saat());
  StarteMusik();
  SpieleKlang("start", 8);
  S.Gewonnen = false;
  S.Schuesse = 0;
  S.PlattformHoehe = 39;
  S.Neustart = false;
  tmrUnverwundbar.SetEnabled(false);
  tmrUnverwundbar.SetEnabled(true);
  S.PlattformLinks = 0;
  S.PlattformRechts = 10000;
  if (S.MapDatei.empty()) S.MapDatei = "Map101.txt";

  const Leveldatei datei = LeseLeveldatei(P.exeOrdner / S.MapDatei, S.MapDatei);
  const std::int32_t n = LeseAnzahl(datei);
  try {
    S.Map = std::make_unique<TMap>(HintergrundName(datei, n), "Level1", 0, 0);
  } catch (const LevelFehler&) {
    throw;
  } catch (const Fehler& e) {
    throw LevelFehler(datei.name + ", Zeile " + std::to_string(static_cast<std::int64_t>(n) + 2) +
                      " (Hintergrundbild): " + e.what());
  }
  BaueDatensaetze(datei, n, S);
  if (S.ObjektListe.empty())
    throw LevelFehler(datei.name +
                      ": die Datei enthält kein Objekt, an dessen Platz die Spielfigur beginnen kann "
                      "(der erste Datensatz sollte die Startmarke sein).");
  const TNichtLebende& erstes = *S.ObjektListe[0];
  S.Figur = std::make_unique<TFigur>(Minus32(erstes.X, 250), erstes.Y, 40, 80, 0.0);
  S.Image1 = &Image1;
  S.Puffer = std::make_unique<Bitmap>(S.Map->Breite, S.Map->Hoehe);
  LadeMenueBilder();
  S.Sprungzeit = 1.0;
  S.MenueAktiv = false;
  S.LevelUnvollstaendig = false;
  Timer_Menue.SetEnabled(false);
  timer_run.SetEnabled(true);
}

void TForm1::LadeMenueBilder() {
  S.InfoBild = S.LadeBild("info_b", ".bmp");
  S.InfoMaske = S.LadeBild("info_n", ".bmp");
  S.InfoHover = S.LadeBild("info_r", ".bmp");
  S.InfoAnzeige = S.InfoBild;
  S.ExitBild = S.LadeBild("exit_b", ".bmp");
  S.ExitMaske = S.LadeBild("exit_n", ".bmp");
  S.ExitHover = S.LadeBild("exit_r", ".bmp");
  S.ExitAnzeige = S.ExitBild;
  S.MapBild = S.LadeBild("map_b", ".bmp");
  S.MapMaske = S.LadeBild("map_n", ".bmp");
  S.MapHover = S.LadeBild("map_r", ".bmp");
  S.MapAnzeige = S.MapBild;
  S.GameOverBild = S.LadeBild("gameover", ".bmp");
  S.GameOverMaske = S.LadeBild("gameover_n", ".bmp");
  S.WinBild = S.LadeBild("win", ".bmp");
  S.WinMaske = S.LadeBild("win_n", ".bmp");
}

bool TForm1::ProgrammStart() {
  try {
    FormCreate();
    return true;
  } catch (const std::exception& e) {
    P.dialoge->FehlerBox(e.what());
  }
  // No level to play: the menu over a black play area, so another level can be chosen.
  timer_run.SetEnabled(false);
  try {
    if (!S.InfoBild || !S.WinMaske) LadeMenueBilder();
  } catch (const std::exception& e) {
    P.dialoge->FehlerBox(e.what());
    return false;
  }
  S.MenueAktiv = true;
  Timer_Menue.SetEnabled(true);
  return true;
}
