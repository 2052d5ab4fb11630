#pragma once
#include <QMainWindow>
#include <QObject>
#include <functional>

#include "Editormodell.h"
#include "Leveldokument.h"
#include "Testlauf.h"

class Leinwand;

// The editor's menus and tool bar: every command with its keys, handed to the part that does it
// (the file, the model, the canvas, the test runs). oeffne opens a file in the window.
class Editormenues : public QObject {
  Q_OBJECT
 public:
  Editormenues(QMainWindow& fenster, Editormodell& m, Leinwand& l, Leveldokument& d, Testlauf& t,
               std::function<void(const QString&)> oeffne);

 private:
  Editormodell& m_;
  Leinwand& l_;
  Leveldokument& d_;
  Testlauf& t_;
};
