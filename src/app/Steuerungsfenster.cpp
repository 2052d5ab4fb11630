/*
 * Shows the game's actions with their keys and lets the player change them. A click on a key
 * button leads to Warte, which makes that button catch the next key; Nimm has Einwand check the
 * key, and Setze stores the new assignment, redraws the buttons and reports a change through
 * BeiAenderung. The dialog works on its own copy in belegung_, and at most one button waits at a
 * time. The free functions turn keys and actions into words, for the buttons and for the messages.
 */
#include "Steuerungsfenster.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/qt/Tastenstand.h"

namespace {
// This bit lies above Qt's key values, so a key and its place on the number pad fit in one int:
// Key_5 | kBlock is the 5 of the number pad.
constexpr int kBlock = static_cast<int>(Qt::KeypadModifier);
}  // namespace

// An action's key: clicked, it takes the next key pressed, whatever that key does elsewhere
// (Tab, Escape, a shortcut); it stops waiting when it loses the keyboard.
class Tastenknopf : public QPushButton {
 public:
  using QPushButton::QPushButton;
  // Called with wartet_ already cleared, so the handler may redraw the button's text.
  std::function<void(int taste)> BeiTaste;
  // Called when the focus leaves a waiting button, not when Warte(false) ends the wait.
  std::function<void()> BeiAbbruch;
  bool Wartet() const { return wartet_; }
  void Warte(bool an) {
    wartet_ = an;
    if (an) setFocus(Qt::OtherFocusReason);
  }

 protected:
  // Keys are caught here and not in keyPressEvent, because QWidget::event would use Tab to move
  // the focus before that handler saw it.
  bool event(QEvent* e) override {
    if (!wartet_) return QPushButton::event(e);
    switch (e->type()) {
      // Accepting this makes Qt send the key as an ordinary KeyPress instead of triggering a
      // shortcut bound to it.
      case QEvent::ShortcutOverride:
        e->accept();
        return true;
      case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The Enter that pressed the button may still be held down; its repeats are swallowed and
        // don't count as the new key.
        if (!k->isAutoRepeat()) {
          wartet_ = false;
          if (BeiTaste) BeiTaste(Tastencode(*k));
        }
        return true;
      }
      case QEvent::KeyRelease:
        return true;
      default:
        return QPushButton::event(e);
    }
  }
  void focusOutEvent(QFocusEvent* e) override {
    // The flag has to be down before the callback runs: BeiAbbruch calls Zeige, which leaves the
    // text of a waiting button alone.
    if (std::exchange(wartet_, false) && BeiAbbruch) BeiAbbruch();
    QPushButton::focusOutEvent(e);
  }

 private:
  bool wartet_ = false;
};

// An action with two shortcuts gives two entries. The & that marks the menu letter is taken out of
// the name.
std::vector<Fensterkuerzel> Tastenkuerzel(const QWidget& fenster) {
  std::vector<Fensterkuerzel> kuerzel;
  for (const QAction* a : fenster.findChildren<QAction*>())
    for (const QKeySequence& folge : a->shortcuts()) kuerzel.push_back({folge, QString(a->text()).remove('&')});
  return kuerzel;
}

QString NameDerTaste(int taste) {
  // Tested before the switch, so that an arrow on the number pad isn't shown like the arrow key of
  // the same code.
  if (taste & kBlock)
    return Steuerungsfenster::tr("Ziffernblock %1")
        .arg(QKeySequence(taste & ~kBlock).toString(QKeySequence::NativeText));
  switch (taste) {
    case Qt::Key_Space:
      return Steuerungsfenster::tr("Leertaste");
    case Qt::Key_Control:
      return Steuerungsfenster::tr("Strg");
    case Qt::Key_Shift:
      return Steuerungsfenster::tr("Umschalt");
    case Qt::Key_Left:
      return QStringLiteral("←");
    case Qt::Key_Right:
      return QStringLiteral("→");
    case Qt::Key_Up:
      return QStringLiteral("↑");
    case Qt::Key_Down:
      return QStringLiteral("↓");
    case Qt::Key_Escape:
      return QStringLiteral("Esc");
    case Qt::Key_Return:
      return Steuerungsfenster::tr("Eingabe");
    case Qt::Key_Enter:
      return Steuerungsfenster::tr("Eingabe (Ziffernblock)");
    case Qt::Key_Backspace:
      return Steuerungsfenster::tr("Rücktaste");
    case Qt::Key_Insert:
      return Steuerungsfenster::tr("Einfg");
    case Qt::Key_Delete:
      return Steuerungsfenster::tr("Entf");
    case Qt::Key_Home:
      return Steuerungsfenster::tr("Pos1");
    case Qt::Key_End:
      return Steuerungsfenster::tr("Ende");
    case Qt::Key_PageUp:
      return Steuerungsfenster::tr("Bild auf");
    case Qt::Key_PageDown:
      return Steuerungsfenster::tr("Bild ab");
    case Qt::Key_CapsLock:
      return Steuerungsfenster::tr("Feststelltaste");
    default:
      break;
  }
  const QString name = QKeySequence(taste).toString(QKeySequence::NativeText);
  // A key for which Qt has no name shows its code in hex, so the button is never blank.
  return name.isEmpty() ? QStringLiteral("0x") + QString::number(taste, 16) : name;
}

