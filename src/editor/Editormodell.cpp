/*
 * Changes the level by copy: an editing method copies a level, alters the copy and hands it to
 * Schritt, which pushes it on the undo stack as an Aenderung. The push runs redo at once, and
 * redo, like undo and Lade, goes through Setze, the one place that swaps the level and announces
 * it. Methods that add, remove or relink records first take the partner list, keep it in step with
 * the records, then write it back with SetzeTeleporterpartner and renumber with NummeriereBloecke
 * afterwards. Drags start from the level at the press and carry a number by which their steps
 * merge.
 */
#include "Editormodell.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <algorithm>
#include <limits>

#include "level/Arten.h"
#include "level/Leveldatei.h"

namespace {

// QUndoStack offers a command to mergeWith only when both ids are equal and not -1, so drag steps
// share this one and steps without a drag number return -1.
constexpr int kZugSchritt = 1;

// One change: the whole level before and after, and the selection with each.
class Aenderung : public QUndoCommand {
 public:
  using Stand = std::shared_ptr<const Levelsatz>;
  Aenderung(Editormodell& m, const QString& text, Stand vorher, std::vector<int> auswahlVorher, Stand nachher,
            std::vector<int> auswahlNachher, int zug)
      : QUndoCommand(text),
        m_(m),
        vorher_(std::move(vorher)),
        nachher_(std::move(nachher)),
        auswahlVorher_(std::move(auswahlVorher)),
        auswahlNachher_(std::move(auswahlNachher)),
        zug_(zug) {}

  void undo() override { m_.Setze(vorher_, auswahlVorher_); }
  void redo() override { m_.Setze(nachher_, auswahlNachher_); }
  int id() const override { return zug_ != 0 ? kZugSchritt : -1; }
  bool mergeWith(const QUndoCommand* anderer) override {
    // The cast holds while no other kind of command on this stack returns kZugSchritt.
    const auto* a = static_cast<const Aenderung*>(anderer);
    if (a->zug_ != zug_) return false;
    // vorher_ stays: A to B followed by B to C becomes A to C, and one undo leads back to the
    // press.
    nachher_ = a->nachher_;
    auswahlNachher_ = a->auswahlNachher_;
    // A drag back to where it began leaves nothing to undo.
    setObsolete(*nachher_ == *vorher_);
    return true;
  }

