<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <translation>MB</translation>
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
    <name>QtDialoge</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
