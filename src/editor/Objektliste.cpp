/*
 * Shows the records as searchable rows and keeps the list's selection and the model's in step,
 * both ways. Fuelle rebuilds the rows, ZeigeAuswahl carries the model's selection into the list,
 * and UebernimmAuswahl carries the maker's clicks back. The first two set folgt_ while they work,
 * which stops the third from answering changes the maker did not make. Rows hold record indices
 * only, so they have to be filtered again after a change of the level.
 */
#include "Objektliste.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "level/Levelsatz.h"

Objektzeilen::Objektzeilen(const Editormodell& m, Sprache sprache, QObject* eltern)
    : QAbstractListModel(eltern), m_(m), sprache_(sprache) {}

void Objektzeilen::Filtere(const QString& text) {
  // rowCount depends on both alle_ and zeilen_, so both change inside the reset. A reset also
  // drops the view's selection, which has to be set again afterwards.
  beginResetModel();
  const QString suche = text.trimmed();
  alle_ = suche.isEmpty();
  zeilen_.clear();
  if (!alle_) {
    bool istZahl = false;
    // A search that is a whole number is compared with line numbers only: 7 finds record 5, not a
    // picture with a 7 in its name.
    const int zeile = suche.toInt(&istZahl);
    const auto& eintraege = m_.Satz().eintraege;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
      // Record i stands on line i + 2 of the file.
      const bool passt =
          istZahl ? zeile == static_cast<int>(i) + 2
                  : Artbezeichnung(eintraege[i].Art(), sprache_).contains(suche, Qt::CaseInsensitive) ||
                        QString::fromStdString(BildDesEintrags(eintraege[i])).contains(suche, Qt::CaseInsensitive);
      if (passt) zeilen_.push_back(static_cast<int>(i));
    }
  }
  endResetModel();
}

// The row must exist; it is not checked here.
int Objektzeilen::Eintrag(int zeile) const { return alle_ ? zeile : zeilen_[static_cast<std::size_t>(zeile)]; }

int Objektzeilen::Zeile(int eintrag) const {
  if (alle_) return eintrag;
  // The binary search relies on Filtere collecting the records in ascending order.
  const auto it = std::lower_bound(zeilen_.begin(), zeilen_.end(), eintrag);
  return it != zeilen_.end() && *it == eintrag ? static_cast<int>(it - zeilen_.begin()) : -1;
}

int Objektzeilen::rowCount(const QModelIndex& eltern) const {
  if (eltern.isValid()) return 0;
  return alle_ ? static_cast<int>(m_.Satz().eintraege.size()) : static_cast<int>(zeilen_.size());
}

QVariant Objektzeilen::data(const QModelIndex& index, int rolle) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int i = Eintrag(index.row());
  if (rolle == Qt::UserRole) return i;
  if (rolle != Qt::DisplayRole) return {};
  // Inside this class the plain name Eintrag means the method, hence the leading colons for the
  // type.
  const ::Eintrag& e = m_.Satz().eintraege[static_cast<std::size_t>(i)];
  // Objektzeilen has no Q_OBJECT, so its own tr would look in the base class's context; the list's
  // is used instead.
  return Objektliste::tr("Zeile %1: %2 (%3)")
      .arg(i + 2)
      .arg(Artbezeichnung(e.Art(), sprache_), QString::fromStdString(BildDesEintrags(e)));
}

Objektliste::Objektliste(Editormodell& m, Sprache sprache, QWidget* eltern)
    : QWidget(eltern), m_(m), zeilen_(m, sprache) {
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(2, 2, 2, 2);
  suche_ = new QLineEdit;
  suche_->setObjectName(QStringLiteral("suche"));
  suche_->setPlaceholderText(tr("Suchen: Art, Bild oder Zeile"));
  suche_->setClearButtonEnabled(true);
  liste_ = new QListView;
  liste_->setObjectName(QStringLiteral("objekte"));
  liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Rows of one height: the list lays out a level at the record budget at once.
  liste_->setUniformItemSizes(true);
  // setModel gives the view a new selection model, so selectionChanged can be connected only after
  // it.
  liste_->setModel(&zeilen_);
  auto* zentriere = new QPushButton(tr("Auf Auswahl zentrieren"));
  zentriere->setObjectName(QStringLiteral("zentrieren"));
  spalte->addWidget(suche_);
  spalte->addWidget(liste_);
  spalte->addWidget(zentriere);
  connect(suche_, &QLineEdit::textChanged, this, [this] {
    Fuelle();
    ZeigeAuswahl();
  });
  connect(zentriere, &QPushButton::clicked, this, &Objektliste::Zentrieren);
  connect(liste_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &Objektliste::UebernimmAuswahl);
  // The selection follows every change of the level.
  connect(&m_, &Editormodell::Geaendert, this, &Objektliste::Fuelle);
  connect(&m_, &Editormodell::AuswahlGeaendert, this, &Objektliste::ZeigeAuswahl);
  Fuelle();
  ZeigeAuswahl();
}

void Objektliste::Fuelle() {
  folgt_ = true;
  zeilen_.Filtere(suche_->text());
  folgt_ = false;
}

void Objektliste::ZeigeAuswahl() {
  folgt_ = true;
  // The selected rows as runs of neighbours: a selection of all is one range, however long.
  QItemSelection auswahl;
  // von is -1 while no run is open. Rows 3, 4, 5 and 9 give the ranges 3 to 5 and 9 to 9. Testing
  // von as well keeps row 0, which equals bis + 1 at the start, from joining a run that does not
  // exist.
  int erste = -1, von = -1, bis = -1;
  const auto schliesse = [&] {
    if (von >= 0) auswahl.append(QItemSelectionRange(zeilen_.index(von), zeilen_.index(bis)));
  };
  for (int i : m_.Auswahl()) {
    const int z = zeilen_.Zeile(i);
    if (z < 0) continue;
    if (erste < 0) erste = z;
    if (z == bis + 1 && von >= 0) {
      bis = z;
      continue;
    }
    schliesse();
    von = bis = z;
  }
  schliesse();
  // Cleared first, then selected: Qt compares an old and a new selection range by range.
  QItemSelectionModel* wahl = liste_->selectionModel();
  wahl->clearSelection();
  if (!auswahl.isEmpty()) wahl->select(auswahl, QItemSelectionModel::Select);
  if (erste >= 0) liste_->scrollTo(zeilen_.index(erste));
  folgt_ = false;
}

// Builds the new selection from two sources: hidden records from the model, visible ones from the
// list. A visible record deselected in the list is thus dropped, a hidden one is not.
void Objektliste::UebernimmAuswahl() {
  if (folgt_) return;
  // Hidden rows keep their part of the selection: a search narrows what is shown, not what is chosen.
  std::vector<int> auswahl;
  for (int i : m_.Auswahl())
    if (zeilen_.Zeile(i) < 0) auswahl.push_back(i);
  for (const QItemSelectionRange& r : liste_->selectionModel()->selection())
    for (int z = r.top(); z <= r.bottom(); ++z) auswahl.push_back(zeilen_.Eintrag(z));
  m_.Waehle(std::move(auswahl));
}
