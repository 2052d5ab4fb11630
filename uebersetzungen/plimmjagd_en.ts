<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Editor</name>
    <message>
        <source>ganze Zahl von −2147483648 bis 2147483647 erwartet</source>
        <translation>whole number from −2147483648 to 2147483647 expected</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Feld %1</source>
        <translation>Field %1</translation>
    </message>
</context>
<context>
    <name>Editorfenster</name>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Prüfung</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Objektliste</source>
        <translation>Object list</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Klicken, um %1 zu setzen</source>
        <translation>Click to place %1</translation>
    </message>
    <message>
        <source>Den Teleporter anklicken, zu dem dieser sendet</source>
        <translation>Click the teleporter this one sends to</translation>
    </message>
</context>
<context>
    <name>Editormenues</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Öffnen…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Level öffnen</source>
        <translation>Open level</translation>
    </message>
    <message>
        <source>Level (*.txt)</source>
        <translation>Levels (*.txt)</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Als &amp;Link kopieren</source>
        <translation>Copy as &amp;link</translation>
    </message>
    <message>
        <source>Link zum Level im Browser kopiert (Seite: %1)</source>
        <translation>Copied a link that plays the level in the browser (page: %1)</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Duplizieren</source>
        <translation>Dup&amp;licate</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Alles auswählen</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>Setzen a&amp;bbrechen</source>
        <translation>Ca&amp;ncel placing</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Ver&amp;größern</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Ver&amp;kleinern</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Originalgröße (1:1)</source>
        <translation>&amp;Actual size (1:1)</translation>
    </message>
    <message>
        <source>&amp;Ganzen Level zeigen</source>
        <translation>Show &amp;whole level</translation>
    </message>
    <message>
        <source>Raster &amp;zeigen</source>
        <translation>Show &amp;grid</translation>
    </message>
    <message>
        <source>Am &amp;Raster einrasten (in 10-px-Schritten; Strg beim Ziehen: frei)</source>
        <translation>&amp;Snap to grid (in 10 px steps; Ctrl while dragging: free)</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Testen</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>Testen ab &amp;Mausposition</source>
        <translation>Test from &amp;mouse position</translation>
    </message>
    <message>
        <source>Als &amp;gewinnbar beweisen…</source>
        <translation>&amp;Prove winnable…</translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation>Tools</translation>
    </message>
</context>
<context>
    <name>Editormodell</name>
    <message>
        <source>Startmarke versetzen</source>
        <translation>Move start marker</translation>
    </message>
    <message>
        <source>Startmarke setzen</source>
        <translation>Place start marker</translation>
    </message>
    <message>
        <source>%1 setzen</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Größe ändern</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>%1 Objekte löschen</source>
        <translation>Delete %1 objects</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>%1 ändern</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>Breite ändern</source>
        <translation>Change width</translation>
    </message>
    <message>
        <source>Höhe ändern</source>
        <translation>Change height</translation>
    </message>
    <message>
        <source>Hintergrund ändern</source>
        <translation>Change background</translation>
    </message>
    <message>
        <source>Teleporter verbinden</source>
        <translation>Link teleporter</translation>
    </message>
    <message>
        <source>Teleporter trennen</source>
        <translation>Unlink teleporter</translation>
    </message>
