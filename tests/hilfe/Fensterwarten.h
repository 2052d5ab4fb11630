#pragma once
// Shared by the window tests: waiting for what a test checks, with a limit, and acting on every
// box the program opens, from the box's own event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <chrono>
#include <functional>
#include <utility>

// Runs the events until bedingung holds; false after frist, and, when was names what was awaited,
// a test failure saying so. A busy machine makes a window or a frame late: never a bare sleep.
inline bool WarteBis(const std::function<bool()>& bedingung, const char* was = nullptr,
                     std::chrono::seconds frist = std::chrono::seconds(20)) {
  const auto ende = std::chrono::steady_clock::now() + frist;
  while (!bedingung()) {
    if (std::chrono::steady_clock::now() > ende) {
      if (was) ADD_FAILURE() << frist.count() << " s gewartet, vergeblich: " << was;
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
