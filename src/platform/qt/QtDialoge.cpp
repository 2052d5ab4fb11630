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

// Plain text: a message may quote a level file, and "<" there is no markup.
void Zeige(QMessageBox::Icon symbol, const std::string& text) {
  QMessageBox box(symbol, kTitel, QString::fromStdString(text), QMessageBox::Ok, Eltern());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
}  // namespace

void QtDialoge::Nachricht(const std::string& text) { Zeige(QMessageBox::Information, text); }

std::optional<std::string> QtDialoge::Eingabe(const std::string& titel, const std::string& frage,
                                              const std::string& vorgabe) {
  if (naechsteAntwort) {
    auto antwort = std::move(naechsteAntwort);
    naechsteAntwort.reset();
    return antwort;
  }
  QInputDialog box(Eltern());
  box.setWindowTitle(QString::fromStdString(titel));
  box.setLabelText(QString::fromStdString(frage));
  box.setTextValue(QString::fromStdString(vorgabe));
  // German buttons whatever translations are installed.
  box.setOkButtonText(QStringLiteral("OK"));
  box.setCancelButtonText(QStringLiteral("Abbrechen"));
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue().toStdString();
}

void QtDialoge::FehlerBox(const std::string& text) { Zeige(QMessageBox::Critical, text); }