</context>
<context>
    <name>Eigenschaften</name>
    <message>
        <source>&lt;b&gt;Level&lt;/b&gt;</source>
        <translation>&lt;b&gt;Level&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>%1 Datensätze</source>
        <translation>%1 records</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Art %2, Zeile %3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (kind %2, line %3)</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 Objekte ausgewählt&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 objects selected&lt;/b&gt;</translation>
    </message>
    <message>
        <source>verschieden</source>
        <translation>mixed</translation>
    </message>
    <message>
        <source>Y (Oberkante)</source>
        <translation>Y (top edge)</translation>
    </message>
    <message>
        <source>Teiler darf nicht 0 sein (Feld %1)</source>
        <translation>the divisor must not be 0 (field %1)</translation>
    </message>
    <message>
        <source>Zähler oder Teiler ist keine ganze Zahl</source>
        <translation>numerator or divisor is not a whole number</translation>
    </message>
    <message>
        <source>„%1“ ist weder true noch false</source>
        <translation>“%1” is neither true nor false</translation>
    </message>
    <message>
        <source>%1 – unbekannte Waffe</source>
        <translation>%1 – unknown weapon</translation>
    </message>
    <message>
        <source>sendet zu</source>
        <translation>sends to</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Ziel anklicken…</source>
        <translation>Pick target…</translation>
    </message>
    <message>
        <source>Verbindung lösen</source>
        <translation>Remove link</translation>
    </message>
    <message>
        <source>Noch nicht übernommen: Enter übernimmt, Escape stellt zurück</source>
        <translation>Not applied yet: Enter applies, Escape resets</translation>
    </message>
    <message>
        <source>%1 – Bild fehlt</source>
        <translation>%1 – picture missing</translation>
    </message>
    <message>
        <source>bilder/%1.bmp fehlt</source>
        <translation>bilder/%1.bmp is missing</translation>
    </message>
    <message>
        <source>Bild fehlt: bilder/%1.bmp</source>
        <translation>Picture missing: bilder/%1.bmp</translation>
    </message>
