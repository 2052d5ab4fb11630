/*
 * Shows the selected records as a form, or the level's background when nothing is selected, and
 * turns input into steps of the model. Zeige reads the model and builds the whole form anew at
 * each AuswahlGeaendert; Zahlfeld and Bildwahl make single inputs around a callback that knows
 * what to set. The callback changes the model, the model signals, and Zeige runs again, so the
 * widgets hold no state beyond unapplied typing. Since that rebuild deletes the widget whose
 * signal started it, changes are applied through a zero timer after the signal has returned.
 */
#include "Eigenschaften.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "level/Arten.h"
#include "platform/Zahlen.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A function, not a constant: the translation is installed after the program has started.
QString Ganzzahltext() {
  return QCoreApplication::translate("Editor", "ganze Zahl von −2147483648 bis 2147483647 erwartet");
}
const QString kRot = QStringLiteral("background: #fbb");
const QString kWartet = QStringLiteral("background: #ffe9a8");

}  // namespace

Eigenschaften::Eigenschaften(Editormodell& m, Bildvorschauen& vorschauen, Sprache sprache, QWidget* eltern)
    : QWidget(eltern), m_(m), vorschauen_(vorschauen), sprache_(sprache), formular_(new QFormLayout(this)) {
  // A changed level is always followed by its selection: the panel is built once for both.
  connect(&m_, &Editormodell::AuswahlGeaendert, this, &Eigenschaften::Zeige);
}