 private:
  Editormodell& m_;
  Stand vorher_, nachher_;
  std::vector<int> auswahlVorher_, auswahlNachher_;
  int zug_;
};

// Saturates instead of wrapping: 2147483647 plus 10, summed in 64 bits, comes back as 2147483647.
std::int32_t Klemme(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Adds d to a numeric field; a field that is no number stays as written.
void Addiere(Eintrag& e, int feld, std::int32_t d) {
  // Leaves the text of the field alone; writing the same number anew could change its spelling.
  if (d == 0) return;
  if (const auto z = e.Zahl(feld)) e.Setze(feld, Klemme(static_cast<std::int64_t>(*z) + d));
}

// Fields 2 and 3 are the position; mitX and mitY name further fields that must travel with it. A
// kind missing from the table moves by its position alone.
void Versetze(Eintrag& e, std::int32_t dx, std::int32_t dy) {
  Addiere(e, 2, dx);
  Addiere(e, 3, dy);
  if (const Artinfo* a = ArtInfo(e.Art())) {
    for (int f : a->mitX) Addiere(e, f, dx);
    for (int f : a->mitY) Addiere(e, f, dy);
  }
}

// Numerator for a size with the record's divisor, so that numerator div divisor is the size.
// Any size the loader reads is kept, a negative one with its sign.
void SetzeMassfelder(Eintrag& e, int zaehler, int nenner, std::int32_t mass) {
  // Size 50 with divisor 4 writes numerator 200. Without a usable divisor, or where the product
  // leaves 32 bits, as 2147483647 times 2 does, the divisor becomes 1 and the numerator the size
  // itself.
  const auto n = e.Zahl(nenner);
  const std::int64_t z = n && *n != 0 ? static_cast<std::int64_t>(mass) * *n : mass;
  if (!n || *n == 0 || z < std::numeric_limits<std::int32_t>::min() || z > std::numeric_limits<std::int32_t>::max()) {
    e.Setze(nenner, 1);
    e.Setze(zaehler, mass);
  } else {
    e.Setze(zaehler, static_cast<std::int32_t>(z));
  }
}

}  // namespace

QString Artbezeichnung(int art, Sprache sprache) {
  const Artinfo* a = ArtInfo(art);
  if (!a || sprache == Sprache::Deutsch) return QString::fromUtf8(ArtName(art));
  QString name = QString::fromStdString(Artname(*a, sprache));
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

// Sizes are stored as numerator and divisor, so both fields of a pair share a label. The kind's
// table is asked before the fallback for field 10, so its own label wins.
QString Feldname(int art, int feld, Sprache sprache) {
  switch (feld) {
    case 2:
      return QStringLiteral("X");
    case 3:
      return QStringLiteral("Y");
    case 4:
    case 5:
      return QCoreApplication::translate("Editor", "Breite");
    case 6:
    case 7:
      return QCoreApplication::translate("Editor", "Höhe");
    default:
      break;
  }
  if (const Artinfo* a = ArtInfo(art))
    for (const Feldinfo& f : a->eigenschaften)
      if (f.feld == feld) return QString::fromStdString(Text(sprache, f.name));
  if (feld == 10) return QCoreApplication::translate("Editor", "Bild");
  return QCoreApplication::translate("Editor", "Feld %1").arg(feld);
}

Editormodell::Editormodell(Sprache sprache, QObject* eltern)
    : QObject(eltern), sprache_(sprache), satz_(std::make_shared<const Levelsatz>()) {}

void Editormodell::Lade(Levelsatz l) {
  stapel_.clear();
  Setze(std::make_shared<const Levelsatz>(std::move(l)), {});
  stapel_.setClean();
}

// Both members are replaced before the first signal, so listeners see a matching pair. Indices
// outside the new level are dropped: with three records, {1, 3} becomes {1}. auswahl must not be
// auswahl_ itself, which is cleared before the copying.
void Editormodell::Setze(std::shared_ptr<const Levelsatz> l, const std::vector<int>& auswahl) {
  satz_ = std::move(l);
  const int n = static_cast<int>(satz_->eintraege.size());
  auswahl_.clear();
  for (int i : auswahl)
    if (i >= 0 && i < n) auswahl_.push_back(i);
  emit Geaendert();
  emit AuswahlGeaendert();
}

void Editormodell::Waehle(std::vector<int> indizes) {
  std::sort(indizes.begin(), indizes.end());
  indizes.erase(std::unique(indizes.begin(), indizes.end()), indizes.end());
  std::erase_if(indizes, [&](int i) { return i < 0 || i >= static_cast<int>(satz_->eintraege.size()); });
  // No signal for an unchanged selection, which spares the listeners a rebuild.
  if (indizes == auswahl_) return;
  auswahl_ = std::move(indizes);
  emit AuswahlGeaendert();
}

void Editormodell::Schritt(const QString& text, Levelsatz neu, std::vector<int> auswahl, int zug) {
  // An edit without effect leaves no step but still applies the selection.
  if (neu == *satz_) {
    Waehle(std::move(auswahl));
    return;
  }
  // The stack takes ownership and calls redo inside push; satz_ and auswahl_ are copied before
  // that, as the state to go back to.
  stapel_.push(new Aenderung(*this, text, satz_, auswahl_, std::make_shared<const Levelsatz>(std::move(neu)),
                             std::move(auswahl), zug));
}

std::vector<int> Editormodell::Haenge(Levelsatz& l, const std::vector<Eintrag>& neu, std::vector<int> partnerInnen,
                                      std::vector<int>*) {
  std::vector<int> partner = Teleporterpartner(l);
  const int basis = static_cast<int>(l.eintraege.size());
  for (std::size_t i = 0; i < neu.size(); ++i) {
    l.eintraege.push_back(neu[i]);
    // Partners within neu are counted from its own start: behind 10 existing records, inner
    // partner 0 becomes 10.
    partner.push_back(i < partnerInnen.size() && partnerInnen[i] >= 0 ? basis + partnerInnen[i] : -1);
  }
  const std::vector<int> neuePlaetze = SetzeTeleporterpartner(l, partner);
  NummeriereBloecke(l);
  std::vector<int> indizes;
  // Setting the partners can move records, so the result is looked up in the returned places, in
  // the order of neu.
  for (std::size_t i = 0; i < neu.size(); ++i) indizes.push_back(neuePlaetze[static_cast<std::size_t>(basis) + i]);
  return indizes;
}

int Editormodell::Platziere(int art, std::int32_t x, std::int32_t y) {
  Levelsatz l = *satz_;
  if (art == 1) {
    for (std::size_t i = 0; i < l.eintraege.size(); ++i)
      if (l.eintraege[i].Art() == 1) {
        // One start marker: placing another moves it.
        const auto altX = l.eintraege[i].Zahl(2).value_or(x), altY = l.eintraege[i].Zahl(3).value_or(y);
        Versetze(l.eintraege[i], Klemme(static_cast<std::int64_t>(x) - altX),
                 Klemme(static_cast<std::int64_t>(y) - altY));
        // Written outright because the shift may miss: an unreadable old coordinate gives a shift
        // of 0, and from -2000000000 to 2000000000 the clamped shift ends at 147483647.
        l.eintraege[i].Setze(2, x);
        l.eintraege[i].Setze(3, y);
        Schritt(tr("Startmarke versetzen"), std::move(l), {static_cast<int>(i)});
        return static_cast<int>(i);
      }
    // The start marker belongs in slot 0, where level start places the player.
    std::vector<int> partner = Teleporterpartner(l);
    // The insertion at the front moves each record up by one, so stored partners move too; -1
    // stays none.
    for (int& p : partner)
      if (p >= 0) ++p;
    partner.insert(partner.begin(), -1);
    l.eintraege.insert(l.eintraege.begin(), NeuerEintrag(1, x, y));
    const auto plaetze = SetzeTeleporterpartner(l, partner);
    NummeriereBloecke(l);
    Schritt(tr("Startmarke setzen"), std::move(l), {plaetze[0]});
    return plaetze[0];
  }
  std::vector<int> neu;
  if (const Artinfo* a = ArtInfo(art); a && a->begleiter) {
    // A sender needs a receiver: both come, the receiver beside the sender.
    neu =
        Haenge(l, {NeuerEintrag(a->begleiter, Klemme(static_cast<std::int64_t>(x) + 100), y), NeuerEintrag(art, x, y)},
               {-1, 0}, nullptr);
    // The receiver went in first, so {-1, 0} gave the second record, the sender, partner 0. neu[1]
    // is therefore the sender, and it alone is selected.
    Schritt(tr("%1 setzen").arg(Artbezeichnung(art, sprache_)), std::move(l), {neu[1]});
    return neu[1];
  }
  neu = Haenge(l, {NeuerEintrag(art, x, y)}, {-1}, nullptr);
  Schritt(tr("%1 setzen").arg(Artbezeichnung(art, sprache_)), std::move(l), neu);
  return neu[0];
}

void Editormodell::Ersetze(Levelsatz l, const QString& text) { Schritt(text, std::move(l), {}); }

void Editormodell::Verschiebe(const std::vector<int>& indizes, std::int32_t dx, std::int32_t dy, int zug) {
  VerschiebeAb(*satz_, indizes, dx, dy, zug);
}

void Editormodell::VerschiebeAb(const Levelsatz& ab, const std::vector<int>& indizes, std::int64_t dx, std::int64_t dy,
                                int zug) {
  // Counting from ab keeps clamping from adding up: 2147483640 moved by 20 and back returns to
  // 2147483640, where shifting the clamped value back would give 2147483627.
  Levelsatz l = ab;
  // An index listed twice would be moved twice; selections made by Waehle hold each once.
  for (int i : indizes)
    if (i >= 0 && i < static_cast<int>(l.eintraege.size()))
      Versetze(l.eintraege[static_cast<std::size_t>(i)], Klemme(dx), Klemme(dy));
  Schritt(tr("Verschieben"), std::move(l), indizes, zug);
}

void Editormodell::AendereGroesseAb(const Levelsatz& ab, int index, std::int64_t db, std::int64_t dh, int zug) {
  if (index < 0 || index >= static_cast<int>(ab.eintraege.size())) return;
  Levelsatz l = ab;
  Eintrag& e = l.eintraege[static_cast<std::size_t>(index)];
  // The handle never drags a size below one pixel; typed sizes may be anything the reader takes.
  if (db != 0) SetzeMassfelder(e, 4, 5, std::max(Klemme(static_cast<std::int64_t>(e.Breite().value_or(1)) + db), 1));
  // Height 30 dragged by -50 gives 1, not -20; a size that cannot be computed counts as 1 before
  // the change.
  if (dh != 0) SetzeMassfelder(e, 6, 7, std::max(Klemme(static_cast<std::int64_t>(e.Hoehe().value_or(1)) + dh), 1));
  Schritt(tr("Größe ändern"), std::move(l), {index}, zug);
}

void Editormodell::SetzeGroesse(int index, std::int32_t breite, std::int32_t hoehe, int zug) {
  if (index < 0 || index >= static_cast<int>(satz_->eintraege.size())) return;
  Levelsatz l = *satz_;
  Eintrag& e = l.eintraege[static_cast<std::size_t>(index)];
  // Numerator 7 over divisor 2 already has size 3, so setting 3 keeps the 7 instead of writing 6.
  if (e.Breite() != breite) SetzeMassfelder(e, 4, 5, breite);
  if (e.Hoehe() != hoehe) SetzeMassfelder(e, 6, 7, hoehe);
  Schritt(tr("Größe ändern"), std::move(l), {index}, zug);
}

void Editormodell::Loesche(std::vector<int> indizes) {
  // binary_search below needs the order, and the count in the step's name needs each index once.
  std::sort(indizes.begin(), indizes.end());
  indizes.erase(std::unique(indizes.begin(), indizes.end()), indizes.end());
  std::erase_if(indizes, [&](int i) { return i < 0 || i >= static_cast<int>(satz_->eintraege.size()); });
  if (indizes.empty()) return;
  Levelsatz l = *satz_;
  const std::vector<int> partner = Teleporterpartner(l);
  // Old index to new, -1 for deleted: removing record 1 of four gives {0, -1, 1, 2}. A partner 3
  // then becomes 2, and a link to 1 is gone.
  std::vector<int> neu(l.eintraege.size(), -1);
  std::vector<Eintrag> bleiben;
  for (std::size_t i = 0; i < l.eintraege.size(); ++i)
    if (!std::binary_search(indizes.begin(), indizes.end(), static_cast<int>(i))) {
      neu[i] = static_cast<int>(bleiben.size());
      bleiben.push_back(std::move(l.eintraege[i]));
    }
  std::vector<int> partnerNeu;
  for (std::size_t i = 0; i < partner.size(); ++i)
    if (neu[i] >= 0) partnerNeu.push_back(partner[i] >= 0 ? neu[static_cast<std::size_t>(partner[i])] : -1);
  l.eintraege = std::move(bleiben);
  SetzeTeleporterpartner(l, partnerNeu);
  NummeriereBloecke(l);
  Schritt(indizes.size() == 1 ? tr("Löschen") : tr("%1 Objekte löschen").arg(indizes.size()), std::move(l), {});
}

std::string Editormodell::Kopiere(const std::vector<int>& indizes) const {
  std::vector<int> sortiert = indizes;
  std::sort(sortiert.begin(), sortiert.end());
  std::string text;
  for (int i : sortiert)
    if (i >= 0 && i < static_cast<int>(satz_->eintraege.size()))
      text += EintragText(satz_->eintraege[static_cast<std::size_t>(i)]) + "\n";
  return text;
}

std::vector<int> Editormodell::FuegeEin(const std::string& zeilen, std::int32_t dx, std::int32_t dy) {
  Levelsatz gruppe;
  for (const auto& z : TeileZeilen(zeilen)) {
    Eintrag e = EintragAusText(z);
    // A second start marker has no place in a level; anything unreadable neither.
    if (e.Art() == 0 || e.Art() == 1) continue;
    Versetze(e, dx, dy);
    gruppe.eintraege.push_back(std::move(e));
  }
  if (gruppe.eintraege.empty()) return {};
  Levelsatz l = *satz_;
  // The pasted lines form a small level of their own, whose partner indices Haenge shifts to their
  // new places.
  const auto neu = Haenge(l, gruppe.eintraege, Teleporterpartner(gruppe), nullptr);
  Schritt(tr("Einfügen"), std::move(l), neu);
  return neu;
}

std::vector<int> Editormodell::Dupliziere(const std::vector<int>& indizes, std::int32_t dx, std::int32_t dy) {
  // Goes by the text form without touching the clipboard, so a start marker among the records is
  // not duplicated.
  return FuegeEin(Kopiere(indizes), dx, dy);
}

void Editormodell::SetzeFeld(int index, int feld, const std::string& text, int zug) {
  if (index < 0 || index >= static_cast<int>(satz_->eintraege.size()) || feld < 2) return;
  Levelsatz l = *satz_;
  Eintrag& e = l.eintraege[static_cast<std::size_t>(index)];
  e.Setze(feld, text);
  Schritt(tr("%1 ändern").arg(Feldname(e.Art(), feld, sprache_)), std::move(l), {index}, zug);
}

void Editormodell::SetzeFeld(const std::vector<int>& indizes, int feld, const std::string& text) {
  if (feld < 2) return;
  Levelsatz l = *satz_;
  QString name;
  for (int i : indizes)
    if (i >= 0 && i < static_cast<int>(l.eintraege.size())) {
      Eintrag& e = l.eintraege[static_cast<std::size_t>(i)];
      e.Setze(feld, text);
      if (name.isEmpty()) name = Feldname(e.Art(), feld, sprache_);
    }
  if (name.isEmpty()) return;
  Schritt(tr("%1 ändern").arg(name), std::move(l), auswahl_);
}

void Editormodell::SetzeMass(const std::vector<int>& indizes, bool breite, std::int32_t wert) {
  Levelsatz l = *satz_;
  for (int i : indizes)
    if (i >= 0 && i < static_cast<int>(l.eintraege.size())) {
      Eintrag& e = l.eintraege[static_cast<std::size_t>(i)];
      if ((breite ? e.Breite() : e.Hoehe()) != wert) SetzeMassfelder(e, breite ? 4 : 6, breite ? 5 : 7, wert);
    }
  Schritt(breite ? tr("Breite ändern") : tr("Höhe ändern"), std::move(l), auswahl_);
}

void Editormodell::SetzeHintergrund(const std::string& name) {
  Levelsatz l = *satz_;
  l.hintergrund = name;
  Schritt(tr("Hintergrund ändern"), std::move(l), auswahl_);
}

void Editormodell::VerbindeTeleporter(int sender, int ziel) {
  const int n = static_cast<int>(satz_->eintraege.size());
  if (sender < 0 || sender >= n || ziel >= n || ziel == sender) return;
  Levelsatz l = *satz_;
  std::vector<int> partner = Teleporterpartner(l);
  // A receiver takes one sender: linking 4 to 7 while 2 sends to 7 leaves 2 without a partner.
  if (ziel >= 0)
    for (int& p : partner)
      if (p == ziel) p = -1;
  partner[static_cast<std::size_t>(sender)] = ziel;
  const auto neu = SetzeTeleporterpartner(l, partner);
  NummeriereBloecke(l);
  Schritt(ziel >= 0 ? tr("Teleporter verbinden") : tr("Teleporter trennen"), std::move(l),
          {neu[static_cast<std::size_t>(sender)]});
}
