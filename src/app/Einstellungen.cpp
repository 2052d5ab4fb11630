/*
 * Reads the player's settings from an INI file and writes back what changed. Lies fills the values
 * and then keeps a copy of them in stand_; Schreibe compares each value with that copy, sets just
 * the differing keys, syncs and renews the copy. Each function opens a QSettings of its own on the
 * same organisation and application name, so these names must agree everywhere.
 */
#include "Einstellungen.h"

#include <QKeySequence>
#include <QSettings>
#include <algorithm>
#include <cstdio>

#include "Ansicht.h"

namespace {

QString Tastenschluessel(Spielaktion a) { return QStringLiteral("tasten/") + Tastenbelegung::Schluessel(a); }

// Qt's portable name ("W", "Space", "Num+8"), as a player may type it; a number for the few keys
// without one that reads back.
QString TasteAlsText(int taste) {
  const QString name = QKeySequence(taste).toString(QKeySequence::PortableText);
  const QKeySequence zurueck = QKeySequence::fromString(name, QKeySequence::PortableText);
  if (zurueck.count() == 1 && zurueck[0].toCombined() == taste) return name;
  return QStringLiteral("0x") + QString::number(taste, 16);
}

std::optional<int> TasteAusText(const QString& text) {
  bool zahl = false;
  const int wert = text.toInt(&zahl, 0);
  const int block = static_cast<int>(Qt::KeypadModifier);
  if (zahl && (wert & ~block) > 0 && (wert & ~block) < Qt::Key_unknown) return wert;
  const QKeySequence folge = QKeySequence::fromString(text, QKeySequence::PortableText);
  // An empty sequence or one of several chords is refused, as an action has a single key.
  if (folge.count() != 1) return std::nullopt;
  const QKeyCombination k = folge[0];
  // One key, never a combination; a number pad key keeps its mark.
  if (k.key() == Qt::Key_unknown || (k.keyboardModifiers() & ~Qt::KeypadModifier)) return std::nullopt;
  return k.toCombined();
}

}  // namespace

Einstellungen Einstellungen::Lies() {
  Einstellungen e;
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd");
  bool ok = false;
  const double z = s.value("ansicht/zoom").toDouble(&ok);
  // A missing, unreadable or non-positive zoom stays unset, which lets the window choose one from
  // the screen; 7 in the file is read as 4.
  if (ok && z > 0) e.zoom = ansicht::Begrenze(z);
  e.vollbild = s.value("ansicht/vollbild", e.vollbild).toBool();
  e.vollbildScharf = s.value("ansicht/vollbildScharf", e.vollbildScharf).toBool();
  e.musik = std::clamp(s.value("ton/musik", e.musik).toInt(), 0, 100);
  e.klang = std::clamp(s.value("ton/klang", e.klang).toInt(), 0, 100);
  e.tonAus = s.value("ton/aus", e.tonAus).toBool();
  e.chMusik = s.value("spiel/hintergrundmusik", e.chMusik).toBool();
  e.sprache = s.value("ansicht/sprache").toString().toStdString();
  for (const Spielaktion a : kAlleSpielaktionen) {
    const QString text = s.value(Tastenschluessel(a)).toString().trimmed();
    if (text.isEmpty()) continue;
    if (const auto taste = TasteAusText(text))
      e.tasten.Waehle(a, taste);
    else
      e.unbekannteTasten.push_back({Tastenschluessel(a).toStdString(), text.toStdString()});
  }
  // Taken after limiting, so correcting a value does not count as a change: a musik of 140 reads
  // as 100, and the file keeps 140 until the player picks another volume.
  e.stand_ = static_cast<const Einstellungswerte&>(e);
  return e;
}

void Einstellungen::Schreibe() {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd");
  const Einstellungswerte& jetzt = *this;
  bool geaendert = false;
  // Only a changed key is set: sync merges it into the file as it is now, with what others wrote.
  auto setze = [&](const char* schluessel, auto Einstellungswerte::*feld, const QVariant& wert) {
    // Without stand_ nothing is known of the file, so the value is written in any case.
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
  // Each action's key on its own: another window's choice for another action stays.
  for (const Spielaktion a : kAlleSpielaktionen) {
    const std::optional<int> taste = tasten.Gewaehlt(a);
    // Going back to the default key differs from stand_ too; its entry is then removed, not
    // written as a key.
    if (stand_ && stand_->tasten.Gewaehlt(a) == taste) continue;
    if (taste)
      s.setValue(Tastenschluessel(a), TasteAlsText(*taste));
    else
      s.remove(Tastenschluessel(a));
    geaendert = true;
  }
  if (!geaendert) return;
  // setValue alone changes memory; the status asked for below means something only after the file
  // was written.
  s.sync();
  stand_ = jetzt;
  if (s.status() != QSettings::NoError && !gemeldet_) {
    gemeldet_ = true;
    std::fprintf(stderr, "Die Einstellungen können nicht gespeichert werden: %s ist nicht beschreibbar.\n",
                 s.fileName().toLocal8Bit().constData());
  }
}

std::string Einstellungen::Datei() {
  // Opened just to ask for its name, which QSettings derives from the scope and the two names.
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd").fileName().toStdString();
}

void Einstellungen::Vergiss() {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd");
  // Clears the whole file, including the keys the window stores there through its own QSettings.
  s.clear();
  s.sync();
}
