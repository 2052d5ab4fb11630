#include "Sprachwahl.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cstdio>

Sprache WaehleSprache(std::optional<Sprache> befehlszeile, const std::string& gemerkt, Sprache system) {
  if (befehlszeile) return *befehlszeile;
  if (const auto s = SpracheAusKuerzel(gemerkt)) return *s;
  return system;
}

Uebersetzungen::Uebersetzungen(Sprache s) {
  auto lade = [this](const QString& name, const QString& ordner) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(name, ordner)) return false;
    QCoreApplication::installTranslator(t.get());
    geladen_.push_back(std::move(t));
    return true;
  };
  // The game is written in German and Qt in English: each needs a translation only the other way.
  if (s == Sprache::Englisch) {
    if (!lade(QStringLiteral("plimmjagd_en"), QStringLiteral(":/i18n")))
      std::fprintf(stderr, "plimmjagd: the English translation is missing from the program.\n");
  } else {
    // Without the package qt6-translations-l10n only Qt's own buttons stay English.
    lade(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
}

Uebersetzungen::~Uebersetzungen() {
  for (const auto& t : geladen_) QCoreApplication::removeTranslator(t.get());
}