QString Aktionsname(Spielaktion a) {
  switch (a) {
    case Spielaktion::Springen:
      return Steuerungsfenster::tr("springen");
    case Spielaktion::Links:
      return Steuerungsfenster::tr("nach links laufen");
    case Spielaktion::Rechts:
      return Steuerungsfenster::tr("nach rechts laufen");
    case Spielaktion::Feuern:
      return Steuerungsfenster::tr("feuern");
    case Spielaktion::Waffe1:
      return Steuerungsfenster::tr("keine Waffe");
    case Spielaktion::Waffe2:
      return Steuerungsfenster::tr("Maschinengewehr");
    case Spielaktion::Waffe3:
      return Steuerungsfenster::tr("Laser");
    case Spielaktion::Menue:
      return Steuerungsfenster::tr("Menü öffnen und verlassen");
  }
  // Reached only by a value outside the enumeration. With no default above, the compiler can warn
  // when a new action has no name.
  return {};
}

QString Tastentext(const Tastenbelegung& b, Spielaktion a) {
  QStringList namen;
  for (const int taste : b.Tasten(a)) namen << NameDerTaste(taste);
  // Esc opens the menu even when another key was chosen for it, so it is listed after that key.
  if (a == Spielaktion::Menue && b.Gewaehlt(a)) namen << NameDerTaste(Qt::Key_Escape);
  return namen.join(QStringLiteral(", "));
}

// Returns the first objection that applies, or an empty string if the key may be taken. It changes
// nothing; the caller decides what to do.
QString Einwand(const Tastenbelegung& b, Spielaktion a, int taste, const std::vector<Fensterkuerzel>& kuerzel) {
  const int ohneBlock = taste & ~kBlock;
  // Refuses 0, negative codes, and Key_unknown or above. The number pad bit alone leaves 0 and is
  // refused as well.
  if (ohneBlock <= 0 || ohneBlock >= Qt::Key_unknown)
    return Steuerungsfenster::tr("Diese Taste kennt das Spiel nicht.");
  const QString name = NameDerTaste(taste);
  // Esc passes this test because the menu may take it; Belegt below settles whether it collides
  // with another action.
  if (taste != Qt::Key_Escape && Tastenbelegung::Fest(taste))
    return Steuerungsfenster::tr("%1 zeigt, bewegt und wählt den Rahmen im Menü des Spiels und bleibt dafür frei.")
        .arg(name);
  if (taste == Qt::Key_Alt)
    return Steuerungsfenster::tr("%1 öffnet mit einem Buchstaben die Menüs des Fensters und bleibt dafür frei.")
        .arg(name);
  if (taste == Qt::Key_Meta || taste == Qt::Key_Super_L || taste == Qt::Key_Super_R || taste == Qt::Key_Hyper_L ||
      taste == Qt::Key_Hyper_R)
    return Steuerungsfenster::tr("%1 gehört dem System und kann keine Spieltaste werden.").arg(name);
  // Modifiers are ignored on both sides: a shortcut Ctrl+0 blocks the plain 0 and also the 0 of
  // the number pad. Each step of a shortcut with several key presses counts.
  for (const Fensterkuerzel& k : kuerzel)
    for (int i = 0; i < k.folge.count(); ++i)
      if (k.folge[i].key() == ohneBlock)
        return Steuerungsfenster::tr("%1 gehört zum Tastenkürzel %2 (%3) des Fensters und bleibt dafür frei.")
            .arg(name, k.folge.toString(QKeySequence::NativeText), k.name);
  if (const auto andere = b.Belegt(taste, a)) {
    if (*andere == Spielaktion::Menue && taste == Qt::Key_Escape)
      return Steuerungsfenster::tr("Esc öffnet immer das Menü und bleibt dafür frei.");
    return Steuerungsfenster::tr("%1 ist schon die Taste für „%2“. Gib „%2“ zuerst eine andere.")
        .arg(name, Aktionsname(*andere));
  }
  return {};
}

