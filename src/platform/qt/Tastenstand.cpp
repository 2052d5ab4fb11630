#include "Tastenstand.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Holds back what would start another handler; everything else passes.
class Zurueckhalter : public QObject {
 public:
  bool eventFilter(QObject* ziel, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::Close:
        spaeter.emplace_back(QPointer<QObject>(ziel), std::unique_ptr<QEvent>(e->clone()));
        return true;
      default:
        return false;
    }
  }
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> spaeter;
};

}  // namespace

void HoleTastenNach() {
  auto* app = QCoreApplication::instance();
  if (!app) return;
  Zurueckhalter halter;
  app->installEventFilter(&halter);
  QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers | QEventLoop::ExcludeSocketNotifiers);
  app->removeEventFilter(&halter);
  // Delivered by the event loop once the handler has returned, in their order.
  for (auto& [ziel, e] : halter.spaeter)
    if (ziel) QCoreApplication::postEvent(ziel, e.release());
}