// Deletes the old widgets: QFormLayout::removeRow destroys what is in the row, and later rows move
// up, hence row 0 each time.
void Eigenschaften::Zeige() {
  while (formular_->rowCount() > 0) formular_->removeRow(0);
  const auto& auswahl = m_.Auswahl();
  const auto& satz = m_.Satz();
  if (auswahl.empty()) {
    formular_->addRow(new QLabel(tr("<b>Level</b>")));
    formular_->addRow(tr("Hintergrund"), Bildwahl(QStringLiteral("hintergrund"), satz.hintergrund, true, false,
                                                  [this](const std::string& n) { m_.SetzeHintergrund(n); }));
    formular_->addRow(new QLabel(tr("%1 Datensätze").arg(satz.eintraege.size())));
    return;
  }
  std::vector<const Eintrag*> eintraege;
  // The model keeps the selection within the level, so the indices need no check; the pointers
  // last as long as this call leaves the model alone.
  for (int i : auswahl) eintraege.push_back(&satz.eintraege[static_cast<std::size_t>(i)]);
  const Eintrag& e = *eintraege[0];
  if (auswahl.size() == 1)
    formular_->addRow(new QLabel(
        tr("<b>%1</b> (Art %2, Zeile %3)").arg(Artbezeichnung(e.Art(), sprache_)).arg(e.Art()).arg(auswahl[0] + 2)));
  else
    formular_->addRow(new QLabel(tr("<b>%1 Objekte ausgewählt</b>").arg(auswahl.size())));
  // A field's text when all selected records agree; nullopt where they differ.
  auto gemeinsam = [&eintraege](auto wert) -> std::optional<decltype(wert(*eintraege[0]))> {
    // Texts are compared as written, so 5 and 05 count as different. For sizes the value is itself
    // optional: an empty outer one means they differ, an empty inner one that no selected record
    // has a computable size.
    const auto erster = wert(*eintraege[0]);
    for (const Eintrag* ein : eintraege)
      if (wert(*ein) != erster) return std::nullopt;
    return erster;
  };
  // A copy, because auswahl refers to the model's own list, which may change before a callback
  // runs.
  const std::vector<int> indizes = auswahl;
  auto zahl = [this, &gemeinsam, indizes](int feld, bool nurLesen) {
    const auto jetzt = gemeinsam([feld](const Eintrag& ein) { return ein.Text(feld); });
    // An empty field is no number either.
    const QString leer = !jetzt ? tr("verschieden") : jetzt->empty() ? Ganzzahltext() : QString();
    return Zahlfeld(QStringLiteral("feld%1").arg(feld), jetzt ? Q(*jetzt) : QString(), leer, nurLesen,
                    [this, indizes, feld](std::int32_t v) { m_.SetzeFeld(indizes, feld, std::to_string(v)); });
  };
  formular_->addRow(QStringLiteral("X"), zahl(2, false));
  formular_->addRow(tr("Y (Oberkante)"), zahl(3, false));
  auto mass = [this, &gemeinsam, indizes](bool breite) {
    const auto jetzt = gemeinsam([breite](const Eintrag& ein) { return breite ? ein.Breite() : ein.Hoehe(); });
    // A size the loader cannot compute: which of its two fields is at fault.
    QString leer = tr("verschieden");
    // Reached when all selected sizes fail; the first record's divisor picks the message. An
    // unreadable divisor is an empty optional, which does not equal 0, so it gets the second text.
    if (jetzt && !*jetzt) {
      const Eintrag& ein = m_.Satz().eintraege[static_cast<std::size_t>(indizes[0])];
      leer = ein.Zahl(breite ? 5 : 7) == 0 ? tr("Teiler darf nicht 0 sein (Feld %1)").arg(breite ? 5 : 7)
                                           : tr("Zähler oder Teiler ist keine ganze Zahl");
    }
    return Zahlfeld(breite ? QStringLiteral("breite") : QStringLiteral("hoehe"),
                    jetzt && *jetzt ? QString::number(**jetzt) : QString(), leer, false,
                    [this, indizes, breite](std::int32_t v) { m_.SetzeMass(indizes, breite, v); });
  };
  formular_->addRow(Feldname(e.Art(), 4, sprache_), mass(true));
  formular_->addRow(Feldname(e.Art(), 6, sprache_), mass(false));
  // The fields every selected kind has under the same number and label; a record of no kind
  // shows its picture field, which is all the loader would tell of it.
  static const std::vector<Feldinfo> nurBild = {{10, "Bild", Feldinfo::Bild}};
  auto felderVon = [](const Eintrag& ein) -> const std::vector<Feldinfo>& {
    const Artinfo* art = ArtInfo(ein.Art());
    return art ? art->eigenschaften : nurBild;
  };
  std::vector<Feldinfo> felder = felderVon(e);
  // Each kind once, however many of it are selected.
  std::set<int> arten;
  for (const Eintrag* ein : eintraege)
    if (arten.insert(ein->Art()).second)
      std::erase_if(felder, [&](const Feldinfo& f) {
        const auto& andere = felderVon(*ein);
        return std::none_of(andere.begin(), andere.end(), [&](const Feldinfo& g) {
          // Number, type and label must all agree: a field that is a flag in one kind and a number
          // in another cannot be set for both with one input.
          return g.feld == f.feld && g.typ == f.typ && std::string_view(g.name) == f.name;
        });
      });
  for (const Feldinfo& f : felder) {
    const QString name = Q(::Text(sprache_, f.name));
    const auto jetzt = gemeinsam([feld = f.feld](const Eintrag& ein) { return ein.Text(feld); });
    switch (f.typ) {
      case Feldinfo::Zahl:
        formular_->addRow(name, zahl(f.feld, false));
        break;
      case Feldinfo::Platz:
        // Slots belong to one record each.
        if (indizes.size() == 1) formular_->addRow(name, zahl(f.feld, true));
        break;
      case Feldinfo::Flag: {
        auto* box = new QCheckBox;
        box->setObjectName(QStringLiteral("feld%1").arg(f.feld));
        // The mixed state gives way at the first click: Qt moves from partially checked to
        // checked, so the selected records all get true.
        if (!jetzt) {
          box->setTristate(true);
          box->setCheckState(Qt::PartiallyChecked);
          box->setText(tr("verschieden"));
        } else {
          // Text other than true counts as unchecked; a text that is neither keeps its wording
          // beside the red box until a click replaces it.
          box->setChecked(*jetzt == "true");
          if (*jetzt != "true" && *jetzt != "false") {
            box->setStyleSheet(kRot);
            box->setText(tr("„%1“ ist weder true noch false").arg(Q(*jetzt)));
          }
        }
        connect(box, &QCheckBox::clicked, this, [this, indizes, feld = f.feld](bool an) {
          QTimer::singleShot(0, this,
                             [this, indizes, feld, an] { m_.SetzeFeld(indizes, feld, an ? "true" : "false"); });
        });
        formular_->addRow(name, box);
        break;
      }
      case Feldinfo::Bild:
        // Where the records differ the name is passed empty, and !jetzt tells Bildwahl not to
        // treat that as a missing picture.
        formular_->addRow(
            name, Bildwahl(QStringLiteral("feld%1").arg(f.feld), jetzt.value_or(std::string()), false, !jetzt,
                           [this, indizes, feld = f.feld](const std::string& n) { m_.SetzeFeld(indizes, feld, n); }));
        break;
      case Feldinfo::Waffe: {
        auto* combo = new QComboBox;
        combo->setObjectName(QStringLiteral("feld%1").arg(f.feld));
        combo->addItems({QStringLiteral("mg"), QStringLiteral("laser")});
        if (!jetzt) {
          combo->setPlaceholderText(tr("verschieden"));
          combo->setCurrentIndex(-1);
        } else if (const int i = combo->findText(Q(*jetzt)); i >= 0) {
          combo->setCurrentIndex(i);
        } else {
          combo->insertItem(0, tr("%1 – unbekannte Waffe").arg(Q(*jetzt)));
          combo->setCurrentIndex(0);
          combo->setStyleSheet(kRot);
        }
        connect(combo, &QComboBox::activated, this, [this, combo, indizes, feld = f.feld](int i) {
          // Names with a blank are taken for the unknown-weapon entry, so a weapon added to the
          // list must have none.
          if (i < 0 || combo->itemText(i).contains(QLatin1Char(' '))) return;
          QTimer::singleShot(
              0, this, [this, indizes, feld, n = combo->itemText(i).toStdString()] { m_.SetzeFeld(indizes, feld, n); });
        });
        formular_->addRow(name, combo);
        break;
      }
    }
  }
  if (indizes.size() == 1 && (e.Art() == 12 || e.Art() == 13)) {
    const int index = indizes[0];
    // Indices in the level, -1 for no partner; the label adds 2 to match the line given in the
    // heading.
    const auto partner = Teleporterpartner(satz);
    const int p = partner[static_cast<std::size_t>(index)];
    formular_->addRow(tr("sendet zu"), new QLabel(p >= 0 ? tr("Zeile %1").arg(p + 2) : QStringLiteral("—")));
    auto* waehle = new QPushButton(tr("Ziel anklicken…"));
    connect(waehle, &QPushButton::clicked, this, [this, index] { emit ZielWaehlen(index); });
    formular_->addRow(waehle);
    if (p >= 0) {
      auto* loese = new QPushButton(tr("Verbindung lösen"));
      connect(loese, &QPushButton::clicked, this,
              [this, index] { QTimer::singleShot(0, this, [this, index] { m_.VerbindeTeleporter(index, -1); }); });
      formular_->addRow(loese);
    }
  }
}

