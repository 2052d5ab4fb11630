#include "Levellauf.h"

#include "../../objects/uFigur.h"
#include "Aufnahme.h"
#include "../uMain.h"

Levellauf::Levellauf(TForm1& form, bool aufnehmen, std::optional<std::uint64_t> saat)
    : form_(form), aufnehmen_(aufnehmen), saat_(saat) {
  // Passes the seed on unchanged; only remembers it.
  saatVorher_ = form_.P.saat;
  form_.P.saat = [this] { return *(saat_ = saatVorher_()); };
  Beginne();
  form_.Beobachte(*this);
  if (form_.S.Figur && !form_.S.LevelUnvollstaendig) NimmAuf();
}

Levellauf::~Levellauf() {
  if (aufnahme_) form_.Vergiss(*aufnahme_);
  form_.Vergiss(*this);
  form_.P.saat = saatVorher_;
}

void Levellauf::NimmAuf() {
  // Added after this observer and removed behind it: none of the others misses the cue.
  if (aufnahme_) form_.Vergiss(*aufnahme_);
  aufnahme_.reset();
  // Before the first level start's seed was seen there is nothing to replay it with.
  if (!aufnehmen_ || !saat_) return;
  aufnahme_ = std::make_unique<Aufnahme>(form_.P, nullptr);
  aufnahme_->saat = saat_;
  form_.Beobachte(*aufnahme_);
  aufnahme_->Beginne();
  for (int vk = 0; vk < 256; ++vk)
    if (form_.P.tastatur.IstUnten(vk)) aufnahme_->Taste(vk, true);
}

void Levellauf::Beginne() {
  ende_.reset();
  takte_ = 0;
  leben_.reset();
  verloren_ = 0;
  ++starts_;
}

// Game time, as the par times are measured from the proofs: a tick is 20 ms however long it took,
// and no tick runs in the menu, its boxes, a pause or after the end.
std::int64_t Levellauf::Zeit() const { return ende_.value_or(takte_) * kMsProTakt; }

// Every level start, and nothing else, plays the start cue.
void Levellauf::BeiKlang(const std::filesystem::path& datei) {
  if (datei.filename().string().rfind("start", 0) != 0) return;
  Beginne();
  NimmAuf();
}

void Levellauf::BeiTaktEnde() {
  ++takte_;
  const Welt& s = form_.S;
  if (s.Figur) {
    if (leben_ && s.Figur->AnzLeben < *leben_) verloren_ += *leben_ - s.Figur->AnzLeben;
    leben_ = s.Figur->AnzLeben;
  }
  if (!s.Gewonnen || ende_) return;
  ende_ = takte_;
  std::string aufzeichnung;
  if (aufnahme_) aufzeichnung = SchreibeWiedergabe(aufnahme_->Ergebnis());
  if (BeiSieg) BeiSieg({s.MapDatei, Zeit(), s.Figur ? s.Figur->MB : 0, verloren_, aufzeichnung});
}
