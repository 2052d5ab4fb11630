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
        <source>&lt;table cellspacing=6&gt;&lt;tr&gt;&lt;th align=left&gt;Tastatur&lt;/th&gt;&lt;th align=left&gt;Spielpad&lt;/th&gt;&lt;th align=left&gt;&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;← →&lt;/td&gt;&lt;td&gt;Steuerkreuz, linker Stick&lt;/td&gt;&lt;td&gt;laufen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Leertaste, T, ↑&lt;/td&gt;&lt;td&gt;A, Steuerkreuz oben, Stick oben&lt;/td&gt;&lt;td&gt;springen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg&lt;/td&gt;&lt;td&gt;X, B&lt;/td&gt;&lt;td&gt;feuern&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;1 / 2 / 3&lt;/td&gt;&lt;td&gt;Schultertasten (reihum)&lt;/td&gt;&lt;td&gt;keine Waffe / Maschinengewehr / Laser&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Esc&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;td&gt;Menü öffnen und verlassen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg + Plus / Minus / 0&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;Zoom&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F11, Alt + Eingabe&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;Vollbild&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=6&gt;&lt;tr&gt;&lt;th align=left&gt;Keyboard&lt;/th&gt;&lt;th align=left&gt;Gamepad&lt;/th&gt;&lt;th align=left&gt;&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;← →&lt;/td&gt;&lt;td&gt;D-pad, left stick&lt;/td&gt;&lt;td&gt;run&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Space, T, ↑&lt;/td&gt;&lt;td&gt;A, d-pad up, stick up&lt;/td&gt;&lt;td&gt;jump&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl&lt;/td&gt;&lt;td&gt;X, B&lt;/td&gt;&lt;td&gt;fire&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;1 / 2 / 3&lt;/td&gt;&lt;td&gt;Shoulder buttons (in turn)&lt;/td&gt;&lt;td&gt;no weapon / machine gun / laser&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Esc&lt;/td&gt;&lt;td&gt;Start&lt;/td&gt;&lt;td&gt;open and leave the menu&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl + Plus / Minus / 0&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;Zoom&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F11, Alt + Enter&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;Fullscreen&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <source>Der Fortschritt konnte nicht gespeichert werden:
%1
Das Spiel merkt ihn sich weiter und versucht es beim nächsten Sieg wieder.</source>
        <translation>The progress could not be saved:
%1
The game keeps it and tries again at the next win.</translation>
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
