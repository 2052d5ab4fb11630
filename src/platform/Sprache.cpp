/*
 * Turns German wording written in the code into the text a player reads, in German or in English.
 * The German string itself is the key: Text looks it up in a constant table and hands back either
 * the English beside it or the German unchanged. The Text that takes values first translates the
 * whole pattern and then puts the values into its %1 to %9, while Anzahl joins a number to a word
 * from a small table of its own, because English needs two forms there. The language comes in with
 * each call and is not stored here; SpracheAusKuerzel reads it from a short code,
 * SpracheDerUmgebung from the environment. The tables are constants, so the lookups share no
 * changing state and have no required order.
 */
#include "Sprache.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

// One pair of wordings, used as a row of kEnglisch. The German side must match the string at the
// place of use byte for byte, including punctuation, spaces and line breaks, so rewording a
// message there means changing its row here as well. Both sides are views of string literals,
// which live as long as the program, so a row owns nothing and needs no freeing.
struct Eintrag {
  // The rows are filled by position, German first. Both members have the same type, so a swapped
  // pair still compiles, but its German would no longer be found. The English side may place %1,
  // %2 and so on in another order or repeat them, since the number picks the value and not the
  // position. It must not use a number above the count of values the caller passes, or that
  // placeholder is shown as it stands.
  std::string_view deutsch, englisch;
};

