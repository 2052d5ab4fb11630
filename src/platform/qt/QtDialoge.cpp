#include "QtDialoge.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {
const QString kTitel = QStringLiteral("Plimmjagd");

// Over the box that is open, else over the game's window.
QWidget* Eltern() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return w;
  return nullptr;
}
}  // namespace

void QtDialoge::Zeige(QDialog& box) {
  if (BeiBoxAuf) BeiBoxAuf();
  offen_.emplace_back(&box);
  box.exec();
  offen_.pop_back();
}

void QtDialoge::Schliesse() {
  schliesst_ = true;
  // Each box's loop ends once the ones opened inside it have returned.
  for (const QPointer<QDialog>& box : offen_)
    if (box) box->reject();
}

// Plain text: a message may quote a level file, and "<" there is no markup.
void QtDialoge::Nachricht(const std::string& text) {
  if (schliesst_) throw Geschlossen();
  QMessageBox box(QMessageBox::Information, kTitel, QString::fromStdString(text), QMessageBox::Ok, Eltern());
  box.setTextFormat(Qt::PlainText);
  Zeige(box);
  if (schliesst_) throw Geschlossen();
}

std::optional<std::string> QtDialoge::Eingabe(const std::string& titel, const std::string& frage,
                                              const std::string& vorgabe) {
  if (schliesst_) throw Geschlossen();
  QInputDialog box(Eltern());
  box.setWindowTitle(QString::fromStdString(titel));
  box.setLabelText(QString::fromStdString(frage));
  box.setTextValue(QString::fromStdString(vorgabe));
  // The game's own words for the buttons, in its language, whatever Qt's translations say.
  box.setOkButtonText(QStringLiteral("OK"));
  box.setCancelButtonText(QCoreApplication::translate("QtDialoge", "Abbrechen"));
  Zeige(box);
  // Closed by the program's end, not cancelled: a cancel would go on with the default answer.
  if (schliesst_) throw Geschlossen();
  if (box.result() != QDialog::Accepted) return std::nullopt;
  return box.textValue().toStdString();
}

void QtDialoge::FehlerBox(const std::string& text) {
  if (schliesst_) return;
  QMessageBox box(QMessageBox::Critical, kTitel, QString::fromStdString(text), QMessageBox::Ok, Eltern());
  box.setTextFormat(Qt::PlainText);
  Zeige(box);
}
