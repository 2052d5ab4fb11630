#pragma once
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "Bildvorschau.h"
#include "Editormodell.h"
#include "platform/Sprache.h"

class QComboBox;
class QFormLayout;

// The properties panel: the fields of the selected records (those all of them have, a value
// where they agree), or the level's background when nothing is selected. A value typed or chosen
// becomes one step of the model; the panel follows the model's level and selection.
class Eigenschaften : public QWidget {
  Q_OBJECT
 public:
  // sprache: that of the kinds' field labels.
  Eigenschaften(Editormodell& m, Bildvorschauen& vorschauen, Sprache sprache, QWidget* eltern = nullptr);

  // Builds the panel anew for the model's selection.
  void Zeige();

 signals:
  // "Choose target" of a sending teleporter: the next click on the canvas names its receiver.
  void ZielWaehlen(int sender);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // A number field that checks what is typed; setze gets a valid value on Enter or leaving.
  QWidget* Zahlfeld(const QString& objektname, const QString& angewandt, const QString& leer, bool nurLesen,
                    std::function<void(std::int32_t)> setze);
  // Pictures to choose from: the backgrounds (hg_*) or the sprites; a name without a picture is
  // shown as missing.
  QComboBox* Bildwahl(const QString& objektname, const std::string& jetzt, bool hintergrund, bool verschieden,
                      std::function<void(const std::string&)> setze);

  Editormodell& m_;
  Bildvorschauen& vorschauen_;
  Sprache sprache_;
  QFormLayout* formular_ = nullptr;
};
