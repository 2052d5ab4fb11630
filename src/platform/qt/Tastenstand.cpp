#include "Tastenstand.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

#include "../Tastatur.h"

namespace {

// The keys the game polls, by their Windows virtual-key codes.
constexpr std::pair<int, int> kTasten[] = {
    {Qt::Key_Space, VK::SPACE}, {Qt::Key_T, VK::T},
    {Qt::Key_Up, VK::UP},       {Qt::Key_Right, VK::RIGHT},
    {Qt::Key_Left, VK::LEFT},   {Qt::Key_Escape, VK::ESCAPE},
    {Qt::Key_1, VK::K1},        {Qt::Key_2, VK::K2},
    {Qt::Key_3, VK::K3},        {Qt::Key_Control, VK::CONTROL},
};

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

int VirtuelleTaste(const QKeyEvent& e) {
  const bool ziffer = e.key() >= Qt::Key_0 && e.key() <= Qt::Key_9;
  if (ziffer && (e.modifiers() & Qt::KeypadModifier)) return -1;
  for (const auto& [taste, vk] : kTasten)
    if (e.key() == taste) return vk;
  return -1;
}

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
