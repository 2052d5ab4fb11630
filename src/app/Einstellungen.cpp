#include "Einstellungen.h"

#include <QSettings>
#include <algorithm>
#include <cstdio>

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
  e.sprache = s.value("ansicht/sprache").toString().toStdString();
  e.stand_ = static_cast<const Einstellungswerte&>(e);
  return e;
}

void Einstellungen::Schreibe() {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd");
  const Einstellungswerte& jetzt = *this;
  bool geaendert = false;
  // Only a changed key is set: sync merges it into the file as it is now, with what others wrote.
  auto setze = [&](const char* schluessel, auto Einstellungswerte::*feld, const QVariant& wert) {
    if (stand_ && (*stand_).*feld == jetzt.*feld) return;
    s.setValue(schluessel, wert);
    geaendert = true;
  };
  if (zoom) setze("ansicht/zoom", &Einstellungswerte::zoom, *zoom);
  setze("ansicht/vollbild", &Einstellungswerte::vollbild, vollbild);
  setze("ansicht/vollbildScharf", &Einstellungswerte::vollbildScharf, vollbildScharf);
  setze("ton/musik", &Einstellungswerte::musik, musik);
  setze("ton/klang", &Einstellungswerte::klang, klang);
  setze("ton/aus", &Einstellungswerte::tonAus, tonAus);
  setze("spiel/hintergrundmusik", &Einstellungswerte::chMusik, chMusik);
  setze("ansicht/sprache", &Einstellungswerte::sprache, QString::fromStdString(sprache));
  if (!geaendert) return;
  s.sync();
  stand_ = jetzt;
  if (s.status() != QSettings::NoError && !gemeldet_) {
    gemeldet_ = true;
    std::fprintf(stderr, "Die Einstellungen können nicht gespeichert werden: %s ist nicht beschreibbar.\n",
                 s.fileName().toLocal8Bit().constData());
  }
}

void Einstellungen::Vergiss() {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd");
  s.clear();
  s.sync();
}
