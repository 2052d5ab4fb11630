#include "Padbox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/Tastatur.h"

namespace {

// The box's buttons a player can reach, in its Tab order.
std::vector<QAbstractButton*> Knoepfe(QDialog& box) {
  std::vector<QAbstractButton*> knoepfe;
  QWidget* w = &box;
  // The focus chain is a ring through the window; the limit only guards against a broken one.
  for (int i = 0; i < 10000; ++i) {
    w = w->nextInFocusChain();
    if (!w || w == &box) break;
    auto* k = qobject_cast<QAbstractButton*>(w);
    if (k && box.isAncestorOf(k) && k->isVisible() && k->isEnabled() && (k->focusPolicy() & Qt::TabFocus))
      knoepfe.push_back(k);
  }
  return knoepfe;
}

void Bewege(QDialog& box, int schritt) {
  const std::vector<QAbstractButton*> knoepfe = Knoepfe(box);
  if (knoepfe.empty()) return;
  const int n = static_cast<int>(knoepfe.size());
  const auto jetzt = std::find(knoepfe.begin(), knoepfe.end(), box.focusWidget());
  // From a text field: to the first button, or back to the last.
  const int ziel = jetzt == knoepfe.end() ? (schritt > 0 ? 0 : n - 1)
                                          : (static_cast<int>(jetzt - knoepfe.begin()) + schritt + n) % n;
  knoepfe[static_cast<std::size_t>(ziel)]->setFocus(Qt::TabFocusReason);
}

void Druecke(QDialog& box) {
  auto* fokus = qobject_cast<QAbstractButton*>(box.focusWidget());
  if (fokus && box.isAncestorOf(fokus) && fokus->isEnabled()) {
    fokus->click();
    return;
  }
  for (QPushButton* k : box.findChildren<QPushButton*>())
    if (k->isDefault() && k->isVisible() && k->isEnabled()) {
      k->click();
      return;
    }
  box.accept();
}

}  // namespace

void PadInBox(QDialog& box, int vk) {
  switch (vk) {
    case VK::LEFT:
    case VK::UP:
      Bewege(box, -1);
      break;
    case VK::RIGHT:
    case VK::DOWN:
      Bewege(box, 1);
      break;
    case VK::SPACE:
      Druecke(box);
      break;
    case VK::CONTROL:
    case VK::ESCAPE: {
      // The box's own Escape: a message box presses its cancel button, any other box rejects.
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(&box, &esc);
      break;
    }
    default:
      break;
  }
}
