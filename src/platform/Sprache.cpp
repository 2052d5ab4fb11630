#include "Sprache.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

struct Eintrag {
  std::string_view deutsch, englisch;
};

// English beside the German wording the code writes. Only what the player reads in the game's
// own scenes and boxes; level files, recordings and traces keep their German words byte for byte.
constexpr Eintrag kEnglisch[] = {
    // The status labels and the music check box.
    {"MB-Anzahl", "Ammo"},
    {"Lebenspunkte", "Health"},
    {"AnzLeben", "Lives"},
    {"Waffen", "Weapons"},
    {"Aktuelle Waffe", "Weapon"},
    {"Unverwundbar", "Invulnerable"},
    {"Uebrige Schuesse", "Shots left"},
    {"nervige Hintergrundmusik", "annoying background music"},
    // The map box and the info sequence.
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
};

}  // namespace

std::optional<Sprache> SpracheAusKuerzel(std::string_view kuerzel) {
  if (kuerzel == "de") return Sprache::Deutsch;
  if (kuerzel == "en") return Sprache::Englisch;
  return std::nullopt;
}

const char* Kuerzel(Sprache s) { return s == Sprache::Deutsch ? "de" : "en"; }

Sprache SpracheAusLocale(std::initializer_list<const char*> variablen) {
  for (const char* wert : variablen) {
    if (!wert || !*wert) continue;
    const std::string_view w(wert);
    // "de", "de_DE.UTF-8", "de@euro", "de:en"; not "den" or "dexx".
    const bool deutsch = w.substr(0, 2) == "de" && (w.size() == 2 || std::string_view("_.@:").find(w[2]) != w.npos);
    return deutsch ? Sprache::Deutsch : Sprache::Englisch;
  }
  return Sprache::Englisch;
}

Sprache SpracheDerUmgebung() {
  return SpracheAusLocale(
      {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")});
}

std::string Text(Sprache s, std::string_view deutsch) {
  if (s == Sprache::Englisch) {
    const auto* e = std::find_if(std::begin(kEnglisch), std::end(kEnglisch),
                                 [&](const Eintrag& x) { return x.deutsch == deutsch; });
    if (e != std::end(kEnglisch)) return std::string(e->englisch);
  }
  return std::string(deutsch);
}

std::string Text(Sprache s, std::string_view deutsch, std::initializer_list<std::string_view> werte) {
  const std::string muster = Text(s, deutsch);
  std::string aus;
  for (std::size_t i = 0; i < muster.size(); ++i) {
    const std::size_t n = i + 1 < muster.size() ? static_cast<std::size_t>(muster[i + 1] - '1') : werte.size();
    if (muster[i] == '%' && n < werte.size()) {
      aus += *(werte.begin() + n);
      ++i;
    } else {
      aus += muster[i];
    }
  }
  return aus;
}
