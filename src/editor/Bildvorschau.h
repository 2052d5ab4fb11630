#pragma once
#include <QIcon>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

#include "platform/Plattform.h"

// Small pictures of the game's pictures in bilder/, for the palette and the picture choosers:
// each converted once (backgrounds are large), a red cross for one that is not there.
class Bildvorschauen {
 public:
  explicit Bildvorschauen(Plattform& p) : p_(p) {}

  // The preview of a picture, the missing mark when it cannot be loaded.
  QIcon Vorschau(const QString& name);
  // The preview freshly converted; a null icon when the picture cannot be loaded.
  QIcon Lade(const std::string& name) const;
  // The mark of a picture that is not there: a red cross, never some other picture.
  static QIcon Fehlt();
  // Picture names in bilder/. Backgrounds are the hg_*.bmp; sprites every other NAME.bmp that has
  // its NAME_n.bmp mask.
  QStringList Namen(bool hintergrund) const;

 private:
  Plattform& p_;
  std::map<QString, QIcon> vorschauen_;
};
