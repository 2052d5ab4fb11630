#pragma once
#include <QApplication>
#include <cstdlib>
#include <memory>

// The test program's application, or one of this test's own, gone before the program's statics.
inline std::unique_ptr<QApplication> App() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  static int argc = 1;
  static char name[] = "plimmjagd_qt_tests";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance()) return nullptr;
  return std::make_unique<QApplication>(argc, argv);
}
