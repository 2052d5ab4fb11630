#include "Pruefanzeige.h"

#include <QFile>
#include <QTemporaryDir>

#include "Dateizugriff.h"
#include "level/Pruefsumme.h"
#include "shell/lauf/Beweis.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

Pruefanzeige::Pruefanzeige(Plattform& p, const std::filesystem::path& exeOrdner, Sprache sprache, QWidget* eltern)
    : QListWidget(eltern), p_(p), exeOrdner_(exeOrdner), sprache_(sprache) {
  setObjectName(QStringLiteral("befunde"));
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int index = item->data(Qt::UserRole).toInt();
    if (index >= 0) emit EintragGewaehlt(index);
  });
}

void Pruefanzeige::Pruefe(const std::string& text, const std::string& name, const QString& pfad,
                          std::size_t eintraege) {
  bericht_ = PruefeLeveltext(text, name, p_);
  clear();
  // Thousands of findings (a large level far out of bounds): rows of one size, laid out at once
  // instead of each measured; their tooltips keep the whole text.
  setUniformItemSizes(bericht_.befunde.size() > 1000);
  for (const Befund& b : bericht_.befunde) {
    QString ort = b.zeile > 0 ? tr("Zeile %1").arg(b.zeile) : QString();
    if (b.feld > 0) ort += tr(", Feld %1").arg(b.feld);
    auto* item = new QListWidgetItem((b.fehler ? tr("Fehler: ") : QString()) +
                                     (ort.isEmpty() ? QString() : ort + QStringLiteral(": ")) + Q(b.text));
    item->setForeground(b.fehler ? QColor(200, 0, 0) : QColor(160, 100, 0));
    // A dock is narrow; the whole text where it is cut off.
    item->setToolTip(item->text());
    // Line 1 holds the count; record r stands on line r + 1.
    const int index = b.zeile >= 2 && b.zeile - 2 < eintraege ? static_cast<int>(b.zeile) - 2 : -1;
    item->setData(Qt::UserRole, index);
    addItem(item);
  }
  if (bericht_.laedt) {
    auto* ok = new QListWidgetItem(Q(bericht_.zeilen.back()));
    ok->setToolTip(ok->text());
    ok->setData(Qt::UserRole, -1);
    addItem(ok);
  }
  // The proof of the saved file, played on the text as it is now, as --check plays it on the file.
  const std::filesystem::path beweis = BeweisPfad(QFile::encodeName(pfad).toStdString());
  if (!pfad.isEmpty() && std::filesystem::exists(beweis)) {
    const auto beweistext = LiesDatei(QFile::decodeName(beweis.string().c_str()));
    const std::string schluessel = LevelPruefsumme(text) + "\n" + (beweistext ? *beweistext : std::string());
    if (schluessel != beweisSchluessel_ || beweisStand_.empty()) {
      beweisSchluessel_ = schluessel;
      // The level as it is now, where the game reads it in a test run.
      QTemporaryDir ordner;
      const QString level = ordner.filePath(Q(name));
      if (!ordner.isValid() || !SchreibeDatei(level, text).isEmpty())
        beweisStand_ = tr("Der Beweis lässt sich gerade nicht nachspielen.").toStdString();
      else
        beweisStand_ = BeurteileBeweis(QFile::encodeName(level).toStdString(), text, beweis, exeOrdner_, sprache_).text;
    }
    auto* item = new QListWidgetItem(Q(beweisStand_));
    item->setToolTip(item->text());
    item->setData(Qt::UserRole, -1);
    addItem(item);
  }
}