// English beside the German wording the code writes. Only what the player reads in the game's
// own scenes, boxes and reports; level files, recordings and traces keep their German words byte
// for byte. The file format's field names (MinX, SchrittX) and a recording's words (saat, stand)
// stay as the file has them; kinds get their English label from Artname.
constexpr Eintrag kEnglisch[] = {
    // The status labels and the music check box.
    {"MB-Anzahl", "Plimms"},
    {"Lebenspunkte", "Health"},
    {"AnzLeben", "Lives"},
    {"Waffen", "Weapons"},
    {"Aktuelle Waffe", "Weapon"},
    {"Unverwundbar", "Invulnerable"},
    {"Uebrige Schuesse", "Shots left"},
    {"nervige Hintergrundmusik", "annoying background music"},
    // The map box and the info sequence.
    {"Case Map", "Choose a map"},
    {"Gib den Namen der Map ein, die du spielen möchtest:", "Enter the name of the map you want to play:"},
    {"Plimmjagd – ein Spiel der Plimmjagd-Werkstatt.", "Plimmjagd – a game by the Plimmjagd-Werkstatt."},
    {"Danke an alle, die Level für die Plimmjagd gebaut haben!", "Thanks to everyone who built levels for Plimmjagd!"},
    {"Schon den Lizensvertrag gelesen???", "Read the licence agreement yet???"},
    {"Wirklich?????", "Really?????"},
    {"für neue Maps auch!", "for new maps too!"},
    {"und ansonsten natürlich auch!", "and for everything else, of course!"},
    {"Gib mal ne Zahl ein", "Enter a number"},
    {"Multipliziere diese Zahl mit 100=", "Multiply this number by 100="},
    {"Du wirst jetz in eine For-Schleife geleitet...", "You are now being led into a for loop..."},
    {"%1 von %2: Freuste dich?? Ehre den Knorz und den PLIMM!", "%1 of %2: Happy?? Honour the Knorz and the PLIMM!"},
    {"%1 von %2: und alles wieder rückwärts?? Ehre den Knorz und den PLIMM!",
     "%1 of %2: and all of it backwards again?? Honour the Knorz and the PLIMM!"},
    {"\"%1\" ist keine ganze Zahl.", "\"%1\" is not a whole number."},
    // The command line.
    {"unbekannte Option \"%1\".", "unknown option \"%1\"."},
    {"unerwartetes Argument \"%1\".", "unexpected argument \"%1\"."},
    {"%1 braucht %2.", "%1 needs %2."},
    {"%1 braucht %2, bekommen hat es nichts.", "%1 needs %2 but got nothing."},
    {"%1 ist mehrfach angegeben.", "%1 is given more than once."},
    {"%1 nimmt keinen Wert.", "%1 takes no value."},
    {"eine Zahl", "a number"},
    {"eine Zahl von 1 bis 4", "a number from 1 to 4"},
    {"de oder en", "de or en"},
    {"einen Pfad zur Leveldatei", "a path to a level file"},
    {"einen Pfad für die Aufzeichnung", "a path for the recording"},
    {"einen Pfad zu einer Aufzeichnung", "a path to a recording"},
    {"einen Pfad zu einer Soundfont (.sf2 oder .sf3)", "a path to a soundfont (.sf2 or .sf3)"},
    {"einen Pfad oder - für die Standardausgabe", "a path, or - for standard output"},
    {"einen Pfad, der auf .png endet", "a path ending in .png"},
    {"--language: \"%1\" ist keine Sprache des Spiels (de oder en).",
     "--language: \"%1\" is not one of the game's languages (de or en)."},
    {"--zoom: \"%1\" ist keine ganze Zahl von 1 bis 4.", "--zoom: \"%1\" is not a whole number from 1 to 4."},
    {"--screenshot: \"%1\" endet nicht auf .png.", "--screenshot: \"%1\" does not end in .png."},
    {"--seed: \"%1\" ist keine Zahl von 0 bis %2.", "--seed: \"%1\" is not a number from 0 to %2."},
    {"%1: \"%2\" ist keine ganze Zahl größer als 0.", "%1: \"%2\" is not a whole number greater than 0."},
    {"--check nimmt die Leveldateien als eigene Argumente: --check DATEI...",
     "--check takes the level files as arguments of their own: --check FILE..."},
    {"--check braucht mindestens eine Leveldatei.", "--check needs at least one level file."},
    {"--editor öffnet nur den Level-Editor und lässt sich mit keiner anderen Option verbinden.",
     "--editor only opens the level editor and goes with no other option."},
    {"%1 gilt nur für das Fenster.", "%1 is only for the window."},
    {"%1 gelten nur für das Fenster.", "%1 are only for the window."},
    {" und ", " and "},
    {"--check prüft nur Leveldateien und lässt sich mit keiner Option zum Spielen verbinden.",
     "--check only checks level files and goes with no option for playing."},
    {"%1 lässt sich nur mit --seed und --level verbinden.", "%1 goes only with --seed and --level."},
    {"--headless braucht --replay DATEI oder --ticks N, sonst endet der Lauf nie.",
     "--headless needs --replay FILE or --ticks N, or the run never ends."},
    // Reading files and pictures.
    {"Datei", "File"},
    {"Leveldatei", "Level file"},
    {"Bilddatei", "Picture file"},
    {"Kampagne", "Campaign"},
    {"Aufzeichnung", "Recording"},
    {"%1 \"%2\" kann nicht geöffnet werden", "%1 \"%2\" cannot be opened"},
    {"Datei nicht gefunden", "file not found"},
    {"keine Leserechte", "no permission to read"},
    {"das ist ein Ordner, keine Datei", "that is a folder, not a file"},
    {"das ist keine gewöhnliche Datei", "that is not a regular file"},
    {"zu groß (%1 Bytes, erlaubt sind höchstens %2)", "too large (%1 bytes, at most %2 allowed)"},
    {"kein Name angegeben", "no name given"},
    {"Lesefehler, %1", "read error, %1"},
    {"zu groß", "too large"},
    {"der Name ist leer", "the name is empty"},
    {"ein Name ohne Ordner wird erwartet (kein \"/\" oder \"\\\")",
     "a name without a folder is expected (no \"/\" or \"\\\")"},
    {"\"..\" ist in einem Namen nicht erlaubt", "\"..\" is not allowed in a name"},
    {"der Name enthält ein Nullzeichen", "the name contains a null character"},
    {"Bildname \"%1\" ist kein Bild im Ordner bilder/: %2.",
     "Picture name \"%1\" is no picture in the folder bilder/: %2."},
    {"Bilddatei \"%1\" (%2 × %3): alle Bilder eines Levels zusammen dürfen höchstens %4 Bildpunkte haben.",
     "Picture file \"%1\" (%2 × %3): all pictures of a level together may have at most %4 pixels."},
    {"Bilddatei \"%1\" ist kein lesbares BMP: %2", "Picture file \"%1\" is no readable BMP: %2"},
    {"Kennung \"BM\" fehlt", "the mark \"BM\" is missing"},
    {"Dateikopf ist abgeschnitten", "the file header is cut off"},
    {"Bilddaten beginnen hinter dem Dateiende", "the picture data begin after the end of the file"},
    {"unbekannter Dateikopf (%1 Bytes)", "unknown file header (%1 bytes)"},
    {"ungültige Größe %1 × %2", "invalid size %1 × %2"},
    {"OS/2-Kompression %1 wird nicht unterstützt", "OS/2 compression %1 is not supported"},
    {"%1 Bit je Pixel werden nicht unterstützt", "%1 bits per pixel are not supported"},
    {"RLE%1 mit %2 Bit je Pixel", "RLE%1 with %2 bits per pixel"},
    {"Bitfelder mit %1 Bit je Pixel", "bit fields with %1 bits per pixel"},
    {"Farbmasken fehlen", "the colour masks are missing"},
    {"%1 im BMP wird nicht unterstützt", "%1 inside a BMP is not supported"},
    {"unbekannte Kompression %1", "unknown compression %1"},
    {"Farbtabelle fehlt oder ist zu kurz", "the colour table is missing or too short"},
    {"Farbtabelle fehlt", "the colour table is missing"},
    {"Farbtabelle ist abgeschnitten", "the colour table is cut off"},
    {"Datei ist zu kurz für die Bilddaten", "the file is too short for the picture data"},
    {"RLE-Daten enden vor der Endmarke", "the RLE data end before the end mark"},
    // The level reader: faults that stop level start, and warnings.
    {"%1, Zeile %2: %3", "%1, line %2: %3"},
    {"%1, Zeile %2, Feld %3: %4", "%1, line %2, field %3: %4"},
    {"die Zeile ist länger als %1 Zeichen.", "the line is longer than %1 characters."},
    {"die Datei hat mehr als %1 Zeilen.", "the file has more than %1 lines."},
    {"Feld fehlt oder ist nicht mit einem Komma abgeschlossen.", "field missing or not closed by a comma."},
    {"ganze Zahl erwartet, gefunden \"%1\".", "whole number expected, found \"%1\"."},
    {"Teiler darf nicht 0 sein.", "the divisor must not be 0."},
    {"die Datei ist leer, erwartet wird die Anzahl der Datensätze.",
     "the file is empty; the number of records is expected."},
    {"Anzahl der Datensätze als ganze Zahl erwartet, gefunden \"%1\".",
     "number of records expected as a whole number, found \"%1\"."},
    {"die Anzahl der Datensätze muss mindestens 1 sein, gefunden %1.",
     "the number of records must be at least 1, found %1."},
    {"höchstens %1 Datensätze sind erlaubt, gefunden %2.", "at most %1 records are allowed, found %2."},
    {"zu wenige Zeilen: %1 Datensätze und die Zeile mit dem Hintergrundbild brauchen %2 Zeilen, die Datei hat %3.",
     "too few lines: %1 records and the line with the background picture need %2 lines, the file has %3."},
    {"Art muss genau eine der Zahlen 1 bis %1 sein, gefunden \"%2\".",
     "the kind must be exactly one of the numbers 1 to %1, found \"%2\"."},
    {"kein früherer Teleporter mit der Nummer %1 (das Ziel, Art 13, muss vor dem Sender, Art 12, stehen).",
     "no earlier teleporter with the number %1 (the target, kind 13, must stand before the sender, kind 12)."},
    {"%1:%2: Warnung: %3", "%1:%2: warning: %3"},
    {"Feld %1: %2", "field %1: %2"},
    {" Feld %1:", " field %1:"},
    {"%1 %2 liegt außerhalb von ±1.000.000.", "%1 %2 is outside ±1,000,000."},
    {"die Breite %1 ist nicht größer als 0; das Objekt ist unsichtbar.",
     "the width %1 is not greater than 0; the object is invisible."},
    {"die Höhe %1 ist nicht größer als 0; das Objekt ist unsichtbar.",
     "the height %1 is not greater than 0; the object is invisible."},
    {"Y %1 liegt außerhalb des gezeichneten Bereichs (die Oberkante muss über 0 und die Unterkante unter 500 "
     "liegen); das Objekt ist nie zu sehen.",
     "Y %1 is outside the drawn area (the top edge must be above 0 and the bottom edge below 500); the object is "
     "never seen."},
    {"die Breite", "the width"},
    {"die Höhe", "the height"},
    {"%1 (%2) ist größer als %3 (%4).", "%1 (%2) is greater than %3 (%4)."},
    {"Schritt%1 (%2) ist größer als der Weg von %3 bis %4 (%5).",
     "Schritt%1 (%2) is greater than the way from %3 to %4 (%5)."},
    {"der erste Datensatz sollte die Startmarke sein (Art 1).",
     "the first record should be the start marker (kind 1)."},
    {"Feld %1: Nummer %2 ist nicht der Platz %3 des Blocks in der Objektliste.",
     "field %1: number %2 is not the block's place %3 in the object list."},
    {"liegt genau auf dem Objekt aus Zeile %1 (%2 an derselben Stelle X %3, Y %4).",
     "lies exactly on the object of line %1 (%2 at the same place X %3, Y %4)."},
    {"die Tür öffnet nur der Schlüssel mit der Nummer %1, aber kein Schlüssel (Art 11) im Level trägt sie.",
     "the door opens only with the key numbered %1, but no key (kind 11) in the level carries that number."},
    {"das Tor öffnet nur der Schlüssel mit der Nummer %1, aber kein Schlüssel (Art 11) im Level trägt sie.",
     "the gate opens only with the key numbered %1, but no key (kind 11) in the level carries that number."},
    {"kein Teleporter (sendet, Art 12) führt zu diesem Ziel mit der Nummer %1; es wird nie erreicht.",
     "no teleporter (sending, kind 12) leads to this target numbered %1; it is never reached."},
    {"die tödliche Strecke von X %1 bis X %2 ist %3 Pixel breit; beim Absprung zeigt die Ansicht nur %4 Pixel "
     "voraus, der sichere Boden dahinter ist nicht zu sehen.",
     "the deadly stretch from X %1 to X %2 is %3 pixels wide; at take-off the view shows only %4 pixels ahead, the "
     "safe ground beyond is out of sight."},
    {"%1:1: Warnung: die Datei beginnt mit einer UTF-8-Byte-Reihenfolge-Marke (BOM); sie wird überlesen, besser ohne "
     "speichern.",
     "%1:1: warning: the file begins with a UTF-8 byte order mark (BOM); it is skipped, better save without it."},
    {"\"%1\" ist kein Bildname, sondern sieht aus wie ein Datensatz; vermutlich ist die Anzahl der Datensätze in "
     "Zeile 1 (%2) zu klein.",
     "\"%1\" is no picture name but looks like a record; most likely the number of records in line 1 (%2) is too "
     "small."},
    {"%1, Zeile %2 (Hintergrundbild): %3", "%1, line %2 (background picture): %3"},
    {"Hintergrundbild: %1", "background picture: %1"},
    {"%1: die Datei enthält kein Objekt, an dessen Platz die Spielfigur beginnen kann (der erste Datensatz sollte die "
     "Startmarke sein).",
     "%1: the file holds no object at whose place the player can start (the first record should be the start "
     "marker)."},
    // --check.
    {"kein Objekt, an dessen Platz die Spielfigur beginnen kann (der erste Datensatz sollte die Startmarke sein, Art "
     "1).",
     "no object at whose place the player can start (the first record should be the start marker, kind 1)."},
    {"%1: in Ordnung (%2, %3)", "%1: OK (%2, %3)"},
    {"Leveldatei \"%1\" ist zu groß (%2 Bytes, erlaubt sind höchstens %3).",
     "Level file \"%1\" is too large (%2 bytes, at most %3 allowed)."},
    {"%1: Aufzeichnung ohne Levelangabe; abspielen mit --level DATEI --replay %1.",
     "%1: recording without its level; play it with --level FILE --replay %1."},
    {"%1: Aufzeichnung für den Level \"%2\"", "%1: recording for the level \"%2\""},
    {", der nicht gelesen werden kann (%1).", ", which cannot be read (%1)."},
    {"; der Level passt zu ihr (Prüfsumme %1).", "; the level matches it (checksum %1)."},
    {"; Warnung: der Level hat sich seit der Aufnahme geändert (Prüfsumme jetzt %1, bei der Aufnahme %2), der Lauf "
     "kann anders ausgehen.",
     "; warning: the level has changed since the recording (checksum now %1, at the recording %2), the run may end "
     "differently."},
    {"%1: der Lauf geht bis zum Ende wie bei der Aufnahme.", "%1: the run goes to its end as recorded."},
    {"Fehler: Beweis %1 ist nicht lesbar: %2", "error: proof %1 cannot be read: %2"},
    {"Fehler: Beweis %1 nennt keine Prüfsumme des Levels (Zeile \"level NAME PRUEFSUMME\").",
     "error: proof %1 names no checksum of the level (line \"level NAME PRUEFSUMME\")."},
    {"Warnung: der Level wurde seit dem Beweis %1 geändert (Prüfsumme %2, jetzt %3); im Editor neu beweisen.",
     "warning: the level was changed since the proof %1 (checksum %2, now %3); prove it again in the editor."},
    {"gewinnbar (Beweis: %1)", "winnable (proof: %1)"},
    {"Fehler: der Beweis %1 gewinnt den Level nicht mehr.", "error: the proof %1 no longer wins the level."},
    {"Warnung: noch gewinnbar durch seinen Beweis %1 (der Level wurde seitdem geändert, Prüfsumme %2, jetzt %3); im "
     "Editor neu beweisen.",
     "warning: still winnable by its proof %1 (the level changed since: checksum %2, now %3); prove it again in the "
     "editor."},
    {"Fehler: der Beweis %1 gewinnt den Level nicht mehr (%2); der Level wurde seit dem Beweis geändert (Prüfsumme "
     "%3, jetzt %4).",
     "error: the proof %1 no longer wins the level (%2); the level changed since the proof (checksum %3, now %4)."},
    {"er weicht bei Takt %1 von seinem Lauf ab, bei Takt %2 stimmte er noch",
     "it parts from its run at tick %1; at tick %2 it still matched"},
    {"er weicht bei Takt %1 von seinem Lauf ab", "it parts from its run at tick %1"},
    {"er weicht bis Takt %1 nicht von seinem Lauf ab und endet nach Takt %2, ohne das Ziel zu erreichen",
     "it does not part from its run up to tick %1 and ends after tick %2 without reaching the goal"},
    {"er enthält keine Stände der Welt, wo er abweicht, ist unbekannt; er endet nach Takt %1, ohne das Ziel zu "
     "erreichen",
     "it holds no checksums of the world, so where it parts is unknown; it ends after tick %1 without reaching the "
     "goal"},
    {"%1 ist kein Beweis: Zeile %2 wechselt den Level (\"karte\"); ein Beweis bleibt in seinem Level.",
     "%1 is no proof: line %2 switches the level (\"karte\"); a proof stays in its level."},
    {"%1 ist kein Beweis: Zeile %2 öffnet das Kartenfenster, das einen Level lädt; ein Beweis bleibt in seinem Level.",
     "%1 is no proof: line %2 opens the map box, which loads a level; a proof stays in its level."},
    {"%1: Beweis für den Level \"%2\"", "%1: proof for the level \"%2\""},
    // Level names in recordings.
    {"der Level \"%1\" wird nicht geöffnet: %2; eine Aufzeichnung nennt Level nur mit ihrem Dateinamen, im Ordner "
     "des Spiels oder neben sich.",
     "the level \"%1\" is not opened: %2; a recording names levels only by their file name, in the game's folder or "
     "beside itself."},
    {"der Level \"%1\" wird nicht geöffnet: er führt über eine Verknüpfung aus dem Ordner des Spiels und dem der "
     "Aufzeichnung hinaus.",
     "the level \"%1\" is not opened: through a link it leads out of the game's folder and the recording's."},
    {"ein Beweis bleibt in seinem Level; hier würde er einen anderen laden, er endet hier.",
     "a proof stays in its level; here it would load another one, so it ends here."},
    // The campaign.
    {"die Kampagne ist zu groß (%1 Bytes, erlaubt sind höchstens %2).",
     "the campaign is too large (%1 bytes, at most %2 allowed)."},
    {"die Kampagne hat mehr als %1 Zeilen.", "the campaign has more than %1 lines."},
    {"die erste Zeile muss \"plimmjagd-kampagne 1\" lauten.", "the first line must read \"plimmjagd-kampagne 1\"."},
    {"Version \"%1\" ist unbekannt, dieses Programm liest Version 1.",
     "version \"%1\" is unknown, this program reads version 1."},
    {"erwartet \"LEVELDATEI PARZEIT TITEL\".", "expected \"LEVELFILE PARTIME TITLE\"."},
    {"Feld 1 (Leveldatei): \"%1\" ist kein bloßer Dateiname neben der Kampagne: %2.",
     "field 1 (level file): \"%1\" is not a plain file name beside the campaign: %2."},
    {"Feld 2 (Parzeit): \"%1\" ist keine ganze Zahl von Sekunden.",
     "field 2 (par time): \"%1\" is not a whole number of seconds."},
    {"Feld 2 (Parzeit): %1 Sekunden liegen nicht zwischen 1 und %2.",
     "field 2 (par time): %1 seconds are not between 1 and %2."},
    {"Feld 3 (Titel): der Titel enthält ein Steuerzeichen.", "field 3 (title): the title holds a control character."},
    {"Feld 3 (Titel): vor \" | \" steht kein deutscher Titel.",
     "field 3 (title): there is no German title before \" | \"."},
    {"Feld 3 (Titel): der Titel ist länger als %1 Zeichen.",
     "field 3 (title): the title is longer than %1 characters."},
    {"Feld 1 (Leveldatei): \"%1\" steht schon in Zeile %2.", "field 1 (level file): \"%1\" is already in line %2."},
    {"die Kampagne nennt keinen Level.", "the campaign names no level."},
    {"Level %1 \"%2\": %3, Parzeit %4 s", "level %1 \"%2\": %3, par time %4 s"},
    {"Fehler: %1", "error: %1"},
    {"der Level %1 fehlt oder ist nicht lesbar (%2)", "the level %1 is missing or cannot be read (%2)"},
    {"%1 ist keine Leveldatei.", "%1 is not a level file."},
    {"der Level %1 lädt nicht.", "the level %1 does not load."},
    {"der Level %1 hat keinen Beweis (%2 fehlt), er gilt nicht als gewinnbar.",
     "the level %1 has no proof (%2 is missing); it does not count as winnable."},
    {"der Level %1 ist nicht als gewinnbar bewiesen.", "the level %1 is not proven winnable."},
    {"%1: Kampagne mit %2, alle gewinnbar", "%1: campaign of %2, all winnable"},
    {"%1: Kampagne mit %2, %3 davon mit Fehlern", "%1: campaign of %2, %3 of them with faults"},
    // Reading a recording, the replay parting from it, and the run's outputs.
    {"die erste Zeile muss \"plimmjagd-replay 1\" lauten.", "the first line must read \"plimmjagd-replay 1\"."},
    {"erwartet \"%1\".", "expected \"%1\"."},
    {"saat ZAHL", "saat NUMBER"},
    {"level NAME PRUEFSUMME", "level NAME CHECKSUM"},
    {"stand TAKT PRUEFSUMME", "stand TICK CHECKSUM"},
    {"Dauer \"%1\" ist keine ganze Zahl.", "duration \"%1\" is not a whole number."},
    {"Dauer %1 ist negativ.", "duration %1 is negative."},
    {"Dauer %1 ist kein Vielfaches von 10 ms.", "duration %1 is not a multiple of 10 ms."},
    {"Dauer %1 ist zu lang: die Aufzeichnung dauerte damit länger als %2 Stunden Spielzeit.",
     "duration %1 is too long: with it the recording would last longer than %2 hours of game time."},
    {"unbekannte Taste \"%1\" (bekannt sind %2).", "unknown key \"%1\" (the known ones are %2)."},
    {"\"saat\" gehört einmal an den Anfang, vor alle anderen Zeilen.",
     "\"saat\" belongs at the beginning, once, before all other lines."},
    {"\"%1\" ist keine Zahl ohne Vorzeichen.", "\"%1\" is not a number without a sign."},
    {"\"level\" gehört einmal an den Anfang, vor die Tasten.",
     "\"level\" belongs at the beginning, once, before the keys."},
    {"Prüfsumme \"%1\" hat nicht 16 Hexziffern.", "checksum \"%1\" does not have 16 hex digits."},
    {"Uhrschritt \"%1\" ist kein Vielfaches von 10 ms ab 10.",
     "clock step \"%1\" is not a multiple of 10 ms from 10 up."},
    {"X und Y müssen ganze Zahlen sein.", "X and Y must be whole numbers."},
    {"Takt \"%1\" ist keine Zahl ab 1.", "tick \"%1\" is not a number from 1 up."},
    {"erwartet \"musik an\" oder \"musik aus\".", "expected \"musik an\" or \"musik aus\"."},
    {"\"karte\" steht hier in einem offenen Fenster; die Menüleiste ist dann nicht erreichbar.",
     "\"karte\" stands here inside an open box; the menu bar cannot be reached then."},
    {"\"ok\" schließt hier kein offenes Meldungsfenster (\"meldung\" oder \"fehlermeldung\").",
     "\"ok\" closes no open message box here (\"meldung\" or \"fehlermeldung\")."},
    {"\"%1\" schließt hier kein offenes Eingabefenster (\"eingabe\").",
     "\"%1\" closes no open input box here (\"eingabe\")."},
    {"unbekannte Zeile \"%1\"; erwartet wird \"DAUER TASTE...\" mit DAUER in ms.",
     "unknown line \"%1\"; expected is \"DURATION KEY...\" with DURATION in ms."},
    {"zwischen Takt %1 und Takt %2 weicht der Lauf von der Aufnahme ab (die Welt ist eine andere); der Level oder "
     "das Programm hat sich seit der Aufnahme geändert.",
     "between tick %1 and tick %2 the run parts from the recording (the world is a different one); the level or the "
     "program has changed since the recording."},
    {"hier geht in der Aufzeichnung ein Fenster auf (\"%1\"), im Spiel nicht; die Aufzeichnung passt nicht zu diesem "
     "Lauf.",
     "here a box opens in the recording (\"%1\") but not in the game; the recording does not fit this run."},
    {"hier schließt die Aufzeichnung ein Fenster, das im Spiel nicht offen ist; die Aufzeichnung passt nicht zu "
     "diesem Lauf.",
     "here the recording closes a box that is not open in the game; the recording does not fit this run."},
    {"hier zeigt die Aufzeichnung ein anderes Fenster (\"%1\") als das Spiel (\"%2\").",
     "here the recording shows another box (\"%1\") than the game (\"%2\")."},
    {"der Lauf geht mit Fenstern und Pausen über %1 Stunden Spielzeit hinaus; er wird hier abgebrochen.",
     "with boxes and pauses the run goes beyond %1 hours of game time; it is stopped here."},
    {"Die Aufzeichnung \"%1\" wurde auf dem Level \"%2\" aufgenommen (Prüfsumme %3), abgespielt wird sie auf \"%4\" "
     "(%5); der Lauf kann anders ausgehen.",
     "The recording \"%1\" was made on the level \"%2\" (checksum %3) and is played on \"%4\" (%5); the run may end "
     "differently."},
    {"Prüfsumme %1", "checksum %1"},
    {"nicht lesbar", "cannot be read"},
    {"%1 beendet den Lauf, die Ausgaben werden geschrieben.", "%1 ends the run; the outputs are written."},
    {"Bildschirmfoto", "Screenshot"},
    {"Spurdatei", "Trace file"},
    {"abgespielte Aufzeichnung", "replayed recording"},
    {"%1 \"%2\" und %3 \"%4\" sind dieselbe Datei; jede Ausgabe braucht eine eigene.",
     "%1 \"%2\" and %3 \"%4\" are the same file; every output needs one of its own."},
    {"%1 \"%2\" ist die vorläufige Datei von %3 \"%4\"; jede Ausgabe braucht einen eigenen Namen.",
     "%1 \"%2\" is the temporary file of %3 \"%4\"; every output needs a name of its own."},
    {"%1 \"%2\" kann nicht geschrieben werden.", "%1 \"%2\" cannot be written."},
    {"%1 \"%2\" kann nicht geschrieben werden: %3.", "%1 \"%2\" cannot be written: %3."},
    {"%1 \"%2\" konnte nicht vollständig geschrieben werden.", "%1 \"%2\" could not be written completely."},
    {"Aufzeichnung \"%1\" kann nicht laufend gesichert werden (\"%2\").",
     "Recording \"%1\" cannot be saved while it runs (\"%2\")."},
    {"das ist ein Ordner", "that is a folder"},
    {"den Ordner \"%1\" gibt es nicht", "the folder \"%1\" does not exist"},
    {"die Datei \"%1\" lässt sich nicht anlegen", "the file \"%1\" cannot be created"},
    {"zu viele symbolische Verknüpfungen hintereinander", "too many symbolic links in a row"},
    {"die Datei ist schreibgeschützt (keine Schreibrechte für ihren Besitzer)",
     "the file is write-protected (no write permission for its owner)"},
    {"die Datei gehört einem anderen Benutzer (Nummer %1) und ist für Sie nicht beschreibbar",
     "the file belongs to another user (number %1) and is not writable for you"},
    {"\"%1\" ist eine symbolische Verknüpfung eines anderen Benutzers (Nummer %2); ihr wird nicht gefolgt",
     "\"%1\" is a symbolic link of another user (number %2); it is not followed"},
    {"die Sperrdatei \"%1\" ist eine symbolische Verknüpfung", "the lock file \"%1\" is a symbolic link"},
    {"die Sperrdatei \"%1\" lässt sich nicht öffnen (keine Rechte)",
     "the lock file \"%1\" cannot be opened (no permission)"},
    {"die Sperrdatei \"%1\" ist keine gewöhnliche Datei", "the lock file \"%1\" is not a regular file"},
    {"die vorläufige Datei \"%1\" wurde inzwischen ersetzt", "the temporary file \"%1\" was replaced meanwhile"},
    {"ein anderer Lauf schreibt die Datei gerade (Sperrdatei \"%1\")",
     "another run is writing the file at this moment (lock file \"%1\")"},
    // The level editor: what the kinds do (the palette) and the labels of their fields. The names
    // of the kinds and the fields named like MinX or TempoY stay as the format has them.
    {"Hier beginnt der Spieler; es gibt nur eine.", "The player starts here; there is only one."},
    {"Fährt in Schritten zwischen MinX/MaxX und MinY/MaxY hin und her.",
     "Moves back and forth in steps between MinX/MaxX and MinY/MaxY."},
    {"Sammelstück mit einem Wert.", "Collectible with a value."},
    {"Maschinengewehr zum Aufheben.", "Machine gun to pick up."},
    {"Laser zum Aufheben.", "Laser to pick up."},
    {"Heilt den Spieler.", "Heals the player."},
    {"Fester Block zum Stehen; auf Wunsch tödlich.", "Solid block to stand on; deadly if wanted."},
    {"Munition für Maschinengewehr oder Laser.", "Ammunition for the machine gun or the laser."},
    {"Ein Leben mehr.", "One more life."},
    {"Hier geht es nach einem verlorenen Leben weiter.", "The player goes on from here after losing a life."},
    {"Öffnet Türen mit derselben Schlüsselnummer (Tore mit Nummer 5).",
     "Opens doors with the same key number (gates with number 5)."},
    {"Bringt den Spieler zu dem Teleporter, zu dem er sendet.", "Takes the player to the teleporter it sends to."},
    {"Kommt an, was ein sendender Teleporter schickt.", "Receives what a sending teleporter sends."},
    {"Tor, das der Schlüssel mit Nummer 5 öffnet.", "Gate opened by the key numbered 5."},
    {"Wer es erreicht, hat den Level geschafft.", "Whoever reaches it has finished the level."},
    {"Gegner, der sich mit TempoX und TempoY bewegt.", "Enemy that moves by TempoX and TempoY."},
    {"Tür, die der Schlüssel mit ihrer Schlüsselnummer öffnet.", "Door opened by the key with the same key number."},
    {"tödlich", "deadly"},
    {"Bild", "Picture"},
    {"Bild (zu)", "Picture (closed)"},
    {"Nummer", "Number"},
    {"Wert", "Value"},
    {"Menge", "Amount"},
    {"Waffe", "Weapon"},
    {"Schlüsselnummer", "Key number"},
    {"Türwert", "Door value"},
    // Saving a level.
    {"keine Schreibrechte im Ordner", "no permission to write in the folder"},
    {"Schreibfehler, %1", "write error, %1"},
    {"Rechte: %1", "permissions: %1"},
    // The progress file.
    {"Fortschritt", "Progress file"},
    {"die erste Zeile muss \"%1\" lauten.", "the first line must read \"%1\"."},
    {"erwartet \"gewonnen NAME BESTZEIT_MS\".", "expected \"gewonnen NAME BEST_TIME_MS\"."},
    {"Bestzeit \"%1\" ist keine Zahl von Millisekunden.", "best time \"%1\" is not a number of milliseconds."},
    {"die Datei ist leer, erwartet wird \"%1\".", "the file is empty; expected is \"%1\"."},
    {"Die Datei bleibt, wie sie ist; der Fortschritt beginnt neu.",
     "The file stays as it is; the progress starts anew."},
    {"Sie liegt jetzt als \"%1\" daneben; der Fortschritt beginnt neu.",
     "It now lies beside it as \"%1\"; the progress starts anew."},
    {"Der Fortschritt beginnt neu.", "The progress starts anew."},
    // The ghost of a level's best run.
    {"Der Geist von \"%1\" kann nicht gespeichert werden: %2", "The ghost of \"%1\" cannot be saved: %2"},
    {"Der Fortschritt konnte nicht gespeichert werden:\n%1\nDas Spiel merkt ihn sich weiter und versucht es beim "
     "nächsten Sieg wieder.",
     "The progress could not be saved:\n%1\nThe game keeps it and tries again at the next win."},
    {"Der Geist \"%1\" lässt sich nicht abspielen: %2", "The ghost \"%1\" cannot be played: %2"},
    {"Sie liegt jetzt als \"%1\" daneben; die übrigen Zeilen gelten weiter.",
     "It now lies beside it as \"%1\"; the other lines still count."},
    {"Die Datei bleibt, wie sie ist; die übrigen Zeilen gelten weiter.",
     "The file stays as it is; the other lines still count."},
    {"(und %1 weitere Zeilen)", "(and %1 more lines)"},
    {"nach einem Prozentzeichen werden zwei Hexadezimalziffern erwartet.",
     "a percent sign must be followed by two hexadecimal digits."},
    // Costs: the work budget, the picture cache, memory.
    {"der Lauf kostet mehr als erlaubt (%1 Arbeitseinheiten: Objekte mal Takte, Spielzeit und geladene Level "
     "zusammen); er wird hier abgebrochen.",
     "the run costs more than allowed (%1 units of work: objects times ticks, game time and levels loaded "
     "together); it is stopped here."},
    {"die Prüfung der Kampagne kostet mehr als erlaubt (%1 Arbeitseinheiten für alle Level und Beweise zusammen); "
     "Level %2 und die folgenden werden nicht geprüft.",
     "checking the campaign costs more than allowed (%1 units of work for all levels and proofs together); level %2 "
     "and the ones after it are not checked."},
    {"Bilddatei \"%1\": die Bilder der geladenen Level brauchen zusammen schon %2 MB, mehr als %3 MB sind nicht "
     "erlaubt.",
     "picture file \"%1\": the pictures of the levels loaded take %2 MB together already; more than %3 MB are not "
     "allowed."},
    {"zu wenig Speicher; der Lauf wird abgebrochen (die Dateien verlangen mehr, als da ist).",
     "out of memory; the run is stopped (the files ask for more than there is)."},
};

}  // namespace