// angewandt is the text the level holds, empty when the records differ or the size cannot be
// computed; leer then tells why. setze is called with values that have passed the 32-bit reading.
QWidget* Eigenschaften::Zahlfeld(const QString& objektname, const QString& angewandt, const QString& leer,
                                 bool nurLesen, std::function<void(std::int32_t)> setze) {
  auto* feld = new QWidget;
  auto* spalte = new QVBoxLayout(feld);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(1);
  auto* edit = new QLineEdit(angewandt);
  edit->setObjectName(objektname);
  edit->setReadOnly(nurLesen);
  edit->setPlaceholderText(leer);
  auto* grund = new QLabel;
  grund->setObjectName(objektname + QStringLiteral("Grund"));
  grund->setStyleSheet(QStringLiteral("color: #b00000"));
  grund->setWordWrap(true);
  grund->hide();
  spalte->addWidget(edit);
  spalte->addWidget(grund);
  // Red with the reason while the text is no value; yellow while a value waits for Enter.
  auto markiere = [edit, grund, angewandt, leer] {
    const QString t = edit->text();
    QString fehler, tipp;
    if (t.isEmpty() && angewandt.isEmpty()) {
      // Nothing typed over several values or an unreadable size: the placeholder says which.
      if (!leer.isEmpty() && leer != tr("verschieden")) fehler = leer;
    } else if (!Ganzzahl<std::int32_t>(t.toStdString())) {
      // Over an applied 40, typing 4x or clearing the field turns it red, 41 yellow, and 40 plain
      // again.
      fehler = Ganzzahltext();
    } else if (t != angewandt) {
      tipp = tr("Noch nicht übernommen: Enter übernimmt, Escape stellt zurück");
    }
    edit->setStyleSheet(!fehler.isEmpty() ? kRot : !tipp.isEmpty() ? kWartet : QString());
    edit->setToolTip(!fehler.isEmpty() ? fehler : tipp);
    grund->setText(fehler);
    grund->setVisible(!fehler.isEmpty());
  };
  // Marked at once, so a value that came unreadable from the file is red before anyone types.
  markiere();
  connect(edit, &QLineEdit::textEdited, edit, markiere);
  // Qt emits this on Enter and also when the field loses focus, so leaving it applies a valid new
  // value as well.
  connect(edit, &QLineEdit::editingFinished, this, [this, edit, angewandt, setze, markiere] {
    if (edit->isReadOnly()) return;
    const auto wert = Ganzzahl<std::int32_t>(edit->text().toStdString());
    // Compares the value as well as the text, so another spelling of the applied number makes no
    // step, and an applied text in unusual spelling is left as it is.
    if (!wert || QString::number(*wert) == angewandt || (edit->text() == angewandt)) {
      // Refused or unchanged: the field shows what the level holds.
      edit->setText(angewandt);
      // setText does not emit textEdited, so the marking has to be renewed by hand.
      markiere();
      return;
    }
    // Applying rebuilds the panel, this field with it: after the signal has returned.
    QTimer::singleShot(0, this, [setze, v = *wert] { setze(v); });
  });
  // Escape puts back the applied value (see eventFilter).
  edit->setProperty("angewandt", angewandt);
  edit->installEventFilter(this);
  return feld;
}