</context>
<context>
    <name>Fenster</name>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>Level öffnen…</source>
        <translation>Open level…</translation>
    </message>
    <message>
        <source>Level bearbeiten…</source>
        <translation>Edit level…</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Aufnahme beenden</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Aufnahme starten…</source>
        <translation>Start recording…</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Passend (scharf)</source>
        <translation>Fit (sharp)</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>Vollbild mit Bruchteilen (scharf)</source>
        <translation>Fullscreen with fractions (sharp)</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Takes effect at the next start</translation>
    </message>
    <message>
        <source>&amp;Ton</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>Musiklautstärke</source>
        <translation>Music volume</translation>
    </message>
    <message>
        <source>Klanglautstärke</source>
        <translation>Sound volume</translation>
    </message>
    <message>
        <source>Ton aus</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Über Plimmjagd</source>
        <translation>About Plimmjagd</translation>
    </message>
    <message>
        <source>&lt;b&gt;Plimmjagd&lt;/b&gt; %1&lt;br&gt;Ein Jump&apos;n&apos;Run der Plimmjagd-Werkstatt.</source>
        <translation>&lt;b&gt;Plimmjagd&lt;/b&gt; %1&lt;br&gt;A platformer by the Plimmjagd-Werkstatt.</translation>
    </message>
    <message>
        <source>Level öffnen</source>
        <translation>Open level</translation>
    </message>
    <message>
        <source>Leveldateien (*.txt);;Alle Dateien (*)</source>
        <translation>Level files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Der Level-Editor konnte nicht gestartet werden (Level &quot;%1&quot;).</source>
        <translation>The level editor could not be started (level &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Aufnahme speichern unter</source>
        <translation>Save recording as</translation>
    </message>
    <message>
        <source>Aufzeichnungen (*.txt);;Alle Dateien (*)</source>
        <translation>Recordings (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Level wählen…</source>
        <translation>Choose level…</translation>
    </message>
    <message>
        <source>Geist</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Kampagne</source>
        <translation>Campaign</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Level geschafft!</source>
        <translation>Level complete!</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source> (neue Bestzeit)</source>
        <translation> (new best time)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Plimms</translation>
    </message>
    <message>
        <source>Verlorene Leben</source>
        <translation>Lives lost</translation>
    </message>
    <message>
        <source>Bestzeit</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Zielzeit</source>
        <translation>Par time</translation>
    </message>
    <message>
        <source>Medaille</source>
        <translation>Medal</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Nächstes Level</source>
        <translation>Next level</translation>
    </message>
    <message>
        <source>Nochmal</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zeit %1</source>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>Pausieren, wenn das Fenster nicht aktiv ist</source>
        <translation>Pause when the window is not active</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Level neu starten</source>
        <translation>Restart level</translation>
    </message>
    <message>
        <source>Statuszeile in Worten</source>
        <translation>Status row in words</translation>
    </message>
    <message>
        <source>Verloren.</source>
        <translation>Lost.</translation>
    </message>
    <message>
        <source>Gewonnen!</source>
        <translation>Won!</translation>
    </message>
    <message>
        <source>Escape oder F5 startet den Level noch einmal.</source>
        <translation>Escape or F5 starts the level again.</translation>
    </message>
    <message>
        <source>Leben %1</source>
        <translation>Lives %1</translation>
    </message>
    <message>
        <source>Gesundheit %1</source>
        <translation>Health %1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>%1: %2 Schuss</source>
        <translation>%1: %2 shots</translation>
    </message>
    <message>
        <source>Pause – Escape spielt weiter.</source>
        <translation>Paused – Escape plays on.</translation>
    </message>
    <message>
        <source>%1, %2: Die Taste „%3“ kennt das Spiel nicht; es gelten die Tasten des Originals.</source>
        <translation>%1, %2: the game does not know the key “%3”; the original&apos;s keys apply.</translation>
    </message>
    <message>
        <source>%1, tasten/%2: %3 Es gelten die Tasten des Originals.</source>
        <translation>%1, tasten/%2: %3 The original&apos;s keys apply.</translation>
    </message>
</context>
<context>
    <name>Fensterspiel</name>
    <message>
        <source>Der Testlauf kann nicht beginnen (Level &quot;%1&quot;).</source>
        <translation>The test run cannot begin (level &quot;%1&quot;).</translation>
    </message>
</context>
<context>
    <name>Leinwand</name>
    <message>
        <source>%1 (Art %2), Zeile %3
X %4  Y %5</source>
        <translation>%1 (kind %2), line %3
X %4  Y %5</translation>
    </message>
    <message>
        <source>Startansicht</source>
        <translation>Start view</translation>
    </message>
</context>
<context>
    <name>Leveldokument</name>
    <message>
        <source>Unbenannt.txt</source>
        <translation>Untitled.txt</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für einen Level (höchstens %1 Bytes).</source>
        <translation>The file is too large for a level (at most %1 bytes).</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>%1 kann nicht als Level geöffnet werden:
%2

Ein neuer Level wird angelegt.</source>
        <translation>%1 cannot be opened as a level:
%2

A new level is created.</translation>
    </message>
    <message>
        <source>Neuer Level: %1</source>
        <translation>New level: %1</translation>
    </message>
    <message>
        <source>Ihre Zeilen enden nicht einheitlich; Speichern schreibt alle Zeilenenden wie das der ersten Zeile.
</source>
        <translation>Its lines do not all end alike; saving writes every line end like that of the first line.
</translation>
    </message>
    <message>
        <source>Die Datei beginnt mit einer UTF-8-Byte-Reihenfolge-Marke (BOM); Speichern lässt sie weg.
</source>
        <translation>The file begins with a UTF-8 byte order mark (BOM); saving leaves it out.
</translation>
    </message>
    <message>
        <source>Die Anzahl der Datensätze in Zeile 1 passt nicht zu den Zeilen der Datei; Speichern schreibt dort die Zahl der Datensätze, die der Editor liest (%1).
</source>
        <translation>The number of records in line 1 does not match the lines of the file; saving writes there the number of records the editor reads (%1).
</translation>
    </message>
    <message>
        <source>Speichern schreibt die Datei nicht Byte für Byte so zurück, wie sie gelesen wurde.
</source>
        <translation>Saving does not write the file back byte for byte as it was read.
</translation>
    </message>
    <message>
        <source>Die Datei lädt nicht fehlerfrei; sie ist so weit wie möglich geöffnet.

</source>
        <translation>The file does not load without faults; it is opened as far as possible.

</translation>
    </message>
    <message>
        <source>
Speichern über diese Datei fragt vorher nach.</source>
        <translation>
Saving over this file asks first.</translation>
    </message>
    <message>
        <source>Level mit Fehlern</source>
        <translation>Level with faults</translation>
    </message>
    <message>
        <source>Level wird beim Speichern angeglichen</source>
        <translation>Level is adjusted when saved</translation>
    </message>
    <message>
        <source>Die Datei lädt fehlerfrei.

</source>
        <translation>The file loads without faults.

</translation>
    </message>
    <message>
        <source>
Solange Sie nicht speichern, bleibt sie, wie sie ist.</source>
        <translation>
As long as you do not save, it stays as it is.</translation>
    </message>
    <message>
        <source>Wiederherstellen?</source>
        <translation>Restore?</translation>
    </message>
    <message>
        <source>Für %1 gibt es ungespeicherte Änderungen aus einer früheren Sitzung. Wiederherstellen?</source>
        <translation>There are unsaved changes to %1 from an earlier session. Restore them?</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Die Datei wurde außerhalb des Editors geändert.</source>
        <translation>The file was changed outside the editor.</translation>
    </message>
    <message>
        <source>Datei geändert</source>
        <translation>File changed</translation>
    </message>
    <message>
        <source>Die Datei wurde außerhalb des Editors geändert. Trotzdem speichern?</source>
        <translation>The file was changed outside the editor. Save anyway?</translation>
    </message>
    <message>
        <source>%1 auf der Platte ist nicht mehr, was der Editor geöffnet hat.</source>
        <translation>%1 on disk is no longer what the editor opened.</translation>
    </message>
    <message>
        <source>Überschreiben</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Neu laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Neu geladen: %1</source>
        <translation>Reloaded: %1</translation>
    </message>
    <message>
        <source>Datei mit Fehlern überschreiben?</source>
        <translation>Overwrite a file with faults?</translation>
    </message>
    <message>
        <source>%1 hatte beim Öffnen Fehler. Wirklich darüber speichern? Sonst: Speichern unter.</source>
        <translation>%1 had faults when it was opened. Really save over it? Otherwise: Save as.</translation>
    </message>
    <message>
        <source>Datei nicht beschreibbar</source>
        <translation>File not writable</translation>
    </message>
    <message>
        <source>%1 kann nicht gespeichert werden: %2.

Unter einem anderen Namen speichern?</source>
        <translation>%1 cannot be saved: %2.

Save under another name?</translation>
    </message>
    <message>
        <source>Speichern unter…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>, Feld %1</source>
        <translation>, field %1</translation>
    </message>
    <message>
        <source>Level lädt nicht</source>
        <translation>Level does not load</translation>
    </message>
    <message>
        <source>So kann das Spiel %1 nicht laden: %2

Trotzdem speichern?</source>
        <translation>The game cannot load %1 like this: %2

Save anyway?</translation>
    </message>
    <message>
        <source>Level speichern unter</source>
        <translation>Save level as</translation>
    </message>
    <message>
        <source>Level (*.txt)</source>
        <translation>Levels (*.txt)</translation>
    </message>
    <message>
        <source>%1[*] – Plimmjagd-Editor</source>
        <translation>%1[*] – Plimmjagd editor</translation>
    </message>
    <message>
        <source>Ungespeicherte Änderungen</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>%1 hat ungespeicherte Änderungen. Speichern?</source>
        <translation>%1 has unsaved changes. Save them?</translation>
    </message>
</context>
<context>
    <name>Levelwahl</name>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Silber</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Level wählen</source>
        <translation>Choose level</translation>
    </message>
    <message>
        <source>(noch keine)</source>
        <translation>(none yet)</translation>
    </message>
    <message>
        <source>Kampagne</source>
        <translation>Campaign</translation>
    </message>
    <message>
        <source>Eigene Level</source>
        <translation>Own levels</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>gesperrt</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>Ziel: %1</source>
        <translation>Par: %1</translation>
    </message>
</context>
<context>
    <name>Objektliste</name>
    <message>
        <source>Zeile %1: %2 (%3)</source>
        <translation>Line %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Suchen: Art, Bild oder Zeile</source>
        <translation>Search: kind, picture or line</translation>
    </message>
    <message>
        <source>Auf Auswahl zentrieren</source>
        <translation>Centre on selection</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Objekte anklicken, ziehen oder mit einem Rahmen wählen</source>
        <translation>Click objects, drag them or select them with a frame</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (Art %2)&lt;br&gt;%3</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (kind %2)&lt;br&gt;%3</translation>
    </message>
</context>
<context>
    <name>Pruefanzeige</name>
    <message>
        <source>Zeile %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>, Feld %1</source>
        <translation>, field %1</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Der Beweis lässt sich gerade nicht nachspielen.</source>
        <translation>The proof cannot be replayed right now.</translation>
    </message>
</context>
<context>
    <name>QtDialoge</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Steuerungsfenster</name>
    <message>
        <source>Ziffernblock %1</source>
        <translation>Keypad %1</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Eingabe (Ziffernblock)</source>
        <translation>Enter (keypad)</translation>
    </message>
    <message>
        <source>Rücktaste</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Einfg</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Entf</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Pos1</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Bild auf</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Bild ab</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Feststelltaste</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>springen</source>
        <translation>jump</translation>
    </message>
    <message>
        <source>nach links laufen</source>
        <translation>run left</translation>
    </message>
    <message>
        <source>nach rechts laufen</source>
        <translation>run right</translation>
    </message>
    <message>
        <source>feuern</source>
        <translation>fire</translation>
    </message>
    <message>
        <source>keine Waffe</source>
        <translation>no weapon</translation>
    </message>
    <message>
        <source>Maschinengewehr</source>
        <translation>machine gun</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>laser</translation>
    </message>
    <message>
        <source>Menü öffnen und verlassen</source>
        <translation>open and leave the menu</translation>
    </message>
    <message>
        <source>Diese Taste kennt das Spiel nicht.</source>
        <translation>The game does not know this key.</translation>
    </message>
    <message>
        <source>%1 zeigt, bewegt und wählt den Rahmen im Menü des Spiels und bleibt dafür frei.</source>
        <translation>%1 shows, moves and chooses the frame in the game&apos;s menu and stays free for it.</translation>
    </message>
    <message>
        <source>%1 öffnet mit einem Buchstaben die Menüs des Fensters und bleibt dafür frei.</source>
        <translation>%1 opens the window&apos;s menus with a letter and stays free for it.</translation>
    </message>
    <message>
        <source>%1 gehört dem System und kann keine Spieltaste werden.</source>
        <translation>%1 belongs to the system and cannot become a key of the game.</translation>
    </message>
    <message>
        <source>%1 gehört zum Tastenkürzel %2 (%3) des Fensters und bleibt dafür frei.</source>
        <translation>%1 is part of the window&apos;s shortcut %2 (%3) and stays free for it.</translation>
    </message>
    <message>
        <source>Esc öffnet immer das Menü und bleibt dafür frei.</source>
        <translation>Esc always opens the menu and stays free for it.</translation>
    </message>
    <message>
        <source>%1 ist schon die Taste für „%2“. Gib „%2“ zuerst eine andere.</source>
        <translation>%1 is already the key for “%2”. Give “%2” another key first.</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Spielpad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Steuerkreuz, linker Stick</source>
        <translation>D-pad, left stick</translation>
    </message>
    <message>
        <source>A, Steuerkreuz oben, Stick oben</source>
        <translation>A, d-pad up, stick up</translation>
    </message>
    <message>
        <source>X, B</source>
        <translation>X, B</translation>
    </message>
    <message>
        <source>Schultertasten (reihum)</source>
        <translation>Shoulder buttons (in turn)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Klicken und die neue Taste drücken</source>
        <translation>Click, then press the new key</translation>
    </message>
    <message>
        <source>Nichts geändert.</source>
        <translation>Nothing changed.</translation>
    </message>
    <message>
        <source>im Menü den Rahmen zeigen, bewegen, wählen</source>
        <translation>show, move and choose the frame in the menu</translation>
    </message>
    <message>
        <source>↓, Tab, Eingabe; dazu links, rechts, springen</source>
        <translation>↓, Tab, Enter; also left, right, jump</translation>
    </message>
    <message>
        <source>Steuerkreuz, A; B oder Start schließen</source>
        <translation>D-pad, A; B or Start close it</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Strg + Plus / Minus / 0</source>
        <translation>Ctrl + Plus / Minus / 0</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>F11, Alt + Eingabe</source>
        <translation>F11, Alt + Enter</translation>
    </message>
    <message>
        <source>Eine Taste ändern: auf sie klicken und die neue drücken. Die neue Taste ersetzt die alte; Esc öffnet das Menü immer. In Boxen und Fenstern bewegt das Steuerkreuz zwischen den Knöpfen, A drückt, B oder Start schließen.</source>
        <translation>To change a key, click it and press the new one. The new key replaces the old one; Esc always opens the menu. In boxes and windows the d-pad moves between the buttons, A presses, B or Start close.</translation>
    </message>
    <message>
        <source>Standard wiederherstellen</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Es gelten wieder die Tasten des Originals.</source>
        <translation>The original&apos;s keys apply again.</translation>
    </message>
    <message>
        <source>neue Taste …</source>
        <translation>new key …</translation>
    </message>
    <message>
        <source>Drücke die neue Taste für „%1“ (Esc: wieder Esc allein).</source>
        <translation>Press the new key for “%1” (Esc: Esc alone again).</translation>
    </message>
    <message>
        <source>Drücke die neue Taste für „%1“ (Esc: abbrechen).</source>
        <translation>Press the new key for “%1” (Esc: cancel).</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>“%1”: %2</translation>
    </message>
</context>
<context>
    <name>Testlauf</name>
    <message>
        <source>Testen</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Der Level lädt nicht; die Liste der Prüfung sagt, warum.</source>
        <translation>The level does not load; the check list says why.</translation>
    </message>
    <message>
        <source>Beweisen</source>
        <translation>Prove</translation>
    </message>
    <message>
        <source>Der Beweis gehört zur gespeicherten Datei. Jetzt speichern?</source>
        <translation>The proof belongs to the saved file. Save now?</translation>
    </message>
    <message>
        <source>Das Spiel lässt sich nicht starten.</source>
        <translation>The game cannot be started.</translation>
    </message>
    <message>
        <source>Beweislauf: bis zum Ziel spielen, dann Escape</source>
        <translation>Proof run: play to the goal, then Escape</translation>
    </message>
    <message>
        <source>Testlauf: Escape kehrt zurück</source>
        <translation>Test run: Escape returns</translation>
    </message>
    <message>
        <source>Der Lauf hat einen anderen Level geöffnet; ein Beweis bleibt in seinem Level. Es wurde kein Beweis gespeichert.</source>
        <translation>The run opened another level; a proof stays in its level. No proof was saved.</translation>
    </message>
    <message>
        <source>Der Lauf hat das Ziel nicht erreicht; es wurde kein Beweis gespeichert.</source>
        <translation>The run did not reach the goal; no proof was saved.</translation>
    </message>
    <message>
        <source>Kein Beweis</source>
        <translation>No proof</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden.</source>
        <translation>%1 cannot be written.</translation>
    </message>
    <message>
        <source>Beweis</source>
        <translation>Proof</translation>
    </message>
    <message>
        <source>Bewiesen</source>
        <translation>Proven</translation>
    </message>
    <message>
        <source>Der Level ist gewinnbar. Beweis gespeichert: %1</source>
        <translation>The level is winnable. Proof saved: %1</translation>
    </message>
</context>
</TS>
