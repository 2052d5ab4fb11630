/*
 * Runs a level in a game window inside the editor's own process. A start builds a fresh bundle of
 * session, platform, form and window, hooks the session's clock and ending into the window, and
 * returns at once while the event loop plays on. The bundle's flag offen ties the calls together:
 * it refuses a second start, and the window's closing hook clears it before telling the caller.
 */
#include "Testspiel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <iostream>

#include "Fenster.h"
#include "platform/qt/QtPlattform.h"
#include "shell/lauf/Sitzung.h"
#include "shell/uMain.h"

namespace {

// Escape ends a test run and returns to the editor.
class EscapeSchliesst : public QObject {
 public:
  explicit EscapeSchliesst(Plattform& p) : p_(p) {}
  // Returning true swallows the Escape press, so the form never sees it. While schliessen is unset
  // the key passes on like any other.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && p_.schliessen) {
      p_.schliessen();
      return true;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  Plattform& p_;
};

Optionen LaufOptionen(const std::string& level, const std::string& aufnahme) {
  Optionen o;
  o.level = level;
  // An empty name leaves the option unset rather than set to an empty path.
  if (!aufnahme.empty()) o.aufnahme = aufnahme;
  return o;
}

}  // namespace

// In the order of their lives: the session outlives the form and its platform, the platform the
// form, the form its window.
struct Fensterspiel::Lauf {
  Lauf(const std::filesystem::path& exeOrdner, const std::string& level, const std::string& aufnahme)
      : sitzung(LaufOptionen(level, aufnahme), std::cerr, std::cout),
        plattform(exeOrdner),
        form(plattform.p),
        escape(plattform.p) {}
  Sitzung sitzung;
  QtPlattform plattform;
  TForm1 form;
  EscapeSchliesst escape;
  std::unique_ptr<Spielfenster> fenster;
  bool offen = false;
};

Fensterspiel::Fensterspiel(std::filesystem::path exeOrdner, Sprache sprache)
    : exeOrdner_(std::move(exeOrdner)), sprache_(sprache) {}

Fensterspiel::~Fensterspiel() {
  // Closed while the run is still whole, since the window's hooks reach into its session.
  if (lauf_ && lauf_->offen) lauf_->fenster->Hauptfenster().close();
}

::Fenster* Fensterspiel::LaufendesFenster() const {
  return lauf_ && lauf_->offen ? &lauf_->fenster->Hauptfenster() : nullptr;
}

bool Fensterspiel::Starte(const std::string& level, const std::string& aufnahme, std::function<void()> fertig) {
  if (lauf_ && lauf_->offen) return false;
  // Reset first: the assignment below alone would build the new run while the old one still lived.
  lauf_.reset();
  lauf_ = std::make_unique<Lauf>(exeOrdner_, level, aufnahme);
  Lauf& l = *lauf_;
  if (!l.sitzung.Bereit()) {
    l.plattform.dialoge.FehlerBox(
        QCoreApplication::translate("Fensterspiel", "Der Testlauf kann nicht beginnen (Level \"%1\").")
            .arg(QString::fromStdString(level))
            .toStdString());
    lauf_.reset();
    return false;
  }
  l.form.SetzeSprache(sprache_);
  l.sitzung.Verbinde(l.form);
  if (!l.form.ProgrammStart()) {
    lauf_.reset();
    return false;
  }
  l.sitzung.Gestartet();
  FensterHaken haken;
  haken.testlauf = true;
  haken.sprache = sprache_;
  // The hooks hold l by reference; the run lies on the heap, so its address holds for as long as
  // lauf_ keeps it.
  haken.schrittweite = [&l](std::int64_t echt) { return l.sitzung.Schrittweite(echt); };
  haken.BeiSchritt = [&l](std::int64_t ms) { l.sitzung.BeiSchritt(ms); };
  haken.BeiSchliessen = [&l] { l.sitzung.Schliesse(); };
  l.fenster = std::make_unique<Spielfenster>(l.plattform, l.form, haken);
  l.fenster->BeiSchliessen = [&l, fertig = std::move(fertig)] {
    // Cleared before fertig runs, so that LaufendesFenster already answers nullptr there.
    l.offen = false;
    if (fertig) fertig();
  };
  l.fenster->Hauptfenster().Form().installEventFilter(&l.escape);
  // Set before the window shows, so that a close during Zeige is not overwritten afterwards.
  l.offen = true;
  l.fenster->Zeige();
  return true;
}
