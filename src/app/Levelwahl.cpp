/*
 * Builds the cards for the campaign and for the player's own folders, then shows them as a
 * scrolling grid of picture buttons. Each button's picture comes from starting that level in a
 * headless game and scaling down its first drawing, all while the dialog is being constructed.
 * Mouse, Enter and pad end in the same click, which stores the level's path and accepts the
 * dialog. The buttons of both sections stand in one list, campaign first, and both the first focus
 * and the pad's moves count on that order.
 */
#include "Levelwahl.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "objects/uGegner.h"
#include "objects/uNichtLebende.h"
#include "platform/Grenzen.h"
#include "platform/Tastatur.h"
#include "platform/headless/Headless.h"
#include "shell/uMain.h"

namespace fs = std::filesystem;

namespace {

constexpr int kVorschau = 160;  // pixels of a thumbnail's edge
// Gives each button its row and column and is also the pad's step for up and down.
constexpr int kSpalten = 4;

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Progress is looked up by file name alone, so equally named levels in different folders share one
// best time. Without a par time (0) a win earns bronze, since there is nothing to measure it
// against.
Levelkarte Karte(const fs::path& pfad, std::string titel, std::int32_t par, bool offen, const Fortschritt& f) {
  Levelkarte k{pfad, std::move(titel), par, offen, f.Bestzeit(pfad.filename().string()), Medaille::Keine};
  if (k.bestzeit) k.medaille = par > 0 ? MedailleFuer(*k.bestzeit, par) : Medaille::Bronze;
  return k;
}

}  // namespace

// A free function has no tr(), so the context is named by hand and has to match the class. Without
// a medal the text is empty.
QString Medaillentext(Medaille m) {
  switch (m) {
    case Medaille::Gold:
      return QCoreApplication::translate("Levelwahl", "Gold");
    case Medaille::Silber:
      return QCoreApplication::translate("Levelwahl", "Silber");
    case Medaille::Bronze:
      return QCoreApplication::translate("Levelwahl", "Bronze");
    case Medaille::Keine:
      break;
  }
  return {};
}

std::vector<Levelkarte> Kampagnenkarten(const std::vector<Kampagnenlevel>& kampagne, const fs::path& ordner,
                                        const Fortschritt& f, bool alleOffen) {
  std::vector<Levelkarte> karten;
  // Only the level directly before counts: with 1 and 3 won but not 2, level 3 is locked and level
  // 4 is open.
  bool vorigerGewonnen = true;
  for (const auto& l : kampagne) {
    karten.push_back(Karte(ordner / l.datei, l.titel, l.parzeit, alleOffen || vorigerGewonnen, f));
    vorigerGewonnen = f.Gewonnen(l.datei);
  }
  return karten;
}

std::vector<Levelkarte> EigeneKarten(const std::vector<fs::path>& ordner, const Fortschritt& f) {
  std::vector<Levelkarte> karten;
  for (const auto& o : ordner) {
    std::error_code ec;
    std::vector<fs::path> dateien;
    // A folder that is missing or can't be read ends the loop through ec instead of throwing, and
    // adds no cards.
    for (fs::directory_iterator it(o, ec), ende; !ec && it != ende; it.increment(ec)) {
      const fs::path& p = it->path();
      const std::string name = p.filename().string();
      // The suffix is 11 characters long; the size test also keeps the subtraction from wrapping
      // on shorter names.
      const bool beweis = name.size() > 11 && name.compare(name.size() - 11, 11, ".gewinn.txt") == 0;
      if (p.extension() == ".txt" && !beweis && name != "kampagne.txt" && it->is_regular_file(ec)) dateien.push_back(p);
    }
    // Directory order is unspecified, so each folder is sorted by itself; the folders keep the
    // order they were given in.
    std::sort(dateien.begin(), dateien.end());
    for (const auto& p : dateien) karten.push_back(Karte(p, p.stem().string(), 0, true, f));
  }
  return karten;
}

