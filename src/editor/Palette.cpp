/*
 * Fills the list once, in the constructor, drawing each kind's picture from a record newly made
 * for that kind.
 */
#include "Palette.h"

#include "Editormodell.h"
#include "level/Arten.h"
#include "level/Levelsatz.h"

Palette::Palette(Bildvorschauen& vorschauen, Sprache sprache, QWidget* eltern) : QListWidget(eltern) {
  setObjectName(QStringLiteral("paletteliste"));
  setIconSize(QSize(32, 32));
  auto* waehlen = new QListWidgetItem(tr("Auswählen"));
  waehlen->setToolTip(tr("Objekte anklicken, ziehen oder mit einem Rahmen wählen"));
  addItem(waehlen);
  // Row n is kind n only because the select entry takes row 0 and the table runs from kind 1
  // without gaps.
  for (const Artinfo& a : Arten()) {
    const Eintrag e = NeuerEintrag(a.art, 0, 0);
    auto* item = new QListWidgetItem(vorschauen.Vorschau(QString::fromStdString(BildDesEintrags(e))),
                                     QStringLiteral("%1 %2").arg(a.art).arg(Artbezeichnung(a.art, sprache)));
    item->setData(Qt::UserRole, a.art);
    // The tooltip is rich text, so names and descriptions are escaped before they go in.
    item->setToolTip(tr("<b>%1</b> (Art %2)<br>%3")
                         .arg(Artbezeichnung(a.art, sprache).toHtmlEscaped())
                         .arg(a.art)
                         .arg(QString::fromStdString(::Text(sprache, a.beschreibung)).toHtmlEscaped()));
    addItem(item);
  }
  setCurrentRow(0);
}