// Accepts just the two exact, lower-case codes; "DE", "de_DE" and "deutsch" all give no value.
// Locale names with a country or an encoding belong to SpracheAusLocale, which is more lenient.
// The codes must stay the same as the ones Kuerzel returns, so that a language turned into its
// code can be read back.
std::optional<Sprache> SpracheAusKuerzel(std::string_view kuerzel) {
  if (kuerzel == "de") return Sprache::Deutsch;
  if (kuerzel == "en") return Sprache::Englisch;
  // An unknown code is not replaced by a default here, unlike in SpracheAusLocale. The empty
  // optional lets the caller tell a wrong entry from a real choice of English.
  return std::nullopt;
}

// The reverse of SpracheAusKuerzel: Deutsch gives "de", which that function turns into Deutsch
// again. Every value other than Deutsch gives "en", so a further language would need its own case
// here and the compiler would not ask for it. The pointer is to a string literal; it stays valid
// and must not be freed.
const char* Kuerzel(Sprache s) { return s == Sprache::Deutsch ? "de" : "en"; }

// Picks the language from locale values listed by falling priority. The first value that is set
// and not empty decides alone, and the ones after it are not looked at. With {nullptr, "",
// "fr_FR.UTF-8", "de_DE.UTF-8"} the first two are skipped and "fr_FR.UTF-8" gives Englisch,
// although German follows. Taking the values as an argument keeps the rule apart from the real
// environment, so it can be run on any list.
Sprache SpracheAusLocale(std::initializer_list<const char*> variablen) {
  for (const char* wert : variablen) {
    // The null test has to come first, because *wert reads through the pointer. An empty variable
    // counts as unset and passes the decision on to the next one, so LC_ALL="" does not hide a
    // German LANG.
    if (!wert || !*wert) continue;
    // The view measures the text up to its terminating null and copies nothing. It is used only
    // within this pass of the loop, while the caller's string is still there.
    const std::string_view w(wert);
    // "de", "de_DE.UTF-8", "de@euro", "de:en"; not "den" or "dexx".
    const bool deutsch = w.substr(0, 2) == "de" && (w.size() == 2 || std::string_view("_.@:").find(w[2]) != w.npos);
    // This returns on the first usable value whatever it says, which is what gives the earlier
    // entries their priority. The test above compares only the beginning and is case-sensitive:
    // "de_AT" is German, while "C", "DE" and "en:de" are English, the last because only the first
    // language of such a list counts. It reads w[2] only after "de" has matched and the length is
    // known not to be 2, so a shorter value is never read past its end.
    return deutsch ? Sprache::Deutsch : Sprache::Englisch;
  }
  // Reached when the list is empty or each entry is null or empty. The result is then the same as
  // for a locale that is set but not German.
  return Sprache::Englisch;
}