QImage Vorschaubild(const fs::path& level, const fs::path& exeOrdner) {
  std::error_code ec;
  const auto groesse = fs::file_size(level, ec);
  // Checked before a game is started, so a missing or oversized file costs no more than a black
  // picture.
  if (ec || groesse > Grenzen::kVorschauLeveldatei) {
    QImage leer(kVorschau, kVorschau, QImage::Format_RGB32);
    leer.fill(Qt::black);
    return leer;
  }
  HeadlessPlattform hp(exeOrdner);
  TForm1 form(hp.p);
  form.S.MapDatei = level.string();
  try {
    form.FormCreate();
    form.ZeichneSpiel();
  } catch (const std::exception&) {
    return QImage(kVorschau, kVorschau, QImage::Format_RGB32);
  }
  const Bitmap& b = form.Image1;
  // This image borrows the bitmap's pixels, four bytes each with no padding between rows, so it
  // must not outlive form.
  QImage bild(reinterpret_cast<const uchar*>(b.Pixels.data()), b.Width, b.Height, b.Width * 4, QImage::Format_RGB32);
  // The objects reach the world while they are destroyed; release them while it is still there.
  QImage klein = bild.scaled(kVorschau, kVorschau, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  form.S.ObjektListe.clear();
  form.S.GegnerListe.clear();
  return klein;
}

Levelwahl::Levelwahl(std::vector<Levelkarte> kampagne, std::vector<Levelkarte> eigene, const fs::path& exeOrdner,
                     QWidget* eltern, Sprache sprache)
    : QDialog(eltern), sprache_(sprache) {
  setWindowTitle(tr("Level wählen"));
  auto* innen = new QWidget;
  auto* spalte = new QVBoxLayout(innen);
  auto abschnitt = [&](const QString& titel, const std::vector<Levelkarte>& karten) {
    auto* kopf = new QLabel(QStringLiteral("<b>%1</b>").arg(titel));
    spalte->addWidget(kopf);
    auto* gitter = new QGridLayout;
    // The index starts at 0 in each section, because each has a grid of its own.
    for (std::size_t i = 0; i < karten.size(); ++i) Fuege(gitter, karten[i], static_cast<int>(i), exeOrdner);
    spalte->addLayout(gitter);
    if (karten.empty()) spalte->addWidget(new QLabel(tr("(noch keine)")));
  };
  abschnitt(tr("Kampagne"), kampagne);
  abschnitt(tr("Eigene Level"), eigene);
  spalte->addStretch();

  auto* rollen = new QScrollArea;
  rollen->setWidget(innen);
  rollen->setWidgetResizable(true);
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Cancel);
  knoepfe->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
  // Enter plays the level in focus (keyPressEvent); it never cancels the chooser.
  knoepfe->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
  knoepfe->button(QDialogButtonBox::Cancel)->setDefault(false);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rollen);
  layout->addWidget(knoepfe);
  // Starts at 860 by 600: four columns of 200 plus 60, two rows of 240 plus 120.
  resize(4 * (kVorschau + 40) + 60, 2 * (kVorschau + 80) + 120);
  // The first open level that is not won yet has the focus: where the player goes on.
  QAbstractButton* weiter = nullptr;
  // Button i belongs to kampagne[i] only because the campaign section was filled first.
  for (std::size_t i = 0; i < knoepfe_.size() && i < kampagne.size(); ++i)
    if (knoepfe_[i]->isEnabled() && !kampagne[i].bestzeit) {
      weiter = knoepfe_[i];
      break;
    }
  if (!weiter && !knoepfe_.empty()) weiter = knoepfe_.front();
  if (weiter) weiter->setFocus();
}

void Levelwahl::Fuege(QGridLayout* gitter, const Levelkarte& k, int nr, const fs::path& exeOrdner) {
  auto* knopf = new QToolButton;
  knopf->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  knopf->setIconSize(QSize(kVorschau, kVorschau));
  QString zeile2;
  // The first match wins: a locked level shows no time even if it has one, and a level with
  // neither best time nor par leaves the line empty.
  if (!k.offen)
    zeile2 = tr("gesperrt");
  else if (k.bestzeit)
    zeile2 = QStringLiteral("%1  %2").arg(Text(Zeittext(*k.bestzeit, sprache_)), Medaillentext(k.medaille));
  else if (k.parzeit > 0)
    zeile2 = tr("Ziel: %1").arg(Text(Zeittext(std::int64_t{k.parzeit} * 1000, sprache_)));
  QImage bild = Vorschaubild(k.pfad, exeOrdner);
  if (!k.offen) bild = bild.convertToFormat(QImage::Format_Grayscale8);
  knopf->setIcon(QIcon(QPixmap::fromImage(bild)));
  knopf->setText(Text(k.titel) + "\n" + zeile2);
  knopf->setEnabled(k.offen);
  knopf->setToolTip(QFile::decodeName(k.pfad.string().c_str()));
  knopf->setFocusPolicy(Qt::StrongFocus);
  knopf->setAutoRaise(false);
  // The click comes after the constructor's card lists are gone, so the lambda keeps its own copy
  // of the path.
  const fs::path pfad = k.pfad;
  connect(knopf, &QToolButton::clicked, this, [this, pfad] {
    gewaehlt_ = pfad;
    accept();
  });
  gitter->addWidget(knopf, nr / kSpalten, nr % kSpalten);
  knoepfe_.push_back(knopf);
}

void Levelwahl::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // A level's button takes Enter as Space; elsewhere (the cancel button) Enter does what
    // the button in focus does.
    if (auto* k = qobject_cast<QAbstractButton*>(focusWidget())) {
      k->click();
      return;
    }
  }
  QDialog::keyPressEvent(e);
}

void Levelwahl::Bewege(int schritt) {
  if (knoepfe_.empty()) return;
  // When the focus is on no level button, such as the cancel button, counting starts from the
  // first level.
  const auto it = std::find(knoepfe_.begin(), knoepfe_.end(), focusWidget());
  int i = it == knoepfe_.end() ? 0 : static_cast<int>(it - knoepfe_.begin());
  const int n = static_cast<int>(knoepfe_.size());
  // Keeps the same stride past locked levels. With 3 levels, up from the first gives (-4 % 3 + 3)
  // % 3 = 2, the last one. After n tries i is back where it began, so the focus stays if nothing
  // else is open.
  for (int versuch = 0; versuch < n; ++versuch) {
    // A row up from the first row goes round, also with fewer levels than a row holds.
    i = ((i + schritt) % n + n) % n;
    if (knoepfe_[static_cast<std::size_t>(i)]->isEnabled()) break;
  }
  knoepfe_[static_cast<std::size_t>(i)]->setFocus();
}

void Levelwahl::PadTaste(int vk, bool unten) {
  if (!unten) return;
  if (vk == VK::LEFT) Bewege(-1);
  if (vk == VK::RIGHT) Bewege(1);
  // A row is four places in the joined list, not a column on screen: with 6 campaign levels, down
  // from the fifth lands on the third own level.
  if (vk == VK::UP) Bewege(-kSpalten);
  if (vk == VK::DOWN) Bewege(kSpalten);
  if (vk == VK::SPACE)
    if (auto* k = qobject_cast<QAbstractButton*>(focusWidget())) k->click();
  if (vk == VK::ESCAPE || vk == VK::CONTROL) reject();
}
