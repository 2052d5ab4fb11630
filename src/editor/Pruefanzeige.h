#pragma once
#include <QListWidget>
#include <filesystem>
#include <string>

#include "platform/Plattform.h"
#include "platform/Sprache.h"
#include "shell/lauf/Pruefung.h"

// The live check's list: what --check finds in the level text as it stands, errors in red and
// warnings in brown, and the proof of the saved file replayed on that text. A click on a finding
// of a record asks for that record.
class Pruefanzeige : public QListWidget {
  Q_OBJECT
 public:
  // p: the platform the checker loads pictures through; exeOrdner: where the game lies, for
  // replaying the proof; sprache: that of the reports.
  Pruefanzeige(Plattform& p, const std::filesystem::path& exeOrdner, Sprache sprache, QWidget* eltern = nullptr);

  // Checks text as the file name (its proof beside pfad, when there is one); eintraege: the
  // level's number of records.
  void Pruefe(const std::string& text, const std::string& name, const QString& pfad, std::size_t eintraege);
  const Pruefbericht& Bericht() const { return bericht_; }

 signals:
  void EintragGewaehlt(int index);

 private:
  Plattform& p_;
  std::filesystem::path exeOrdner_;
  Sprache sprache_;
  Pruefbericht bericht_;
  // The proof's verdict as --check gives it, for the level text and proof text it was made on:
  // a replay is not repeated while neither changes.
  std::string beweisSchluessel_;
  std::string beweisStand_;
};
