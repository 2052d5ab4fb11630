#pragma once
// Helpers of window tests: waiting for a condition with a limit, and acting on each box as it opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <chrono>
#include <functional>
#include <utility>

// Runs the events until bedingung holds; false (and a failure naming was) after 20 s.
inline bool WarteBis(const std::function<bool()>& bedingung, const char* was) {
  const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!bedingung()) {
    if (std::chrono::steady_clock::now() > ende) {
      ADD_FAILURE() << "20 s gewartet, vergeblich: " << was;
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Runs tue on every modal box as soon as it is open (once per box), from the box's own loop.
class BoxWaechter {
 public:
  explicit BoxWaechter(std::function<void(QDialog&)> tue) : tue_(std::move(tue)) {
    QObject::connect(&takt_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!box || box->property("gesehen").toBool()) return;
      box->setProperty("gesehen", true);
      ++boxen;
      tue_(*box);
    });
    takt_.start(0);
  }
  int boxen = 0;

 private:
  std::function<void(QDialog&)> tue_;
  QTimer takt_;
};
