/*
 * Replays a recording in a second, invisible game so that its figure can be shown beside the live
 * one. Lade builds and starts that game or returns null with the reason, Bis advances it to a
 * given tick, and Jetzt reads the figure from its world.
 */
#include "Geist.h"

#include "../../objects/uFigur.h"

Geist::Geist(const Optionen& o, const std::filesystem::path& exeOrdner)
    : sitzung_(o, meldungen_, ausgabe_), hp_(exeOrdner), form_(hp_.p) {}

std::unique_ptr<Geist> Geist::Lade(const std::string& levelpfad, const std::string& aufzeichnung,
                                   const std::filesystem::path& exeOrdner, std::string* fehler) {
  Optionen o;
  o.level = levelpfad;
  o.wiedergabe = aufzeichnung;
  o.headless = true;
  std::unique_ptr<Geist> g(new Geist(o, exeOrdner));
  if (!g->sitzung_.Bereit()) {
    if (fehler) *fehler = g->meldungen_.str();
    return nullptr;
  }
  // The ghost draws nothing and shows no box; its level start's errors end it.
  g->hp_.p.uhr.BeiFehler = [p = &g->hp_.p](const std::exception& e) { p->dialoge->FehlerBox(e.what()); };
  g->form_.SpielbildZeichnen = false;
  g->sitzung_.Verbinde(g->form_);
  g->form_.ProgrammStart();
  if (g->form_.S.LevelUnvollstaendig || !g->form_.S.Figur) {
    if (fehler) *fehler = g->meldungen_.str();
    return nullptr;
  }
  g->sitzung_.Gestartet();
  return g;
}

// Runs forwards only: a tick already reached changes nothing. Once a step reports the end, vorbei_
// stays set and Jetzt returns nothing.
void Geist::Bis(std::int64_t takt) {
  while (!vorbei_ && sitzung_.Ticks() < takt) vorbei_ = !sitzung_.Schritt();
}

std::optional<Geist::Figur> Geist::Jetzt() const {
  const TFigur* f = form_.S.Figur.get();
  if (vorbei_ || !f) return std::nullopt;
  return Figur{f->X, f->Y, f->Breite, f->Hoehe, f->Bild, f->Maske};
}