Steuerungsfenster::Steuerungsfenster(const Tastenbelegung& belegung, std::vector<Fensterkuerzel> kuerzel,
                                     QWidget* eltern)
    : QDialog(eltern), belegung_(belegung), kuerzel_(std::move(kuerzel)) {
  setWindowTitle(tr("Steuerung"));
  auto* layout = new QVBoxLayout(this);
  auto* gitter = new QGridLayout;
  gitter->setHorizontalSpacing(12);
  layout->addLayout(gitter);
  int zeile = 0;
  // Both helpers hold zeile by reference and write into the current row; the code between the
  // calls moves it on. Heads are HTML for the bold type and so are escaped, while the other cells
  // are plain text.
  auto kopf = [&](int spalte, const QString& text) {
    auto* l = new QLabel(QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()), this);
    gitter->addWidget(l, zeile, spalte);
  };
  kopf(0, tr("Aktion"));
  kopf(1, tr("Tastatur"));
  kopf(2, tr("Spielpad"));
  ++zeile;
  auto text = [&](int spalte, const QString& t) {
    auto* l = new QLabel(t, this);
    l->setTextFormat(Qt::PlainText);
    gitter->addWidget(l, zeile, spalte);
  };
  // The order here is the order of the rows. Every action needs an entry: Warte, Zeige and
  // hideEvent use the pointers in knoepfe_ without testing them for null.
  const std::pair<Spielaktion, QString> kPad[] = {
      {Spielaktion::Links, tr("Steuerkreuz, linker Stick")},
      {Spielaktion::Rechts, tr("Steuerkreuz, linker Stick")},
      {Spielaktion::Springen, tr("A, Steuerkreuz oben, Stick oben")},
      {Spielaktion::Feuern, tr("X, B")},
      {Spielaktion::Waffe1, tr("Schultertasten (reihum)")},
      {Spielaktion::Waffe2, tr("Schultertasten (reihum)")},
      {Spielaktion::Waffe3, tr("Schultertasten (reihum)")},
      {Spielaktion::Menue, tr("Start")},
  };
  for (const auto& [a, pad] : kPad) {
    text(0, Aktionsname(a));
    auto* knopf = new Tastenknopf(this);
    knopf->setObjectName(QStringLiteral("taste_") + Tastenbelegung::Schluessel(a));
    knopf->setToolTip(tr("Klicken und die neue Taste drücken"));
    // The lambda outlives the loop and needs its own copy of the action; before C++20 a structured
    // binding can't be captured by its bare name.
    knopf->BeiTaste = [this, a = a](int taste) { Nimm(a, taste); };
    knopf->BeiAbbruch = [this] {
      meldung_->setText(tr("Nichts geändert."));
      Zeige();
    };
    connect(knopf, &QPushButton::clicked, this, [this, a = a] { Warte(a); });
    knoepfe_[static_cast<int>(a)] = knopf;
    gitter->addWidget(knopf, zeile, 1);
    text(2, pad);
    ++zeile;
  }
  text(0, tr("im Menü den Rahmen zeigen, bewegen, wählen"));
  text(1, tr("↓, Tab, Eingabe; dazu links, rechts, springen"));
  text(2, tr("Steuerkreuz, A; B oder Start schließen"));
  ++zeile;
  text(0, tr("Zoom"));
  text(1, tr("Strg + Plus / Minus / 0"));
  ++zeile;
  text(0, tr("Vollbild"));
  text(1, tr("F11, Alt + Eingabe"));
  ++zeile;

  auto* hinweis = new QLabel(tr("Eine Taste ändern: auf sie klicken und die neue drücken. Die neue Taste ersetzt die "
                                "alte; Esc öffnet das Menü immer. In Boxen und Fenstern bewegt das Steuerkreuz "
                                "zwischen den Knöpfen, A drückt, B oder Start schließen."),
                             this);
  hinweis->setWordWrap(true);
  layout->addWidget(hinweis);
  meldung_ = new QLabel(this);
  meldung_->setTextFormat(Qt::PlainText);
  meldung_->setWordWrap(true);
  meldung_->setObjectName(QStringLiteral("meldung"));
  layout->addWidget(meldung_);

  // The game's own words, in its language, whatever Qt's translations say.
  auto* knoepfe = new QDialogButtonBox(this);
  // A button with ResetRole doesn't close the dialog; its click is handled below. RejectRole leads
  // to rejected and so to reject.
  standard_ = knoepfe->addButton(tr("Standard wiederherstellen"), QDialogButtonBox::ResetRole);
  schliessen_ = knoepfe->addButton(tr("Schließen"), QDialogButtonBox::RejectRole);
  connect(standard_, &QPushButton::clicked, this, [this] {
    Setze(Tastenbelegung{});
    meldung_->setText(tr("Es gelten wieder die Tasten des Originals."));
  });
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(knoepfe);
  // Comes last, since it needs all key buttons and standard_ to exist.
  Zeige();
}