// Each item carries the bare name as data while its text may have a note added; look-up and
// callback go by the data.
QComboBox* Eigenschaften::Bildwahl(const QString& objektname, const std::string& jetzt, bool hintergrund,
                                   bool verschieden, std::function<void(const std::string&)> setze) {
  auto* combo = new QComboBox;
  combo->setObjectName(objektname);
  combo->setIconSize(QSize(32, 32));
  for (const QString& name : vorschauen_.Namen(hintergrund)) combo->addItem(vorschauen_.Vorschau(name), name, name);
  if (verschieden) {
    combo->setPlaceholderText(tr("verschieden"));
    combo->setCurrentIndex(-1);
  } else if (const int i = combo->findData(Q(jetzt)); i >= 0) {
    combo->setCurrentIndex(i);
  } else if (const QIcon eigen = vorschauen_.Lade(jetzt); hintergrund && !jetzt.empty() && !eigen.isNull()) {
    // Any picture serves as a background; one not named hg_* is shown as it is.
    combo->insertItem(0, eigen, Q(jetzt), Q(jetzt));
    combo->setCurrentIndex(0);
  } else {
    // A name without a picture stays what the level holds, marked as missing.
    combo->insertItem(0, Bildvorschauen::Fehlt(), tr("%1 – Bild fehlt").arg(Q(jetzt)), Q(jetzt));
    combo->setItemData(0, tr("bilder/%1.bmp fehlt").arg(Q(jetzt)), Qt::ToolTipRole);
    combo->setCurrentIndex(0);
    combo->setStyleSheet(kRot);
    combo->setToolTip(tr("Bild fehlt: bilder/%1.bmp").arg(Q(jetzt)));
  }
  // With differing records jetzt says nothing, so each choice counts, even the name one of them
  // already has; otherwise choosing the present name makes no step.
  connect(combo, &QComboBox::activated, this, [this, combo, setze, jetzt, verschieden](int i) {
    const std::string name = combo->itemData(i).toString().toStdString();
    if (verschieden || name != jetzt) QTimer::singleShot(0, this, [setze, name] { setze(name); });
  });
  return combo;
}

// Escape in a number field discards the typing: the property set in Zahlfeld both marks such a
// field and holds its applied text. Focus leaving afterwards finds the text unchanged and makes no
// step.
bool Eigenschaften::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
    if (auto* edit = qobject_cast<QLineEdit*>(o); edit && edit->property("angewandt").isValid()) {
      edit->setText(edit->property("angewandt").toString());
      emit edit->textEdited(edit->text());  // marks it anew
      // Swallows the key, so the line edit and its parents do not see it.
      return true;
    }
  return QWidget::eventFilter(o, e);
}
