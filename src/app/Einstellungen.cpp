#include "Einstellungen.h"

#include <QSettings>
#include <algorithm>

#include "Ansicht.h"

Einstellungen Einstellungen::Lies() {
  Einstellungen e;
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd");
  bool ok = false;
  const double z = s.value("ansicht/zoom").toDouble(&ok);
  if (ok && z > 0) e.zoom = ansicht::Begrenze(z);
  e.vollbild = s.value("ansicht/vollbild", e.vollbild).toBool();
  e.vollbildScharf = s.value("ansicht/vollbildScharf", e.vollbildScharf).toBool();
  e.musik = std::clamp(s.value("ton/musik", e.musik).toInt(), 0, 100);
  e.klang = std::clamp(s.value("ton/klang", e.klang).toInt(), 0, 100);
  e.tonAus = s.value("ton/aus", e.tonAus).toBool();
  e.chMusik = s.value("spiel/hintergrundmusik", e.chMusik).toBool();
  return e;
}

void Einstellungen::Schreibe() const {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd");
  if (zoom) s.setValue("ansicht/zoom", *zoom);
  s.setValue("ansicht/vollbild", vollbild);
  s.setValue("ansicht/vollbildScharf", vollbildScharf);
  s.setValue("ton/musik", musik);
  s.setValue("ton/klang", klang);
  s.setValue("ton/aus", tonAus);
  s.setValue("spiel/hintergrundmusik", chMusik);
}

void Einstellungen::Vergiss() {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd");
  s.clear();
  s.sync();
}
