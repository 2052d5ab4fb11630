/*
 * Wraps the game's file code for the editor: Qt paths are converted and a thrown Fehler becomes a
 * return value.
 */
#include "Dateizugriff.h"

#include <QFile>
#include <algorithm>

#include "platform/Datei.h"
#include "platform/Fehler.h"
#include "platform/Grenzen.h"

std::optional<std::string> LiesDatei(const QString& pfad, std::string* fehler, Sprache sprache) {
  try {
    // Levels and recordings both come through here, so the larger of their two limits applies.
    return LeseDatei(Dateipfad(pfad), "Datei", pfad.toStdString(),
                     std::max(Grenzen::kLeveldatei, Grenzen::kAufzeichnung), sprache);
  } catch (const Fehler& e) {
    if (fehler) *fehler = e.what();
    return std::nullopt;
  }
}

QString SchreibeDatei(const QString& pfad, const std::string& text, Sprache sprache) {
  try {
    SchreibeDateiGanz(Dateipfad(pfad), text, sprache);
    // The empty string is the sign of success.
    return {};
  } catch (const Fehler& e) {
    return QString::fromStdString(e.what());
  }
}

std::filesystem::path Dateipfad(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }
