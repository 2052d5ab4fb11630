#include "Tastenstand.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Holds back what would start another handler; everything else passes. A box that opened
// anyway (from the menu bar by keys, say) has a loop of its own above the pause: it gets every
// event, or it could never be answered or closed.
class Zurueckhalter : public QObject {
 public:
  explicit Zurueckhalter(const QWidget* fenster) : fenster_(fenster), boxVorher_(QApplication::activeModalWidget()) {}
  bool eventFilter(QObject* ziel, QEvent* e) override {
    const QWidget* box = QApplication::activeModalWidget();
    if (box && box != boxVorher_) return false;
    switch (e->type()) {
      case QEvent::Close:
        // The window system asks the widget's QWindow; a close posted by us may go to either.
        if (fenster_ && (ziel == fenster_ || ziel == fenster_->windowHandle())) schliessenGefragt = true;
        [[fallthrough]];
      // A menu bar shortcut (Ctrl+L, say) opens its box once the handler has returned.
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
        spaeter.emplace_back(QPointer<QObject>(ziel), std::unique_ptr<QEvent>(e->clone()));
        return true;
      default:
        return false;
    }
  }
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> spaeter;
  bool schliessenGefragt = false;

 private:
  QPointer<const QWidget> fenster_;
  QPointer<const QWidget> boxVorher_;
};

// A close must not wait for a long pause to end; shorter slices gain nothing a player sees.
constexpr auto kScheibe = std::chrono::milliseconds(50);

}  // namespace

int Tastencode(const QKeyEvent& e) {
  // Qt's special keys (arrows, Enter, …) lie above the characters.
  const bool zeichen = e.key() > 0 && e.key() < Qt::Key_Escape;
  return e.key() | (zeichen && (e.modifiers() & Qt::KeypadModifier) ? static_cast<int>(Qt::KeypadModifier) : 0);
}

int VirtuelleTaste(const QKeyEvent& e, const Tastenbelegung& belegung) { return belegung.Spieltaste(Tastencode(e)); }

bool Schlafe(int ms, const QWidget* fenster, const std::function<bool()>& abbruch) {
  using Uhr = std::chrono::steady_clock;
  const auto ende = Uhr::now() + std::chrono::milliseconds(std::max(ms, 0));
  auto* app = QCoreApplication::instance();
  if (!app) {
    std::this_thread::sleep_until(ende);
    return true;
  }
  Zurueckhalter halter(fenster);
  app->installEventFilter(&halter);
  bool ganz = true;
  for (;;) {
    if (abbruch && abbruch()) {
      ganz = false;
      break;
    }
    std::this_thread::sleep_for(std::min<Uhr::duration>(std::max<Uhr::duration>(ende - Uhr::now(), {}), kScheibe));
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers | QEventLoop::ExcludeSocketNotifiers);
    if (halter.schliessenGefragt && Uhr::now() < ende) {
      ganz = false;
      break;
    }
    if (Uhr::now() >= ende) break;
  }
  app->removeEventFilter(&halter);
  // Delivered by the event loop once the handler has returned, in their order.
  for (auto& [ziel, e] : halter.spaeter)
    if (ziel) QCoreApplication::postEvent(ziel, e.release());
  return ganz;
}
