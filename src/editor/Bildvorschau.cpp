/*
 * Turns the game's bitmaps into 32-pixel icons and lists the names to choose from. Vorschau keeps
 * a map by name and calls Lade only for a name it has not met, with the red cross standing in for
 * a null icon.
 */
#include "Bildvorschau.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "platform/Fehler.h"

QIcon Bildvorschauen::Vorschau(const QString& name) {
  auto it = vorschauen_.find(name);
  if (it == vorschauen_.end()) {
    const QIcon bild = Lade(name.toStdString());
    // The cross is kept too: a picture that failed once is not tried again by Vorschau, even if
    // its file appears later.
    it = vorschauen_.emplace(name, bild.isNull() ? Fehlt() : bild).first;
  }
  return it->second;
}

QIcon Bildvorschauen::Lade(const std::string& name) const {
  try {
    const BildPtr b = p_.bilder.Lade(p_.exeOrdner / "bilder" / (name + ".bmp"));
    QImage bild(b->Width, b->Height, QImage::Format_RGB32);
    for (int y = 0; y < b->Height; ++y) {
      auto* zeile = reinterpret_cast<std::uint32_t*>(bild.scanLine(y));
      // Format_RGB32 expects the top byte to be 0xFF.
      for (int x = 0; x < b->Width; ++x) zeile[x] = 0xFF000000u | b->Pixel(x, y);
    }
    // The longer side becomes 32: a 64x16 picture shrinks to 32x8.
    return QIcon(QPixmap::fromImage(bild.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  } catch (const Fehler&) {
    return {};
  }
}

QIcon Bildvorschauen::Fehlt() {
  QPixmap bild(32, 32);
  bild.fill(Qt::white);
  QPainter g(&bild);
  g.setPen(QPen(QColor(200, 0, 0), 3));
  g.drawRect(1, 1, 29, 29);
  g.drawLine(6, 6, 25, 25);
  g.drawLine(25, 6, 6, 25);
  return QIcon(bild);
}

QStringList Bildvorschauen::Namen(bool hintergrund) const {
  QDir d(QFile::decodeName((p_.exeOrdner / "bilder").string().c_str()));
  QStringList namen;
  for (const QString& datei : d.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name)) {
    const QString name = datei.chopped(4);
    if (name.startsWith(QStringLiteral("hg_")) != hintergrund) continue;
    // With a.bmp and a_n.bmp in the folder only "a" is listed; without the mask neither is.
    if (hintergrund || (!name.endsWith(QStringLiteral("_n")) && d.exists(name + QStringLiteral("_n.bmp"))))
      namen << name;
  }
  return namen;
}