// Reads the environment anew on each call and keeps nothing, so a caller who wants one fixed
// language for the whole run has to hold on to the result. The result is a plain enum value, so no
// pointer from getenv outlives the call. As with getenv in general, no other thread may change the
// environment meanwhile.
Sprache SpracheDerUmgebung() {
  // The order is the priority. LANGUAGE comes first, then LC_ALL, which stands above the single
  // category LC_MESSAGES, and LANG is the general fallback. With LANGUAGE=de and LC_ALL=C the
  // result is Deutsch, because LANGUAGE already decides. getenv gives null for a variable that is
  // not set, and SpracheAusLocale skips those.
  return SpracheAusLocale(
      {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")});
}

// Translates one complete wording. Placeholders such as %1 are part of the key and come back
// unfilled; the overload with values builds on this one. The result is a string of its own, so the
// caller may pass a temporary and keep what it gets.
std::string Text(Sprache s, std::string_view deutsch) {
  // For German the table is not consulted at all. The wording therefore comes out exactly as the
  // code wrote it, and a missing or mistyped row can show up only in English.
  if (s == Sprache::Englisch) {
    // The search goes through the rows one by one and compares whole strings, so "Datei" does not
    // match "Datei nicht gefunden", and "zu groß" does not match the longer row that begins the
    // same way. The rows need no sorting. If a German wording stood in two rows, the first would
    // win, so a phrase that needs two different English versions must differ in its German too.
    // The cost grows with the table, which matters if this is called for many strings in a tight
    // loop.
    const auto* e = std::find_if(std::begin(kEnglisch), std::end(kEnglisch),
                                 [&](const Eintrag& x) { return x.deutsch == deutsch; });
    // std::end means that no row matched and must not be dereferenced, hence the test before
    // e->englisch is read.
    if (e != std::end(kEnglisch)) return std::string(e->englisch);
  }
  // Serves both German and an English lookup without a match. A wording without a row is shown in
  // German instead of failing or leaving a gap, and nothing reports it, so a new message needs its
  // row in kEnglisch to appear in English.
  return std::string(deutsch);
}

namespace {

// Counted words: the German word, then English for one and for more.
struct Zaehlwort {
  // The order matters when a row is added: the German key, then the form for exactly one, then the
  // form for every other number. The three members share one type, so the compiler does not notice
  // forms that are mixed up.
  std::string_view deutsch, einzahl, mehrzahl;
};
// The key is the German form the caller passes, inflection included: "Leveln" is the form that
// follows "mit", and "Level" would not be found here. These words are separate from kEnglisch, so
// a row there does not help Anzahl, and a row here does not help Text.
constexpr Zaehlwort kZaehlwoerter[] = {
    {"Objekte", "object", "objects"},
    {"Gegner", "enemy", "enemies"},
    {"Leveln", "level", "levels"},
};

}  // namespace

// Builds a number and its noun, such as "3 Gegner" in German and "3 enemies" in English. The
// result is finished text and can go into a pattern as one of its values: "%1: Kampagne mit %2,
// alle gewinnbar" with "3 levels" for %2 reads "campaign of 3 levels, all winnable" in English.
std::string Anzahl(Sprache s, std::size_t n, std::string_view deutsch) {
  // Starting with the German word covers two cases at once: German output, where the word is used
  // as passed whatever n is, and an English call with a word that has no row, which then stays
  // German. The view points either at the caller's text or at a literal of the table, and both
  // last until the result is built.
  std::string_view wort = deutsch;
  if (s == Sprache::Englisch) {
    const auto* z = std::find_if(std::begin(kZaehlwoerter), std::end(kZaehlwoerter),
                                 [&](const Zaehlwort& x) { return x.deutsch == deutsch; });
    // Only exactly 1 takes the singular. Zero takes the plural as English does, so n = 0 with
    // "Objekte" gives "0 objects", n = 1 gives "1 object" and n = 2 gives "2 objects".
    if (z != std::end(kZaehlwoerter)) wort = n == 1 ? z->einzahl : z->mehrzahl;
  }
  // The number is written as plain digits without grouping, in both languages. The word is turned
  // into a std::string first because in C++17 a string cannot be joined to a string_view with +.
  return std::to_string(n) + " " + std::string(wort);
}

// Translates a pattern and fills it in: "%1 braucht %2." with {"--zoom", "a number from 1 to 4"}
// gives "--zoom needs a number from 1 to 4." in English. The values go in as they are and are not
// looked up, so a value that is itself a phrase, such as "eine Zahl", has to go through Text
// before it is passed. The views are read only during the call and their text is copied into the
// result.
std::string Text(Sprache s, std::string_view deutsch, std::initializer_list<std::string_view> werte) {
  // The lookup has to come before the filling, because the table holds the pattern with its
  // placeholders; a filled sentence would match no row. If the pattern has no row, the German one
  // is filled instead, so the values still reach the reader.
  const std::string muster = Text(s, deutsch);
  // The result grows in a second string and the pattern is left alone. Inserted text is therefore
  // never searched for placeholders: a file named "a%2.bmp" given for %1 appears under that name,
  // where replacing in place would put the second value into it.
  std::string aus;
  for (std::size_t i = 0; i < muster.size(); ++i) {
    // Turns the character after the current one into an index from 0: '1' gives 0 and '2' gives 1.
    // A character below '1', such as a space or '0', gives a negative difference, which the cast
    // makes into a huge number that fails the range test below. At the last character there is
    // nothing to look at, so n is set to werte.size(), which fails the same test; a percent sign
    // at the very end thus stays as text.
    const std::size_t n = i + 1 < muster.size() ? static_cast<std::size_t>(muster[i + 1] - '1') : werte.size();
    // n is worked out for every character, and only the percent sign gives it a meaning. A
    // placeholder without a value is no error: with two values, %3 gives n = 2, which is not below
    // 2, and "%3" is copied as it stands. There is no escape for a percent sign, so one directly
    // before the number of a given value is always replaced. Just one digit is read, so "%12"
    // means the first value followed by a 2.
    if (muster[i] == '%' && n < werte.size()) {
      // initializer_list has no index operator, hence the step from begin(); the test above keeps
      // n inside the list. Values are picked by number and not used up, so a pattern may name one
      // twice, as the message with "--replay %1" does with its file name.
      aus += *(werte.begin() + n);
      // Skips the digit, and the loop's own step then moves on behind it. Without this, "%1"
      // filled with "x" would come out as "x1".
      ++i;
    } else {
      // Copies a single byte. The umlauts of UTF-8 text take several bytes each and pass through
      // one after the other unharmed, since no byte of such a sequence equals '%'.
      aus += muster[i];
    }
  }
  return aus;
}