QPushButton* Steuerungsfenster::Knopf(Spielaktion a) const { return knoepfe_[static_cast<int>(a)]; }

void Steuerungsfenster::Warte(Spielaktion a) {
  // All waits end before the focus moves. Otherwise the button losing it would call BeiAbbruch and
  // report a cancelled change. Zeige then gives a button that was waiting its key names back.
  for (Tastenknopf* k : knoepfe_) k->Warte(false);
  Zeige();
  Tastenknopf* knopf = knoepfe_[static_cast<int>(a)];
  knopf->setText(tr("neue Taste …"));
  knopf->Warte(true);
  meldung_->setText(a == Spielaktion::Menue
                        ? tr("Drücke die neue Taste für „%1“ (Esc: wieder Esc allein).").arg(Aktionsname(a))
                        : tr("Drücke die neue Taste für „%1“ (Esc: abbrechen).").arg(Aktionsname(a)));
}

// The button has stopped waiting by now, so the Zeige on each path replaces its prompt. Esc
// cancels for every action but the menu, where it goes on as a key to be chosen.
void Steuerungsfenster::Nimm(Spielaktion a, int taste) {
  if (taste == Qt::Key_Escape && a != Spielaktion::Menue) {
    meldung_->setText(tr("Nichts geändert."));
    Zeige();
    return;
  }
  if (const QString einwand = Einwand(belegung_, a, taste, kuerzel_); !einwand.isEmpty()) {
    meldung_->setText(einwand);
    Zeige();
    return;
  }
  // The change is made on a copy: altered in place, belegung_ would equal the argument in Setze,
  // and BeiAenderung would not be called.
  Tastenbelegung neu = belegung_;
  neu.Waehle(a, taste);
  Setze(neu);
  meldung_->setText(tr("„%1“: %2").arg(Aktionsname(a), Tastentext(belegung_, a)));
}

void Steuerungsfenster::Setze(const Tastenbelegung& b) {
  // Compared before the assignment overwrites the old keys. Choosing a key that leaves the
  // assignment equal redraws the buttons but reports nothing.
  const bool anders = !(b == belegung_);
  belegung_ = b;
  Zeige();
  if (anders && BeiAenderung) BeiAenderung(belegung_);
}

void Steuerungsfenster::hideEvent(QHideEvent* e) {
  // A wait must not outlast the window. Ended this way, it calls no BeiAbbruch, and Zeige puts the
  // key names back for the next opening.
  for (Tastenknopf* k : knoepfe_) k->Warte(false);
  Zeige();
  QDialog::hideEvent(e);
}

void Steuerungsfenster::Zeige() {
  for (const Spielaktion a : kAlleSpielaktionen) {
    Tastenknopf* k = knoepfe_[static_cast<int>(a)];
    // A waiting button keeps its prompt for the new key.
    if (!k->Wartet()) k->setText(Tastentext(belegung_, a));
  }
  // There is nothing to restore while the keys equal a default-constructed assignment.
  standard_->setEnabled(!(belegung_ == Tastenbelegung{}));
}
