#pragma once
#include <QListWidget>

#include "Bildvorschau.h"
#include "platform/Sprache.h"

// The palette: "select" first, then every kind with its picture, row n for kind n; the tooltip
// tells what the kind does.
class Palette : public QListWidget {
  Q_OBJECT
 public:
  Palette(Bildvorschauen& vorschauen, Sprache sprache, QWidget* eltern = nullptr);
};
